#pragma once

#include <QString>

// Texts the viewer's screens show.
struct Aud_MsgConst {
    // The end screen's text label, which returns to the service's page.
    static inline const QString END_VIEW_LABEL = QStringLiteral("トップページへ戻る");
};
