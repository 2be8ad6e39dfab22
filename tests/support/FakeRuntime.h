/*
 * Plays the device for the app core. A test calls raise(), goToBackground() or turnDevice() to act
 * as the system, while the app's own requests end in plain fields that the test reads back.
 * Nothing reaches the real desktop: quit() only counts and openUrl() only lists, so the test
 * carries on after either.
 */
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "platform/runtime/Runtime.h"

// A runtime driven by the test: it raises the events on request and records what the app
// asked of it.
class FakeRuntime : public runtime::Runtime {
    Q_OBJECT
public:
    void raise(const runtime::Invocation& invocation) { raiseInvoke(invocation); }
    void goToBackground() { emit deactivated(); }
    void comeToForeground() { emit activated(); }

    void setStage(QWidget* stage) override { stage_ = stage; }
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void setRunInBackground(bool run) override { runInBackground_ = run; }
    void quit() override { ++quitCount_; }
    void openUrl(const QUrl& url) override { openedUrls_.push_back(url); }
    int dpi() const override { return dpi_; }
    // Without a stage the size is invalid, -1 by -1, and not 0 by 0.
    QSize stageSize() const override { return stage_ ? stage_->size() : QSize(); }
    // The device turned; the screen follows while it orients automatically.
    void turnDevice(runtime::ScreenOrientation orientation) { deviceTurned(orientation); }

    void setDpi(int dpi) { dpi_ = dpi; }
    int stageTurns() const { return stageTurns_; }
    bool keepsAwake() const { return keepAwake_; }
    bool runsInBackground() const { return runInBackground_; }
    int quitCount() const { return quitCount_; }
    const std::vector<QUrl>& openedUrls() const { return openedUrls_; }

protected:
    void turnStage() override {
        ++stageTurns_;
        // Width and height change places, so 480 by 800 becomes 800 by 480 and a second turn
        // restores it. The turn is counted even without a stage.
        if (stage_) stage_->resize(stage_->height(), stage_->width());
    }

private:
    // Not owned: the widget has to outlive its use here, or be replaced through setStage().
    QWidget* stage_ = nullptr;
    int dpi_ = 320;
    bool keepAwake_ = false;
    bool runInBackground_ = false;
    int quitCount_ = 0;
    int stageTurns_ = 0;
    std::vector<QUrl> openedUrls_;
};
