/*
 * Builds a sign-in form from three stacked blocks: the scrolling agreement, the input rows, and
 * the start button beside its busy indicator. The constructor first creates the widgets that the
 * class keeps, then the build methods put them into layouts, which gives them their parents. A tap
 * on the start button only emits clickStart; the entries are neither read nor checked here, so the
 * receiver fetches them through the accessors.
 */
#include "app/view/component/UserRegisterView.h"

#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/TextInput.h"

namespace {

// Returns the whole file decoded as UTF-8. A file that cannot be opened gives an empty string, so
// the screen still comes up, with an empty agreement.
QString readAgreement(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Gives the text inputs one common look, so a change here affects the handle and the comment
// alike.
void styleInput(ui::TextInput* input) {
    input->setFont(AppLook::font(AppStyle::FONT_BODY));
    input->setMinimumHeight(ui::Scale::px(AppStyle::INPUT_HEIGHT));
    // The order of the arg calls matters: the first fills %1 and %2 together, and each later one
    // replaces the lowest marker still left, from %3 up to %7. The qMax keeps the border at least
    // 1 pixel wide when a small scale would round 2 down to 0.
    input->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: %3px "
                                        "solid %4; border-radius: %5px; padding: 0 %6px; }"
                                        "QLineEdit:disabled { color: %7; }")
                             .arg(AppStyle::SURFACE_RAISED, AppStyle::TEXT)
                             .arg(qMax(1, ui::Scale::px(2)))
                             .arg(AppStyle::LINE)
                             .arg(ui::Scale::px(12))
                             .arg(ui::Scale::px(16))
                             .arg(AppStyle::TEXT_DIM));
}

}  // namespace

UserRegisterView::UserRegisterView(mvc::Facade* core, MediatorFactory makeMediator,
                                   QWidget* parent)
    : AppScreenView(core, std::move(makeMediator), parent),
      handle_(new ui::TextInput),
      comment_(new ui::TextInput),
      sexM_(new ui::RadioButton(QStringLiteral("男性"))),
      sexF_(new ui::RadioButton(QStringLiteral("女性"))),
      startButton_(AppLook::button(QStringLiteral("start_button"),
                                   QStringLiteral("同意してはじめる"), nullptr)),
      busyIndicator_(new ui::BusyIndicator),
      agreementText_(AppLook::label(QStringLiteral("agreement_text"), nullptr,
                                    AppStyle::FONT_CAPTION, AppStyle::TEXT_DIM)) {
    setObjectName(QStringLiteral("UserRegisterView"));
    showActionBar(TITLE);
    agreementText_->setText(readAgreement(AGREEMENT_FILE));

    auto* column = new QVBoxLayout(content());
    const int margin = ui::Scale::px(AppStyle::MARGIN);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(ui::Scale::px(AppStyle::GAP));
    // The agreement alone has a stretch factor: on a tall screen it grows, while the inputs and
    // the button keep their height.
    column->addWidget(buildAgreement(), 1);
    column->addWidget(buildInputArea());
    column->addWidget(buildConfirmArea());
    connect(startButton_, &QPushButton::clicked, this, &UserRegisterView::clickStart);
}

// Wraps agreementText_ in a padded area and hands that to the scroller, so a text longer than the
// space can be scrolled.
QWidget* UserRegisterView::buildAgreement() {
    auto* scroller = new ui::Scroller;
    scroller->setObjectName(QStringLiteral("agreement_area"));
    // Half of the scaled agreement height is the least the layout may squeeze this block to: 300
    // pixels would give 150.
    scroller->setMinimumHeight(ui::Scale::px(AppStyle::AGREEMENT_HEIGHT) / 2);
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("agreement_text_area"));
    AppLook::fill(area, AppStyle::SURFACE);
    auto* layout = new QVBoxLayout(area);
    const int pad = ui::Scale::px(AppStyle::GAP);
    layout->setContentsMargins(pad, pad, pad, pad);
    layout->addWidget(agreementText_);
    // Takes up the spare height below a short text, which keeps the text at the top.
    layout->addStretch(1);
    scroller->setContent(area);
    // The viewport gets the same colour as the area, so no other colour shows where the area does
    // not cover it.
    AppLook::fill(scroller->viewport(), AppStyle::SURFACE);
    return scroller;
}

