#pragma once

#include <QVariantMap>
#include <QWidget>

class QLabel;

namespace ui {
class PillButton;
}

// A popup of the one-to-one mode. It shows its data record, reports its buttons as signals to
// its mediator and leaves the screen only through that mediator.
class AppPopupView : public QWidget {
    Q_OBJECT
public:
    explicit AppPopupView(QWidget* parent = nullptr);

    const QVariantMap& data() const { return data_; }
    void setData(const QVariantMap& data);
    // Asks the popup's mediator to take the popup off the screen.
    void closeDialog() { emit closeDialogRequested(); }
    // Takes the popup off the screen: announces removeFromNavigator once, then goes.
    void removeFromScreen();
    bool isRemoved() const { return removed_; }

    QLabel* titleLabel() const { return title_; }
    QLabel* messageLabel() const { return message_; }

signals:
    void createComplete();
    void removeFromNavigator();
    void closeDialogRequested();
    void clickOk();
    void clickCancel();
    void clickClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void applyData() {}
    // Dialogs draw a rounded panel; coloured popups fill a background child instead.
    void setPanelColor(const QString& color) { panel_ = color; }
    // Title, message and a row of buttons, in a column with the mode's margins.
    void layOut(const QList<QWidget*>& buttons, QWidget* extra = nullptr);
    // The record's label for a button, or the layout's when the record has none.
    static void applyButtonLabel(ui::PillButton* button, const QVariant& label);
    void applyTexts();

    QLabel* title_;
    QLabel* message_;

private:
    QVariantMap data_;
    QString panel_;
    bool removed_ = false;
};
