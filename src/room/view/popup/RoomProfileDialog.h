#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "room/view/popup/FramedPopup.h"

class QImage;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace http {
class PictureLoader;
}

namespace room {

// The partner's profile card: the frame titled from the reply, and rows of a title and a
// value in a scroller, capped at the active view's height minus 80 so that, placed 80 below
// the view's top, it never runs past the view's bottom. The roles differ in their rows, the
// rows' shape and colour, the title and (viewer) a picture.
class RoomProfileDialog : public FramedPopup {
    Q_OBJECT
public:
    static constexpr int TITLE_COLUMN_WIDTH = 220;
    static constexpr int COLUMN_GAP = 20;
    static constexpr int FONT_SIZE = 26;

    struct Row {
        QString field;            // the value label's name
        QString title;            // fixed in the layout
        QString replyField = {};  // where the reply holds it, when not under field's name
    };
    struct Shape {
        QList<Row> rows;
        bool titleBeside = false;  // else the title stands above its value
        QString titleColor;
        bool withPicture = false;
    };

    RoomProfileDialog(DialogBase* base, const Shape& shape, QWidget* parent = nullptr);
    ~RoomProfileDialog() override;

    // Writes the reply into the card; the role's subclass decides the title and the picture.
    virtual void showProfile(const QVariantMap& reply);

    // The size rule; runs on creation, on every resize of the active view and one turn of
    // the event loop after the rows changed size.
    void resizeView();

    QString value(const QString& field) const;
    QScrollArea* scroller() const { return scroller_; }
    // Null in a card without a picture.
    QLabel* picture() const { return pic_; }

signals:
    // The picture was shown or given up.
    void pictureSettled();

protected:
    // Fetches the picture for pic; a picture that fails leaves the card without one.
    void loadPicture(const QString& address);
    void onCreateComplete() override;
    void applyLayoutRule() override { resizeView(); }
    void contentChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeRow(const Row& row, const Shape& shape);
    void showPicture(const QImage& picture);
    static QSize pictureBox();
    void scheduleResize();
    int scrollerTop() const;

    QScrollArea* scroller_;
    QWidget* content_;
    QVBoxLayout* rows_;
    QList<Row> rowList_;
    QLabel* pic_ = nullptr;
    http::PictureLoader* loader_ = nullptr;
    QHash<QString, QLabel*> values_;
    bool resizeScheduled_ = false;
};

}  // namespace room
