#include "platform/gui/owner_draw.h"

#include "platform/gui/painter_dc.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace corvane::gui {

namespace {

// Paints one item of the owner's list through a memory context and puts
// the picture in place.
void PaintItem(TOwnerDrawComboBox& owner, QPainter& painter, const QRect& where, int item, unsigned state) {
  if (where.width() <= 0 || where.height() <= 0) return;
  TBitmap bitmap(where.width(), where.height());
  {
    TMemoryDC dc(bitmap);
    owner.DrawItem(dc, {item, OdAction::DrawEntire, state, {0, 0, where.width(), where.height()}});
  }
  painter.drawImage(where.topLeft(), bitmap.Image());
}

class TOwnerDelegate : public QStyledItemDelegate {
 public:
  TOwnerDelegate(TOwnerDrawComboBox& owner, QObject* parent) : QStyledItemDelegate(parent), Owner(owner) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    unsigned state = 0;
    if (option.state & QStyle::State_Selected) state |= OdState::Selected;
    if (option.state & QStyle::State_HasFocus) state |= OdState::Focus;
    PaintItem(Owner, *painter, option.rect, index.row(), state);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), Owner.GetItemHeight(0)};
  }

 private:
  TOwnerDrawComboBox& Owner;
};

// Paints the closed combo box: its frame and arrow as the style has them,
// and the chosen item in the selection field.
class TFieldPainter : public QObject {
 public:
  TFieldPainter(TOwnerDrawComboBox& owner, QObject* parent) : QObject(parent), Owner(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo || event->type() != QEvent::Paint) return false;
    QStylePainter painter(combo);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // A focused list shows its choice as selected, as the platform does.
    const unsigned state = combo->hasFocus() ? OdState::Selected | OdState::Focus : 0;
    PaintItem(Owner, painter, field, combo->currentIndex(), state);
    return true;
  }

 private:
  TOwnerDrawComboBox& Owner;
};

}  // namespace

void TOwnerDrawComboBox::SetupWindow() {
  TComboBox::SetupWindow();
  if (auto* combo = qobject_cast<QComboBox*>(GetWidget())) {
    combo->setItemDelegate(new TOwnerDelegate(*this, combo));
    combo->installEventFilter(new TFieldPainter(*this, combo));
  }
}

void TOwnerDrawComboBox::SetItemHeight(int index, int height) {
  (index < 0 ? FieldHeight : ItemHeight) = height;
  if (QWidget* widget = GetWidget()) widget->update();
}

int TOwnerDrawComboBox::GetItemHeight(int index) const { return index < 0 ? FieldHeight : ItemHeight; }

void TOwnerDrawComboBox::DrawItem(TDC& dc, const TDrawItem& item) {
  if (item.Action & OdAction::DrawEntire) {
    ODADrawEntire(dc, item);
  } else if (item.Action & OdAction::Select) {
    ODASelect(dc, item);
  } else if (item.Action & OdAction::Focus) {
    ODAFocus(dc, item);
  }
}

void TOwnerDrawComboBox::ODADrawEntire(TDC&, const TDrawItem&) {}
void TOwnerDrawComboBox::ODASelect(TDC&, const TDrawItem&) {}
void TOwnerDrawComboBox::ODAFocus(TDC&, const TDrawItem&) {}

}  // namespace corvane::gui
