// The result box of an apparatus: a framed block of lines on the flow
// diagram, one per chosen result code (description, symbol, value and
// unit), joined to the apparatus by a connector; and its dialog
// "ShowResultDlg", in which the user chooses and orders the results and
// the parts of each line.
#pragma once

#include <memory>
#include <vector>

#include "platform/outside/draw/text.h"
#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/misc/fonts.h"
#include "frontend/resultview/result_box.h"

namespace corvane::gui {
class TCheckButton;
class TItemList;
}  // namespace corvane::gui

namespace corvane::resultview {

class TShowApparatusResult : public TShowAResult {
 public:
  // Hidden, no codes, extents 200 by 200 until the first drawing.
  TShowApparatusResult(ovista::TCirraDoc* parent, int number, TLegend* legend, const long id);
  explicit TShowApparatusResult(pstream::StreamableInit);

  // Frame, connector, symbol and unit on; description off.
  void InitDisplayProps();
  // Replace a list with a copy of the codes (none for a count of 0 or
  // less); the shown list also gets new lines.
  void InitShownResults(int count, const int* codes);
  void InitDrawableResults(int count, const int* codes);
  void InitDefaultResults(int count, const int* codes);
  const std::vector<int>& DrawableResults() const { return Drawable; }
  const std::vector<int>& DefaultResults() const { return Defaults; }

  // The other box's base part, drawable codes and display flags; font and
  // default codes stay.
  void Copy(const TShowApparatusResult& other);

  TRect Frame() const override;
  bool IsThatYou(POINT point, draw::TDrawingStatus* status) override;
  void Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) override;
  // The dialog; true, and the document changed, on OK.
  bool Activate(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) override;
  int ObjectKind() const override { return draw::ObjectKinds::ApparatusResultBox; }
  virtual const char* ClassName() const { return "TShowApparatusResult"; }

  // The text of line i as the box writes it now.
  QString LineText(int i);
  // The texts of the lines at the last drawing.
  std::vector<QString> LineTexts() const;
  // Line i as it was last drawn, where it stands and in which font.
  const draw::TComplexCirraText& DrawnLine(int i) const { return *Lines.at(static_cast<std::size_t>(i)); }
  const misc::TFontInfo& GetFont() const { return Font; }

  bool ShowFrame = true;
  bool ShowConnector = true;
  bool ShowDescription = false;
  bool ShowSymbol = true;
  bool ShowUnit = true;

  // Class version 1: the result-box part, the font and the five display
  // flags.
  class Streamer : public pstream::Streamer<TShowApparatusResult> {
   public:
    using pstream::Streamer<TShowApparatusResult>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  void MakeLines();
  int DrawnLineCount() const;

  misc::TFontInfo Font{QStringLiteral("Arial"), 8, 0};
  std::vector<int> Drawable;
  std::vector<int> Defaults;
  std::vector<std::unique_ptr<draw::TComplexCirraText>> Lines;
};

// The help context of the dialog.
inline constexpr long ApparatusResultBoxHelpContext = 95;

class TEditShowResult : public kadro::TBaseDialog {
 public:
  TEditShowResult(gui::TWindow* parent, gui::TResId resId, nerida::TAResult* result, TShowApparatusResult* box,
                  TLegend* legend);

  void SetupWindow() override;
  bool CanClose() override;
  void Default() override;
  void Help() override;

  void SetupResultsToDisplay();
  void SaveResultsToDisplay();
  void SetupDisplayProps();
  void SaveDisplayProps();

  void EvAdd();
  void EvDelete();
  void EvSelectAll();
  void EvMoveUp();
  void EvMoveDown();
  void EvEnable();
  void EvAddEnable();
  void EvDeleteEnable();
  void EvSelectAllEnable();
  void EvMoveUpEnable();
  void EvMoveDownEnable();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void Enable(int id, bool enable);
  // The code of the first result item with that description; -1 for none.
  int CodeOf(const QString& description) const;
  // Whether 1402's selection could move (some but not all lines selected).
  bool CanMove(const std::vector<int>& selected) const;

  nerida::TAResult* Result;
  TShowApparatusResult* Box;
  TLegend* Legend;
  gui::TItemList* Available;
  gui::TItemList* Selected;
  gui::TCheckButton* Checks[5];
};

}  // namespace corvane::resultview
