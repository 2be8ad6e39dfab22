#pragma once

#include <QWidget>
#include <memory>

#include "CallSessionTest.h"

class AppPopupView;
namespace ui {
class ViewNavigator;
}

// The one-to-one mode on its screens, against the stand-in: the app boot pushes the
// registration screen into a phone-sized window, and the tests play it with synthetic
// clicks and typing only, checking what the screens show and what the call server got.
class ClickSessionTest : public CallSessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The visible widget of that name, on the screen or in the open popup; waits for it.
    QWidget* widget(const QString& name, int timeoutMs = 10000) const;
    template <class T>
    T* widgetAs(const QString& name, int timeoutMs = 10000) const {
        return qobject_cast<T*>(widget(name, timeoutMs));
    }
    bool click(const QString& name);
    void typeInto(const QString& name, const QString& text);
    // Waits until the screen of that class is on top and has announced itself.
    bool waitForScreen(const QString& screen, int timeoutMs = 10000) const;
    AppPopupView* waitForPopup(const QString& popupClass, int timeoutMs = 10000) const;
    bool waitForNoPopup(int timeoutMs = 5000) const;
    QString screenName() const;
    // The first registration by the form, up to the user list.
    bool registerByForm(const QString& handle = QStringLiteral("さくら"),
                        const QString& comment = QStringLiteral("よろしく"));
    // The handle names the online user list shows, top first; none while no list shows.
    QStringList onlineNames(int timeoutMs = 10000) const;
    // On the user list, the row of that handle name is scrolled to and tapped.
    bool tapUser(const QString& handleName);
    void shoot(const QString& name) const;

    std::unique_ptr<QWidget> window;
    ui::ViewNavigator* navigator = nullptr;
};
