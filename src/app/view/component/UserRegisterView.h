/*
 * Declares a form screen that hands out its input widgets, because clickStart carries no data and
 * its receiver has to read the entries itself.
 */
#pragma once

#include "app/view/component/AppScreenView.h"

class QLabel;
class QButtonGroup;

namespace ui {
class BusyIndicator;
class PillButton;
class RadioButton;
class Scroller;
class TextInput;
}  // namespace ui

// The first screen: the terms of use and the form (handle name, comment, sex) that signs in.
class UserRegisterView : public AppScreenView {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Pelivo");
    // A path in Qt's resource system, read once by the constructor.
    static inline const QString AGREEMENT_FILE = QStringLiteral(":/app/agreement.txt");

    UserRegisterView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    bool swallowsBackKey() const override { return true; }

    // These pointers stay owned by the widget tree: callers must not delete them, nor use them
    // after the view is gone.
    ui::TextInput* handle() const { return handle_; }
    ui::TextInput* comment() const { return comment_; }
    ui::RadioButton* sexM() const { return sexM_; }
    ui::RadioButton* sexF() const { return sexF_; }
    ui::PillButton* startButton() const { return startButton_; }
    ui::BusyIndicator* busyIndicator() const { return busyIndicator_; }
    QLabel* agreementText() const { return agreementText_; }

signals:
    void clickStart();

private:
    // The constructor calls each build method once. A second call would move the kept widgets out
    // of the block they are already in.
    QWidget* buildAgreement();
    QWidget* buildInputArea();
    QWidget* buildConfirmArea();
    QWidget* inputRow(const QString& name, const QString& caption, QWidget* field);

    ui::TextInput* handle_;
    ui::TextInput* comment_;
    ui::RadioButton* sexM_;
    ui::RadioButton* sexF_;
    ui::PillButton* startButton_;
    ui::BusyIndicator* busyIndicator_;
    QLabel* agreementText_;
};
