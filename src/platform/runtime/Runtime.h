#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

#include "platform/runtime/BackKeyEvent.h"
#include "platform/runtime/Invocation.h"

class QWidget;

namespace runtime {

// The stage's shape.
enum class StageOrientation { Portrait, Landscape };
// Where the screen stands against the device's upright position; Default is upright portrait,
// RotatedLeft and RotatedRight are landscape.
enum class ScreenOrientation { Default, UpsideDown, RotatedLeft, RotatedRight, Unknown };

// What the phone's application runtime gives the app. Invocations that arrive before anyone
// listens are kept and handed to the first listener, so the cold start is never lost.
class Runtime : public QObject {
    Q_OBJECT
public:
    using InvokeHandler = std::function<void(const Invocation&)>;

    explicit Runtime(QObject* parent = nullptr) : QObject(parent) {}

    // handler runs for every invocation while context lives, first for any kept ones.
    void onInvoke(QObject* context, InvokeHandler handler);

    virtual void setStage(QWidget* stage) = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void setRunInBackground(bool run) = 0;
    virtual void quit() = 0;
    // Opens url in place of the app (the "_self" window of a phone).
    virtual void openUrl(const QUrl& url) = 0;
    virtual int dpi() const = 0;
    virtual QSize stageSize() const = 0;
    virtual QString version() const;

    // Whether the screen follows the device as it turns.
    void setAutoOrients(bool autoOrients) { autoOrients_ = autoOrients; }
    bool autoOrients() const { return autoOrients_; }
    ScreenOrientation screenOrientation() const { return screenOrientation_; }
    // Turns the screen; the stage is resized when its shape changes, not otherwise.
    void setScreenOrientation(ScreenOrientation orientation);

    StageOrientation orientation() const { return orientationOf(stageSize()); }
    static StageOrientation orientationOf(const QSize& size);
    static bool isLandscape(ScreenOrientation orientation);

signals:
    void activated();
    void deactivated();
    void stageResized(QSize before, QSize after);
    void orientationChanged(runtime::ScreenOrientation before, runtime::ScreenOrientation after);
    void backKeyPressed(runtime::BackKeyEvent* event);

protected:
    void raiseInvoke(const Invocation& invocation);
    // The device was turned: the screen follows while it orients automatically.
    void deviceTurned(ScreenOrientation orientation);
    // Whether the stage's shape is the one of orientation (upside down counts as portrait).
    bool stageMatches(ScreenOrientation orientation) const;
    // Gives the stage the other shape (width and height swapped).
    virtual void turnStage() = 0;

private:
    struct Listener {
        QPointer<QObject> context;
        InvokeHandler handler;
    };
    bool dispatch(const Invocation& invocation);

    std::vector<Listener> listeners_;
    std::vector<Invocation> kept_;
    bool autoOrients_ = false;
    ScreenOrientation screenOrientation_ = ScreenOrientation::Default;
};

}  // namespace runtime
