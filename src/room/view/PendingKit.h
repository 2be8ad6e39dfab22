/*
 * Carries a popup from being added to a navigator until it deletes itself, and draws the dialog
 * frame that some popups sit in. A popup gets its navigator first; popupAdded then initializes it
 * at once and finishes creation from the event loop, and leaveStage ends it for good. A framed
 * popup stretches its frame over its whole area and can pass the frame's close click on as a named
 * event. Pictures are SVG resources, registered before RoomImages hands out a source.
 */
#pragma once
// Throwaway stand-ins, with the kit's interface, for the popup base, dialog frame and image
// button until the kit lands; removed at the merge.

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

namespace ui {
class ImageSource {
public:
    ImageSource() = default;
    explicit ImageSource(QString path) : path_(std::move(path)) {}
    static ImageSource embedded(const QString& role, const QString& name) {
        // For example, role pub and name close_btn give :/pub/imgs/close_btn.svg.
        return ImageSource(QStringLiteral(":/%1/imgs/%2.svg").arg(role, name));
    }
    const QString& path() const { return path_; }
private:
    QString path_;
};
}  // namespace ui

inline void loadContentPictures() {
    // The static initializer runs once, on the first call. The function stays at global scope
    // because Q_INIT_RESOURCE declares the registration function where it is used, and inside a
    // namespace that name would not link.
    static const bool loaded = [] { Q_INIT_RESOURCE(content); return true; }();
    (void)loaded;
}
struct RoomImages {
    static ui::ImageSource pub(const QString& name) { loadContentPictures(); return ui::ImageSource::embedded(QStringLiteral("pub"), name); }
    static ui::ImageSource aud(const QString& name) { loadContentPictures(); return ui::ImageSource::embedded(QStringLiteral("aud"), name); }
};

namespace room {

class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr) : QAbstractButton(parent) {}
    void setSource(const ui::ImageSource& s) { source_ = s; update(); }
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (isDown()) p.setOpacity(0.4);
        // The SVG is loaded anew on each paint and stretched to the button's full rectangle,
        // whatever its own proportions.
        QSvgRenderer(source_.path()).render(&p, QRectF(rect()));
    }
private:
    ui::ImageSource source_;
};

class DialogBase : public QWidget {
    Q_OBJECT
public:
    static inline const QString CLICK_CLOSE = QStringLiteral("click_close");
    explicit DialogBase(QWidget* parent = nullptr) : QWidget(parent) {
        title_ = new QLabel(this);
        title_->setTextFormat(Qt::PlainText);
        title_->setStyleSheet("color: white; font-size: 24px; font-weight: bold");
        rect_ = new QWidget(this);
        close_ = new ImageButton(this);
        close_->setObjectName("close_btn");
        connect(close_, &QAbstractButton::clicked, this, &DialogBase::clickClose);
    }
    void setTitle(const QString& t) { title_->setText(t); }
    QString title() const { return title_->text(); }
    QWidget* panel() const { return rect_; }
    ImageButton* closeButton() const { return close_; }
signals:
    void clickClose();
protected:
    // In a 400 by 300 dialog the title ends at x 328 and the close button starts at 338. The panel
    // gets 376 by 216, which leaves 12 pixels at each side and 18 at the bottom.
    void resizeEvent(QResizeEvent*) override {
        title_->setGeometry(18, 0, width() - 90, 66);
        close_->setGeometry(width() - 62, 8, 50, 50);
        rect_->setGeometry(12, 66, width() - 24, height() - 84);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor("#1C1F26"));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QWidget::rect(), 18, 18);
        p.fillRect(0, 0, width(), 66, QColor("#CC0066"));
    }
private:
    QLabel* title_;
    QWidget* rect_;
    ImageButton* close_;
};

