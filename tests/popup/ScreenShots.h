#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves a widget's rendering to build/screens/<name>.png for a look.
inline bool saveScreen(QWidget* widget, const QString& name) {
    const QString dir = QStringLiteral(PELIVO_BINARY_DIR "/screens");
    QDir().mkpath(dir);
    return widget->grab().toImage().save(QStringLiteral("%1/%2.png").arg(dir, name));
}
