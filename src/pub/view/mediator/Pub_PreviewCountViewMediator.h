/*
 * Declares a label feed for the preview count; its source is given in the constructor, so nothing
 * is overridden.
 */
#pragma once

#include "room/view/mediator/LabelFeedMediator.h"

class Pub_PreviewCountView;

// Shows the count of every preview-count broadcast.
class Pub_PreviewCountViewMediator : public room::LabelFeedMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_PreviewCountViewMediator");

    explicit Pub_PreviewCountViewMediator(Pub_PreviewCountView* view);
};
