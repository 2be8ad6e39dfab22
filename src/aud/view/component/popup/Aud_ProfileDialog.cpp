/*
 * Fills the shared profile dialog with the rows, title and picture the viewer sees. The
 * constructor hands the row table to the base class, and initialize() registers the mediator.
 * showProfile() takes a reply map, derives the title from it, leaves the rows to the base class
 * and loads a picture if the reply has an address.
 */
#include "aud/view/component/popup/Aud_ProfileDialog.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/util/Aud_StringUtil.h"
#include "aud/view/component/popup/Aud_DialogBase.h"
#include "aud/view/mediator/Aud_ProfileDialogMediator.h"

namespace {

const QString kLayoutTitle = QStringLiteral("プロフィール");

// Runs before the base class is constructed, so it may use static data such as TITLE_COLOR but
// nothing of the dialog itself.
room::RoomProfileDialog::Shape shape() {
    using Row = room::RoomProfileDialog::Row;
    return {{Row{QStringLiteral("area"), QStringLiteral("地域")},
             Row{QStringLiteral("job"), QStringLiteral("職業")},
             Row{QStringLiteral("marriage"), QStringLiteral("結婚")},
             Row{QStringLiteral("cup"), QStringLiteral("カップ")},
             Row{QStringLiteral("blood"), QStringLiteral("血液型")},
             Row{QStringLiteral("tall"), QStringLiteral("身長"), QStringLiteral("height")},
             Row{QStringLiteral("face"), QStringLiteral("顔")},
             Row{QStringLiteral("hobby"), QStringLiteral("趣味")},
             Row{QStringLiteral("personality"), QStringLiteral("性格")},
             Row{QStringLiteral("sociability"), QStringLiteral("社交性")},
             Row{QStringLiteral("drink"), QStringLiteral("お酒")},
             Row{QStringLiteral("club_activities"), QStringLiteral("部活")},
             Row{QStringLiteral("appearance_day"), QStringLiteral("出演曜日")},
             Row{QStringLiteral("appearance_time"), QStringLiteral("出演時間")},
             Row{QStringLiteral("detail_comment"), QStringLiteral("自己紹介")}},
            true,
            Aud_ProfileDialog::TITLE_COLOR,
            true};
}

}  // namespace

Aud_ProfileDialog::Aud_ProfileDialog(QWidget* parent)
    : RoomProfileDialog(new Aud_DialogBase, shape(), parent) {
    setObjectName(QStringLiteral("Aud_ProfileDialog"));
    setTitle(kLayoutTitle);
}

void Aud_ProfileDialog::initialize() {
    Aud_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Aud_ProfileDialogMediator>(this));
}

QString Aud_ProfileDialog::titleOf(const QVariantMap& reply) {
    const QString nickname = reply.value(QStringLiteral("nickname")).toString();
    // Kept as a QVariant so that a missing age differs from an age of 0: "Aki" with age 25 gives
    // "Aki (25歳)", with 0 "Aki (0歳)", and without the key just "Aki".
    const QVariant age = reply.value(QStringLiteral("age"));
    if (nickname.isEmpty()) return kLayoutTitle;
    if (!age.isValid()) return nickname;
    return nickname + QStringLiteral(" (") + age.toString() + QStringLiteral("歳)");
}

void Aud_ProfileDialog::showProfile(const QVariantMap& reply) {
    setTitle(titleOf(reply));
    RoomProfileDialog::showProfile(reply);
    const QString address = reply.value(QStringLiteral("img_url")).toString();
    if (!address.isEmpty()) {
        // The address is unescaped before loading. Without an address no load is started here.
        loadPicture(Aud_StringUtil::unescape(address));
    }
}
