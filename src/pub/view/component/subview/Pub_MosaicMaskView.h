#pragma once

#include "room/view/RoomGroup.h"

// The mosaic over the partner's video: the mask picture tiled over the whole view, drawn at
// the view's own opacity, which carries the mosaic level. At opacity 0 it keeps its place and
// draws nothing.
class Pub_MosaicMaskView : public room::RoomGroup {
    Q_OBJECT
public:
    static inline const QString CREATE_COMPLETE = QStringLiteral("createComplete");
    static inline const QString REMOVE_FROM_NAVIGATOR = QStringLiteral("removeFromNavigator");

    explicit Pub_MosaicMaskView(QWidget* parent = nullptr);

    double maskAlpha() const { return alpha_; }
    void setMaskAlpha(double alpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double alpha_ = 0;
};
