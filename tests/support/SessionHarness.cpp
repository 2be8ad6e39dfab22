/*
 * Stands in for the room's widgets by turning each simulated click, popup answer or time-out into
 * one named notification. A public method picks the name and, where the receiver needs data,
 * builds a small map. Both go through a private send overload to the facade held in core_. Nothing
 * is remembered or checked between calls, so a test has to make them in an order a real session
 * could produce.
 */
#include "SessionHarness.h"

#include "aud/constant/Aud_AppConst.h"
#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"

using P = Pub_AppConst;
using A = Aud_AppConst;

void SessionHarness::send(const QString& name) {
    core_->sendNotification(name);
}

void SessionHarness::send(const QString& name, const QVariantMap& body) {
    core_->sendNotification(name, body);
}

void SessionHarness::clickExit() {
    send(P::VIEW_CLICK_EXIT);
}

void SessionHarness::clickVideoSetting() {
    send(P::VIEW_CLICK_VIDEO_SETTING);
}

void SessionHarness::clickCameraSetting(QObject* button) {
    // The pointer travels as a QVariant holding QObject*, so a receiver has to read it back as
    // that type; the map does not own the button.
    send(P::VIEW_CLICK_CAMERA_SETTING, {{"target", QVariant::fromValue(button)}});
}

void SessionHarness::pickCamera(int camIndex) {
    send(P::VIEW_CHANGE_SELECTED_CAMERA, {{"cam_index", camIndex}});
}

void SessionHarness::clickMic(bool isOn) {
    send(P::VIEW_CLICK_MIC_SETTING, {{"is_on", isOn}});
}

void SessionHarness::clickRefresh() {
    send(P::VIEW_CLICK_REFRESH_MY_VIDEO);
}

void SessionHarness::runOutCountDownWithDisconnect() {
    send(P::VIEW_END_COUNT_DOWN_WITH_DISCONNECT);
}

void SessionHarness::timeOutInBackground() {
    send(P::DEACTIVE_TIMEOUT);
}

void SessionHarness::closePrepareExplanation() {
    send(P::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE);
}

void SessionHarness::clickHelp() {
    send(P::VIEW_CLICK_EXPLANE_PREPARE_MODE);
}

void SessionHarness::clickStartWait() {
    send(P::VIEW_CLICK_START_WAIT);
}

void SessionHarness::clickStartRendezvous() {
    send(P::VIEW_CLICK_START_RENDEZVOUS);
}

void SessionHarness::confirmStartWait(int meetFlg) {
    send(P::VIEW_CONFIRMED_START_WAIT, {{"meet_flg", meetFlg}});
}

void SessionHarness::sendOnlineComment(const QString& comment) {
    send(P::VIEW_CLICK_SEND_ONLINE_COMMENT, {{"comment", comment}});
}

QVariantMap SessionHarness::publisherExitAnswer(int chatMode, int stat) {
    // Accepting and refusing share this body, so the two answers differ only in their notification
    // name. The trigger is fixed, while mode and stat are passed on as given.
    return {{"chat_mode", chatMode}, {"stat", stat}, {"trigger", P::CONTROLLER_SHOW_CONFIRM_EXIT}};
}

void SessionHarness::acceptPublisherExit(int chatMode, int stat) {
    send(P::VIEW_ACCEPT_CONFIRM_EXIT, publisherExitAnswer(chatMode, stat));
}

void SessionHarness::refusePublisherExit(int chatMode, int stat) {
    send(P::VIEW_REFUSE_CONFIRM_EXIT, publisherExitAnswer(chatMode, stat));
}

void SessionHarness::acceptAudienceExit() {
    // Names and trigger come from A here, where the publisher's pair uses P, and the body carries
    // no mode or stat.
    send(A::VIEW_ACCEPT_CONFIRM_EXIT, {{"trigger", A::VIEW_SHOW_CONFIRM_EXIT}});
}

void SessionHarness::refuseAudienceExit() {
    send(A::VIEW_REFUSE_CONFIRM_EXIT, {{"trigger", A::VIEW_SHOW_CONFIRM_EXIT}});
}

void SessionHarness::clickMyQuality(bool isHigh) {
    send(A::VIEW_CLICK_MY_VIDEO_QUALITY, {{"is_high", isHigh}});
}

void SessionHarness::clickPartnerQuality(bool isHigh) {
    send(A::VIEW_CLICK_PARTNER_VIDEO_QUALITY, {{"is_high", isHigh}});
}
