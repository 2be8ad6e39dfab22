/*
 * Gathers each role's classes under common names, so that one typed test can be written once and
 * run for both. A test reaches them through TypeParam, RoleTypes lists the roles to run, and
 * RoleNames turns each into a readable suite name.
 */
#pragma once

#include <gtest/gtest.h>

#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_BalloonBG.h"
#include "aud/view/component/Aud_ChatLogPopup.h"
#include "aud/view/component/Aud_ChatLogPopupArea.h"
#include "aud/view/component/Aud_ChatLogRecord.h"
#include "aud/view/component/Aud_ChatView.h"
#include "aud/view/component/Aud_CountDownView.h"
#include "aud/view/component/Aud_PointBG.h"
#include "aud/view/component/itemrenderer/Aud_ChatLogListItemRenderer.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_BalloonBG.h"
#include "pub/view/component/Pub_ChatLogPopup.h"
#include "pub/view/component/Pub_ChatLogPopupArea.h"
#include "pub/view/component/Pub_ChatLogRecord.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/component/Pub_CountDownView.h"
#include "pub/view/component/Pub_PointBG.h"
#include "pub/view/component/itemrenderer/Pub_ChatLogListItemRenderer.h"

// The widget classes of one role, for suites that run alike in both.
struct PubTypes {
    using Core = Pub_ApplicationFacade;
    using AppConst = Pub_AppConst;
    using ChatLogRecord = Pub_ChatLogRecord;
    using ChatLogPopupArea = Pub_ChatLogPopupArea;
    using CountDownView = Pub_CountDownView;
    using ChatView = Pub_ChatView;
    using BalloonBG = Pub_BalloonBG;
    using BalloonHtmlText = Pub_BalloonHtmlText;
    using ChatLogPopup = Pub_ChatLogPopup;
    using ChatLogListItemRenderer = Pub_ChatLogListItemRenderer;
    using PointBG = Pub_PointBG;
    // The roles enter a chat on different notifications; this is the performer's, and the viewer's
    // is MODEL_GET_MOVE_PEEP.
    static inline const QString MOVE_INTO_CHAT = Pub_AppConst::MODEL_GET_MOVE_TWO_SHOT;
    // Serves both as the suite's name and as the prefix of mediator names, as in
    // "Pub_CountDownViewMediator", so it must match the prefix the role's code registers under.
    static constexpr const char* NAME = "Pub";
};

// Must offer the same names as PubTypes, because a typed test is compiled for both and a missing
// one breaks the build.
struct AudTypes {
    using Core = Aud_ApplicationFacade;
    using AppConst = Aud_AppConst;
    using ChatLogRecord = Aud_ChatLogRecord;
    using ChatLogPopupArea = Aud_ChatLogPopupArea;
    using CountDownView = Aud_CountDownView;
    using ChatView = Aud_ChatView;
    using BalloonBG = Aud_BalloonBG;
    using BalloonHtmlText = Aud_BalloonHtmlText;
    using ChatLogPopup = Aud_ChatLogPopup;
    using ChatLogListItemRenderer = Aud_ChatLogListItemRenderer;
    using PointBG = Aud_PointBG;
    static inline const QString MOVE_INTO_CHAT = Aud_AppConst::MODEL_GET_MOVE_PEEP;
    static constexpr const char* NAME = "Aud";
};

class RoleNames {
public:
    // googletest calls this with the type's index, which is not needed because the role's name
    // already tells the suites apart, as in "CountDownTest/Aud".
    template <class T>
    static std::string GetName(int) {
        return T::NAME;
    }
};

using RoleTypes = ::testing::Types<PubTypes, AudTypes>;
