/*
 * Asks ColorPopupView for the cancel button, then lays everything out.
 */
#include "app/view/component/ChoicePopupView.h"

ChoicePopupView::ChoicePopupView(QWidget* parent) : ColorPopupView(true, parent) {
    setObjectName(QStringLiteral("ChoicePopupView"));
    build();
}
