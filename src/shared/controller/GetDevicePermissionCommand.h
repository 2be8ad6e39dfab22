#pragma once

#include <memory>

#include <QString>

#include "mvc/Command.h"

namespace shared {

// Asks for the camera, then the microphone, and reports success whatever the answers: a
// refused device simply reads as none afterwards. While the user answers, the helper's
// callbacks hold the command and the command holds the helper; the microphone callback
// releases the helper, which ends the hold, so nothing outlives the asking. Helper is the
// core's permission helper, answered the notification the core reports the end with.
template <class Helper, const QString& answered>
class GetDevicePermissionCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification&) override {
        helper_ = std::make_unique<Helper>();
        const auto self = selfPointer();
        // Storing runs the callback at once when the answer is already known.
        helper_->setCamPermissionFunc([self] { self->onCameraAnswered(); });
        if (helper_ && !cameraAnswered_) helper_->requestCamPermission();
    }

private:
    std::shared_ptr<GetDevicePermissionCommand> selfPointer() {
        return std::static_pointer_cast<GetDevicePermissionCommand>(this->shared_from_this());
    }

    void onCameraAnswered() {
        cameraAnswered_ = true;
        const auto self = selfPointer();
        helper_->setMicPermissionFunc([self] { self->onMicrophoneAnswered(); });
        if (helper_ && !microphoneAnswered_) helper_->requestMicPermission();
    }

    // The helper runs callbacks from a copy, so releasing it here is safe, and that copy
    // keeps this command alive until the callback returns.
    void onMicrophoneAnswered() {
        microphoneAnswered_ = true;
        helper_->dealloc();
        helper_.reset();
        this->sendNotification(answered);
    }

    std::unique_ptr<Helper> helper_;
    bool cameraAnswered_ = false;
    bool microphoneAnswered_ = false;
};

}  // namespace shared
