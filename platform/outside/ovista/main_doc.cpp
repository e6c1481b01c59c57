#include "platform/outside/ovista/main_doc.h"

#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::ovista {

namespace {

// The library's persistent classes, known to the streams while it is loaded.
const pstream::ClassRegistration<TCirraDoc> DocClass("TCirraDoc");
const pstream::ClassRegistration<TMainDoc> MainDocClass("TMainDoc");

}  // namespace

TMainDoc::TMainDoc(const QString& name, TCirraDoc* parent, gui::TResId docMenu, gui::TResId viewMenu,
                   gui::TModule* module)
    : TCirraDoc(parent, 0), Name(name), ViewMenuId(std::move(viewMenu)) {
  SetDocMenu(std::move(docMenu), module);
}

TMainDoc::TMainDoc(pstream::StreamableInit init) : TCirraDoc(init) {}

TCirraView* TMainDoc::CreateView(const TCreateViewInfo& info) {
  if (info.Kind != ViewKind::DocumentWindow) return nullptr;
  auto* window = new TWindowWithViews(info.ParentWindow, *this);
  window->SetCaption(Name);
  window->RootView().SetViewMenu(ViewMenuId, DocMenuModule());
  return &window->RootView();
}

void TMainDoc::Edit(gui::TWindow* parent) {
  if (auto* open = dynamic_cast<TViewInWindow*>(FindView(ViewKind::DocumentWindow))) {
    if (TWindowWithViews* window = open->Window()) {
      window->Show();
      window->SetFocus();
      return;
    }
  }
  TCirraView* view = CreateView({ViewKind::DocumentWindow, 0, nullptr, parent});
  auto* inWindow = dynamic_cast<TViewInWindow*>(view);
  if (!inWindow || !inWindow->Window()) return;
  TWindowWithViews* window = inWindow->Window();
  window->Create();
  // The MDI client puts the window in a frame of its own.
  if (gui::TWindow* client = GetMDIClient()) {
    client->SendMessage(ClientMsg::FrameView, 0, reinterpret_cast<gui::TParam2>(view));
  }
  window->Show();
}

void TMainDoc::Streamer::Write(pstream::opstream& os) const {
  const TMainDoc& doc = GetObject();
  pstream::writeVirtualBase<TCirraDoc>(os, doc);
  os.writeString(doc.Name.toStdString());
}

void TMainDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TMainDoc& doc = GetObject();
  pstream::readVirtualBase<TCirraDoc>(is, doc);
  doc.Name = QString::fromStdString(is.readString());
}

}  // namespace corvane::ovista
