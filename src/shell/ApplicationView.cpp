/*
 * Shows a logo and a message while the app starts, and turns runtime events into calls on the
 * Application singleton. Deactivation starts a one-minute timer; whether it fires before the next
 * activation decides if that activation is reported as a plain one or as a timed-out one. The
 * timer and the flag isDeactivateTimeOut_ carry this between the handlers. The constructor only
 * lays out the labels, and initialize picks the logo before it subscribes to the runtime.
 */
#include "shell/ApplicationView.h"

#include <QVBoxLayout>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/TimerFactory.h"
#include "platform/ui/Scale.h"
#include "shell/Application.h"
#include "shell/EmbeddedFonts.h"
#include "shell/SvgPicture.h"

namespace shell {

namespace {
// In layout units; ui::Scale turns them into pixels where they are used.
constexpr double kLogoUnits = 400;
constexpr double kMessageUnits = 32;
constexpr double kSpacingUnits = 48;
}  // namespace

ApplicationView::ApplicationView(runtime::Runtime& runtime, runtime::TimerFactory& timers,
                                 QWidget* parent)
    : View(parent),
      runtime_(runtime),
      timers_(timers),
      logo_(new QLabel(this)),
      msg_(new QLabel(APP_LAUNCHING, this)) {
    setWindowTitle(TITLE);
    // The runtime connections end with this object, so leaving the navigator must not delete it,
    // or later events would no longer reach Application.
    setDestroyedWhenRemoved(false);
    buildLayout();
}

ApplicationView::~ApplicationView() = default;

void ApplicationView::buildLayout() {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44));
    setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    // This stretch and the one after the message share the spare height, which centres the pair
    // vertically.
    layout->addStretch();
    layout->addWidget(logo_, 0, Qt::AlignHCenter);
    layout->addSpacing(ui::Scale::px(kSpacingUnits));
    layout->addWidget(msg_, 0, Qt::AlignHCenter);
    layout->addStretch();
    // The name resolves through the font substitution that EmbeddedFonts::registerFamilies
    // records; Pelivo calls that before it creates this view.
    QFont font(EmbeddedFonts::UN_EMBOLDENED);
    font.setPixelSize(ui::Scale::px(kMessageUnits));
    msg_->setFont(font);
}

// Subscribing hands over the invocation that started the app, so it is done last.
void ApplicationView::initialize() {
    runtime_.setKeepAwake(true);
    runtime_.setRunInBackground(true);
    showLogo();
    connect(&runtime_, &runtime::Runtime::activated, this, &ApplicationView::onActivate);
    connect(&runtime_, &runtime::Runtime::deactivated, this, &ApplicationView::onDeactivate);
    runtime_.onInvoke(this, [this](const runtime::Invocation& i) { onInvoke(i); });
}

// The threshold belongs to the larger picture: 249 gives LOGO_320 and 250 gives LOGO_640.
QString ApplicationView::logoFor(int dpi) {
    return dpi < LOGO_DPI_THRESHOLD ? LOGO_320 : LOGO_640;
}

void ApplicationView::showLogo() {
    logoPicture_ = logoFor(runtime_.dpi());
    const QSize size = ui::Scale::size(kLogoUnits, kLogoUnits);
    logo_->setFixedSize(size);
    logo_->setPixmap(SvgPicture::render(logoPicture_, size));
    // The logo's size came after the first layout; place it now, not at the next turn.
    if (layout()) layout()->activate();
}

// Application ignores a null navigator here and keeps the one it stored earlier.
void ApplicationView::onInvoke(const runtime::Invocation& invocation) {
    Application::getInstance()->invoke(invocation, navigator());
}

void ApplicationView::onDeactivate() {
    // A repeated deactivation starts the full wait again instead of leaving two timers running.
    dropTimer();
    updateTimer_ = timers_.createTimer();
    updateTimer_->setOnFired([this] { onTimerFired(); });
    // In milliseconds: 60 * 1000 = 60000.
    updateTimer_->start(waitTime_);
    Application::getInstance()->deactivate(navigator());
}

void ApplicationView::onTimerFired() {
    dropTimer();
    // Remembered until the next activation, which then takes the timed-out branch in onActivate.
    isDeactivateTimeOut_ = true;
    Application::getInstance()->deactivateTimeOut(navigator());
}

// Reports exactly one of the two events. Back after 20 seconds, the timer is dropped unfired and
// activate goes out; back after 70 seconds, the timer fired at 60, so activateTimeOut goes out and
// the flag is cleared for the next round.
void ApplicationView::onActivate() {
    dropTimer();
    if (!isDeactivateTimeOut_) {
        Application::getInstance()->activate(navigator());
        return;
    }
    isDeactivateTimeOut_ = false;
    Application::getInstance()->activateTimeOut(navigator());
}

void ApplicationView::dropTimer() {
    if (updateTimer_) {
        updateTimer_->stop();
        updateTimer_.reset();
    }
}

}  // namespace shell
