/*
 * Splits an optional leading reason from the arguments, and otherwise derives the reason from
 * whether arguments remain.
 */
#include "platform/runtime/CommandLine.h"

namespace runtime {

namespace {
const QString kReasonOption = QStringLiteral("--reason");
}

Invocation CommandLine::parse(const QStringList& arguments) {
    Invocation invocation;
    QStringList rest = arguments;
    bool reasonGiven = false;
    // The option needs a value after it: a lone "--reason" stays an ordinary argument and yields
    // REASON_OPEN_URL.
    if (rest.size() >= 2 && rest.first() == kReasonOption) {
        invocation.reason = rest.at(1);
        rest = rest.mid(2);
        reasonGiven = true;
    }
    invocation.arguments = rest;
    if (!reasonGiven) {
        invocation.reason =
            rest.isEmpty() ? Invocation::REASON_STANDARD : Invocation::REASON_OPEN_URL;
    }
    return invocation;
}

}  // namespace runtime
