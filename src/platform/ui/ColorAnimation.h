#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <functional>

namespace ui {

// Animates a colour from one value to another and hands every step to apply (a label's text
// colour, a fill). Colours are interpolated per channel, alpha included.
//
//   auto* anim = new ColorAnimation(Qt::white, QColor("#FF4F8B"), 200,
//                                   [label](const QColor& c) { ... }, label);
//   anim->start(QAbstractAnimation::DeleteWhenStopped);
class ColorAnimation : public QVariantAnimation {
    Q_OBJECT
public:
    using Apply = std::function<void(const QColor&)>;

    ColorAnimation(const QColor& from, const QColor& to, int durationMs, Apply apply,
                   QObject* parent = nullptr);

protected:
    void updateCurrentValue(const QVariant& value) override;

private:
    Apply apply_;
};

}  // namespace ui
