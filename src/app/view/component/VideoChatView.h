#pragma once

#include "app/view/component/AppScreenView.h"

namespace ui {
class PillButton;
class TextInput;
}  // namespace ui

class MainVideo;
class MessageListView;
class SubVideo;

// The video chat: the partner large, the own camera small, the chat lines, the input with
// its send button, and the microphone, camera and end buttons.
class VideoChatView : public AppScreenView {
    Q_OBJECT
public:
    VideoChatView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    bool swallowsBackKey() const override { return true; }
    void initialize() override;

    QWidget* videoArea() const { return videoArea_; }
    QWidget* chatArea() const { return chatArea_; }
    QWidget* chatLogAreaAndControllArea() const { return chatLogAndControl_; }
    int chatViewGap() const;
    MessageListView* chatLogArea() const { return chatLogArea_; }
    ui::TextInput* inputMsg() const { return inputMsg_; }
    ui::PillButton* switchMic() const { return switchMic_; }
    MainVideo* mainVideo() const { return mainVideo_; }
    SubVideo* subVideo() const { return subVideo_; }

signals:
    void resizeVideoArea();
    void clickSendMessage();
    void clickMicSwitch();
    void clickCamSwitch();
    void clickExitChat();
    // The platform's soft keyboard came up with its top edge at keyboardTop (0 when its place is
    // not known), counted where the input row's position is, or went down.
    void softKeyboardActivate(int keyboardTop);
    void softKeyboardDeactivate();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildVideoArea();
    void buildChatArea();
    void buildChatLogAndControls();
    void layoutChildren();
    void followSoftKeyboard();
    int softKeyboardTop() const;
    void leave();

    QWidget* chatView_;
    QWidget* videoArea_;
    QWidget* remoteVideoArea_;
    QWidget* localVideoArea_;
    MainVideo* mainVideo_;
    SubVideo* subVideo_;
    QWidget* chatArea_;
    ui::TextInput* inputMsg_;
    QWidget* chatLogAndControl_;
    MessageListView* chatLogArea_;
    ui::PillButton* switchMic_;
};
