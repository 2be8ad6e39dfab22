#pragma once

#include <QVariantList>

#include "platform/ui/ViewMediator.h"

class VideoChatView;

// Starts publishing and playing when the chat screen is made, sends the typed lines, shows
// the lines received, switches the microphone, opens the camera picker and ends the chat.
class VideoChatViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("VideoChatViewMediator");
    static inline const QString COLOR_PLACEHOLDER = QStringLiteral("0xCCCCCC");
    static inline const QString COLOR_TYPING = QStringLiteral("0x000000");
    static inline const QString COLOR_TYPED = QStringLiteral("0x000001");

    explicit VideoChatViewMediator(VideoChatView* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    int originalInputTextY() const { return originalInputTextY_; }
    bool micStatus() const { return micStatus_; }
    const QVariantList& chatLines() const { return lines_; }

    // Layout of the column of chat lines and controls below the video area and input row.
    void onResizeVideoArea();
    // The soft keyboard came up with its top edge at keyboardTop, or went down.
    void onSoftKeyboardActivate(int keyboardTop);
    void onSoftKeyboardDeactivate();

private:
    VideoChatView* screen() const;
    void onCreateComplete();
    void resetInput();
    void onFocusIn();
    void onFocusOut();
    void onSend();
    void onMicSwitch();
    void addLine(const QString& message);
    void setMicLabel(bool on);
    void onConnectionLost();
    bool connectionGone() const;

    int originalInputTextY_ = 0;
    bool micStatus_ = true;
    bool listMade_ = false;
    // The chat has ended here; the connection to the call server is gone.
    bool chatEnded_ = false;
    bool connectionLost_ = false;
    QVariantList lines_;
    // Lines that came before the list of lines was made; shown once it is.
    QStringList early_;
};
