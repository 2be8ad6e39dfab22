/*
 * Turns each core call into one line of text in a journal, so a test can compare a whole sequence
 * of calls with a list of strings. No core is started. The journal is a reference to the caller's
 * list, which therefore has to outlive the gateway.
 */
#include "RecordingCoreGateway.h"

void RecordingCoreGateway::invokeApp(ui::ViewNavigator* navigator) {
    journal_ << "app.invoke" + navigatorTag(navigator);
}

void RecordingCoreGateway::closeAppProcess() {
    journal_ << "app.closeProcess";
}

void RecordingCoreGateway::releaseRoomRuns() {
    journal_ << "rooms.releaseRuns";
}

// A QVariantMap iterates in key order, so the entry does not depend on the order in the query:
// "boot_mode=2&aud_hash=a" becomes "aud.invoke(aud_hash=a,boot_mode=2)". An empty map gives
// "aud.invoke()".
void RecordingCoreGateway::invokeRoom(Core core, const QVariantMap& params,
                                      ui::ViewNavigator* navigator) {
    QStringList pairs;
    for (auto it = params.begin(); it != params.end(); ++it) {
        pairs << it.key() + "=" + it.value().toString();
    }
    journal_ << nameOf(core) + ".invoke(" + pairs.join(",") + ")" + navigatorTag(navigator);
}

// The navigator is tagged for the app core alone, so an event sent to a room core looks the same
// whichever navigator comes with it.
void RecordingCoreGateway::forward(Core core, LifeEvent event, ui::ViewNavigator* navigator) {
    journal_ << nameOf(core) + "." + nameOf(event) +
                    (core == Core::App ? navigatorTag(navigator) : QString());
}

// Compares addresses, so null matches when null is expected. The normal case adds nothing, which
// keeps expected journals short and makes a wrong navigator show as a mismatch.
QString RecordingCoreGateway::navigatorTag(const ui::ViewNavigator* navigator) const {
    return navigator == expectedNavigator_ ? QString() : QStringLiteral("[other navigator]");
}

QString RecordingCoreGateway::nameOf(Core core) {
    switch (core) {
        case Core::App:
            return "app";
        case Core::Pub:
            return "pub";
        case Core::Aud:
            return "aud";
    }
    // Reached just for a value outside the enumeration. With no default branch in the switch, a
    // compiler can warn when a new core is left out.
    return {};
}

QString RecordingCoreGateway::nameOf(LifeEvent event) {
    switch (event) {
        case LifeEvent::Activate:
            return "activate";
        case LifeEvent::ActivateTimeOut:
            return "activateTimeOut";
        case LifeEvent::Deactivate:
            return "deactivate";
        case LifeEvent::DeactivateTimeOut:
            return "deactivateTimeOut";
    }
    return {};
}
