// The listing and the messages of the plant's last run: two child documents
// that hold no text themselves; each window reads its work file whenever
// it is updated (the run updates them), so it always shows what the last
// run wrote.
#pragma once

#include "frontend/document/energy_system.h"
#include "platform/outside/ovista/text_window.h"

namespace corvane::document {

// A window on one work file of the plant above its document.
class TWorkFileWindow : public ovista::TTextWindow {
 public:
  TWorkFileWindow(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info, TFileSet::TKind file);

  // Reads the work file to its very end (every byte is text) and shows it;
  // a file that is missing or empty shows as an empty window.
  void Update(int hint) override;
  void SetupWindow() override;

 protected:
  // Where the window stands before it first shows its text.
  virtual void PlaceWindow() {}
  // What the window shows of the file's text, the plant's.
  virtual QString Shown(const QString& text, const TEnergySystem&) const { return text; }
  // The plant above the window's document; none for a document alone.
  const TEnergySystem* Plant() const;

 private:
  TFileSet::TKind File;
};

class TTextOutputWindow : public TWorkFileWindow {
 public:
  TTextOutputWindow(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info)
      : TWorkFileWindow(doc, info, TFileSet::Listing) {}
  // The listing prints a point smaller, and its pages break at its page
  // marks.
  void AddToPrintDoc(ovista::TPrintDocument& document) override;
};

class TMessageWindow : public TWorkFileWindow {
 public:
  TMessageWindow(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info)
      : TWorkFileWindow(doc, info, TFileSet::Messages) {}

 protected:
  // 600 by 150 pixels, its frame's top-left corner 625 pixels left of the
  // screen's right edge and 300 above its bottom (as far as the client
  // area reaches), out of the scheme's way, so that its first lines are
  // seen even behind the scheme that a run brings forward.
  void PlaceWindow() override;
  // Scrolled to the last lines, where the run says how it ended; a failed
  // run's window stays on its first error, which stands on top. A run
  // refused before the engine started shows why, not the last run's
  // messages.
  void Update(int hint) override;
  // The first error of a failed run before everything else: the file
  // opens with the run's warnings, and its small window would hide the
  // error that stopped the run below them. After a run without errors,
  // the line its first warning stands on and its heading below the file's
  // end. The apparatus and pipes go by the plant's numbers, a compound's
  // parts by the compound.
  QString Shown(const QString& text, const TEnergySystem& plant) const override;
};

// The line the messages window shows first after a failed run.
inline constexpr const char* FirstErrorCaption = "The calculation failed. Its first error:";
// The line below a run's messages that says where its first warning
// stands (%1: its line, from 1), followed by that line.
inline constexpr const char* FirstWarningCaption = "The first warning stands on line %1:";
// The line it shows first when the last Run was refused before the engine
// started, followed by the refusal.
inline constexpr const char* NotRunCaption = "No calculation ran:";

// The listing's pages: as many lines as fit, but a page ends before the
// last page mark (a line starting with a tab) that still fits on it.
class TTextOutputWindowPrintView : public ovista::TTextWindowPrintView {
 public:
  using ovista::TTextWindowPrintView::TTextWindowPrintView;
  bool FitData(const gui::TRect& available, const ovista::TPageLayout* layout, float& scale, gui::TRect& used,
               ovista::TPagePart*& part) override;
};

// The document of one work file; its windows (view kinds 10 and 14) are
// of the Window class.
template <int Kind, class Window>
class TWorkFileDoc : public TPlantTextDoc<Kind> {
 public:
  // The document base is virtual: this class places it under the parent.
  TWorkFileDoc(const QString& title, ovista::TCirraDoc* parent, gui::TResId resId, gui::TModule* module)
      : ovista::TCirraDoc(parent, 0), TPlantTextDoc<Kind>(title, parent, resId, module) {}
  explicit TWorkFileDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), TPlantTextDoc<Kind>(init) {}

  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override {
    if (info.Kind != ovista::ViewKind::DocumentWindow && info.Kind != ovista::ViewKind::PrintOnly) {
      return ovista::TMainDoc::CreateView(info);
    }
    auto* window = new Window(*this, info);
    window->SetCaption(this->GetName());
    return &window->RootView();
  }

  // Class version 3: the document part alone.
  class Streamer : public TPlantTextDoc<Kind>::Streamer {
   public:
    using TPlantTextDoc<Kind>::Streamer::Streamer;
    static std::uint32_t ClassVersion() { return 3; }
  };
};

}  // namespace corvane::document
