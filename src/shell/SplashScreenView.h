#pragma once

#include <QString>
#include <QWidget>

namespace shell {

// The splash shown while the app starts, scaled in letterbox mode: the whole picture, its
// proportions kept, centred on the background.
class SplashScreenView : public QWidget {
    Q_OBJECT
public:
    static constexpr int DPI_THRESHOLD = 200;
    static inline const QString PICTURE_320 = QStringLiteral(":/shell/splash_320.svg");
    static inline const QString PICTURE_640 = QStringLiteral(":/shell/splash_640.svg");

    SplashScreenView(int dpi, QWidget* parent = nullptr);

    static QString pictureFor(int dpi);
    const QString& picture() const { return picture_; }
    // Where the picture is drawn inside area.
    static QRect letterbox(const QSize& picture, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
};

}  // namespace shell
