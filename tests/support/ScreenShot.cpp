#include "support/ScreenShot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "support/LayoutCheck.h"

namespace {
// More nested layouts than any screen has.
constexpr int kLayoutDepth = 16;
}  // namespace

QString ScreenShot::folder() {
    const QString dir = QStringLiteral(PELIVO_BINARY_DIR "/screens");
    QDir().mkpath(dir);
    return dir;
}

bool ScreenShot::save(QWidget* widget, const QString& name) {
    if (!widget) {
        ADD_FAILURE() << "no widget to render as " << name.toStdString();
        return false;
    }
    // A change of text asks each layout up the tree in turn for a new pass, one posted request
    // at a time; a person sees the screen once they have all run.
    for (int i = 0; i < kLayoutDepth; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    const QString path = QStringLiteral("%1/%2.png").arg(folder(), name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool saved = widget->grab().save(path);
    for (const QString& finding : LayoutCheck::findings(widget)) {
        ADD_FAILURE() << name.toStdString() << ": " << finding.toStdString();
    }
    return saved;
}
