/*
 * Assembles the main window and starts the launch view. The constructor's order matters:
 * resources, scale and fonts come first because the views made afterwards use them, and the
 * navigator exists before the first resize because resizeEvent uses it unchecked. The splash
 * covers the navigator until the launch view reports createComplete, then removes itself from the
 * window through hideSplash.
 */
#include "shell/Pelivo.h"

#include <QResizeEvent>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Scale.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/ApplicationView.h"
#include "shell/EmbeddedFonts.h"
#include "shell/RuntimeDPIAdjuster.h"
#include "shell/SplashScreenView.h"

// Resources compiled into a static library are registered explicitly.
static void initResources() {
    // The macro declares a global function, so it has to be used outside any namespace.
    Q_INIT_RESOURCE(shell);
}

namespace shell {

// The window resizes with its stage; on a phone that includes the soft keyboard, which a
// desktop does not have.
Pelivo::Pelivo(runtime::Runtime& runtime, runtime::TimerFactory& timers, QWidget* parent)
    : QWidget(parent) {
    static_assert(APPLICATION_DPI == ui::Scale::APPLICATION_DPI);
    initResources();
    // Sizes computed by ui::Scale before this line would not use the runtime DPI.
    ui::Scale::setRuntimeDpi(RuntimeDPIAdjuster(runtime).runtimeDPI());
    EmbeddedFonts::registerFamilies();
    setWindowTitle(ApplicationView::TITLE);
    navigator_ = new ui::ViewNavigator(this);
    // Created after the navigator, so it is stacked above it.
    splash_ = new SplashScreenView(runtime.dpi(), this);
    resize(ui::Scale::size(STAGE_WIDTH_UNITS, STAGE_HEIGHT_UNITS));
    runtime.setStage(this);
    applicationView_ = new ApplicationView(runtime, timers);
    // Connected before the push, so a createComplete emitted during it is not missed.
    connect(applicationView_, &ui::View::createComplete, this, &Pelivo::hideSplash);
    navigator_->pushView(applicationView_);
}

Pelivo::~Pelivo() = default;

ApplicationView* Pelivo::applicationView() const {
    return applicationView_;
}

SplashScreenView* Pelivo::splashScreen() const {
    return splash_;
}

void Pelivo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    navigator_->setGeometry(rect());
    if (splash_) {
        splash_->setGeometry(rect());
        splash_->raise();
    }
}

void Pelivo::hideSplash() {
    if (splash_) {
        splash_->hide();
        splash_->deleteLater();
        // deleteLater leaves the object alive for now; clearing the pointer makes splashScreen()
        // null at once and a second call harmless.
        splash_ = nullptr;
    }
}

}  // namespace shell
