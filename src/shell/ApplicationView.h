#pragma once

#include <QLabel>
#include <QString>
#include <memory>

#include "platform/runtime/Invocation.h"
#include "platform/runtime/Timer.h"
#include "platform/ui/View.h"

namespace runtime {
class Runtime;
class TimerFactory;
}  // namespace runtime

namespace shell {

// The launch view: on screen until a mode pushes its first screen, it forwards the app's
// invoke, activate and deactivate events to Application and runs the background timer. It
// keeps listening after it has left the navigator.
class ApplicationView : public ui::View {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Pelivo");
    static inline const QString APP_LAUNCHING = QStringLiteral("アプリケーション起動中...");
    static constexpr int DEACTIVE_WAITE_TIME = 60;  // seconds
    static constexpr int LOGO_DPI_THRESHOLD = 250;
    static inline const QString LOGO_320 = QStringLiteral(":/shell/logo_320.svg");
    static inline const QString LOGO_640 = QStringLiteral(":/shell/logo_640.svg");

    ApplicationView(runtime::Runtime& runtime, runtime::TimerFactory& timers,
                    QWidget* parent = nullptr);
    ~ApplicationView() override;

    void initialize() override;

    static QString logoFor(int dpi);
    const QString& logoPicture() const { return logoPicture_; }
    QLabel* logo() const { return logo_; }
    QLabel* msg() const { return msg_; }
    runtime::Timer* updateTimer() const { return updateTimer_.get(); }
    bool isDeactivateTimeOut() const { return isDeactivateTimeOut_; }
    int waitTime() const { return waitTime_; }

private:
    void buildLayout();
    void showLogo();
    void onInvoke(const runtime::Invocation& invocation);
    void onActivate();
    void onDeactivate();
    void onTimerFired();
    void dropTimer();

    runtime::Runtime& runtime_;
    runtime::TimerFactory& timers_;
    QLabel* logo_;
    QLabel* msg_;
    QString logoPicture_;
    std::unique_ptr<runtime::Timer> updateTimer_;
    bool isDeactivateTimeOut_ = false;
    int waitTime_ = DEACTIVE_WAITE_TIME * 1000;
};

}  // namespace shell
