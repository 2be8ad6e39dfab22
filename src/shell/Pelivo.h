#pragma once

#include <QPointer>
#include <QWidget>

namespace runtime {
class Runtime;
class TimerFactory;
}  // namespace runtime

namespace ui {
class ViewNavigator;
}

namespace shell {

class ApplicationView;
class SplashScreenView;

// The main application class: one view navigator with the launch view as its first view,
// laid out for 320 dpi and scaled to the runtime DPI, with the splash over it until the
// launch view is up. On a desktop the window has a phone's shape.
class Pelivo : public QWidget {
    Q_OBJECT
public:
    static constexpr int APPLICATION_DPI = 320;
    static constexpr double STAGE_WIDTH_UNITS = 720;
    static constexpr double STAGE_HEIGHT_UNITS = 1280;

    Pelivo(runtime::Runtime& runtime, runtime::TimerFactory& timers, QWidget* parent = nullptr);
    ~Pelivo() override;

    ui::ViewNavigator* navigator() const { return navigator_; }
    ApplicationView* applicationView() const;
    // None once the launch view is up.
    SplashScreenView* splashScreen() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void hideSplash();

    ui::ViewNavigator* navigator_;
    QPointer<SplashScreenView> splash_;
    QPointer<ApplicationView> applicationView_;
};

}  // namespace shell
