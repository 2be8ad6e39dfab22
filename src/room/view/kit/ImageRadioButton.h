#pragma once

#include <QPointer>
#include <QVariant>
#include <memory>

#include "platform/ui/RadioGroup.h"
#include "room/view/kit/ImageControl.h"
#include "room/view/kit/ImageRadioButtonSkin.h"


namespace room {

// The image radio button: a picture for up, one for selected and one for disabled (both fall
// back to the up picture), no label and no hover or press look. A tap selects it through its
// group, which reports the change with the button's value; its whole rectangle takes touches.
//
//   auto* group = new ui::RadioGroup(this);
//   auto* b = new Pub_ImageRaidoButton(this);
//   b->setSourceUp(...); b->setSourceSelected(...);
//   b->setGroup(group, QStringLiteral("auto"));
//   connect(group, &ui::RadioGroup::change, ...);
class ImageRadioButton : public ImageControl {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    Q_PROPERTY(ui::ImageSource sourceUp READ sourceUp)
    Q_PROPERTY(ui::ImageSource sourceSelected READ sourceSelected)
    Q_PROPERTY(ui::ImageSource sourceDisabled READ sourceDisabled)
public:
    void setSourceUp(const ui::ImageSource& source);
    void setSourceSelected(const ui::ImageSource& source);
    void setSourceDisabled(const ui::ImageSource& source);
    const ui::ImageSource& sourceUp() const { return sourceUp_; }
    const ui::ImageSource& sourceSelected() const;
    const ui::ImageSource& sourceDisabled() const;

    void setGroup(ui::RadioGroup* group, const QVariant& value);
    ui::RadioGroup* group() const { return group_; }
    const QVariant& value() const { return value_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    const ImageRadioButtonSkin& skin() const { return *skin_; }

protected:
    ImageRadioButton(std::unique_ptr<ImageRadioButtonSkin> skin, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    std::unique_ptr<ImageRadioButtonSkin> skin_;
    ui::ImageSource sourceUp_;
    ui::ImageSource sourceSelected_;
    ui::ImageSource sourceDisabled_;
    QPointer<ui::RadioGroup> group_;
    QVariant value_;
    bool selected_ = false;
    bool over_ = false;
};

}  // namespace room

