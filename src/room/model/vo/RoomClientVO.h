/*
 * A plain value record of one room member, whose fields are also reachable by name through Qt's
 * meta-object system.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <limits>

namespace room {

// The fields of a room member record that both roles declare.
class RoomClientVO {
    // The property names are used as strings, for example "roomUserHash" in the own-member test,
    // so renaming a field means changing those strings too; the compiler will not notice a
    // mismatch.
    Q_GADGET
    Q_PROPERTY(QString hash MEMBER hash)
    Q_PROPERTY(QString roomUserHash MEMBER roomUserHash)
    Q_PROPERTY(int chatMode MEMBER chatMode)
    Q_PROPERTY(int memberType MEMBER memberType)
    Q_PROPERTY(int deviceType MEMBER deviceType)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(double point MEMBER point)
    Q_PROPERTY(bool isMe MEMBER isMe)
    Q_PROPERTY(QString token MEMBER token)
    Q_PROPERTY(int camStatus MEMBER camStatus)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int chatInNumber MEMBER chatInNumber)
    Q_PROPERTY(int qualitySetting MEMBER qualitySetting)
    Q_PROPERTY(double sourceRotation MEMBER sourceRotation)
    Q_PROPERTY(double sourceWidth MEMBER sourceWidth)
    Q_PROPERTY(double sourceHeight MEMBER sourceHeight)
public:
    // NaN compares unequal even to itself, so a test such as point == UNSET is false for an unset
    // point; use std::isnan.
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    // There is no default constructor, so whoever creates a member has to choose its starting
    // quality.
    explicit RoomClientVO(int initialQuality) : qualitySetting(initialQuality) {}

    QString hash;
    QString roomUserHash;
    int chatMode = 0;
    int memberType = 0;
    int deviceType = 0;
    QString nickname;
    double point = UNSET;
    bool isMe = false;
    QString token;
    int camStatus = 0;
    QString key;
    int chatInNumber = 0;
    int qualitySetting;
    double sourceRotation = UNSET;
    double sourceWidth = UNSET;
    double sourceHeight = UNSET;
};

}  // namespace room
