#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

class QPainter;

namespace room {

// The rooms' embedded pictures by role and file name (assets/<role>/imgs/<name>.svg).
class RoomPictures {
public:
    static QString pub(QStringView name);
    static QString aud(QStringView name);
    // Draws the picture scaled into target.
    static void paint(QPainter& painter, const QRect& target, const QString& resource);

private:
    static QString resource(QStringView role, QStringView name);
};

}  // namespace room
