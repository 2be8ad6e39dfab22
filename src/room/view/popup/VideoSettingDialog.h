#pragma once

#include "room/view/popup/FramedPopup.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace room {

// The "設定" popup of both roles: the dialog frame over a scrolling column of setting rows
// (`scroller` holding `content`). It is as wide as the active view and as tall as its rows,
// but ends at the bottom of the active view when the rows do not fit; the rows then scroll.
class VideoSettingDialog : public FramedPopup {
    Q_OBJECT
public:
    static constexpr int CREATED_WIDTH = 640;

    VideoSettingDialog(DialogBase* base, QWidget* parent);

    QScrollArea* scroller() const { return scroller_; }
    QWidget* content() const { return content_; }
    void resizeView();

protected:
    // A row named name: the label's text on the left, control on the right.
    QWidget* addRow(const QString& name, const QString& label, QWidget* control);
    void addDivider(const QString& name);
    void initialize() override;
    void applyLayoutRule() override { resizeView(); }
    void contentChanged() override;
    // Registers the role's own mediator, before those of the rows.
    virtual void registerMediator() = 0;

private:
    int scrollerY() const;

    QScrollArea* scroller_;
    QWidget* content_;
    QVBoxLayout* rows_;
};

}  // namespace room
