#pragma once

#include <QString>

// Sizes (in 320-dpi units) and colours of the audience's room screen.
struct Aud_Style {
    static inline const QString HEADER_COLOR = QStringLiteral("#3300cc");
};
