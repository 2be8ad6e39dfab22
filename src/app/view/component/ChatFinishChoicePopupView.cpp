/*
 * Replaces the object name that ChoicePopupView's constructor set with its own.
 */
#include "app/view/component/ChatFinishChoicePopupView.h"

ChatFinishChoicePopupView::ChatFinishChoicePopupView(QWidget* parent) : ChoicePopupView(parent) {
    setObjectName(QStringLiteral("ChatFinishChoicePopupView"));
}
