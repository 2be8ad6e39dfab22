#pragma once

#include <QVariantMap>
#include <QWidget>
#include <memory>

namespace runtime {
class Timer;
}

namespace room {

class BalloonHtmlText;

// One balloon: a chat line shown for three seconds; then it takes itself out of its area. It
// takes over the role's body.
class ChatLogPopup : public QWidget {
    Q_OBJECT
public:
    ChatLogPopup(BalloonHtmlText* balloon, QWidget* parent = nullptr);
    ~ChatLogPopup() override;

    // The chat line; the balloon's markup is built at once.
    void setData(const QVariantMap& line);
    BalloonHtmlText* balloon() const { return balloon_; }
    runtime::Timer* deleteTimer() const { return deleteTimer_.get(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void createComplete();
    // The balloon's time is up; it is hidden and goes from the event loop.
    void expired();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startLife();

    BalloonHtmlText* balloon_;
    std::unique_ptr<runtime::Timer> deleteTimer_;
};

}  // namespace room
