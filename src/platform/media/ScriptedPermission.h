#pragma once

#include "platform/media/DevicePermission.h"

namespace media {

// A permission whose answers follow a script, for the synthetic backend.
class ScriptedPermission : public DevicePermission {
    Q_OBJECT
public:
    enum class OnRequest {
        Grant,  // answered "granted" after answerDelayMs
        Deny,   // answered "denied" after answerDelayMs
        Fail,   // request() fails at once
        Hold,   // no answer until answerNow()
    };
    struct Script {
        PermissionStatus initial = PermissionStatus::Granted;
        OnRequest onRequest = OnRequest::Grant;
        int answerDelayMs = 0;
    };

    ScriptedPermission(DeviceKind kind, const Script& script, QObject* parent = nullptr);

    bool request() override;
    // Delivers an answer as the user would, at any time.
    void answerNow(PermissionStatus status) { answer(status); }

private:
    Script script_;
};

}  // namespace media
