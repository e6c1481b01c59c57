// Every built apparatus type closes its mass and energy balances in a
// plant the engine solves: what enters an apparatus leaves it, and the
// enthalpy flows in and out differ by the energy it exchanges, where the
// data fix that energy (none for an adiabatic apparatus, DELE where given).
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "apparatus/plant_run.h"
#include "formats/apparatus.h"
#include "shell/cyccom.h"
#include "shell/item_table.h"
#include "shell/workar.h"
#include "solver/apparatus_types.h"
#include "solver/columns.h"
#include "solver/protocol.h"

namespace vorcalc {
namespace {

namespace fs = std::filesystem;
namespace ty = corvane::formats;

// A heat exchanger: cold water (cycle 1, side 1) heated to 60 C by hot
// water (cycle 2).
constexpr const char* kHeatExchanger =
    "Heat exchanger\r\n &CYCLE NAPP=5, NLIN=4, NCYCLE=2, NPRINT=0, IF=97 &END\r\n"
    " &SYSTEM SYSTYP='OPEN', 'OPEN' &END\r\n"
    " &APDATA NO=1, TYPE=6, MEDNR1=1, DELP1=0.0, TOUT1=60.0, DELP2=0.0 &END\r\n"
    " &APDATA NO=2, TYPE=10, POUT=5.0, TOUT=20.0, DELM=10.0 &END\r\n &APDATA NO=3, TYPE=10 &END\r\n"
    " &APDATA NO=4, TYPE=10, POUT=5.0, TOUT=90.0, DELM=20.0 &END\r\n &APDATA NO=5, TYPE=10 &END\r\n"
    " 1 2 1 1 1\r\n 2 1 3 1 1\r\n 3 4 1 1 2\r\n 4 1 5 1 2\r\n"
    " &MEDIUM PIPE=1, TYPE='WATERSTM' &END\r\n &MEDIUM PIPE=3, TYPE='WATERSTM' &END\r\n @ EOF DS\r\n";

// A node with energy equation that puts 500 kW into water (DELE is the
// energy leaving the stream); its energy equation sets the flow that
// leaves at 60 C.
constexpr const char* kNodeWithEnergy =
    "Node with energy\r\n &CYCLE NAPP=3, NLIN=2, NPRINT=0, IF=97 &END\r\n &SYSTEM SYSTYP='OPEN' &END\r\n"
    " &APDATA NO=1, TYPE=11, DELP=0.0, DELE=-500.0 &END\r\n"
    " &APDATA NO=2, TYPE=10, POUT=5.0, TOUT=20.0 &END\r\n &APDATA NO=3, TYPE=10, TIN=60.0 &END\r\n"
    " 1 2 1 1 1\r\n 2 1 3 1 1\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END\r\n @ EOF DS\r\n";

// A drum fed with water at 250 C and 80 bar, circulating five times its
// steam through a boiler.
constexpr const char* kDrum =
    "Drum\r\n &CYCLE NAPP=4, NLIN=4, NPRINT=0, IF=97 &END\r\n &SYSTEM SYSTYP='OPEN' &END\r\n"
    " &APDATA NO=1, TYPE=15, CRATIO=5.0 &END\r\n"
    " &APDATA NO=2, TYPE=10, POUT=80.0, TOUT=250.0, DELM=10.0 &END\r\n &APDATA NO=3, TYPE=10 &END\r\n"
    " &APDATA NO=4, TYPE=1, DELP=0.0 &END\r\n"
    " 1 2 1 2 1\r\n 2 4 1 1 1\r\n 3 1 3 2 1\r\n 4 1 4 1 1\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END\r\n @ EOF DS\r\n";

// How the energy an apparatus exchanges is known from the data.
enum class Exchange {
  None,  // adiabatic: the enthalpy flows balance
  Dele,  // its DELE item
  Work,  // shaft work or heat that only the results tell: mass alone
};

Exchange exchange_of(std::int32_t type) {
  switch (type) {
    case ty::kNode:
    case ty::kValve:
    case ty::kCondenser:
    case ty::kFlashedHeater:
    case ty::kHeatExchanger:
    case ty::kDeaerator:
    case ty::kDrum:
    case ty::kMoistureSeparator:
    case ty::kSeparator:
      return Exchange::None;
    case ty::kNodeWithEnergy:
      return Exchange::Dele;
    default:
      return Exchange::Work;
  }
}

struct Balances : testing::PlantRun {
  void prepare(const std::string& example, const char* data_set) {
    const fs::path examples(EXAMPLES_DIR);
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) fs::remove(file);
    fs::copy_file(examples / "VANEGAS", "INFILE2");
    fs::copy_file(examples / example / "INFILE3", "INFILE3");
    if (data_set != nullptr)
      std::ofstream("INFILE1", std::ios::binary) << data_set;
    else
      fs::copy_file(examples / example / "INFILE1", "INFILE1");
  }
};

TEST_F(Balances, EveryApparatusOfEverySolvedPlantClosesItsBalances) {
  struct Case {
    const char* example;
    const char* data_set;  // nullptr: the example's own
  };
  const Case cases[] = {
      {"steam-plant", nullptr},        {"air-compressor", nullptr},    {"water-junctions", nullptr},
      {"radiation-furnace", nullptr},  {"rankine-condenser", nullptr}, {"cycle-only", kHeatExchanger},
      {"cycle-only", kNodeWithEnergy}, {"cycle-only", kDrum},
  };
  std::set<std::int32_t> seen;
  std::int32_t energy_checks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data_set != nullptr ? std::string(c.data_set).substr(0, 20) : c.example);
    prepare(c.example, c.data_set);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(NERRS(), 0);
    const CycleControl& cc = CYCCOM;
    const std::int32_t n = cc.NLIN;
    const auto m = WORKAR.reals(cPIPMFL), h = WORKAR.reals(cPIPH), items = WORKAR.reals(cAPDAT);
    const auto con = WORKAR.integers(cPIPCON), type = WORKAR.integers(cAPTYPE), number = WORKAR.integers(cAPNUM);
    for (std::int32_t a = 1; a <= cc.NAPP; ++a) {
      SCOPED_TRACE(at(number, a));
      double m_in = 0.0, m_out = 0.0, e_in = 0.0, e_out = 0.0;
      std::int32_t pipes = 0;
      for (std::int32_t k = 1; k <= n; ++k) {
        if (at(con, n, k, kToApparatus) == a) {
          m_in += at(m, k), e_in += at(m, k) * at(h, n, k, kPipeEnd), ++pipes;
        }
        if (at(con, n, k, kFromApparatus) == a) {
          m_out += at(m, k), e_out += at(m, k) * at(h, n, k, kPipeStart), ++pipes;
        }
      }
      const std::int32_t t = at(type, a);
      seen.insert(t);
      // A source or a sink at the plant's edge has one pipe: nothing to balance.
      if (t == ty::kSinkSource && pipes == 1) continue;
      EXPECT_NEAR(m_in, m_out, 1e-9 * (1.0 + m_in));
      const double scale = 1e-9 * (1.0 + std::fabs(e_in));
      switch (exchange_of(t)) {
        case Exchange::None:
          EXPECT_NEAR(e_in - e_out, 0.0, 1e-6 + scale);
          ++energy_checks;
          break;
        case Exchange::Dele:
          EXPECT_NEAR(e_in - e_out, at(items, cc.NAPP, a, item_slot(ty::kNodeWithEnergy, "DELE")), 1e-6 + scale);
          ++energy_checks;
          break;
        case Exchange::Work:
          break;
      }
    }
  }
  // The built types these plants hold; the gas-side apparatus (moisture
  // separator, separator, combustor) need a species file's mixtures and
  // have their balances in their own tests.
  const std::set<std::int32_t> covered = {
      ty::kBoiler,    ty::kReheater, ty::kTurbine,   ty::kCondenser,  ty::kFlashedHeater,  ty::kHeatExchanger,
      ty::kDeaerator, ty::kPump,     ty::kNode,      ty::kSinkSource, ty::kNodeWithEnergy, ty::kHeatExchangerWithEnergy,
      ty::kValve,     ty::kDrum,     ty::kCompressor};
  EXPECT_EQ(seen, covered);
  // Four in the steam plant, three in the junctions, one each in the
  // condensing Rankine cycle, the exchanger, the node and the drum.
  EXPECT_EQ(energy_checks, 11);
  for (std::int32_t t : covered) EXPECT_NE(apparatus_type(t), nullptr) << t;
}

}  // namespace
}  // namespace vorcalc
