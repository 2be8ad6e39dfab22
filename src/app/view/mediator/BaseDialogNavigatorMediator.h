#pragma once

#include "mvc/Mediator.h"

// The popup navigator of the one-to-one core, under the name every popup navigator of this
// core is found by. It opens no popup itself.
class BaseDialogNavigatorMediator : public mvc::Mediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("DialogNavigatorMediator");

    BaseDialogNavigatorMediator() : Mediator(NAME) {}

    // Closes the popups on release.
    void dealloc() { hideAllDialog(); }

protected:
    // Closes every popup the navigator holds.
    virtual void hideAllDialog() {}
};
