#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/runtime/Runtime.h"

namespace runtime {

// The runtime of a desktop run: the window stands for the phone's stage, minimizing or
// hiding it sends the app to the background, Escape acts as the back key. Turning the screen
// swaps the window's width and height; a user's resize to the other shape counts as turning
// the device, which a screen fixed in one orientation does not follow.
class DesktopRuntime : public Runtime {
    Q_OBJECT
public:
    explicit DesktopRuntime(QObject* parent = nullptr);

    // Hands an invocation to the listeners (or keeps it until one subscribes).
    void deliver(const Invocation& invocation) { raiseInvoke(invocation); }

    void setStage(QWidget* stage) override;
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    bool keepsAwake() const { return keepAwake_; }
    void setRunInBackground(bool run) override { runInBackground_ = run; }
    bool runsInBackground() const { return runInBackground_; }
    void quit() override;
    void openUrl(const QUrl& url) override;
    int dpi() const override;
    QSize stageSize() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void turnStage() override;

private:
    void updateActive();
    void pressBack();
    void onStageResized(QSize size);

    QPointer<QWidget> stage_;
    QSize lastSize_;
    bool active_ = true;
    bool keepAwake_ = false;
    bool runInBackground_ = false;
};

}  // namespace runtime
