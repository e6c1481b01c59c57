#include "engine/passkit/views.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace vorcalc {
namespace {

// A view declared const hands out values; a view to write through, its
// cells: reading code that takes its view const cannot change a pipe's
// state or an item by mistake.
template <class View>
using EndPressure = decltype(std::declval<View>().start(1).p());
template <class View>
using EndLevel = decltype(std::declval<View>().finish(1).level_h());
template <class Table>
using Item = decltype(item(std::declval<Table>(), 1, 1));

static_assert(std::is_same_v<EndPressure<Pipes&>, double&>);
static_assert(std::is_same_v<EndPressure<const Pipes&>, double>);
static_assert(std::is_same_v<EndLevel<Pipes&>, std::int32_t&>);
static_assert(std::is_same_v<EndLevel<const Pipes&>, std::int32_t>);
static_assert(std::is_same_v<Item<ApparatusTable&>, double&>);
static_assert(std::is_same_v<Item<const ApparatusTable&>, double>);
static_assert(std::is_same_v<Item<const PassData&>, double&>);  // a view made for the call writes
static_assert(std::is_convertible_v<PipeEnd, PipeEndValues> && !std::is_convertible_v<PipeEndValues, PipeEnd>);

// Both hand out the same pipe table's cell: the value read through a
// read-only view is the one written through the other.
TEST(Views, AReadOnlyViewReadsWhatAViewWrote) {
  std::vector<double> p(4, 0.0), h(4, 0.0), T(4, 0.0), x(4, 0.0), apdat(6, 0.0);
  std::vector<std::int32_t> levels(4, 0);
  PassData d;
  d.NLIN = 2, d.NAPP = 3;
  d.PIPP = p, d.PIPH = h, d.PIPT = T, d.PIPX = x, d.KNWP = d.KNWH = d.KNWT = d.KNWX = levels;
  d.APDAT = apdat;
  Pipes pipes(d);
  const Pipes reading(d);
  pipes.finish(2).T() = 41.5;
  EXPECT_EQ(reading.finish(2).T(), 41.5);
  EXPECT_EQ(reading.end(2, kPipeEnd).pipe(), 2);
  const PipeEndValues through = pipes.start(1);
  pipes.start(1).p() = 7.0;
  EXPECT_EQ(through.p(), 7.0);
  ApparatusTable apps(d);
  const ApparatusTable table(d);
  item(apps, 3, 2) = 2.5;
  EXPECT_EQ(item(table, 3, 2), 2.5);
  EXPECT_EQ(apdat[5], 2.5);  // item 2 of position 3, the items column by column
}

}  // namespace
}  // namespace vorcalc
