#pragma once

#include "room/view/RoomScreenView.h"

// The audience's room screen. Its widgets show and hide themselves on the mode the sequencer
// broadcasts.
class Aud_ChatView : public room::RoomScreenView {
    Q_OBJECT
public:
    explicit Aud_ChatView(QWidget* parent = nullptr);

    QWidget* twoShotHeader() const { return twoShotHeader_; }
    QWidget* iconGroup() const { return iconGroup_; }
    QWidget* mainVideo() const { return mainVideo_; }
    QWidget* subVideo() const { return subVideo_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildColumns();

    QWidget* mainVideo_;
    QWidget* subVideo_;
    QWidget* twoShotHeader_;
    QWidget* iconGroup_;
    QWidget* statusColumn_;
    QWidget* sideColumn_;
    QWidget* bottomColumn_;
};
