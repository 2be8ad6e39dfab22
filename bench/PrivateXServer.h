#pragma once

#include <QProcess>
#include <QString>

namespace bench {

// An X server of its own (Xvfb) for the app and the players the benchmark runs, so that they
// draw through the same X path a person's desktop takes, undisturbed by other windows.
class PrivateXServer {
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // False when Xvfb is missing or no display came up within a few seconds.
    bool start();
    // ":<n>", for DISPLAY.
    QString display() const { return QStringLiteral(":%1").arg(number_); }

private:
    QProcess xvfb_;
    int number_ = -1;
};

}  // namespace bench
