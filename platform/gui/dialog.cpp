/*
 * Builds a Qt dialog from a template table and routes what its controls do back to the owning
 * TDialog. MakeWidget finds the template in the module, derives pixel units from its font and
 * sizes the window. MakeControls then creates, places and records each control in Items by id,
 * linking radio groups and buddies, and Connect turns widget signals into Notification, that is
 * SendCommand(id, code), for the response table. TDialogWidget turns Enter, Esc and window closing
 * into IdOk or IdCancel commands. CloseWindow ends a modal run (Execute) with Finish, or destroys
 * a modeless dialog (Create).
 */
#include "platform/gui/dialog.h"

#include "platform/gui/dc.h"
#include "platform/gui/dialog_widgets.h"
#include "platform/gui/frame.h"
#include "platform/gui/application.h"
#include "platform/gui/interaction.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace corvane::gui {

namespace {

// Passes the view's length explicitly, because a string_view need not end in a terminator.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Tells the dialog when an edit gains or loses the focus.
class TFocusWatch final : public QObject {
 public:
  // notify is the dialog's per-control lambda from Connect, which already carries the control id.
  // The watch is parented to the edit, so it is deleted along with the edit.
  TFocusWatch(std::function<void(int)> notify, QObject* parent) : QObject(parent), Tell(std::move(notify)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) Tell(Notify::EditSetFocus);
    if (event->type() == QEvent::FocusOut) Tell(Notify::EditKillFocus);
    // Returning false only observes the focus change; the edit still handles its own focus events.
    return false;
  }

 private:
  std::function<void(int)> Tell;
};

// Maps a slider action to the dialog's scroll code. Every action not listed, such as dragging the
// thumb (SliderMove), reports ThumbTrack.
int ScrollCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return Scroll::LineDown;
    case QAbstractSlider::SliderSingleStepSub: return Scroll::LineUp;
    case QAbstractSlider::SliderPageStepAdd: return Scroll::PageDown;
    case QAbstractSlider::SliderPageStepSub: return Scroll::PageUp;
    case QAbstractSlider::SliderToMinimum: return Scroll::Top;
    case QAbstractSlider::SliderToMaximum: return Scroll::Bottom;
    default: return Scroll::ThumbTrack;
  }
}

}  // namespace

// ---- The Qt dialog -------------------------------------------------------

// A page placed inside another dialog is no window of its own: Enter and
// Esc there are the dialog's, which ends as a whole (a page closed on its
// own would leave its dialog pointing at it).
namespace {
// Null for a top-level dialog. A page made with Qt::Widget in MakeWidget is not a window, so this
// returns its top-level window when that is a QDialog.
QDialog* HoldingDialog(QDialog& page) { return page.isWindow() ? nullptr : qobject_cast<QDialog*>(page.window()); }
}  // namespace

// The widget never closes itself here: IdOk goes to the owner's table, so CmOk or a derived
// handler decides, and CanClose can refuse. Once the owner is gone, Enter does nothing.
void TDialogWidget::accept() {
  if (QDialog* holder = HoldingDialog(*this)) return holder->accept();
  if (Alive.lock()) Owner.SendCommand(IdOk);
}

void TDialogWidget::reject() {
  if (QDialog* holder = HoldingDialog(*this)) return holder->reject();
  // Esc still ends the dialog when the owner is gone or SendCommand returns false. Otherwise
  // IdCancel is left to the table, normally CmCancel followed by CloseWindow.
  if (!Alive.lock() || !Owner.SendCommand(IdCancel)) Finish(IdCancel);
}

// The flag is raised only while done() runs, so a close event arriving then is passed to QDialog
// instead of being turned back into reject().
void TDialogWidget::Finish(int answer) {
  Finishing = true;
  done(answer);
  Finishing = false;
}

void TDialogWidget::closeEvent(QCloseEvent* event) {
  // Any other close, such as from the title bar, is ignored and goes through reject(), so it is
  // handled like Esc.
  if (Finishing) return QDialog::closeEvent(event);
  event->ignore();
  reject();
}

