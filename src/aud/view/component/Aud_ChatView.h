/*
 * Declares the viewer's room screen and gives access to the parts that are driven from outside it.
 */
#pragma once

#include "shared/view/ScreenView.h"

// Forward declarations are enough for the pointers below; code that uses the widgets must include
// their headers.
class Aud_IconMenuGroup;
class Aud_MainVideoView;
class Aud_TwoShotHeaderGroup;
class Aud_SubVideoView;

// The audience's room screen. Its widgets show and hide themselves on the mode the sequencer
// broadcasts.
class Aud_ChatView : public shared::ScreenView {
    Q_OBJECT
public:
    explicit Aud_ChatView(QWidget* parent = nullptr);

    Aud_TwoShotHeaderGroup* twoShotHeader() const { return twoShotHeader_; }
    Aud_IconMenuGroup* iconGroup() const { return iconGroup_; }
    Aud_MainVideoView* mainVideo() const { return mainVideo_; }
    Aud_SubVideoView* subVideo() const { return subVideo_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildColumns();

    // Members are initialised in this order, whatever the constructor's list says, so reordering
    // them changes how the widgets are stacked.
    Aud_MainVideoView* mainVideo_;
    Aud_SubVideoView* subVideo_;
    Aud_TwoShotHeaderGroup* twoShotHeader_;
    Aud_IconMenuGroup* iconGroup_;
    QWidget* statusColumn_;
    QWidget* sideColumn_;
    QWidget* bottomColumn_;
};
