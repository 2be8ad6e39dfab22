#include "pub/view/component/popup/Pub_ProfileDialog.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/mediator/Pub_ProfileDialogMediator.h"
#include "room/view/PendingKit.h"

namespace {

const QString kNickname = QStringLiteral("nickname");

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
    : RoomProfileDialog(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_ProfileDialogMediator>(
                  static_cast<Pub_ProfileDialog*>(group));
          },
          new PendingDialogBase, shape(), parent),
      base_(static_cast<PendingDialogBase*>(frame())) {
    setObjectName(QStringLiteral("Pub_ProfileDialog"));
    base_->setTitle(QStringLiteral("プロフィール"));
    connect(base_, &PendingDialogBase::clickClose, this, &RoomProfileDialog::clickClose);
}

void Pub_ProfileDialog::showProfile(const QVariantMap& reply) {
    const QString nickname = reply.value(kNickname).toString();
    setTitle(nickname);
    fillRows(reply);
}

QString Pub_ProfileDialog::title() const { return base_->title(); }

void Pub_ProfileDialog::setTitle(const QString& title) { base_->setTitle(title); }
