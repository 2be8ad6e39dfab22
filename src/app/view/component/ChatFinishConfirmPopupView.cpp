/*
 * Replaces the object name that ConfirmPopupView's constructor set with its own.
 */
#include "app/view/component/ChatFinishConfirmPopupView.h"

ChatFinishConfirmPopupView::ChatFinishConfirmPopupView(QWidget* parent) : ConfirmPopupView(parent) {
    setObjectName(QStringLiteral("ChatFinishConfirmPopupView"));
}
