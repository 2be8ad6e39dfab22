#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {

// A picture of the stage before a change, laid over the new stage and faded out.
class CrossFadeOverlay : public QWidget {
    Q_OBJECT
public:
    CrossFadeOverlay(const QPixmap& before, QWidget* parent);

    void start(int durationMs);
    void stop() { animation_.stop(); }

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap before_;
    qreal opacity_ = 1.0;
    QVariantAnimation animation_;
};

}  // namespace ui
