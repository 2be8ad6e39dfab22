/*
 * Drives the whole room screen of each role through a session and saves pictures of it at chosen
 * moments. It checks no values itself; the tests send the notifications of a session in order, and
 * the clock is placed so that the count-down and the balloons are visible when a picture is taken.
 */
#include "WidgetFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_ChatView.h"

using P = Pub_AppConst;
using A = Aud_AppConst;

namespace {

// Sends one public, one admin and one system comment. The last holds tags, an ampersand and a
// carriage return, so the pictures also show escaping and line breaks.
template <class Fixture>
void comments(Fixture& f) {
    f.send(RoomAppConst::CONTROLLER_GET_PUBLIC_COMMENT,
           {{"comment", "こんばんは！今日もよろしくね"}, {"nickname", "けん"}, {"member_type", 2},
            {"font_color", "#0066cc"}});
    f.send(RoomAppConst::MODEL_GET_ADMIN_COMMENT,
           {{"comment", "ルールを守って楽しんでください"}, {"name", "運営"}, {"font_color", "#cc0066"}});
    f.send(RoomAppConst::MODEL_GET_SYSTEM_COMMENT,
           {{"comment", "<b>タグ</b> & 記号もそのまま\r二行目です"}, {"nickname", ""}});
}

}  // namespace

using PubScreenTest = WidgetFixture<Pub_ApplicationFacade, Pub_AppConst>;
using AudScreenTest = WidgetFixture<Aud_ApplicationFacade, Aud_AppConst>;

// The publisher's screen at each stage of a run, with every status widget filled.
TEST_F(PubScreenTest, RendersWaitingAndTheTwoShot) {
    // The screen is built by hand: it gets its size before initialize(), then createComplete is
    // emitted, and only after that is it shown.
    auto* screen = new Pub_ChatView();
    made.push_back(screen);
    screen->resize(540, 960);
    screen->initialize();
    emit screen->createComplete();
    screen->show();
    send(P::CONTROLLER_SUCCESS_SET_CAMERA_SETTING);
    // Lets pending Qt events run, so that what they change is in place before the screen is filled
    // and saved.
    QCoreApplication::processEvents();
    send(P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"nickname", "ゆい"}, {"earn_point", 1200}});
    saveScreen(screen, "pub_chat_preparing");
    send(P::MODEL_GET_START_WAIT, {{"result", 1}});
    send(P::MODEL_GET_ONLINE_COMMENT, {{"comment", "待ち合わせ中"}, {"font_color", "0xCC0066"}});
    send(P::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, {{"second", 30}, {"disconnect_flg", 1}});
    QCoreApplication::processEvents();
    saveScreen(screen, "pub_chat_waiting");

    send(P::MODEL_GET_MOVE_TWO_SHOT, {{"room_user_hash", "a1"}});
    QCoreApplication::processEvents();
    send(P::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO, {{"nickname", "ゆい"}, {"earn_point", 1500}});
    // Takes the count of 30 down to 9, within its blinking part. The comments must come after this
    // step, since balloons live three seconds and would be gone by the time of the picture.
    clock.advance(21000);
    comments(*this);
    saveScreen(screen, "pub_chat_two_shot_balloons");
    // No comments are sent again: the history gathered them while it was hidden.
    send(P::VIEW_CLICK_CHAT_RECORD, {{"is_on", true}});
    saveScreen(screen, "pub_chat_two_shot_history");
}

TEST_F(AudScreenTest, RendersTheTwoShot) {
    auto* screen = new Aud_ChatView();
    made.push_back(screen);
    screen->resize(540, 960);
    screen->initialize();
    emit screen->createComplete();
    screen->show();
    QCoreApplication::processEvents();
    send(A::VIEW_SET_TWO_SHOT_MODE);
    send(A::MODEL_GET_ADD_CLIENT, {{"nickname", "ゆい"}, {"member_type", 1}});
    send(A::MODEL_GET_ADD_MY_CLIENT, {{"nickname", "けん"}, {"point", 3000}});
    send(A::MODEL_GET_MY_MOVE_TWO_SHOT, {{"room_user_hash", "me"}});
    comments(*this);
    send(RoomAppConst::CONTROLLER_GET_PUBLIC_COMMENT,
         {{"comment", "はじめまして"}, {"nickname", "本名"}, {"member_type", 0}});
    send(A::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME, {{"second", 8}, {"disconnect_flg", 0}});
    // One second brings the count from 8 to 7 and stays within the three seconds for which the
    // balloons live.
    clock.advance(1000);
    saveScreen(screen, "aud_chat_two_shot_balloons");
    send(A::VIEW_CLICK_CHAT_RECORD, {{"is_on", true}});
    saveScreen(screen, "aud_chat_two_shot_history");
}
