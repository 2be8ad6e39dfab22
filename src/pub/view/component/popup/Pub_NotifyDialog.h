#pragma once

#include "room/view/popup/FramedPopup.h"

class QLabel;

// A notice: title, message and the frame's close button, its only way out ("click_close").
// It keeps the size and place its opener gives it.
class Pub_NotifyDialog : public room::FramedPopup {
    Q_OBJECT
public:
    explicit Pub_NotifyDialog(QWidget* parent = nullptr);

    void setMessage(const QString& message) override;
    QString message() const;

protected:
    void onCreateComplete() override { relayCloseClick(); }
    void contentChanged() override;

private:
    QLabel* msg_;
};