void TDialogWidget::mousePressEvent(QMouseEvent* event) {
  // The default QDialog handling runs only when the owner is gone or DeliverMouse does not report
  // the event as taken.
  if (!Alive.lock() || !DeliverMouse(Owner, *event, event->position().toPoint())) QDialog::mousePressEvent(event);
}

void TDialogWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!Alive.lock() || !DeliverMouse(Owner, *event, event->position().toPoint())) QDialog::mouseReleaseEvent(event);
}

// A list that wraps its entries top to bottom into columns. It refits its grid whenever rows are
// inserted, removed or reset, and whenever the viewport is resized.
TColumnList::TColumnList(QWidget* parent) : QListWidget(parent) {
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setUniformItemSizes(true);
  // Both row signals share one signature, so a single loop can connect both of them.
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model(), signal, this, [this] { FitColumns(); });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { FitColumns(); });
}

bool TColumnList::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) FitColumns();
  return QListWidget::viewportEvent(event);
}

// Makes every cell as wide as the widest entry, then spreads the columns over the viewport. For
// example, with a 200 px viewport and a widest entry of 45 px there are 4 columns, and each cell
// is (200 + 3) / 4 = 50 px wide.
void TColumnList::FitColumns() {
  const QFontMetrics metrics = fontMetrics();
  // An entry's text and the margins the view gives it on both sides.
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  // Starting at 1 keeps room / widest defined when the list is empty.
  int widest = 1;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(item(i)->text()) + margins);
  const int room = std::max(1, viewport()->width());
  const int columns = std::max(1, room / widest);
  // Rounded up: the last column may lose a pixel of its margin, but no
  // sliver of a further one shows.
  const QSize grid(std::max(widest, (room + columns - 1) / columns), metrics.height() + 2);
  // Setting an unchanged grid would only force a needless relayout.
  if (gridSize() != grid) setGridSize(grid);
}

// Two stacked arrow buttons: the first steps +1 (up), the second -1 (down). Auto-repeat makes a
// held arrow keep stepping.
TUpDownWidget::TUpDownWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const int delta : {1, -1}) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(arrow, &QToolButton::clicked, this, [this, delta] { Step(delta); });
    layout->addWidget(arrow);
  }
}

// Clamps the current position into the new range and writes it to the buddy again.
void TUpDownWidget::SetRange(int min, int max) {
  Lower = min;
  Upper = max;
  SetPos(Position);
}

void TUpDownWidget::SetPos(int position) {
  // Clamping between the smaller and the larger bound also accepts a reversed range. For example,
  // SetRange(25, 0) still keeps the position within 0..25.
  Position = std::clamp(position, std::min(Lower, Upper), std::max(Lower, Upper));
  if (Buddy) Buddy->setText(QString::number(Position));
}

// Reads the buddy's text first; text that does not parse as an integer leaves the last position.
void TUpDownWidget::Step(int delta) {
  // The buddy's text is the position the user sees; typing there moves it.
  if (Buddy) {
    bool ok = false;
    const int typed = Buddy->text().toInt(&ok);
    if (ok) Position = typed;
  }
  // In a reversed range the sign flips, so the up arrow still moves towards Upper. For example,
  // with SetRange(10, 0) the up arrow goes 5 → 4.
  SetPos(Position + (Upper >= Lower ? delta : -delta));
  // Moved fires even when clamping left the position unchanged. For example, in 0..25 with "25"
  // typed, the up arrow still reports 25.
  if (Moved) Moved();
}

// ---- TDialog -------------------------------------------------------------

const TResponseTable TDialog::ResponseTable{&TWindow::ResponseTable,
                                            {
                                                OnCommand(IdOk, &TDialog::CmOk),
                                                OnCommand(IdCancel, &TDialog::CmCancel),
                                            }};

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module)
    : TWindow(parent, {}, module), ResId(std::move(resId)) {}

