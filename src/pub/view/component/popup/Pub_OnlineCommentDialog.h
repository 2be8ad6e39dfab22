/*
 * Declares the online comment popup: two named events to listen for, access to the input, and a
 * width that follows the view through resizeView.
 */
#pragma once

#include "room/view/popup/FramedPopup.h"

class Pub_ImageButton;

class QLabel;
class QLineEdit;

// A one-line online comment and its send button; what may be sent is the mediator's rule.
class Pub_OnlineCommentDialog : public room::FramedPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_SEND = QStringLiteral("click_send");
    // Raised by a mouse press in the input, before the input itself handles it; focus gained in
    // another way does not raise it.
    static inline const QString CLICK_INPUT_COMMENT = QStringLiteral("click_input_comment");

    explicit Pub_OnlineCommentDialog(QWidget* parent = nullptr);

    QLineEdit* comment() const { return comment_; }
    QString text() const;
    void clearText();
    void focusInput();
    void resizeView() { takeViewWidth(); }

protected:
    void initialize() override;
    void onCreateComplete() override;
    void applyLayoutRule() override { resizeView(); }
    void contentChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Must stay declared before comment_: members are initialised in this order, and comment_
    // takes rect_ as its parent.
    QWidget* rect_;
    QLineEdit* comment_;
    Pub_ImageButton* send_;
    QLabel* hint_;
};
