#pragma once

#include <QScrollArea>

namespace ui {

// A vertical scroller over one content widget, which may be dragged as on a touch screen.
class Scroller : public QScrollArea {
    Q_OBJECT
public:
    explicit Scroller(QWidget* parent = nullptr);

    void setContent(QWidget* content);
    // How far the content can still scroll down.
    int remainingScrollDistance() const;
    void scrollToEnd();
};

}  // namespace ui