// Returns null when the module has no such template; Create then fails and Execute answers -1.
QWidget* TDialog::MakeWidget(QWidget* parentWidget) {
  Dialog = GetModule().FindDialog(ResId);
  if (!Dialog) return nullptr;
  auto* dialog = new TDialogWidget(*this, AliveToken(), parentWidget);
  dialog->setWindowTitle(Text(Dialog->Caption));
  QFont font;
  font.setFamilies(DrawnFamilies(Text(Dialog->FontName)));
  font.setPointSize(Dialog->FontSize);
  dialog->setFont(font);
  const QFontMetrics metrics(dialog->font());
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The width of 52 letters divided by 26 is twice the average character width, so adding 1 and
  // halving rounds it to the nearest pixel. For example, 364 px / 26 = 14, and (14 + 1) / 2 = 7
  // px.
  Units = QSize((metrics.horizontalAdvance(alphabet) / 26 + 1) / 2, metrics.height());
  // Template sizes are in quarters of the average width across and eighths of the line height
  // down. For example, Cx 240 at 7 px gives 420 px, and Cy 120 at a 16 px line gives 240 px.
  dialog->setFixedSize(Dialog->Cx * Units.width() / 4, Dialog->Cy * Units.height() / 8);
  MakeControls(*dialog);
  // A page is placed only when the parent is a TDialog, PlaceOn gave an id, and the parent has
  // that control. Otherwise the dialog stays a window of its own. Its controls keep their
  // template-unit positions; only the page's own size follows the control.
  if (auto* owner = dynamic_cast<TDialog*>(Parent()); owner && PlaceId != 0) {
    if (QWidget* place = owner->Item(PlaceId)) {
      dialog->setWindowFlags(Qt::Widget);
      dialog->setFixedSize(place->size());
      // place->pos() is relative to the parent dialog, which is the parent of every template
      // control, so the page lands exactly on that control.
      dialog->move(place->pos());
      // A page covers the frame and whatever the dialog draws there.
      dialog->setAutoFillBackground(true);
      // Puts the page above the control it covers, which was made earlier.
      dialog->raise();
    }
  }
  return dialog;
}

void TDialog::MakeControls(QDialog& dialog) {
  // Clearing matters because a dialog can be created again after it is destroyed.
  Items.clear();
  QButtonGroup* radios = nullptr;
  QLabel* pendingLabel = nullptr;
  QLineEdit* lastEdit = nullptr;
  std::vector<QWidget*> frames;
  for (const TControlTemplate& control : Dialog->Controls) {
    // MakeControl never returns null, so widget can be used without a check.
    QWidget* widget = MakeControl(dialog, control);
    // A combo box's height in a template includes its dropped-down list.
    const int height = control.Kind == TControlKind::ComboBox
                           ? std::min(widget->sizeHint().height(), control.Cy * Units.height() / 8)
                           : control.Cy * Units.height() / 8;
    widget->setGeometry(control.X * Units.width() / 4, control.Y * Units.height() / 8,
                        control.Cx * Units.width() / 4, height);
    // A static text wraps its words onto the lines its place holds below
    // the first, as a template's static text does.
    if (auto* label = qobject_cast<QLabel*>(widget); label && control.Kind == TControlKind::Static &&
                                                     height >= 2 * QFontMetrics(dialog.font()).height())
      label->setWordWrap(true);
    widget->setVisible(!(control.Styles & Style::Hidden));
    widget->setEnabled(!(control.Styles & Style::Disabled));
    widget->setProperty("corvane.id", control.Id);
    // With duplicate ids, the first control keeps the entry in Items.
    Items.try_emplace(control.Id, widget);
    // A radio button joins the group above it unless it starts a new one.
    if (control.Kind == TControlKind::RadioButton) {
      // A new group starts at the first radio after any other kind of control, or at a radio with
      // Style::Group. Groups are parented to the dialog and are deleted with it.
      if (!radios || (control.Styles & Style::Group)) radios = new QButtonGroup(&dialog);
      radios->addButton(static_cast<QRadioButton*>(widget));
    } else {
      // Any other control ends the run, so the next radio starts a fresh group even without
      // Style::Group.
      radios = nullptr;
    }
    // A label's mnemonic moves the focus to the control after it.
    if (pendingLabel) pendingLabel->setBuddy(widget);
    pendingLabel = nullptr;
    if (control.Kind == TControlKind::Static && control.Text.find('&') != std::string_view::npos) {
      pendingLabel = static_cast<QLabel*>(widget);
    }
    // An up-down control writes into the edit made last before it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) lastEdit = edit;
    if (control.Kind == TControlKind::UpDown) static_cast<TUpDownWidget*>(widget)->SetBuddy(lastEdit);
    if (control.Kind == TControlKind::GroupBox || control.Kind == TControlKind::Frame) {
      frames.push_back(widget);
    }
    Connect(widget, control);
  }
  // Frames are drawn behind the controls they surround.
  for (QWidget* frame : frames) frame->lower();
}

