#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

// Gives the running test a data folder of its own, so suites that run side by side never
// see each other's stores, and removes it afterwards.
class StoreSandbox {
public:
    StoreSandbox() : previousName_(QCoreApplication::applicationName()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QCoreApplication::setApplicationName(QStringLiteral("%1-%2.%3-%4")
                                                 .arg(previousName_,
                                                      QString::fromUtf8(test->test_suite_name()),
                                                      QString::fromUtf8(test->name()))
                                                 .arg(QCoreApplication::applicationPid()));
        QDir(dataFolder()).removeRecursively();
    }
    ~StoreSandbox() {
        QDir(dataFolder()).removeRecursively();
        QCoreApplication::setApplicationName(previousName_);
    }
    StoreSandbox(const StoreSandbox&) = delete;
    StoreSandbox& operator=(const StoreSandbox&) = delete;

private:
    static QString dataFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }

    QString previousName_;
};
