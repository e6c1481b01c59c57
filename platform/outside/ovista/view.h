// Views: what shows a document somewhere. A view belongs to whoever made it
// (a window, or its parent view) and tells its document when it goes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/events.h"
#include "platform/gui/resources.h"

namespace corvane::gui {
class TWindow;
}

namespace corvane::ovista {

class TCirraDoc;
class TCirraView;

// Kinds of view that documents are asked for.
namespace ViewKind {
inline constexpr std::int32_t DocumentWindow = 10;
inline constexpr std::int32_t InDrawingWindow = 11;
inline constexpr std::int32_t DocumentIndex = 13;
inline constexpr std::int32_t PrintOnly = 14;
inline constexpr std::int32_t PropertyDialog = 42;
}  // namespace ViewKind

struct TCreateViewInfo {
  std::int32_t Kind = 0;
  std::uint32_t Flag = 0;
  TCirraView* Creator = nullptr;  // the view the new one goes under, if any
  gui::TWindow* ParentWindow = nullptr;
};

namespace ViewFlag {
inline constexpr std::uint32_t Selected = 0x10;
}

class TCirraView : public gui::TEventHandler {
 public:
  // Registers with the document and, when given, under the parent view,
  // which then deletes it.
  TCirraView(TCirraDoc& doc, std::int32_t kind, TCirraView* parent = nullptr);
  ~TCirraView() override;
  TCirraView(const TCirraView&) = delete;
  TCirraView& operator=(const TCirraView&) = delete;
  friend class TCirraDoc;

  // None once the document is gone.
  TCirraDoc* GetDocument() const { return Doc; }
  std::int32_t GetViewKind() const { return Kind; }
  TCirraView* ParentView() const { return Parent; }
  const std::vector<TCirraView*>& ChildViews() const { return Kids; }
  // The child view that shows the document, or none.
  TCirraView* FindChildView(const TCirraDoc& doc) const;

  std::uint32_t Flags() const { return FlagWord; }
  bool IsSelected() const { return (FlagWord & ViewFlag::Selected) != 0; }
  void Select(bool selected);

  // The document changed; the base does nothing.
  virtual void IsChanged(int hint);
  // The view tree's form of TCirraDoc::Message: the same directions over
  // parent and child views.
  long Message(int code, gui::TParam2 param, unsigned direction);

  void SetViewMenu(gui::TResId menu, gui::TModule* module);
  const gui::TResId& ViewMenu() const { return Menu; }
  gui::TModule* ViewMenuModule() const { return MenuModule; }

 private:
  TCirraDoc* Doc;
  std::int32_t Kind;
  TCirraView* Parent;
  std::vector<TCirraView*> Kids;  // owned
  std::uint32_t FlagWord = 0;
  gui::TResId Menu = 0;
  gui::TModule* MenuModule = nullptr;
};

}  // namespace corvane::ovista
