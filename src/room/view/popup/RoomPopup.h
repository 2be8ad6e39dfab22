#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

namespace room {

// Base of every room popup that a popup navigator opens. Its kind is its class name (declare
// Q_OBJECT). The navigator constructs it, sets navigator, data and size, shows it on the popup
// layer and then calls popupAdded(): the popup initializes (a popup with a mediator of its own
// registers it in initialize()), and from the event loop runs its set-up (onCreateComplete)
// and announces createComplete. A popup that follows the screen (setFollowsView) applies its
// size rule (applyLayoutRule) at creation complete and on every resize of the navigator's
// active view. The user's actions are popupEvent(name) ("click_close", "click_yes", ...),
// which the navigator answers. Closing calls leaveStage(): listeners dropped,
// removeFromNavigator announced (a mediator removes itself on it), the popup deleted later.
class RoomPopup : public QWidget {
    Q_OBJECT
public:
    static inline const QString CREATE_COMPLETE = QStringLiteral("createComplete");
    static inline const QString REMOVE_FROM_NAVIGATOR = QStringLiteral("removeFromNavigator");

    explicit RoomPopup(QWidget* parent = nullptr);

    // The navigator tags each popup with the kind of its table row; untagged, the class name.
    QString kind() const { return kind_.isEmpty() ? QString::fromLatin1(metaObject()->className()) : kind_; }
    void setKind(const QString& kind) { kind_ = kind; }

    void setNavigator(ui::ViewNavigator* navigator) { navigator_ = navigator; }
    ui::ViewNavigator* navigator() const { return navigator_; }
    // The navigator's active view, or none.
    ui::View* activeView() const;

    void setData(const QVariantMap& data) { data_ = data; }
    const QVariantMap& data() const { return data_; }

    // Texts some popups take from their opener; others ignore them.
    virtual void setTitle(const QString&) {}
    virtual void setMessage(const QString&) {}
    // A request for a popup of this kind while it is open, for kinds that take the new one.
    virtual void renew(const QVariantMap& body) { data_ = body; }

    void popupAdded();
    void leaveStage();
    bool isCreated() const { return created_; }
    bool hasLeftStage() const { return left_; }

signals:
    void createComplete();
    void removeFromNavigator();
    void popupEvent(const QString& name);

protected:
    void setFollowsView(bool follows) { followsView_ = follows; }
    virtual void initialize() {}
    virtual void onCreateComplete() {}
    virtual void applyLayoutRule() {}
    // The active view's size in pixels; empty when there is none.
    QSize viewSize() const;
    // As wide as the active view, at the popup's own height (the rule of the popups that
    // span the screen).
    void takeViewWidth();

private:
    void complete();

    QPointer<ui::ViewNavigator> navigator_;
    QString kind_;
    QVariantMap data_;
    QMetaObject::Connection viewResize_;
    bool followsView_ = false;
    bool created_ = false;
    bool left_ = false;
};

}  // namespace room
