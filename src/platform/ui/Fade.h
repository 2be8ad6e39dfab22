#pragma once

#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>

class QWidget;
class QGraphicsOpacityEffect;

namespace ui {

// Fades a widget between two opacities. The fade owns an opacity effect on the widget for its
// run and takes it off again at the end, so the widget is drawn plainly between fades.
//
//   auto* fade = new Fade(widget, 0.0, 1.0, 200);   // deletes itself when finished
//   fade->start();
class Fade : public QObject {
    Q_OBJECT
public:
    Fade(QWidget* target, qreal from, qreal to, int durationMs);

    void start();
    void stop();
    QWidget* target() const { return target_; }

signals:
    void finished();

private:
    void finish();

    QPointer<QWidget> target_;
    QPointer<QGraphicsOpacityEffect> effect_;
    QPropertyAnimation animation_;
    qreal to_;
};

}  // namespace ui
