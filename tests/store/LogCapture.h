#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Collects what Qt's logging emits while it lives, optionally turning a category on.
class LogCapture {
public:
    struct Line {
        QString category;
        QtMsgType type;
        QString message;
    };

    explicit LogCapture(const QString& enableCategory = QString());
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const;

private:
    QtMessageHandler previous_;
};
