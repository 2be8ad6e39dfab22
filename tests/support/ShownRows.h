#pragma once

#include <QStringList>

class QWidget;

// What the painted lists under a widget show: the text of every row in sight of every shown
// list view, as the rows' models give it.
class ShownRows {
public:
    static QStringList texts(const QWidget* root);
};
