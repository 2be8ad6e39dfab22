#pragma once

#include <QPointer>
#include <QSize>

#include "platform/ui/ViewNavigator.h"
#include "room/view/RoomGroup.h"

namespace room {

// A room popup with content of its own: it registers its mediator when the popup navigator
// puts it on the popup layer, follows the size of the navigator's active view and tells its
// mediator each time it is shown.
class RoomPopup : public RoomGroup {
    Q_OBJECT
public:
    RoomPopup(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);
    ~RoomPopup() override;

    ui::ViewNavigator* navigator() const { return navigator_; }
    // Set before the popup is shown; the active view of that moment is the one followed.
    void setNavigator(ui::ViewNavigator* navigator);

    // The active view's size in pixels; empty without a navigator or a view.
    QSize activeViewSize() const;

signals:
    void showView();

protected:
    // Each resize of the active view.
    virtual void activeViewResized() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<ui::ViewNavigator> navigator_;
    QPointer<QWidget> followed_;
};

}  // namespace room
