#pragma once

#include <functional>

#include "room/view/popup/FramedPopup.h"

class QLabel;

namespace room {

class ImageButton;

// The yes/no question of the exit confirmation. Its yes button (btn_end) raises "click_yes",
// its no button (btn_cancel) "click_no"; they are the only ways out, the frame's close button
// is hidden. As wide as the active view and centred over it, also after a turn.
class ConfirmDialog : public FramedPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_YES = QStringLiteral("click_yes");
    static inline const QString CLICK_NO = QStringLiteral("click_no");

    void setMessage(const QString& message) override;
    QString message() const;

protected:
    using Images = std::function<ui::ImageSource(const QString&)>;
    // The role's frame, two of its push buttons and its pictures.
    ConfirmDialog(DialogBase* base, ImageButton* yes, ImageButton* no, const Images& images,
                  QWidget* parent);

    void onCreateComplete() override;
    void applyLayoutRule() override { centreAcrossView(); }
    void contentChanged() override;

private:
    QLabel* msg_;
    ImageButton* yes_;
    ImageButton* no_;
};

}  // namespace room
