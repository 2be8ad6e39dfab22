#include "platform/media/ScriptedPermission.h"

#include <QTimer>

namespace media {

ScriptedPermission::ScriptedPermission(DeviceKind kind, const Script& script, QObject* parent)
    : DevicePermission(kind, script.initial, parent), script_(script) {}

bool ScriptedPermission::request() {
    if (status() != PermissionStatus::Unknown) return true;
    switch (script_.onRequest) {
        case OnRequest::Fail:
            return false;
        case OnRequest::Hold:
            return true;
        case OnRequest::Grant:
        case OnRequest::Deny:
            break;
    }
    const auto answerStatus = script_.onRequest == OnRequest::Grant ? PermissionStatus::Granted
                                                                    : PermissionStatus::Denied;
    // Always later, as a real prompt would answer.
    QTimer::singleShot(script_.answerDelayMs, this, [this, answerStatus] { answer(answerStatus); });
    return true;
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_ScriptedPermission.cpp"
