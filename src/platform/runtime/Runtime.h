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

enum class StageOrientation { Portrait, Landscape };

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
    virtual void setAutoOrients(bool autoOrients) = 0;
    virtual bool autoOrients() const = 0;
    virtual QString version() const;

    StageOrientation orientation() const { return orientationOf(stageSize()); }
    static StageOrientation orientationOf(const QSize& size);

signals:
    void activated();
    void deactivated();
    void stageResized(QSize before, QSize after);
    void backKeyPressed(runtime::BackKeyEvent* event);

protected:
    void raiseInvoke(const Invocation& invocation);

private:
    struct Listener {
        QPointer<QObject> context;
        InvokeHandler handler;
    };
    bool dispatch(const Invocation& invocation);

    std::vector<Listener> listeners_;
    std::vector<Invocation> kept_;
};

}  // namespace runtime
