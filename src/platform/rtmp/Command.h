#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/rtmp/AmfValue.h"

namespace rtmp {

// A command message: name, transaction id, command object, then the arguments.
struct Command {
    QString name;
    double transactionId = 0;
    QVariant commandObject = amf::null();
    QVariantList args;
};

}  // namespace rtmp
