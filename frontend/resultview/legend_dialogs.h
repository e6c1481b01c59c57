// The legend dialogs: "EditLegendDlg" edits the symbols and descriptions of
// the pipe result codes, "EditPipeLegendDlg" the four values a pipe end
// shows by default.
#pragma once

#include <QImage>

#include <vector>

#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/mensa/symbols.h"
#include "shared/formats/result_codes.h"

class QLabel;

namespace corvane::gui {
class TCheckButton;
class TComboBox;
class TEdit;
class TItemList;
}  // namespace corvane::gui

namespace corvane::nerida {
class TAResult;
}

namespace corvane::resultview {

class TLegend;
class TPipeLegend;

// The codes whose symbols the legend dialog offers.
inline constexpr int kFirstLegendCode = formats::code::kFirstPipeValue, kLastLegendCode = formats::code::kFlueGasMedium;

class TEditLegend : public kadro::TBaseDialog {
 public:
  // `result` gives the descriptions (a pipe result built empty).
  TEditLegend(gui::TWindow* parent, gui::TResId resId, TLegend* legend, const nerida::TAResult* result);
  ~TEditLegend() override;

  void SetupWindow() override;
  // OK: the edited symbols replace the legend's. Cancel drops them.
  void CmOk() override;
  void CmCancel() override;
  virtual void ParameterListMsg();
  virtual void NewSymbolMsg(int code);
  virtual void NewDescriptionMsg(int code);
  // Draws the current symbol as the legend writes it, in the preview.
  void UpdateShowsAs();
  // What the preview shows now.
  const QImage& Preview() const { return PreviewImage; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  // The description of a code as the result object gives it; empty when it
  // has no item for the code.
  QString DescriptionOf(int code) const;
  // The edited symbols replace the legend's.
  void SaveSymbols();

  TLegend* Legend;
  const nerida::TAResult* Result;
  gui::TPoint PreviewOrigin{156, 14};

 private:
  mensa::TSymbolTable Work;
  mensa::TSymbol* Current = nullptr;
  std::vector<int> ListedCodes;
  gui::TItemList* Parameters;
  gui::TEdit* SymbolEdit;
  gui::TEdit* DescriptionEdit;
  gui::TCheckButton* HasFrame;
  QLabel* PreviewLabel = nullptr;
  QImage PreviewImage;
};

// The help context of the pipe legend's dialog.
inline constexpr long PipeLegendHelpContext = 96;

class TEditPipeLegend : public TEditLegend {
 public:
  TEditPipeLegend(gui::TWindow* parent, gui::TResId resId, TPipeLegend* legend, const nerida::TAResult* result);

  void SetupWindow() override;
  void CmOk() override;
  void Default() override;
  void Help() override;

 private:
  void SetupComboBox(gui::TComboBox& combo, int code);
  void SetShow(gui::TComboBox& combo, int index);

  TPipeLegend* PipeLegend;
  gui::TComboBox* Combos[4];
};

}  // namespace corvane::resultview
