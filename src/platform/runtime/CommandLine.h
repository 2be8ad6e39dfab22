#pragma once

#include <QStringList>

#include "platform/runtime/Invocation.h"

namespace runtime {

// Turns the desktop command line (program name excluded) into the invocation a phone would
// deliver: no argument is a plain start, an argument is a launch by URL, and
// "--reason R" names another reason.
class CommandLine {
public:
    static Invocation parse(const QStringList& arguments);
};

}  // namespace runtime
