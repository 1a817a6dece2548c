// A layout that places its items left to right and wraps them onto further
// rows when the width runs out (the progress chips).
#pragma once

#include <QLayout>
#include <QList>

namespace vellumark::ui {

class FlowLayout : public QLayout {
   public:
    explicit FlowLayout(QWidget* parent = nullptr, int hspacing = 6, int vspacing = 4);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;

   private:
    int place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int hspacing_;
    int vspacing_;
};

}  // namespace vellumark::ui
