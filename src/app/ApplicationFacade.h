/*
 * Declares the entry points that drive the one-to-one core from outside, with invoke supplying the
 * navigator that the accessor returns afterwards.
 */
#pragma once

#include "mvc/Facade.h"

namespace ui {
class ViewNavigator;
}

// The one-to-one call core, registered under the name "app".
class ApplicationFacade : public mvc::Facade {
public:
    static inline const QString NAME = QStringLiteral("app");

    ApplicationFacade();
    static ApplicationFacade* getInstance();

    void invoke(ui::ViewNavigator* navigator);
    void activate();
    void activateTimeOut();
    void deactivate();
    void deactivateTimeOut();
    void closeProcess();

    ui::ViewNavigator* navigator() const { return navigator_; }

protected:
    void initializeFacade() override;

private:
    // Null until invoke stores a pointer; this class does not delete it.
    ui::ViewNavigator* navigator_ = nullptr;
};