QWidget* TDialog::MakeControl(QDialog& dialog, const TControlTemplate& control) {
  const QString text = Text(control.Text);
  const unsigned styles = control.Styles;
  // When both alignment styles are set, AlignRight wins.
  const Qt::Alignment align = styles & Style::AlignRight    ? Qt::AlignRight
                              : styles & Style::AlignCenter ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
  switch (control.Kind) {
    case TControlKind::Edit: {
      if (styles & Style::Multiline) {
        auto* edit = new QPlainTextEdit(text, &dialog);
        edit->setReadOnly(styles & Style::ReadOnly);
        return edit;
      }
      auto* edit = new QLineEdit(text, &dialog);
      edit->setAlignment(align | Qt::AlignVCenter);
      edit->setReadOnly(styles & Style::ReadOnly);
      if (styles & Style::Password) edit->setEchoMode(QLineEdit::Password);
      return edit;
    }
    case TControlKind::Static: {
      auto* label = new QLabel(text, &dialog);
      label->setAlignment(align | Qt::AlignTop);
      return label;
    }
    case TControlKind::GroupBox:
      return new QGroupBox(text, &dialog);
    case TControlKind::PushButton: {
      auto* button = new QPushButton(text, &dialog);
      button->setDefault(styles & Style::DefaultButton);
      // Without auto-default, a focused button does not take over Enter. Only the template's
      // DefaultButton answers it.
      button->setAutoDefault(false);
      return button;
    }
    case TControlKind::CheckBox:
      return new QCheckBox(text, &dialog);
    case TControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, &dialog);
      radio->setAutoExclusive(false);  // its group makes it exclusive
      return radio;
    }
    case TControlKind::ListBox: {
      // MultiColumn selects the wrapping TColumnList; every other list is a plain QListWidget.
      auto* list = styles & Style::MultiColumn ? new TColumnList(&dialog) : new QListWidget(&dialog);
      list->setProperty("corvane.sorted", bool(styles & Style::Sorted));
      if (styles & Style::MultipleSel) list->setSelectionMode(QAbstractItemView::MultiSelection);
      // When both selection styles are set, ExtendedSel wins because it is applied last.
      if (styles & Style::ExtendedSel) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
      return list;
    }
    case TControlKind::ComboBox: {
      auto* combo = new QComboBox(&dialog);
      // Editable unless DropDownList, so a drop-down list accepts only its own lines.
      combo->setEditable(!(styles & Style::DropDownList));
      combo->setProperty("corvane.sorted", bool(styles & Style::Sorted));
      return combo;
    }
    case TControlKind::ScrollBar:
      return new QScrollBar(styles & Style::Vertical ? Qt::Vertical : Qt::Horizontal, &dialog);
    case TControlKind::UpDown:
      return new TUpDownWidget(&dialog);
    case TControlKind::Picture: {
      auto* picture = new QLabel(&dialog);
      bool isNumber = false;
      const int number = text.toInt(&isNumber);
      // Numeric text loads the glyph by number; any other text loads it by name.
      picture->setPixmap(isNumber ? GetModule().LoadGlyph(number) : GetModule().LoadGlyph(text));
      return picture;
    }
    case TControlKind::Frame: {
      auto* frame = new QFrame(&dialog);
      frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
      return frame;
    }
  }
  // A kind not handled above gets an empty widget, so callers never receive null.
  return new QWidget(&dialog);
}