class RoomPopup : public QWidget {
    Q_OBJECT
public:
    static inline const QString CREATE_COMPLETE = QStringLiteral("createComplete");
    static inline const QString REMOVE_FROM_NAVIGATOR = QStringLiteral("removeFromNavigator");
    explicit RoomPopup(QWidget* parent = nullptr) : QWidget(parent) {}
    void setNavigator(ui::ViewNavigator* n) { navigator_ = n; }
    ui::ViewNavigator* navigator() const { return navigator_; }
    ui::View* activeView() const { return navigator_ ? navigator_->activeView() : nullptr; }
    void setData(const QVariantMap& d) { data_ = d; }
    const QVariantMap& data() const { return data_; }
    virtual void setTitle(const QString&) {}
    virtual void setMessage(const QString&) {}
    virtual void renew(const QVariantMap& body) { data_ = body; }
    // The navigator has to be set before this call: the active view is looked up here once, and a
    // later change of view is not followed.
    void popupAdded() {
        initialize();
        if (followsView_ && activeView()) {
            watched_ = activeView();
            watched_->installEventFilter(this);
        }
        // Creation completes after the caller has finished, and a popup that left meanwhile or is
        // already created is skipped. With the popup as context, the call is dropped if the popup
        // is deleted first.
        QTimer::singleShot(0, this, [this] {
            if (left_ || created_) return;
            created_ = true;
            onCreateComplete();
            if (followsView_) applyLayoutRule();
            emit createComplete();
        });
    }
    void leaveStage() {
        if (left_) return;
        // Set before anything is announced, so a slot that calls leaveStage again returns at once.
        // Deletion waits for the event loop, so slots of removeFromNavigator can still use the
        // popup.
        left_ = true;
        if (watched_) watched_->removeEventFilter(this);
        hide();
        emit removeFromNavigator();
        deleteLater();
    }
    bool isCreated() const { return created_; }
    bool hasLeftStage() const { return left_; }
signals:
    void createComplete();
    void removeFromNavigator();
    void popupEvent(const QString& name);
protected:
    void setFollowsView(bool f) { followsView_ = f; }
    virtual void initialize() {}
    virtual void onCreateComplete() {}
    virtual void applyLayoutRule() {}
    QSize viewSize() const { return activeView() ? activeView()->size() : QSize(); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // A resize can arrive before creation completes, so the rule may run earlier than
        // onCreateComplete.
        if (o == watched_ && e->type() == QEvent::Resize) applyLayoutRule();
        return QWidget::eventFilter(o, e);
    }
private:
    // This pointer and the navigator's clear themselves when their object is destroyed, so the
    // popup may outlive both.
    QPointer<QWidget> watched_;
    QPointer<ui::ViewNavigator> navigator_;
    QVariantMap data_;
    bool followsView_ = false;
    bool created_ = false;
    bool left_ = false;
};

class FramedPopup : public RoomPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_CLOSE = DialogBase::CLICK_CLOSE;
    void setTitle(const QString& title) override { base_->setTitle(title); }
    QString title() const { return base_->title(); }
    DialogBase* base() const { return base_; }
protected:
    // Takes the frame over as a child, so it is deleted with the popup; it must not be null.
    FramedPopup(DialogBase* base, QWidget* parent) : RoomPopup(parent), base_(base) {
        base_->setParent(this);
        base_->setObjectName(QStringLiteral("base"));
    }
    // Left to the subclass to call, and only once: a second connection would emit the event twice
    // for one click.
    void relayCloseClick() {
        connect(base_, &DialogBase::clickClose, this, [this] { emit popupEvent(CLICK_CLOSE); });
    }
    virtual void contentChanged() {}
    void resizeEvent(QResizeEvent* e) override {
        RoomPopup::resizeEvent(e);
        base_->setGeometry(rect());
        contentChanged();
    }
private:
    DialogBase* base_;
};

}  // namespace room

class Pub_DialogBase : public room::DialogBase {
    Q_OBJECT
public:
    explicit Pub_DialogBase(QWidget* parent = nullptr) : DialogBase(parent) {
        closeButton()->setSource(RoomImages::pub("close_btn"));
    }
};
class Aud_DialogBase : public room::DialogBase {
    Q_OBJECT
public:
    explicit Aud_DialogBase(QWidget* parent = nullptr) : DialogBase(parent) {
        closeButton()->setSource(RoomImages::aud("close_btn"));
    }
};
class Pub_ImageButton : public room::ImageButton {
    Q_OBJECT
public:
    explicit Pub_ImageButton(QWidget* parent = nullptr) : ImageButton(parent) {}
};
