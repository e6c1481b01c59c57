// Legends: a framed list on the flow diagram, one line per result code that
// a visible result box shows (symbol, description and unit), and the
// system's pipe legend, which also sets the four values written at pipe ends
// and shows them as a sample cross.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/outside/draw/movable_object.h"
#include "platform/outside/draw/text.h"
#include "platform/outside/mensa/symbols.h"
#include "shared/formats/result_codes.h"

namespace corvane::resultview {

using draw::POINT;
using draw::TRect;

// The message a legend sends up the document tree for the document's unit
// table (answered with a pointer to a mensa::TUnitTable).
inline constexpr int UnitTableMessage = 23021;

class TLegend : public draw::TMovableObject {
 public:
  TLegend(ovista::TCirraDoc* parent, POINT position, const long id, int number);
  explicit TLegend(pstream::StreamableInit);

  void Hide();
  void Show();
  bool IsVisible() const { return Visible; }

  bool IsThatYou(POINT point, draw::TDrawingStatus* status) override;
  using TMovableObject::SetRegion;
  // The region from the reference point, width by height.
  void SetRegion(int width, int height);

  // One more use of the code; its line is made when it has none.
  void RegistrateShownResult(int code);
  // One use less; the line goes when no box uses the code any more.
  void DeregistrateShownResult(int code);
  // The code's symbol; an unknown code is registered (with its line).
  mensa::TSymbol* GetSymbolOf(int code);

  void Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) override;
  TRect PrintSymbolTable(POINT position, gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status);
  // The symbol's line: symbol, description and, when it has one, unit.
  static QString SymbolText(const mensa::TSymbol& symbol);
  // The symbol's line at the position; the empty rectangle there when the
  // symbol is unused, has no line or is "?".
  TRect PrintSymbol(const mensa::TSymbol* symbol, POINT position, gui::TDC& dc, float zoom, POINT origin,
                    draw::TDrawingStatus* status);
  // The legend dialog; true, and the document changed, on OK.
  bool Activate(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) override;
  int ObjectKind() const override { return draw::ObjectKinds::Legend; }
  virtual const char* ClassName() const { return "TLegend"; }

  mensa::TSymbolTable& Symbols() { return SymbolTable; }
  const mensa::TUnitTable* GetUnitTable() const { return Units; }
  // The codes that have a line, in line order.
  std::vector<int> LineCodes() const;
  // The line of the code; none when it has none.
  draw::TComplexCirraText* Line(int code) const;
  bool Changed = false;
  int LineSpacing = 2;

  // Class version 2: the movable-object part, visibility, the symbol table
  // record and the line spacing. Version 1 also held the region.
  class Streamer : public pstream::Streamer<TLegend> {
   public:
    using pstream::Streamer<TLegend>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  // Asks the document tree for its unit table once the legend has a place
  // in it.
  void FindUnitTable();
  void DrawOutline(gui::TDC& dc, const TRect& rect, float zoom, POINT origin) const;
  void MakeVisible() { Visible = true; }

 private:
  std::vector<std::unique_ptr<draw::TComplexCirraText>> LegendLines;
  bool Visible = false;
  mensa::TSymbolTable SymbolTable;
  const mensa::TUnitTable* Units = nullptr;
};

class TPipeLegend : public TLegend {
 public:
  TPipeLegend(ovista::TCirraDoc* parent, POINT position, const long id, int number);
  explicit TPipeLegend(pstream::StreamableInit);

  // Upper left, upper right, lower left, lower right; -2 shows nothing.
  static constexpr std::array<int, 4> StandardResults{formats::code::kPressure, formats::code::kTemperature,
                                                      formats::code::kEnthalpy, formats::code::kMassFlow};
  void InitDefaultResults();
  bool IsDefaultResult(int code, int index) const { return DefaultPipeResults[index] == code; }
  const std::array<int, 4>& Defaults() const { return DefaultPipeResults; }
  void SetDefault(int index, int code) { DefaultPipeResults[index] = code; }
  void RegistrateDefaults();
  void DeregistrateDefaults();
  const draw::TComplexCirraText& Sample(int i) const { return Samples[i]; }

  void Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) override;
  bool Activate(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) override;
  int ObjectKind() const override { return draw::ObjectKinds::PipeLegend; }
  const char* ClassName() const override { return "TPipeLegend"; }

  // Class version 1: the legend part, then the four defaults, registered
  // again after reading.
  class Streamer : public pstream::Streamer<TPipeLegend> {
   public:
    using pstream::Streamer<TPipeLegend>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  // Never registered: the first InitDefaultResults has nothing to take back.
  static constexpr int kNoDefault = 0;
  std::array<int, 4> DefaultPipeResults{kNoDefault, kNoDefault, kNoDefault, kNoDefault};
  std::array<draw::TComplexCirraText, 4> Samples;
};

}  // namespace corvane::resultview
