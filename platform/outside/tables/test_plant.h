// A plant as far as its tables ask it: it answers with the results of an
// export file (the steam plant's unless told).
#pragma once

#include <gtest/gtest.h>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/ovista/main_doc.h"

namespace corvane::tables::testing {

class TPlant : public ovista::TMainDoc {
 public:
  explicit TPlant(const char* exportFile = STEAM_PLANT_EXPORT)
      : ovista::TCirraDoc(nullptr, 0), ovista::TMainDoc("plant", nullptr, 0, 0) {
    EXPECT_TRUE(Results.ReadFile(exportFile)) << exportFile;
  }
  long DvResults(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(Linked ? &Results : nullptr); }

  nerida::TCalculationResults Results;
  bool Linked = true;

  static inline const gui::TResponseTable ResponseTable{
      &ovista::TMainDoc::ResponseTable, {gui::OnMessage(nerida::PlantNote::Results, &TPlant::DvResults)}};
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};

}  // namespace corvane::tables::testing
