#pragma once

#include <QPointer>

#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "room/view/popup/RoomPopup.h"

class Pub_ImageButton;

class QLabel;
class QScrollArea;


// A message the service pushes to the performer, across the top of the screen, with an alert
// sound unless the alert asks for none. A tap anywhere on it closes it; the tap ends the sound
// before the popup says so, so the sound stops whoever hears the tap first.
class Pub_AdminAlertDialog : public room::RoomPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_CLOSE = QStringLiteral("click_close");

    explicit Pub_AdminAlertDialog(QWidget* parent = nullptr);

    void setMessage(const QString& message) override;
    QString message() const;
    // A further alert while this one is open: its record and message, and its sound when
    // none plays.
    void renew(const QVariantMap& body) override;
    // Plays the alert sound once unless one plays or the alert's sound_flg is 0.
    void replaySound();
    // Ends a playing sound as its natural end would.
    void endSound();
    bool isSoundPlaying() const { return channel != nullptr; }
    void resizeView() { takeViewWidth(); }

    // The alert sound's playback while it plays.
    QPointer<media::SoundChannel> channel;

protected:
    void initialize() override;
    void onCreateComplete() override;
    void applyLayoutRule() override { resizeView(); }
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    media::Sound sound_;
    Pub_ImageButton* heading_;
    QScrollArea* scroller_;
    QLabel* msg_;
    bool pressed_ = false;
};
