#pragma once

#include <QString>

namespace shell {

// The app's two embedded font families, both served by the Japanese face built into the app.
class EmbeddedFonts {
public:
    static inline const QString EMBOLDENED = QStringLiteral("HiraginoEmCFF");
    static inline const QString UN_EMBOLDENED = QStringLiteral("HiraginoUnEmCFF");
    static inline const QString RESOURCE = QStringLiteral(":/fonts/jp-gothic.ttf");

    // The family the two names resolve to; empty when the face is not embedded.
    static QString registerFamilies();
};

}  // namespace shell
