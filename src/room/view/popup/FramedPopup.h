#pragma once

#include "room/view/popup/DialogBase.h"
#include "room/view/popup/RoomPopup.h"

namespace room {

// A popup drawn on the dialog frame (`base`), which always fills the popup. The popup's title
// is the frame's. relayCloseClick() makes the frame's close click the popup's own "click_close"
// event. Content goes over the frame; contentChanged() follows every change of the frame's size.
class FramedPopup : public RoomPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_CLOSE = DialogBase::CLICK_CLOSE;

    void setTitle(const QString& title) override { base_->setTitle(title); }
    QString title() const { return base_->title(); }
    DialogBase* base() const { return base_; }

protected:
    FramedPopup(DialogBase* base, QWidget* parent);

    void relayCloseClick();
    // Lays the content out again, after every layout of the frame.
    virtual void contentChanged() {}
    void resizeEvent(QResizeEvent* event) override;
    // Follows the active view: as wide as it and centred over it vertically, at the height
    // given (the confirmations' rule).
    void centreAcrossView();
    // Follows the active view: as wide as it, down from the popup's own top to its bottom.
    void fillViewBelowTop(int topUnits);

private:
    DialogBase* base_;
    QMetaObject::Connection closeRelay_;
};

}  // namespace room
