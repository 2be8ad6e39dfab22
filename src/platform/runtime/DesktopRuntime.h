#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/runtime/Runtime.h"

namespace runtime {

// The runtime of a desktop run: the window stands for the phone's stage, minimizing or
// hiding it sends the app to the background, Escape acts as the back key.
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
    void setAutoOrients(bool autoOrients) override { autoOrients_ = autoOrients; }
    bool autoOrients() const override { return autoOrients_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateActive();
    void pressBack();

    QPointer<QWidget> stage_;
    QSize lastSize_;
    bool active_ = true;
    bool keepAwake_ = false;
    bool runInBackground_ = false;
    bool autoOrients_ = false;
};

}  // namespace runtime
