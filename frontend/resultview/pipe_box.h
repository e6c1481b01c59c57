// The result box at one end of a pipe: four calculated values of that end
// written in the quadrants of a small cross (by default pressure,
// temperature, specific enthalpy and flow, as the pipe legend sets them),
// joined to the pipe end by a connector; and its dialog
// "ShowPipeResultDlg", with one choice per quadrant.
#pragma once

#include <array>

#include "platform/outside/draw/text.h"
#include "platform/outside/kadro/base_dialog.h"
#include "frontend/resultview/result_box.h"

namespace corvane::gui {
class TComboBox;
}

namespace corvane::resultview {

class TPipeLegend;

// Which end of the pipe a box belongs to; also the end of every pipe-result
// lookup.
enum EInOut : std::int32_t { PipeInlet = 0, PipeOutlet = 1 };

// An entry of the shown list: a pipe result code, or one of these.
inline constexpr int kAccordingToLegend = -1;
inline constexpr int kNoValue = -2;

class TShowPipeResult : public TShowAResult {
 public:
  // Numbered 2 x pipe + side, hidden, every quadrant after the legend.
  TShowPipeResult(ovista::TCirraDoc* parent, int pipe, EInOut side, TLegend* legend, const long id);
  explicit TShowPipeResult(pstream::StreamableInit);

  // Every quadrant after the legend.
  void InitProperties();
  void Copy(const TShowPipeResult& other);

  // The code quadrant i stands for now: its entry, or the legend's default
  // for an entry that follows the legend.
  int CodeOf(int quadrant) const;
  void SetShown(int quadrant, int code) { Shown.at(static_cast<std::size_t>(quadrant)) = code; }
  EInOut GetPipeEnd() const { return PipeEnd; }
  // The legend as the pipe legend it must be; none when it is another.
  TPipeLegend* GetPipeLegend() const;
  // The four texts as the last drawing wrote them.
  const draw::TComplexCirraText& Value(int quadrant) const { return Values.at(static_cast<std::size_t>(quadrant)); }

  void Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) override;
  // The dialog; true, and the document changed, on OK.
  bool Activate(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) override;
  int ObjectKind() const override { return draw::ObjectKinds::PipeResultBox; }
  virtual const char* ClassName() const { return "TShowPipeResult"; }

  // Class version 1: the result-box part, then the pipe end.
  class Streamer : public pstream::Streamer<TShowPipeResult> {
   public:
    using pstream::Streamer<TShowPipeResult>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  QString ValueText(int quadrant) const;

  EInOut PipeEnd = PipeInlet;
  std::array<draw::TComplexCirraText, 4> Values;
};

// The help context of the dialog.
inline constexpr long PipeResultBoxHelpContext = 94;

class TEditShowPipeResult : public kadro::TBaseDialog {
 public:
  TEditShowPipeResult(gui::TWindow* parent, gui::TResId resId, TShowPipeResult* box, TLegend* legend);

  void SetupWindow() override;
  void SetupComboBox(gui::TComboBox& combo, int code);
  // Stores the choice of the combo box as entry `index`.
  void SetShow(gui::TComboBox& combo, int index);
  bool CanClose() override;
  void Default() override;
  void Help() override;

 private:
  QString DescriptionOf(int code) const;

  TShowPipeResult* Box;
  TLegend* Legend;
  gui::TComboBox* Combos[4];
};

}  // namespace corvane::resultview
