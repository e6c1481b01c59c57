#include "frontend/document/system_description.h"

#include <vector>

#include "frontend/document/new_description.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/help_file.h"
#include "platform/outside/ovista/services.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::document {

namespace {

const pstream::ClassRegistration<TSystemDescription2> SystemDescription2Class("TSystemDescription2");
const pstream::ClassRegistration<TSystemDescription> SystemDescriptionClass("TSystemDescription");

// The look of a new description, on either class.
void StartAsNew(draw::TCirraText& text) {
  text.SetText(QString::fromLatin1(NewDescriptionText));
  text.SetFont(misc::TFontInfo(QStringLiteral("Arial"), 10, 700, 0));
  text.SetRegion(18, 18, 150, 50);
}

// Taking a selected description off a window's objects would leave the
// window's selection pointing at an object it no longer draws.
template <class Description>
void DeRegistrateUnlessSelected(Description& description, draw::TMOSet& set) {
  if (!description.IsSelected()) description.draw::TMovableObject::DeRegistrateFrom(set);
}

// Either class: its text base part, then the visible flag as a word.
template <class Base, class Description>
void WriteDescription(pstream::opstream& os, const Description& description) {
  pstream::writeBase<Base>(os, description);
  os.writeWord32(description.IsVisible() ? 1 : 0);
}

template <class Base, class Description>
void ReadDescription(pstream::ipstream& is, Description& description, bool& visible) {
  pstream::readBase<Base>(is, description);
  visible = is.readBool();
}

}  // namespace

// ---- Live description ------------------------------------------------------

TSystemDescription2::TSystemDescription2(ovista::TCirraDoc* parent, long docArgument)
    : ovista::TCirraDoc(parent, static_cast<std::int32_t>(docArgument)),
      draw::TMovableObject(parent, DescriptionPoint, 0),
      draw::TCirraText(parent, QString(), DescriptionPoint, 0),
      draw::TComplexCirraText(parent, QString(), DescriptionPoint, 0) {
  StartAsNew(*this);
}

TSystemDescription2::TSystemDescription2(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), draw::TMovableObject(init), draw::TCirraText(init), draw::TComplexCirraText(init) {}

TSystemDescription2::TSystemDescription2(const TSystemDescription2& other)
    : ovista::TCirraDoc(),
      draw::TMovableObject(other),
      draw::TCirraText(other),
      draw::TComplexCirraText(other),
      Visible(other.Visible) {}

void TSystemDescription2::Show() {
  Visible = true;
  SetDirty();
}

void TSystemDescription2::Hide() {
  Visible = false;
  Deselect();
  SetDirty();
}

void TSystemDescription2::Draw(gui::TDC& dc, float scale, draw::POINT origin, draw::TDrawingStatus* status) {
  if (Visible) draw::TComplexCirraText::Draw(dc, scale, origin, status);
}

bool TSystemDescription2::IsThatYou(draw::POINT point, draw::TDrawingStatus* status) {
  return Visible && draw::TMovableObject::IsThatYou(point, status);
}

void TSystemDescription2::DeRegistrateFrom(draw::TMOSet& set) { DeRegistrateUnlessSelected(*this, set); }

void TSystemDescription2::Streamer::Write(pstream::opstream& os) const {
  WriteDescription<draw::TComplexCirraText>(os, GetObject());
}

void TSystemDescription2::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  ReadDescription<draw::TComplexCirraText>(is, GetObject(), GetObject().Visible);
}

// ---- Older description -----------------------------------------------------

TSystemDescription::TSystemDescription(ovista::TCirraDoc* parent, long docArgument)
    : ovista::TCirraDoc(parent, static_cast<std::int32_t>(docArgument)),
      draw::TMovableObject(parent, DescriptionPoint, 0),
      draw::TCirraText(parent, QString(), DescriptionPoint, 0) {
  StartAsNew(*this);
}

TSystemDescription::TSystemDescription(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), draw::TMovableObject(init), draw::TCirraText(init) {}

TSystemDescription::TSystemDescription(const TSystemDescription& other)
    : ovista::TCirraDoc(), draw::TMovableObject(other), draw::TCirraText(other), Visible(other.Visible) {}

void TSystemDescription::DeRegistrateFrom(draw::TMOSet& set) { DeRegistrateUnlessSelected(*this, set); }

void TSystemDescription::Streamer::Write(pstream::opstream& os) const {
  WriteDescription<draw::TCirraText>(os, GetObject());
}

void TSystemDescription::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  ReadDescription<draw::TCirraText>(is, GetObject(), GetObject().Visible);
}

// ---- Taking over a read scheme's descriptions ------------------------------

TSystemDescription2* MakeSuccessor(const TSystemDescription& old, ovista::TCirraDoc& scheme) {
  auto* successor = new TSystemDescription2(&scheme, DescriptionDocArgument);
  successor->SetText(old.GetText());
  successor->SetRefPoint(old.GetRefPoint());
  successor->SetNumber(old.GetNumber());
  if (old.IsVisible()) successor->Show();
  return successor;
}

TSystemDescription2* TakeOverSystemDescriptions(ovista::TCirraDoc& scheme) {
  // The successors join the children; the walk is over those read.
  const std::vector<ovista::TCirraDoc*> read = scheme.Children();
  for (ovista::TCirraDoc* child : read) {
    const auto* old = dynamic_cast<TSystemDescription*>(child);
    if (!old) continue;
    MakeSuccessor(*old, scheme);
  }
  TSystemDescription2* live = nullptr;
  for (ovista::TCirraDoc* child : scheme.Children()) {
    auto* description = dynamic_cast<TSystemDescription2*>(child);
    if (description && !live) {
      live = description;
    } else if (description || dynamic_cast<TSystemDescription*>(child)) {
      child->SetFlag(ovista::DocFlag::NoContent);
    }
  }
  return live;
}

// ---- Dialog ----------------------------------------------------------------

TSystemDescrDlg::TSystemDescrDlg(gui::TWindow* parent, TSystemDescription2* description)
    : draw::TCirraTextDialog(parent, description) {}

void TSystemDescrDlg::SetupWindow() {
  draw::TCirraTextDialog::SetupWindow();
  SetCaption(QStringLiteral("Case description"));
}

void TSystemDescrDlg::Help() {
  ovista::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, SystemDescriptionHelpContext);
}

}  // namespace corvane::document
