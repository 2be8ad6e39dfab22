#pragma once

#include <functional>

#include "room/view/popup/FramedPopup.h"

class QLabel;

namespace room {

class ImageButton;

// The version-update prompt: a title, a message and the OK button (btn_ok) that raises
// "click_ok", its only way out. It keeps the size and place its opener gives it.
class NeedVersionUpDialog : public FramedPopup {
    Q_OBJECT
public:
    static inline const QString CLICK_OK = QStringLiteral("click_ok");

    QString messageText() const;

protected:
    using Images = std::function<ui::ImageSource(const QString&)>;
    NeedVersionUpDialog(DialogBase* base, ImageButton* ok, const Images& images, QWidget* parent);

    void showTexts();
    void prepareFrame();
    void contentChanged() override;

private:
    QLabel* message_;
    ImageButton* ok_;
};

}  // namespace room
