#pragma once

#include "room/view/mediator/ChatLogPopupAreaMediator.h"

class Pub_ChatLogPopupArea;

// The performer's chat balloons: one per comment, for three seconds.
class Pub_ChatLogPopupAreaMediator : public room::ChatLogPopupAreaMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ChatLogPopupAreaMediator");

    explicit Pub_ChatLogPopupAreaMediator(Pub_ChatLogPopupArea* view);
};
