#pragma once

#include <QPixmap>
#include <QSizeF>

#include "platform/ui/ImageSource.h"
#include "platform/ui/PointerArea.h"

namespace ui {
class ColorMatrixFilter;
}

namespace room {

// What the kit's image controls share: one picture shown at a time, sized in layout units (the
// picture's own size unless setImageSize says otherwise), and the press filter, which draws
// the whole control at 40 % opacity.
class ImageControl : public ui::PointerArea {
    Q_OBJECT
public:
    static constexpr qreal PRESSED_ALPHA = 0.4;

    const ui::ImageSource& shownSource() const { return shown_; }
    // Layout units; an empty size goes back to the picture's own size.
    void setImageSize(const QSizeF& units);
    bool isFilterOn() const;

protected:
    explicit ImageControl(QWidget* parent);

    // Shows source; false when it is the picture already shown.
    bool showPicture(const ui::ImageSource& source);
    QPixmap shownPixmap() const;
    void setFilter();
    void removeFilter();
    // After the shown picture or the size changed.
    virtual void pictureChanged() {}

    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSize();

    ui::ImageSource shown_;
    QSizeF sizeUnits_;
    ui::ColorMatrixFilter* whiteMatrixFilter_;
};

}  // namespace room
