#include "platform/gui/bars.h"

#include "platform/gui/application.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane::gui {

namespace {

// Tells the gadget window which button the pointer is on.
class THoverWatch final : public QObject {
 public:
  THoverWatch(TGadgetWindow& window, int id, QObject* parent)
      : QObject(parent), Window(window), Id(id) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Enter) Window.ShowHint(Id);
    if (event->type() == QEvent::Leave) Window.ShowHint(0);
    return false;
  }

 private:
  TGadgetWindow& Window;
  int Id;
};

}  // namespace

// ---- Buttons ---------------------------------------------------------------

TButtonGadget::TButtonGadget(TResId glyph, int id, TType type, bool enabled, TState state, bool repeat)
    : Glyph(std::move(glyph)), Id(id), Type(type), Enabled(enabled), State(state), Repeat(repeat) {}

TButtonGadget::~TButtonGadget() { delete Button.data(); }

void TButtonGadget::Make(TGadgetWindow& window, QWidget* parent) {
  Window = &window;
  Button = new QToolButton(parent);
  Button->setIcon(window.GetModule().LoadGlyph(Glyph));
  Button->setAutoRepeat(Repeat);
  Button->setCheckable(Type != TType::Command);
  Button->setAutoExclusive(false);  // the tool box keeps its exclusive buttons apart itself
  Button->setChecked(State == TState::Down);
  Button->setEnabled(Enabled);
  Button->setProperty("corvane.id", Id);
  Button->installEventFilter(new THoverWatch(window, Id, Button));
  QObject::connect(Button, &QToolButton::clicked, Button, [this] { Activate(); });
}

void TButtonGadget::Activate() {
  if (Type == TType::Exclusive) SetButtonState(TState::Down);
  if (TApplication* app = TApplication::Current()) app->RouteCommand(Id);
}

void TButtonGadget::SetEnabled(bool enabled) {
  Enabled = enabled;
  if (Button) Button->setEnabled(enabled);
}

bool TButtonGadget::GetEnabled() const { return Enabled; }

void TButtonGadget::SetButtonState(TState state) {
  State = state;
  if (Button) Button->setChecked(state == TState::Down);
  // Pressing an exclusive button releases the others of its window.
  if (state != TState::Down || Type != TType::Exclusive || !Window) return;
  for (const auto& other : Window->Gadgets()) {
    if (other.get() != this && other->Type == TType::Exclusive) other->SetButtonState(TState::Up);
  }
}

TButtonGadget::TState TButtonGadget::GetButtonState() const { return State; }

// ---- Gadget windows --------------------------------------------------------

TGadgetWindow::~TGadgetWindow() = default;

void TGadgetWindow::Insert(TButtonGadget* gadget) {
  Buttons.emplace_back(gadget);
  if (GetWidget()) {
    gadget->Make(*this, GetWidget());
    Place(*gadget, Buttons.size() - 1);
  }
}

std::unique_ptr<TButtonGadget> TGadgetWindow::Remove(TButtonGadget* gadget) {
  const auto it = std::find_if(Buttons.begin(), Buttons.end(),
                               [gadget](const auto& b) { return b.get() == gadget; });
  if (it == Buttons.end()) return nullptr;
  std::unique_ptr<TButtonGadget> removed = std::move(*it);
  Buttons.erase(it);
  Unplace(*removed);
  delete removed->Button.data();
  removed->Window = nullptr;
  return removed;
}

TButtonGadget* TGadgetWindow::GadgetWithId(int id) const {
  for (const auto& b : Buttons) {
    if (b->GetId() == id) return b.get();
  }
  return nullptr;
}

void TGadgetWindow::SetupWindow() {
  TWindow::SetupWindow();
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    if (!Buttons[i]->Button) {
      Buttons[i]->Make(*this, GetWidget());
      Place(*Buttons[i], i);
    }
  }
}

void TGadgetWindow::IdleAction(long idleCount) {
  TWindow::IdleAction(idleCount);
  TApplication* app = TApplication::Current();
  if (!app) return;
  for (const auto& b : Buttons) {
    if (b->GetType() != TButtonGadget::TType::Command) continue;
    TCommandEnabler enabler(b->GetId());
    app->RouteEnabler(enabler);
    if (enabler.Enabled) b->SetEnabled(*enabler.Enabled);
  }
}

void TGadgetWindow::ShowHint(int id) {
  TApplication* app = TApplication::Current();
  if (auto* frame = dynamic_cast<TFrameServices*>(app ? app->GetMainWindow() : nullptr)) {
    frame->ShowHint(id);
  }
}

// ---- Control bar -----------------------------------------------------------

TControlBar::TControlBar(TWindow* parent) : TGadgetWindow(parent) {}

QWidget* TControlBar::MakeWidget(QWidget* parentWidget) {
  auto* bar = new QToolBar(parentWidget);
  bar->setMovable(false);
  bar->setFloatable(false);
  return bar;
}

