#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/document/sankey_flows.h"
#include "platform/outside/nerida/calculation_results.h"

namespace corvane::document {
namespace {

// Each pipe is a band once, with its two ends' values; the pipes to the
// plant's border are no bands between boxes but count at the apparatus
// they reach, and each apparatus's pipes are those whose ends it holds.
TEST(SankeyFlows, EveryPipeIsOneBandAndCountsAtItsEnds) {
  nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile(EXPORT_FIXTURE));
  for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
    SCOPED_TRACE(static_cast<int>(quantity));
    const TSankeyFlows flows = ReadSankeyFlows(&results, quantity);
    EXPECT_EQ(static_cast<int>(flows.Bands.size()), results.PipeCount());
    ASSERT_FALSE(flows.Nodes.empty());
    for (const TSankeyNode& node : flows.Nodes) {
      SCOPED_TRACE(node.Number);
      for (const float value : {node.Loss, node.Supplied, node.Delivered, node.Entering(), node.Leaving(), node.Produced()})
        EXPECT_GE(value, 0);
      EXPECT_FALSE(node.Supplied > 0 && node.Delivered > 0);
      float in = 0, out = 0;
      for (const TSankeyBand& band : flows.Bands) {
        if (band.Border) continue;
        if (band.To == node.Number) in += band.End;
        if (band.From == node.Number) out += band.Start;
      }
      EXPECT_FLOAT_EQ(node.In, in);
      EXPECT_FLOAT_EQ(node.Out, out);
    }
  }
}

// The exergy diagram draws the engine's exergy table: results read from an
// export written before it carried the table's rows have exergy values but
// no exergy diagram, rather than one booked anew; the energy diagram stays.
TEST(SankeyFlows, AnExportWithoutTheExergyRowsHasNoExergyDiagram) {
  nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile(BEFORE_EXERGY_ROWS_EXPORT));
  EXPECT_TRUE(HasExergyResults(&results));
  EXPECT_FALSE(HasExergyRows(&results));
  EXPECT_TRUE(ReadSankeyFlows(&results, TSankeyQuantity::Exergy).Nodes.empty());
  EXPECT_FALSE(ReadSankeyFlows(&results, TSankeyQuantity::Energy).Nodes.empty());
}

TEST(SankeyFlows, NoResultsNoFlows) {
  EXPECT_TRUE(ReadSankeyFlows(nullptr, TSankeyQuantity::Energy).Bands.empty());
  nerida::TCalculationResults empty;
  const TSankeyFlows flows = ReadSankeyFlows(&empty, TSankeyQuantity::Exergy);
  EXPECT_TRUE(flows.Nodes.empty());
  EXPECT_EQ(flows.Node(1), nullptr);
}

}  // namespace
}  // namespace corvane::document
