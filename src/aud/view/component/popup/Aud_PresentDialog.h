#pragma once

#include <QList>

#include "aud/util/Aud_PresentCatalogue.h"
#include "room/view/popup/FramedPopup.h"

class Aud_DataButton;
class QLabel;

// Up to three presents, one button each, labelled with the price in points. A press keeps
// every button disabled until the server has answered.
class Aud_PresentDialog : public room::FramedPopup {
    Q_OBJECT
public:
    static inline const QString PRESENT_NAME = QStringLiteral("present_name");

    explicit Aud_PresentDialog(QWidget* parent = nullptr);

    // Labels the buttons in list order; a button without an offer is disabled and carries
    // no present, so it can never send `point` without a value. A relabelling while a
    // present is pending leaves every button disabled until the answer.
    void setOffers(const QList<Aud_PresentCatalogue::Offer>& offers);
    void disableButtons();
    // Every button that carries a present.
    void enableOfferedButtons();
    void showShortage();
    void resizeView() { takeViewWidth(); }

    QList<Aud_DataButton*> buttons() const { return buttons_; }
    QLabel* shortageNotice() const { return shortage_; }

protected:
    void initialize() override;
    void onCreateComplete() override;
    void applyLayoutRule() override { resizeView(); }
    void contentChanged() override;

private:
    // A present was pressed and not yet answered: buttons carry presents, none is enabled.
    bool isPending() const;

    QWidget* body_;
    QList<Aud_DataButton*> buttons_;
    QLabel* shortage_;
};
