#include "engine/base/node_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

// One apparatus at position 1 with `nin` inlet and `nout` outlet pipes
// (pipes 1..nin end at it, the rest start at it).
struct Case {
  std::int32_t type, nin, nout;
  double subtyp, lhv, qtotal, pipe_lhv;
  std::int32_t code;
  const char* name;  // class name given to the not-given name
};

TEST(NodeClassification, CodesAndNames) {
  const double no = kNotGiven;
  const Case cases[] = {
      {9, 2, 1, no, no, 0, 0, 90, "JUNCTION+E"},   {9, 1, 3, no, no, 0, 0, 91, "FORK+E"},
      {11, 1, 1, no, no, 0, 0, 110, "JUNCTION"},   {11, 1, 2, no, no, 0, 0, 111, "FORK"},
      {10, 0, 1, no, no, 0, 0, 101, "SOURCE"},     {10, 0, 1, no, no, 0, 42000, 105, "FUEL-INPUT"},
      {10, 0, 1, no, 50000, 0, 0, 105, "FUEL-INPUT"}, {10, 1, 0, no, no, 0, 0, 102, "SINK"},
      {10, 1, 0, 1, no, 0, 0, 104, "HEAT-OUTPUT"}, {10, 0, 1, 1, no, 0, 0, 103, "HEAT-INPUT"},
      {10, 1, 1, 1, no, -5, 0, 103, "HEAT-INPUT"}, {10, 1, 1, 1, no, 5, 0, 104, "HEAT-OUTPUT"},
      {10, 1, 1, no, no, 0, 0, 100, "PRES.REDUCER"}, {10, 1, 1, no, no, -1, 0, 101, "XXXXXXXXXXXX"},
      {10, 0, 1, 2, no, 0, 0, 105, "FUEL-INPUT"},  {10, 0, 1, 3, 50000, 0, 0, 101, "SOURCE"},
      {10, 0, 0, no, 50000, 0, 0, 105, "FUEL-INPUT"}, {8, 1, 1, no, no, 0, 0, 80, "XXXXXXXXXXXX"},
  };
  for (const Case& c : cases) {
    const std::int32_t nlin = c.nin + c.nout, napp = 2;
    std::vector<std::int32_t> pipcon(4 * static_cast<std::size_t>(std::max(nlin, 1)), 2);
    for (std::int32_t k = 0; k < nlin; ++k) {
      pipcon[static_cast<std::size_t>(k)] = k < c.nin ? 2 : 1;
      pipcon[static_cast<std::size_t>(nlin + k)] = k < c.nin ? 1 : 2;
    }
    std::vector<std::int32_t> aptype = {c.type, 3};
    std::vector<double> apdat(50 * napp, kNotGiven);
    apdat[16 * napp] = c.lhv;
    apdat[17 * napp] = c.subtyp;
    std::vector<double> piplhv(static_cast<std::size_t>(std::max(nlin, 1)), c.pipe_lhv);
    std::string names = "XXXXXXXXXXXXTURBINE     ";
    NODCLS(nlin, napp, std::vector<std::int32_t>{5, 6}, std::vector<double>{c.qtotal, 0.0}, pipcon, aptype, names,
           apdat, piplhv);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(aptype[0], c.code);
    EXPECT_EQ(aptype[1], 30);
    EXPECT_EQ(corvane::runtime::trimmed(names.substr(0, 12)), c.name);
    EXPECT_EQ(names.substr(12), "TURBINE     ");
    NODUNC(napp, aptype);
    EXPECT_EQ(aptype, (std::vector<std::int32_t>{c.type, 3}));
  }
}

TEST(NodeClassification, SubtypeTwoWithAnInletIsWarnedAndTreatedAsAnyOther) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "node_class";
  std::filesystem::create_directories(dir);
  auto& u = corvane::runtime::units();
  ASSERT_EQ(u.open(kUnitMessages, (dir / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown), 0);
  std::vector<std::int32_t> pipcon = {2, 1, 0, 0}, aptype = {10, 8};
  std::vector<double> apdat(100, kNotGiven);
  apdat[17 * 2] = 2;
  std::string names = "SINK        PUMP        ";
  NODCLS(1, 2, std::vector<std::int32_t>{17, 18}, std::vector<double>{0, 0}, pipcon, aptype, names, apdat,
         std::vector<double>{0});
  u.close(kUnitMessages);
  EXPECT_EQ(aptype[0], 102);
  EXPECT_EQ(names, "SINK        PUMP        ");
  std::ifstream in(dir / "OUTFIL3", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text,
            "\r\n 4.09 WARNING ---> APPARATUS NR.   17:\r\n"
            "                   SUBTYP=2 NOT POSSIBLE FOR TYPE 10 WITH AN INLET PIPE,\r\n"
            "                   SUBTYP=2 WILL BE NEGLECTED!\r\n\r\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vorcalc