// Puts a caption above a field and returns the two as one named row. The label's object name comes
// from the row's, so "handle_input" gives "handle_input_label". Adding the field to the layout
// makes the row its parent, so the field is deleted with the row.
QWidget* UserRegisterView::inputRow(const QString& name, const QString& caption,
                                    QWidget* field) {
    auto* row = new QWidget;
    row->setObjectName(name);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::Scale::px(8));
    QLabel* label = AppLook::label(name + QStringLiteral("_label"), row, AppStyle::FONT_CAPTION,
                                   AppStyle::TEXT_DIM);
    label->setText(caption);
    layout->addWidget(label);
    layout->addWidget(field);
    return row;
}

// Sets up the fields made by the constructor and stacks them as three captioned rows. The two
// radio buttons share one container, because inputRow takes a single field.
QWidget* UserRegisterView::buildInputArea() {
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("input_area"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::Scale::px(AppStyle::GAP));

    handle_->setObjectName(QStringLiteral("handle"));
    handle_->setPlaceholderText(QStringLiteral("チャットで表示されるお名前"));
    styleInput(handle_);
    comment_->setObjectName(QStringLiteral("comment"));
    comment_->setPlaceholderText(QStringLiteral("ひとことコメント"));
    styleInput(comment_);
    layout->addWidget(inputRow(QStringLiteral("handle_input"), QStringLiteral("ハンドル名"), handle_));
    layout->addWidget(inputRow(QStringLiteral("comment_input"), QStringLiteral("コメント"), comment_));

    auto* sexGroup = new QWidget;
    sexGroup->setObjectName(QStringLiteral("sex_select_group"));
    auto* sexLayout = new QHBoxLayout(sexGroup);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    sexLayout->setSpacing(ui::Scale::px(AppStyle::MARGIN));
    sexM_->setObjectName(QStringLiteral("sex_m"));
    sexF_->setObjectName(QStringLiteral("sex_f"));
    for (ui::RadioButton* radio : {sexM_, sexF_}) {
        radio->setFont(AppLook::font(AppStyle::FONT_BODY));
        radio->setMinimumHeight(ui::Scale::px(AppStyle::SMALL_BUTTON_HEIGHT));
        radio->setColors(QColor(AppStyle::LINE), QColor(AppStyle::ACCENT), QColor(AppStyle::TEXT));
        sexLayout->addWidget(radio);
    }
    // Keeps the radio buttons together at the left instead of spreading them over the row.
    sexLayout->addStretch(1);
    // A button group is exclusive by default, so checking one button unchecks the other. It is no
    // widget and takes no part in the layout; sexGroup is its parent and deletes it. Neither
    // button is checked here, so a reader of the form has to allow for no choice.
    auto* buttons = new QButtonGroup(sexGroup);
    buttons->addButton(sexM_);
    buttons->addButton(sexF_);
    layout->addWidget(inputRow(QStringLiteral("sex_input"), QStringLiteral("性別"), sexGroup));
    return area;
}

// Places the start button, which stretches, next to the indicator's box.
QWidget* UserRegisterView::buildConfirmArea() {
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("confirm_area"));
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::Scale::px(AppStyle::GAP));
    layout->addWidget(startButton_, 1);
    auto* busyArea = new QWidget;
    busyArea->setObjectName(QStringLiteral("busy_indicator_area"));
    // The box has a fixed size and stays in the layout even when the indicator inside it is
    // hidden, so the start button keeps its width when the indicator comes or goes.
    busyArea->setFixedSize(ui::Scale::size(AppStyle::BUSY_SIZE, AppStyle::BUSY_SIZE));
    auto* busyLayout = new QHBoxLayout(busyArea);
    busyLayout->setContentsMargins(0, 0, 0, 0);
    busyIndicator_->setObjectName(QStringLiteral("busy_indicator"));
    busyIndicator_->setColor(QColor(AppStyle::ACCENT));
    busyLayout->addWidget(busyIndicator_);
    layout->addWidget(busyArea);
    return area;
}
