#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace ui {

// A reference to an embedded picture (an SVG or bitmap resource). Pictures are drawn at the
// size they are shown; their natural size is in layout units. Equal paths are the same picture.
class ImageSource {
public:
    ImageSource() = default;
    explicit ImageSource(QString path) : path_(std::move(path)) {}
    // The picture `name` (no extension) of a role's image folder: ":/<role>/imgs/<name>.svg".
    static ImageSource embedded(const QString& role, const QString& name);

    bool isNull() const { return path_.isEmpty(); }
    const QString& path() const { return path_; }
    // False for an empty source and for a file that is missing or cannot be read.
    bool isValid() const;
    // Layout units; empty when the picture cannot be read.
    QSizeF naturalSize() const;
    // The picture drawn at size pixels (kept in a cache); null when it cannot be read.
    QPixmap pixmap(const QSize& size) const;

    bool operator==(const ImageSource& other) const { return path_ == other.path_; }
    bool operator!=(const ImageSource& other) const { return path_ != other.path_; }

private:
    QString path_;
};

}  // namespace ui

Q_DECLARE_METATYPE(ui::ImageSource)
