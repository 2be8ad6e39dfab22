#pragma once

#include "shared/view/ScreenView.h"

class QVBoxLayout;

namespace ui {
class ActionBar;
}

// A screen of the one-to-one mode: it registers its own mediator when it initializes and may
// show the action bar with a title above its content.
class AppScreenView : public shared::ScreenView {
    Q_OBJECT
public:
    AppScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    // The registration and video chat screens take the back key and do nothing with it; on
    // the others the navigator pops the screen.
    virtual bool swallowsBackKey() const { return false; }

    ui::ActionBar* actionBar() const { return actionBar_; }
    int actionBarHeight() const;

protected:
    void showActionBar(const QString& title);
    QWidget* content() const { return content_; }

private:
    ui::ActionBar* actionBar_ = nullptr;
    QWidget* content_;
    QVBoxLayout* layout_;
};
