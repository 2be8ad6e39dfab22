/*
 * Drives a publisher session through taps and clicks in its window and judges it by rendered
 * pixels, label texts and the calls the dev server recorded. The steps build on one another:
 * clickToWaiting launches and publishes, moveIntoTwoShot or meetTheViewer expects that state, and
 * clickExit followed by waitForEndScreen closes it. Pictures are judged by sampling pixels and
 * comparing successive grabs. The step helpers use fatal assertions, which return only from the
 * helper itself, so a caller that must stop as well has to check for them.
 */
#include "PubClickSessionTest.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

#include "pub/view/component/Pub_EndView.h"
#include "room/view/popup/RoomPopup.h"
#include "support/ShownRows.h"

// The counter rises before it is formatted, so the first step gives pub_click_01_<step>. With
// shooting off the return comes first and the number stays put.
void PubClickSessionTest::shot(const QString& step) {
    if (!shootsSteps) return;
    screen().shoot(QStringLiteral("pub_click_%1_%2").arg(++step_, 2, 10, QLatin1Char('0')).arg(step));
}

// Cuts the widget's rectangle out of a grab of its whole window, so anything lying over the widget
// is in the picture. showsMovingPicture grabs the widget itself and leaves such covers out.
QImage PubClickSessionTest::picture(const QWidget* widget) {
    QWidget* top = widget->window();
    return top->grab(QRect(widget->mapTo(top, QPoint(0, 0)), widget->size())).toImage();
}

namespace {

// A picture with detail: many colours, not a fill or a placeholder.
bool hasDetail(const QImage& image) {
    QSet<QRgb> colours;
    // Looks at one pixel in 49, which keeps the repeated polling cheap. A null image runs no loop
    // and counts as having no detail.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
    }
    return colours.size() >= 6;
}

}  // namespace

bool PubClickSessionTest::showsMovingPicture(const QWidget* widget) {
    // The screen may go while this waits.
    const QPointer<QWidget> video(const_cast<QWidget*>(widget));
    QImage first;
    return QTest::qWaitFor(
        [&] {
            // The pointer clears itself when the widget is destroyed, so the wait runs out and
            // returns false rather than touching a dead widget.
            if (!video) return false;
            const QImage now = video->grab().toImage();
            if (!hasDetail(now)) return false;
            // The first detailed look becomes the reference and equals itself, so success takes at
            // least one later look that differs from it.
            if (first.isNull()) first = now;
            return now != first;
        },
        kWaitMs);
}

double PubClickSessionTest::saturation(const QImage& image) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            sum += QColor(image.pixel(x, y)).hsvSaturation();
            ++n;
        }
    }
    // An empty image has no samples, and the check keeps that from dividing zero by zero.
    return n ? sum / n : 0;
}

QStringList PubClickSessionTest::shownTexts(const QWidget* root) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        // Visibility is asked relative to the window, so a label inside a hidden panel is skipped
        // even though the label itself was not hidden.
        if (!label->isVisibleTo(root->window()) || label->text().isEmpty()) continue;
        QTextDocument document;
        document.setHtml(label->text());
        // Rich text is reduced to what a reader sees: "<b>partner 1</b>" is listed as "partner 1".
        // Plain text is taken as it stands, so its spacing is kept.
        texts.append(Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text());
    }
    return texts + ShownRows::texts(root);
}

bool PubClickSessionTest::waitForTexts(const QString& root, const QStringList& texts) const {
    return QTest::qWaitFor(
        [&] {
            // The root is looked up again on each poll, so a screen that appears or is replaced
            // during the wait is handled.
            const QWidget* display = shown(root);
            if (!display) return false;
            const QStringList shown = shownTexts(display);
            for (const QString& text : texts) {
                // Compares whole entries, not parts: "partner 1" is not found in "partner 12". An
                // empty list succeeds as soon as the root is shown.
                if (!shown.contains(text)) return false;
            }
            return true;
        },
        kWaitMs);
}

