// The Sankey diagram of a plant: a child document of the plant whose
// window draws one box per apparatus and the flows of the last calculation
// between them as bands (the window comes from the library that draws the
// scheme, through SetWindowFactory). The boxes are its children, so the
// places the user gives them are saved with the plant; the sizes and the
// bands come from the results each time the window opens.
#pragma once

#include <cstdint>
#include <functional>

#include "frontend/document/sankey_flows.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/pstream/objects.h"

namespace corvane::document {

// The titles of the two diagrams a plant gets.
inline constexpr const char* EnergyDiagramTitle = "Energy flow diagram";
inline constexpr const char* ExergyDiagramTitle = "Exergy flow diagram";
// Why New Sankey Diagram opens no exergy diagram after a run without an
// environment.
inline constexpr const char* NoEnvironmentNote =
    "No exergy flow diagram: the plant was calculated without an environment (General Data > Environment "
    "Definition).";
// Why it opens none after loading results whose export was written before
// it carried the engine's exergy table, which the diagram draws.
inline constexpr const char* NoExergyRowsNote =
    "No exergy flow diagram: the results carry no rows of the exergy table (an export of an earlier release); run "
    "the calculation again.";

class TSankeyDoc : public ovista::TMainDoc {
 public:
  TSankeyDoc(const QString& title, ovista::TCirraDoc* parent, TSankeyQuantity quantity);
  explicit TSankeyDoc(pstream::StreamableInit);

  TSankeyQuantity Quantity() const { return Shown; }
  // Moves on at every change of the plant's results (a run, a failed run,
  // results out of date or current again): a window whose bands were laid
  // out at another count lays them out anew from the results there are.
  int ResultsRevision() const { return Revision; }

  using TWindowFactory = std::function<ovista::TCirraView*(TSankeyDoc& doc, const ovista::TCreateViewInfo& info)>;
  static void SetWindowFactory(TWindowFactory factory);
  // The document's windows (kinds 10 and 14) are Sankey windows once the
  // factory is set.
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  // Class version 4: the document part, then the quantity as the pipe
  // result code of its flow; a version 3 document shows energy.
  class Streamer : public pstream::Streamer<TSankeyDoc> {
   public:
    using pstream::Streamer<TSankeyDoc>::Streamer;
    static std::uint32_t ClassVersion() { return 4; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  // A box that leaves is reported up to the plant.
  long DvChildLost(gui::TParam1, gui::TParam2 child);
  // The windows draw the plant's results as they now are.
  long DvResultsLinked(gui::TParam1, gui::TParam2);

  TSankeyQuantity Shown = TSankeyQuantity::Energy;
  int Revision = 0;
};

}  // namespace corvane::document
