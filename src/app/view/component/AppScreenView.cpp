/*
 * Stacks an optional action bar above a content widget with no margin or gap between them.
 * Subclasses put their own layout on content() and call showActionBar when they want a title.
 */
#include "app/view/component/AppScreenView.h"

#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Scale.h"

AppScreenView::AppScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : shared::ScreenView(core, std::move(makeMediator), parent),
      content_(new QWidget(this)),
      layout_(new QVBoxLayout(this)) {
    AppLook::loadAssets();
    AppLook::fill(this, AppStyle::BASE);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(content_, 1);
}

// isHidden tells only whether the bar itself was hidden, so the height also counts while the
// screen is not yet shown. Without a bar the result is 0.
int AppScreenView::actionBarHeight() const {
    return actionBar_ && !actionBar_->isHidden() ? actionBar_->height() : 0;
}

// The first call creates the bar and inserts it at index 0, above the content; later calls only
// change its title.
void AppScreenView::showActionBar(const QString& title) {
    if (!actionBar_) {
        actionBar_ = new ui::ActionBar(this);
        actionBar_->setFixedHeight(ui::Scale::px(AppStyle::ACTION_BAR_HEIGHT));
        actionBar_->setFont(AppLook::font(AppStyle::FONT_TITLE, true));
        AppLook::fill(actionBar_, AppStyle::SURFACE);
        actionBar_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(AppStyle::TEXT));
        layout_->insertWidget(0, actionBar_);
    }
    actionBar_->setTitle(title);
}
