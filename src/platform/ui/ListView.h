#pragma once

#include <QVariantList>
#include <functional>

#include "platform/ui/Scroller.h"

class QVBoxLayout;

namespace ui {

class ItemRenderer;

// A vertical list of rows made by an item renderer factory, one per record of its data
// (index 0 on top). Row events come out as rendererEvent.
class ListView : public Scroller {
    Q_OBJECT
public:
    using RendererFactory = std::function<ItemRenderer*()>;

    explicit ListView(QWidget* parent = nullptr);

    void setItemRenderer(RendererFactory factory) { factory_ = std::move(factory); }
    void setDataProvider(const QVariantList& records);
    const QVariantList& dataProvider() const { return records_; }
    void insertItem(int index, const QVariantMap& record);
    void appendItem(const QVariantMap& record);
    void removeItem(int index);
    int count() const { return static_cast<int>(records_.size()); }
    ItemRenderer* rendererAt(int index) const;

    // Lays the rows out now rather than at the next event-loop turn.
    void validateNow();
    void setGap(int gap);

signals:
    void rendererEvent(const QString& name, const QVariantMap& body);

private:
    ItemRenderer* makeRow(const QVariantMap& record);

    RendererFactory factory_;
    QVariantList records_;
    QWidget* content_;
    QVBoxLayout* rows_;
};

}  // namespace ui
