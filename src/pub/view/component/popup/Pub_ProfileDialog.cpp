/*
 * Gives the shared profile dialog the performer's rows and frame, and registers its mediator. The
 * title starts as a general one and becomes the nickname when a profile arrives.
 */
#include "pub/view/component/popup/Pub_ProfileDialog.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/popup/Pub_DialogBase.h"
#include "pub/view/mediator/Pub_ProfileDialogMediator.h"

namespace {

// One key for both the nickname row and the title, so the two read the same field of the reply.
const QString kNickname = QStringLiteral("nickname");

// Each row pairs a key with the label shown for it.
room::RoomProfileDialog::Shape shape() {
    return {{{kNickname, QStringLiteral("ニックネーム")},
             {QStringLiteral("comment"), QStringLiteral("コメント")},
             {QStringLiteral("last_chat_date"), QStringLiteral("最終チャット日時")},
             {QStringLiteral("memo"), QStringLiteral("メモ")}},
            false,
            Pub_ProfileDialog::TITLE_COLOR,
            false};
}

}  // namespace

Pub_ProfileDialog::Pub_ProfileDialog(QWidget* parent)
    : RoomProfileDialog(new Pub_DialogBase, shape(), parent) {
    setObjectName(QStringLiteral("Pub_ProfileDialog"));
    setTitle(QStringLiteral("プロフィール"));
}

void Pub_ProfileDialog::initialize() {
    Pub_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Pub_ProfileDialogMediator>(this));
}

void Pub_ProfileDialog::showProfile(const QVariantMap& reply) {
    // A reply without a nickname leaves the title empty, as a missing key reads as an empty
    // string.
    setTitle(reply.value(kNickname).toString());
    RoomProfileDialog::showProfile(reply);
}
