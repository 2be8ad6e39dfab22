#pragma once

#include <QString>
#include <QStringList>

namespace mvc {
class Facade;
}

namespace room {

// What the chat, status and menu widgets of the two room screens differ in; each role fills
// one of these once.
struct RoomViewRole {
    mvc::Facade* (*core)() = nullptr;
    // Where the role's pictures live, ending in '/'.
    QString imageDir;
    // The notifications that bring system lines.
    QStringList systemComments;
    // The name shown for a public comment whose sender the member list lacks; empty when such
    // comments never arrive.
    QString missingSenderNickname;
    // The moves that show the balloons and make the text-chat toggle usable.
    QStringList chatDisplayModes;

    QString image(const QString& name) const { return imageDir + name + QStringLiteral(".svg"); }
};

}  // namespace room
