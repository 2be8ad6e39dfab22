#pragma once

#include "room/view/RoomGroup.h"

// Stands in for the audience member's picture over the main video while that picture is
// missing: a plain fill with the no-video picture in its middle.
class Pub_NoVideoView : public room::RoomGroup {
    Q_OBJECT
public:
    static inline const QString CREATE_COMPLETE = QStringLiteral("createComplete");
    static inline const QString REMOVE_FROM_NAVIGATOR = QStringLiteral("removeFromNavigator");

    explicit Pub_NoVideoView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
