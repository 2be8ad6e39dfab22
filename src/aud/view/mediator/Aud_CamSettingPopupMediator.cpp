/*
 * Decides whether the balloon offers the rotate button for the viewer's own video, using the chat
 * mode in the popup's data.
 */
#include "aud/view/mediator/Aud_CamSettingPopupMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/popup/Aud_CamSettingPopup.h"

using C = Aud_AppConst;

Aud_CamSettingPopupMediator::Aud_CamSettingPopupMediator(Aud_CamSettingPopup* popup)
    : RoomPopupMediator(NAME, popup) {}

void Aud_CamSettingPopupMediator::popupCreated() {
    auto* balloon = qobject_cast<Aud_CamSettingPopup*>(popup());
    if (!balloon) return;
    // A missing or non-numeric mode reads as 0. A mode not named below leaves the button as it
    // was.
    const int chatMode = balloon->data().value(QStringLiteral("chat_mode")).toInt();
    if (chatMode == C::CHAT_MODE_PEEP) {
        balloon->showMyVideoRotateBtn(false);
    } else if (chatMode == C::CHAT_MODE_TWO_SHOT || chatMode == C::CHAT_MODE_PREMIUM) {
        balloon->showMyVideoRotateBtn(true);
    }
}
