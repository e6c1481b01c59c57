// The property diagram: an enthalpy-entropy or temperature-entropy graph
// of water and steam inside a plant, on one state point that every line of
// the diagram evaluates its states on.
#pragma once

#include <memory>

#include "frontend/plotra/graph_frame.h"

namespace corvane::media {
class TPhysicalMedium;
}

namespace corvane::propdiagram {

// Property indices of the state point.
namespace Prop {
inline constexpr int Pressure = 0;
inline constexpr int Temperature = 1;
inline constexpr int Enthalpy = 2;
inline constexpr int Entropy = 3;
inline constexpr int Quality = 4;
inline constexpr int Volume = 5;
inline constexpr int InternalEnergy = 6;
inline constexpr int SaturationLine = 7;
}  // namespace Prop

class TMediumPropertyGraph : public plotra::TGraphFrame {
 public:
  // False: the enthalpy-entropy diagram; true: temperature-entropy.
  TMediumPropertyGraph(ovista::TCirraDoc* parent, const QString& name, bool temperatureEntropy);
  explicit TMediumPropertyGraph(pstream::StreamableInit init);
  ~TMediumPropertyGraph() override;

  // The plant that holds the diagram (asked once, then kept); none
  // outside a plant.
  ovista::TCirraDoc* GetSystem();
  media::TPhysicalMedium* Medium() const { return State.get(); }
  int XProperty() const { return XProp; }
  int YProperty() const { return YProp; }
  void SetXProperty(int index) { XProp = index; }
  void SetYProperty(int index) { YProp = index; }
  // The axis's title: the property's name and its unit symbol in brackets.
  void SetDefAxisTitle(plotra::TAxis& axis, int property);

  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;
  // The process lines are figures of the plant's run: out of date with it.
  QString Warning() const override;
  // The graph's pages, then "Type" and "Contents".
  void SetupDialogView(plotra::TGraphMainDialog& dialog) override;
  bool SaveFrameTemplateAttributes(pstream::opstream& os) const override;
  bool ReadFrameTemplateAttributes(pstream::ipstream& is) override;

  class Streamer : public pstream::Streamer<TMediumPropertyGraph> {
   public:
    using pstream::Streamer<TMediumPropertyGraph>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  // Drawn again, with or without the warning over its process lines.
  long DvLinkResults(gui::TParam1, gui::TParam2);
  // Water and steam of IF97 for the state point.
  void GiveWater();

  ovista::TCirraDoc* System = nullptr;
  std::unique_ptr<media::TPhysicalMedium> State;
  int XProp = Prop::Entropy;
  int YProp = Prop::Enthalpy;
};

// The diagram in its window: the iso-line tools, the lines they make, and
// the state under the pointer in the status bar.
class TDrawMediumPropertyGraph : public plotra::TDrawGraphFrame {
 public:
  TDrawMediumPropertyGraph(TMediumPropertyGraph* graph, const ovista::TCreateViewInfo& info);

  // "s = 6.5 kJ/kg.K , h = 2800 kJ/kg" at the pointer.
  void MouseMove(std::uint32_t keys, const gui::TPoint& point) override;
  long SetupTools(gui::TParam1, gui::TParam2);
  // A new iso-line for one of the tools; for other tools the picture's.
  ovista::TCirraDoc* CreateDoc(int toolId);

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  long EvCreateDoc(gui::TParam1, gui::TParam2 toolId) { return reinterpret_cast<long>(CreateDoc(static_cast<int>(toolId))); }
};

// The file name of the template of each kind of diagram, beside the
// program.
const char* TemplateName(bool temperatureEntropy);

// The media library's format of a property value.
inline const QString DefaultPropertyFormat = QStringLiteral("%.4g");

// A value by the media library's format.
QString PropertyValue(double value);
// "p = 5 bar": the symbol, the value by the media library's format, then
// " " and the unit symbol unless the unit is "-".
QString PropertyText(const QString& symbol, double value, const QString& unit);

}  // namespace corvane::propdiagram
