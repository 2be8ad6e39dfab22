#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Every suite runs inside a QApplication on the offscreen platform, with stores and logs in
// a test location so no run touches the user's files.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