void PubClickSessionTest::clickToWaiting() {
    launchSession();
    ASSERT_NE(screen().waitFor("Pub_ExplanePreviewModeDialog", kWaitMs), nullptr);
    QWidget* mainVideo = control("main_video");
    ASSERT_NE(mainVideo, nullptr);
    shot("prepare_explanation");

    ASSERT_TRUE(screen().click("Pub_ExplanePreviewModeDialog", "close_btn"));
    // The start-wait button is tapped further down, so the explanation has to be gone first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().find("Pub_ExplanePreviewModeDialog"); }, kWaitMs));
    ASSERT_TRUE(showsMovingPicture(mainVideo)) << "the own camera in the preparation";
    shot("prepare_camera");

    ASSERT_TRUE(screen().tap("Pub_StartWaitButton"));
    ASSERT_NE(screen().waitFor("Pub_ConfirmStartWaitDialog", kWaitMs), nullptr);
    shot("confirm_start_wait");
    ASSERT_TRUE(screen().click("Pub_ConfirmStartWaitDialog", "start_btn"));

    ASSERT_TRUE(waitForRoomCall("requestStartWait"));
    ASSERT_TRUE(waitForRoomCall("requestPublishKey"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return control("Pub_WaitHeaderGroup") != nullptr; }, kWaitMs));
    EXPECT_EQ(shown("Pub_StartWaitButton"), nullptr) << "the start-wait bar goes";
    StreamViewer viewer;
    // The stream name is built from the hash in the recorded requestAddClient call, so this works
    // only once the join has reached the server.
    ASSERT_TRUE(viewer.play(dev.roomPort(), "live_" + roomUserHash()));
    ASSERT_TRUE(viewer.waitForFrames(3, kWaitMs))
        << viewer.player().videoSink().frameCount() << " frames of the published stream";
    ASSERT_TRUE(showsMovingPicture(mainVideo)) << "the own camera while waiting";
    shot("waiting");
}

void PubClickSessionTest::moveIntoTwoShot(const QJsonArray& comments) {
    QJsonObject partner{{"delay_ms", 0}};
    if (!comments.isEmpty()) {
        partner.insert("comments", comments);
        partner.insert("comment_first_ms", 300);
        partner.insert("comment_interval_ms", 300);
    }
    ASSERT_TRUE(dev.roomControl("partner", partner));
    meetTheViewer();
}

void PubClickSessionTest::meetTheViewer() {
    room::RoomPopup* notice = screen().waitFor("Pub_ChatStartDialog", kWaitMs);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shownTexts(notice).contains("partner 1"); }, kWaitMs))
        << shownTexts(notice).join('|').toStdString();
    shot("chat_start_notice");
    ASSERT_TRUE(screen().click("Pub_ChatStartDialog", "stop_sound"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().find("Pub_ChatStartDialog"); }, kWaitMs));

    ASSERT_TRUE(waitForRoomCall("requestPlayKey"));
    EXPECT_EQ(firstRecord("requestPlayKey")["room_user_hash"], "partner-1");
    QWidget* mainVideo = control("main_video");
    QWidget* subVideo = control("sub_video");
    ASSERT_NE(mainVideo, nullptr);
    ASSERT_NE(subVideo, nullptr) << "the own camera moves to the sub video";
    ASSERT_TRUE(showsMovingPicture(mainVideo)) << "the viewer's picture";
    // shown() looks without waiting, so the polling here is what gives the cover time to go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown("no_video_view"); }, kWaitMs))
        << "the viewer's camera is on: nothing covers its picture";
    ASSERT_TRUE(showsMovingPicture(subVideo)) << "the own camera in the two-shot";
    QWidget* header = control("Pub_TwoShotHeaderGroup");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(shownTexts(header).contains("partner 1")) << shownTexts(header).join('|').toStdString();
}

// Returns right after the yes click; waitForEndScreen does the waiting for what follows.
void PubClickSessionTest::clickExit() {
    ASSERT_TRUE(screen().tap("Pub_CloseChatButton"));
    ASSERT_NE(screen().waitFor("Pub_ConfirmDialog", kWaitMs), nullptr);
    shot("confirm_exit");
    ASSERT_TRUE(screen().click("Pub_ConfirmDialog", "yes_btn"));
}

bool PubClickSessionTest::waitForEndScreen() {
    return QTest::qWaitFor(
        [&] {
            // Both conditions are needed: the end view must be the active one and its exit button
            // must be on screen.
            return qobject_cast<Pub_EndView*>(screenNavigator()->activeView()) != nullptr &&
                   shown("exit_btn") != nullptr;
        },
        kWaitMs);
}
