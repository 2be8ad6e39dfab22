#pragma once

#include <QStringList>
#include <QVariantMap>

#include "pub/constant/Pub_AppConst.h"

namespace mvc {
class Facade;
}

class Pub_ViewNavigatorMediator;
class Pub_DialogNavigatorMediator;
class Pub_ChatView;

// What the room behaviour shared by both roles needs to know of the publisher role.
struct PubRole {
    using AppConst = Pub_AppConst;
    using ViewNavigatorMediator = Pub_ViewNavigatorMediator;
    using DialogNavigatorMediator = Pub_DialogNavigatorMediator;
    using ChatView = Pub_ChatView;

    // What a new run releases of the previous one, in this order.
    static QStringList releaseOrder();
    // The run's model, made anew from the launch record.
    static void registerRunProxies(mvc::Facade& core, const QVariantMap& params);
};
