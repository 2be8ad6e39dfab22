#pragma once

#include <QImage>
#include <QStringList>

#include "PubSessionTest.h"

// A publisher session played by synthetic clicks on the room screens alone: nothing is sent
// into the core, everything is checked by what the window shows and what the stand-in heard.
// Each step is rendered to build/screens/pub_click_<nn>_<step>.png.
class PubClickSessionTest : public PubSessionTest {
protected:
    // Starts the session in the window that screen() looks at.
    virtual void launchSession() { launch(); }
    // The window the session is on, and its navigator.
    virtual const PopupClicker& screen() const { return popups; }
    virtual ui::ViewNavigator* screenNavigator() { return &navigator; }

    // Renders the whole window as the next numbered step.
    void shot(const QString& step);
    // The visible, enabled control of that name; waits for it.
    QWidget* control(const QString& name) const { return screen().widget(name, kWaitMs); }
    // The control when it is on screen now; none otherwise.
    QWidget* shown(const QString& name) const { return screen().widget(name, 0); }

    // Launch, preparation with the own camera's picture in the main video, the explanation
    // closed by its close button, the start-wait button and the confirmation's start button;
    // ends published, with the stand-in's start-wait and publish key heard.
    void clickToWaiting();
    // The stand-in's viewer joins and moves the performer into a two-shot (writing those
    // comments), then as below.
    void moveIntoTwoShot(const QJsonArray& comments = {});
    // The chat-start notice naming the viewer is tapped away; the viewer's picture moves in
    // the main video, the own camera in the sub video.
    void meetTheViewer();
    // The close button and the exit confirmation's yes, up to the end screen.
    void clickExit();
    bool waitForEndScreen();

    // The picture a widget shows right now, as rendered in the window.
    static QImage picture(const QWidget* widget);
    // Waits until the widget itself (what lies over it left out) shows a picture with detail in
    // it that changes from one look to the next: a live video, not a blank or frozen one.
    static bool showsMovingPicture(const QWidget* widget);
    // Mean colour saturation (0-255) of a picture.
    static double saturation(const QImage& image);
    // The plain texts of the visible labels under root, in widget order.
    static QStringList shownTexts(const QWidget* root);
    bool waitForTexts(const QString& root, const QStringList& texts) const;

    // Cases that repeat the way to the two-shot render only their own steps.
    bool shootsSteps = true;

private:
    int step_ = 0;
};
