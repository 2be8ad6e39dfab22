#pragma once

#include <QString>
#include <QStringList>

#include "platform/ui/ImageSource.h"

namespace mvc {
class Facade;
}

namespace room {

// What the chat, status and menu widgets of the two room screens differ in; each role fills
// one of these once.
struct RoomViewRole {
    mvc::Facade* (*core)() = nullptr;
    // The role's embedded picture of a name.
    ui::ImageSource (*image)(const QString& name) = nullptr;
    // The notifications that bring system lines.
    QStringList systemComments;
    // The name shown for a public comment whose sender the member list lacks; empty when such
    // comments never arrive.
    QString missingSenderNickname;
    // The moves that show the balloons and make the text-chat toggle usable.
    QStringList chatDisplayModes;
};

}  // namespace room
