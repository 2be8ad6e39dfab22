#pragma once

#include <QString>
#include <QStringList>

#include "platform/ui/ImageSource.h"

class QWidget;

namespace mvc {
class Facade;
}

namespace room {

class BalloonBG;
class ChatLogListItemRenderer;
class ChatLogPopup;
class PointBG;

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
    // The role's twins of the parts the chat and point displays are made of.
    BalloonBG* (*balloonBG)(QWidget* parent) = nullptr;
    ChatLogListItemRenderer* (*chatLogRow)(QWidget* parent) = nullptr;
    ChatLogPopup* (*chatLogPopup)(QWidget* parent) = nullptr;
    PointBG* (*pointBG)(QWidget* parent) = nullptr;

    // The maker of a role's twin T for a part of type Part.
    template <class Part, class T>
    static Part* make(QWidget* parent) {
        return new T(parent);
    }
};

}  // namespace room
