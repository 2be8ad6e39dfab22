/*
 * Holds the widgets of the room screen and lends out plain pointers to those that other code
 * drives. The constructor creates them, the two build methods fill the status and bottom columns,
 * and resizeEvent() places them for each new size.
 */
#pragma once

#include "shared/view/ScreenView.h"

class Pub_IconMenuGroup;
class Pub_MainVideoView;
class Pub_StartWaitGroup;
class Pub_SubVideoView;
class Pub_NoVideoView;
class Pub_MosaicMaskView;
class Pub_MosaicButton;

namespace room {
class RoomArea;
}

// The publisher's room screen. The sequencer swaps the widgets of the header and name areas;
// the other widgets show and hide themselves.
class Pub_ChatView : public shared::ScreenView {
    Q_OBJECT
public:
    explicit Pub_ChatView(QWidget* parent = nullptr);

    room::RoomArea* header() const { return header_; }
    room::RoomArea* handle() const { return handle_; }
    Pub_IconMenuGroup* iconGroup() const { return iconGroup_; }
    Pub_MainVideoView* mainVideo() const { return mainVideo_; }
    Pub_SubVideoView* subVideo() const { return subVideo_; }
    Pub_NoVideoView* noVideo() const { return noVideo_; }
    Pub_MosaicMaskView* mosaicMask() const { return mosaicMask_; }
    Pub_MosaicButton* mosaicButton() const { return mosaicButton_; }
    Pub_StartWaitGroup* waitGroup() const { return waitGroup_; }

protected:
    // The no-video overlay and the mosaic mask copy the main video's geometry, so they must be set
    // after the layout has placed it.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildStatusColumn();
    void buildBottomColumn();

    // Members are initialised in this order and sibling widgets stack in order of creation, so
    // moving a field can change what lies on top.
    Pub_MainVideoView* mainVideo_;
    Pub_SubVideoView* subVideo_;
    Pub_NoVideoView* noVideo_;
    Pub_MosaicMaskView* mosaicMask_;
    Pub_MosaicButton* mosaicButton_;
    room::RoomArea* header_;
    room::RoomArea* handle_;
    Pub_StartWaitGroup* waitGroup_;
    Pub_IconMenuGroup* iconGroup_;
    QWidget* statusColumn_;
    QWidget* sideColumn_;
    QWidget* bottomColumn_;
};
