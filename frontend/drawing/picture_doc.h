// A picture: a free drawing that is a main document of its own, with
// windows, and whose shapes are its children in the document tree. Its
// view brings the text and polyline tools; diagram documents derive their
// views from it and hand it the tool ids they do not know.
#pragma once

#include "frontend/drawing/draw_doc.h"
#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/ovista/main_doc.h"

namespace corvane::gui {
class TCheckButton;
class TEdit;
class TUpDown;
}  // namespace corvane::gui

namespace corvane::drawing {

class TPictureDoc : public TDrawDoc, public ovista::TMainDoc {
 public:
  // The number is the document's menu.
  TPictureDoc(const QString& name, ovista::TCirraDoc* parent, std::int32_t number, gui::TModule* module);
  explicit TPictureDoc(pstream::StreamableInit init);

  // Kinds 10 and 14 (a window only for printing): a drawing window on the
  // picture; kind 11: the picture's view; others as a main document.
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;

  class Streamer : public pstream::Streamer<TPictureDoc> {
   public:
    using pstream::Streamer<TPictureDoc>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

class TPictureView : public TDrawView {
 public:
  TPictureView(TPictureDoc* picture, const ovista::TCreateViewInfo& info);

  // The shapes draw themselves through their own views.
  void Draw(gui::TDC& dc, float scale) override;
  // Message 334: the text tool (12421) and the polyline tool (12422).
  long SetupTools(gui::TParam1, gui::TParam2);
  // Message 16392: a new text or polyline under the picture for the
  // tool; none for another tool.
  ovista::TCirraDoc* CreateChildDoc(int toolId);
  // The options dialog of the drawing window.
  virtual void SetOptions();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  long EvCreateChildDoc(gui::TParam1, gui::TParam2 toolId);
};

// Controls of dialog 12300.
namespace OptionsDlgId {
inline constexpr int Distance = 12401;
inline constexpr int DistanceSpin = 12402;
inline constexpr int SnapOn = 12403;
inline constexpr int DrawGrid = 12404;
inline constexpr int SnapOff = 12408;
}  // namespace OptionsDlgId

// Snapping and the grid of the picture's drawing window. OK sets the grid
// switch, and the snap distance: the one shown when snapping is on, none
// when it is off.
class TPictureOptionsDlg : public kadro::TBaseDialog {
 public:
  TPictureOptionsDlg(TPictureView& view, gui::TResId resId, gui::TModule* module = nullptr);

  void SetupWindow() override;
  void CmOk() override;

 private:
  TDrawContext2* Window;
  TPictureView& View;
  gui::TEdit* DistanceEdit;
  gui::TUpDown* DistanceSpin;
  gui::TCheckButton* SnapOn;
  gui::TCheckButton* SnapOff;
  gui::TCheckButton* DrawGrid;
};

// The options dialog's template, for the library's module.
const gui::TDialogTemplate& OptionsDialogTemplate();

}  // namespace corvane::drawing
