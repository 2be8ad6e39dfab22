/*
 * Asks ColorPopupView for no cancel button, then lays everything out.
 */
#include "app/view/component/ConfirmPopupView.h"

ConfirmPopupView::ConfirmPopupView(QWidget* parent) : ColorPopupView(false, parent) {
    setObjectName(QStringLiteral("ConfirmPopupView"));
    build();
}
