#pragma once

#include <QStringList>

#include "shell/CoreGateway.h"

// Writes every core call into a journal as "core.operation(...)".
class RecordingCoreGateway : public shell::CoreGateway {
public:
    RecordingCoreGateway(QStringList& journal, const ui::ViewNavigator* expectedNavigator)
        : journal_(journal), expectedNavigator_(expectedNavigator) {}

    void invokeApp(ui::ViewNavigator* navigator) override;
    void closeAppProcess() override;
    void releaseRoomRuns() override;
    void invokeRoom(Core core, const QVariantMap& params, ui::ViewNavigator* navigator) override;
    void forward(Core core, LifeEvent event, ui::ViewNavigator* navigator) override;

    static QString nameOf(Core core);
    static QString nameOf(LifeEvent event);

private:
    // Calls that hand over a navigator show whether it is the app's one.
    QString navigatorTag(const ui::ViewNavigator* navigator) const;

    QStringList& journal_;
    const ui::ViewNavigator* expectedNavigator_;
};
