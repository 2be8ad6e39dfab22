#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace shell {

// Renders one of the app's vector pictures to a pixmap of the given pixel size.
class SvgPicture {
public:
    static QPixmap render(const QString& resource, const QSize& pixelSize);
    static QSize naturalSize(const QString& resource);
};

}  // namespace shell