void TControlBar::InsertSeparator(int) { Separators.push_back(static_cast<int>(Gadgets().size())); }

void TControlBar::Place(TButtonGadget& gadget, std::size_t index) {
  auto* bar = static_cast<QToolBar*>(GetWidget());
  for (const int before : Separators) {
    if (before == static_cast<int>(index) && index > 0) bar->addSeparator();
  }
  bar->addWidget(gadget.GetButton());
}

// ---- Status bar ------------------------------------------------------------

TStatusBar::TStatusBar(TWindow* parent) : TGadgetWindow(parent) {}

QWidget* TStatusBar::MakeWidget(QWidget* parentWidget) {
  auto* bar = new QStatusBar(parentWidget);
  bar->setSizeGripEnabled(false);
  Message = new QLabel(MessageText, bar);
  bar->addWidget(Message, 1);
  const int charWidth = QFontMetrics(bar->font()).averageCharWidth();
  for (TField& field : Fields) {
    field.Label = new QLabel(field.Text, bar);
    field.Label->setAlignment(Qt::AlignCenter);
    field.Label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field.Label->setMinimumWidth(field.Chars * charWidth + 2 * field.Label->frameWidth() + 4);
    bar->addPermanentWidget(field.Label);
  }
  return bar;
}

void TStatusBar::InsertTextField(int id, int widthInChars) {
  Fields.push_back(TField{id, widthInChars, nullptr, {}});
}

QLabel* TStatusBar::Field(int id) const {
  const auto it = std::find_if(Fields.begin(), Fields.end(), [id](const TField& f) { return f.Id == id; });
  return it == Fields.end() ? nullptr : it->Label;
}

void TStatusBar::SetText(int id, const QString& text) {
  for (TField& field : Fields) {
    if (field.Id != id) continue;
    field.Text = text;
    if (field.Label) field.Label->setText(text);
  }
}

QString TStatusBar::GetText(int id) const {
  const auto it = std::find_if(Fields.begin(), Fields.end(), [id](const TField& f) { return f.Id == id; });
  return it == Fields.end() ? QString() : it->Text;
}

void TStatusBar::SetMessageText(const QString& text) {
  MessageText = text;
  if (Message && GetWidget()) Message->setText(text);
}

QString TStatusBar::GetMessageText() const { return MessageText; }

// ---- Tool box and palette --------------------------------------------------

TToolBox::TToolBox(TWindow* parent, int columns, int rows)
    : TGadgetWindow(parent), Columns(std::max(columns, 1)), Rows(rows) {}

QWidget* TToolBox::MakeWidget(QWidget* parentWidget) {
  auto* box = new QWidget(parentWidget);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(0);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  return box;
}

void TToolBox::Place(TButtonGadget&, std::size_t) { Relayout(); }

void TToolBox::Unplace(TButtonGadget&) { Relayout(); }

void TToolBox::Relayout() {
  auto* grid = static_cast<QGridLayout*>(GetWidget()->layout());
  const int count = static_cast<int>(Gadgets().size());
  for (int i = 0; i < count; ++i) {
    QToolButton* button = Gadgets()[static_cast<std::size_t>(i)]->GetButton();
    if (!button) continue;  // not made yet
    grid->removeWidget(button);
    const bool inGrid = Rows < 0 || i < Columns * Rows;
    button->setVisible(inGrid);
    if (inGrid) grid->addWidget(button, i / Columns, i % Columns);
  }
}

TPaletteFrame::TPaletteFrame(TWindow* parent, const QString& title, TWindow* client, QMainWindow* dock)
    : TWindow(parent, title), Client(client), Dock(dock) {
  Client->SetParent(this);
}

QWidget* TPaletteFrame::MakeWidget(QWidget* parentWidget) {
  if (Dock) {
    // Each palette a column of its own, so that a few of them fit the
    // height of a small screen.
    const QList<QToolBar*> bars = Dock->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    if (std::any_of(bars.begin(), bars.end(), [this](QToolBar* b) { return Dock->toolBarArea(b) == Qt::LeftToolBarArea; })) {
      Dock->addToolBarBreak(Qt::LeftToolBarArea);
    }
    auto* bar = new QToolBar(GetCaption(), Dock);
    Dock->addToolBar(Qt::LeftToolBarArea, bar);
    return bar;
  }
  auto* frame = new QWidget(parentWidget, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return frame;
}

void TPaletteFrame::SetupWindow() {
  TWindow::SetupWindow();
  if (!Client->GetWidget()) return;
  if (auto* bar = qobject_cast<QToolBar*>(GetWidget())) {
    bar->addWidget(Client->GetWidget());
  } else {
    GetWidget()->layout()->addWidget(Client->GetWidget());
  }
}

}  // namespace corvane::gui
