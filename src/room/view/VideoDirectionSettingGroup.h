#pragma once

#include <QWidget>
#include <functional>

#include "platform/ui/ImageSource.h"

namespace ui {
class RadioGroup;
}

namespace room {

class ImageRadioButton;

// A row of three picture radio buttons, "auto", "portrait" and "landscape", joined in
// `videoDirectionRadioGroup`; the role gives its radio button class and its picture folder.
class VideoDirectionSettingGroup : public QWidget {
    Q_OBJECT
public:
    static inline const QString AUTO = QStringLiteral("auto");
    static inline const QString PORTRAIT = QStringLiteral("portrait");
    static inline const QString LANDSCAPE = QStringLiteral("landscape");

    using MakeButton = std::function<ImageRadioButton*(QWidget* parent)>;
    using Picture = std::function<ui::ImageSource(const QString& name)>;

    VideoDirectionSettingGroup(const MakeButton& makeButton, const Picture& picture,
                               QWidget* parent);

    ui::RadioGroup* videoDirectionRadioGroup() const { return radioGroup_; }
    ImageRadioButton* button(const QString& value) const;

private:
    ui::RadioGroup* radioGroup_;
};

}  // namespace room
