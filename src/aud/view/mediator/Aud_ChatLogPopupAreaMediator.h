#pragma once

#include "room/view/mediator/ChatLogPopupAreaMediator.h"

class Aud_ChatLogPopupArea;

// The viewer's chat balloons: one per comment, for three seconds.
class Aud_ChatLogPopupAreaMediator : public room::ChatLogPopupAreaMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_ChatLogPopupAreaMediator");

    explicit Aud_ChatLogPopupAreaMediator(Aud_ChatLogPopupArea* view);
};
