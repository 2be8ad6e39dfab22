#pragma once

#include <QString>
#include <QVariant>
#include <ostream>

// Readable gtest messages for Qt values.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* os) {
    *os << value.toString().toStdString();
}
