/*
 * Redirects Qt's log messages into one list for as long as a capture lives. Qt takes a plain
 * function as handler, which cannot carry an object, so all captures share that list and only one
 * may live at a time.
 */
#include "LogCapture.h"

#include <QLoggingCategory>

namespace {

std::vector<LogCapture::Line>& captured() {
    static std::vector<LogCapture::Line> lines;
    return lines;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    captured().push_back({QString::fromUtf8(context.category), type, message});
}

}  // namespace

LogCapture::LogCapture(const QString& enableCategory) {
    captured().clear();
    if (!enableCategory.isEmpty()) {
        QLoggingCategory::setFilterRules(enableCategory + QStringLiteral("=true"));
    }
    previous_ = qInstallMessageHandler(collect);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous_);
    // Empty rules take back the category switched on by the constructor.
    QLoggingCategory::setFilterRules(QString());
    captured().clear();
}

const std::vector<LogCapture::Line>& LogCapture::lines() const {
    return captured();
}
