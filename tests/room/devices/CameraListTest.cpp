/*
 * Opens the camera list of either role against both room cores, taps its rows and compares what it
 * shows and sends. CameraListFixture scripts the camera names, and open() creates the role's list
 * and runs the event loop so that its request for the camera info is answered. One table checks
 * rows and selection after opening, another the indexes that taps send, and two single tests cover
 * an answer without an index and a reopened list. A test that needs a certain current camera sets
 * it on the device record before open().
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "aud/view/component/subview/Aud_CameraList.h"
#include "pub/view/component/subview/Pub_CameraList.h"
#include "room/RoomCores.h"
#include "room/view/mediator/RoomCameraListMediator.h"

namespace {

using C = Pub_AppConst;

media::SyntheticMediaBackend::Script cameras(QStringList names) {
    media::SyntheticMediaBackend::Script script;
    script.cameraNames = std::move(names);
    return script;
}

// A camera list of either role, created against both cores; what it sends is recorded.
class CameraListFixture {
public:
    CameraListFixture(bool publisher, QStringList names)
        : cores(cameras(std::move(names)),
                {C::VIEW_GET_CAMERA_INFO, C::VIEW_CHANGE_SELECTED_CAMERA}),
          publisher(publisher) {}
    // The destructor body runs before the members are destroyed, so the list goes while the cores
    // still exist. Deleting null is harmless if open() was not called.
    ~CameraListFixture() { delete list; }

    mvc::Facade* core() const {
        return publisher ? static_cast<mvc::Facade*>(cores.pub) : cores.aud;
    }
    AnswerRecorder& sent() const { return publisher ? *cores.pubAnswers : *cores.audAnswers; }
    void open() {
        if (publisher) {
            list = new Pub_CameraList;
        } else {
            list = new Aud_CameraList;
        }
        list->initialize();
        list->show();
        QCoreApplication::processEvents();
    }
    QStringList labels() const {
        QStringList out;
        for (int i = 0; i < list->listWidget()->count(); ++i) out << list->listWidget()->item(i)->text();
        return out;
    }
    void tap(int position) const {
        QListWidget* rows = list->listWidget();
        // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualItemRect(rows->item(position)).center());
    }
    std::vector<int> chosen() const {
        std::vector<int> out;
        for (const auto& a : sent().answers()) {
            // toInt() turns an absent cam_index into 0, which reads like a choice of the first
            // camera.
            if (a.name == C::VIEW_CHANGE_SELECTED_CAMERA) out.push_back(a.body.value("cam_index").toInt());
        }
        return out;
    }

    RoomCores cores;
    bool publisher;
    room::RoomCameraList* list = nullptr;
};

struct FillCase {
    const char* label;
    bool publisher;
    QStringList names;
    // The device's current camera; -2 leaves it as the role starts.
    int current;
    QStringList rows;
    // Expected selectedPosition(), -1 where no row is selected.
    int selected;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.label;
}

class CameraListFill : public testing::TestWithParam<FillCase> {};

TEST_P(CameraListFill, ShowsOneRowPerCameraAndMarksTheCurrentOneWithoutSwitching) {
    const FillCase& c = GetParam();
    CameraListFixture f(c.publisher, c.names);
    // The table uses -1 as a real camera index, so "leave it alone" needs a different value.
    if (c.current != -2) {
        if (c.publisher) {
            f.cores.pubDevices().vo.camIndex = c.current;
        } else {
            f.cores.audDevices().vo.camIndex = c.current;
        }
    }
    f.open();
    EXPECT_EQ(f.labels(), c.rows);
    EXPECT_EQ(f.list->selectedPosition(), c.selected);
    // Marking the current row while filling must not count as a choice, so the comparison covers
    // the whole record and not just the request.
    EXPECT_EQ(RoomCores::names(f.sent()), QStringList{C::VIEW_GET_CAMERA_INFO}) << "asked once, nothing chosen";
}

// The viewer's list ends with an extra off row, so its position equals the number of cameras: 2
// with A and B, 0 with none.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraListFill,
    testing::Values(
        FillCase{"publisherStartsOnTheSecondOfTwo", true, {"A", "B"}, -2, {"カメラ1:A", "カメラ2:B"}, 1},
        FillCase{"publisherWithOneCamera", true, {"Front"}, -2, {"カメラ1:Front"}, 0},
        FillCase{"publisherOnACameraNoRowHas", true, {"A", "B"}, -1, {"カメラ1:A", "カメラ2:B"}, -1},
        FillCase{"publisherWithoutCameras", true, {}, -2, {}, -1},
        FillCase{"viewerBeforeAnyChoice", false, {"A", "B"}, -2, {"カメラ1:A", "カメラ2:B", "カメラOFF"}, 2},
        FillCase{"viewerOnTheFirstCamera", false, {"A", "B"}, 0, {"カメラ1:A", "カメラ2:B", "カメラOFF"}, 0},
        FillCase{"viewerWithoutCameras", false, {}, -2, {"カメラOFF"}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

struct ChoiceCase {
    const char* label;
    bool publisher;
    std::vector<int> taps;
    std::vector<int> sent;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.label;
}

class CameraListChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(CameraListChoice, SendsOnlyTheUsersChangeOfRow) {
    CameraListFixture f(GetParam().publisher, {"A", "B"});
    f.open();
    for (int position : GetParam().taps) f.tap(position);
    EXPECT_EQ(f.chosen(), GetParam().sent);
}

// The publisher starts on row 1. Taps 0, 0, 1 therefore send 0, then nothing for the row already
// selected, then 1. For the viewer, row 2 is the off row and sends -1.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraListChoice,
    testing::Values(ChoiceCase{"publisherPicksTheFirst", true, {0}, {0}},
                    ChoiceCase{"publisherTapsTheSelectedRow", true, {1}, {}},
                    ChoiceCase{"publisherBackAndForth", true, {0, 0, 1}, {0, 1}},
                    ChoiceCase{"viewerPicksACamera", false, {1}, {1}},
                    ChoiceCase{"viewerTurnsTheCameraOff", false, {0, 2}, {0, -1}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CameraList, AnAnswerWithoutIndexSelectsTheViewersCameraOffRow) {
    CameraListFixture f(false, {"A"});
    f.open();
    // The list was opened with one camera; this answer brings two, which moves the off row from
    // position 1 to 2.
    f.core()->sendNotification(C::CONTROLLER_SUCCESS_GET_CAMERA_INFO, {{"cam_list", QStringList{"A", "B"}}});
    EXPECT_EQ(f.list->selectedPosition(), 2);
    EXPECT_TRUE(f.chosen().empty());
}

TEST(CameraList, ReopeningShowsTheDevicesCurrentCameraAndTheOldMediatorIsGone) {
    CameraListFixture f(true, {"A", "B"});
    f.open();
    f.tap(0);
    f.cores.pubDevices().vo.camIndex = 0;  // what the change-camera command does
    f.list->leaveStage();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.core()->retrieveMediator("Pub_CameraListMediator"), nullptr);
    // open() overwrites the pointer and the destructor deletes it, so the list that left the stage
    // is let go of here.
    f.list = nullptr;
    f.open();
    // A publisher with two cameras starts on position 1, so 0 can only come from the device
    // record.
    EXPECT_EQ(f.list->selectedPosition(), 0);
}

}  // namespace
