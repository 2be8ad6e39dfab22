/*
 * Draws a present button, picture first and label over it. The opacity is set before either is
 * drawn, so it fades both alike; Up and Over look the same.
 */
#include "aud/view/component/skin/Aud_PresentButtonSkin.h"

#include <QPainter>

#include "aud/view/Aud_Style.h"
#include "platform/ui/Scale.h"
#include "room/view/RoomImages.h"
#include "room/view/RoomStyle.h"

// These are unscaled style values; a caller that needs screen pixels has to scale them, as
// Aud_DataButton::minimumSizeHint() does.
QSize Aud_PresentButtonSkin::minimumSize() {
    return {Aud_Style::PRESENT_BUTTON_MIN, Aud_Style::PRESENT_BUTTON_MIN};
}

void Aud_PresentButtonSkin::paint(QPainter& painter, const QRect& area, const QString& label,
                                  State state) {
    // Paired with restore(), so the opacity, font and pen set here do not leak into the caller's
    // later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (state == State::Down) {
        painter.setOpacity(Aud_Style::PRESENT_DOWN_ALPHA);
    } else if (state == State::Disabled) {
        painter.setOpacity(Aud_Style::PRESENT_DISABLED_OPACITY);
    }
    painter.drawPixmap(area, RoomImages::aud(QStringLiteral("bg_present_button")).pixmap(area.size()));
    QFont font = painter.font();
    font.setPixelSize(ui::Scale::px(Aud_Style::PRESENT_LABEL_SIZE));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(state == State::Disabled ? RoomStyle::TEXT_DIM
                                                   : RoomStyle::TEXT));
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, label);
    painter.restore();
}