void TDialog::Connect(QWidget* widget, const TControlTemplate& control) {
  // The widget may outlive the dialog object while its deletion is pending.
  auto notify = [this, alive = AliveToken(), id = control.Id](int code) {
    if (alive.lock()) Notification(id, code);
  };
  switch (control.Kind) {
    case TControlKind::Edit:
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Passing widget as the context drops each connection when the widget is deleted.
        QObject::connect(edit, &QLineEdit::textChanged, widget,
                         [notify] { notify(Notify::EditChange); });
      } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, widget,
                         [notify] { notify(Notify::EditChange); });
      }
      widget->installEventFilter(new TFocusWatch(notify, widget));
      break;
    case TControlKind::PushButton:
    case TControlKind::CheckBox:
    case TControlKind::RadioButton:
      // The static_cast holds because MakeControl builds a QAbstractButton subclass for all three
      // kinds.
      QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget,
                       [notify] { notify(Notify::Clicked); });
      break;
    case TControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(widget);
      QObject::connect(list, &QListWidget::itemSelectionChanged, widget,
                       [notify] { notify(Notify::SelChange); });
      QObject::connect(list, &QListWidget::itemDoubleClicked, widget,
                       [notify] { notify(Notify::DoubleClick); });
      break;
    }
    case TControlKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(widget);
      // activated is emitted only for the user's choice, so SetSelIndex from code sends no
      // notification.
      QObject::connect(combo, &QComboBox::activated, widget, [notify] { notify(Notify::SelChange); });
      break;
    }
    case TControlKind::ScrollBar: {
      auto* bar = static_cast<QScrollBar*>(widget);
      // The bar has already moved when the action arrives.
      QObject::connect(bar, &QScrollBar::actionTriggered, widget,
                       [notify](int action) { notify(ScrollCode(action)); });
      // A drag reports ThumbTrack through actionTriggered while it moves, then ThumbPosition once
      // on release.
      QObject::connect(bar, &QScrollBar::sliderReleased, widget,
                       [notify] { notify(Scroll::ThumbPosition); });
      break;
    }
    case TControlKind::UpDown:
      // Moved is a plain callback rather than a signal, so assigning it replaces any earlier one.
      static_cast<TUpDownWidget*>(widget)->Moved = [notify] { notify(Scroll::ThumbPosition); };
      break;
    default:
      break;
  }
}

// The notification code travels with the command id, so a response table can match the id alone or
// the id and code together.
void TDialog::Notification(int id, int code) { SendCommand(id, code); }

QWidget* TDialog::Item(int id) const {
  const auto it = Items.find(id);
  return it == Items.end() ? nullptr : it->second;
}

bool TDialog::Create() {
  // Cleared before creation so that CloseWindow destroys a modeless dialog instead of calling
  // Finish.
  Modal = false;
  if (!TWindow::Create()) return false;
  GetWidget()->show();
  return true;
}

int TDialog::Execute() {
  Modal = true;
  if (!TWindow::Create()) return -1;
  auto* dialog = static_cast<TDialogWidget*>(GetWidget());
  const int answer = RunModal(*dialog);
  // Destroying after the run means a finished modal dialog has no widget, and Execute can be
  // called again.
  Destroy();
  Modal = false;
  // What the dialog changed shows in the menus at once, not only at the
  // next click into a window.
  TApplication* app = TApplication::Current();
  // The menu bar is redrawn only when the main window is a TDecoratedMDIFrame.
  if (auto* frame = dynamic_cast<TDecoratedMDIFrame*>(app ? app->GetMainWindow() : nullptr)) frame->DrawMenuBar();
  return answer;
}

void TDialog::CmOk() {
  if (CanClose()) CloseWindow(IdOk);
}

// Cancel does not consult CanClose, so it closes even when OK is refused.
void TDialog::CmCancel() { CloseWindow(IdCancel); }

void TDialog::CloseWindow(int answer) {
  auto* dialog = static_cast<TDialogWidget*>(GetWidget());
  // Does nothing when the dialog has no widget, for example when it was never created or is
  // already destroyed.
  if (!dialog) return;
  if (Modal) {
    // Finish ends the RunModal loop with the answer; Execute then destroys the widgets.
    dialog->Finish(answer);
  } else {
    Destroy();
  }
}

}  // namespace corvane::gui
