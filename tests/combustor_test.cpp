// Methane burnt in air at LAMBDA 1.2: 1 kg/s of CH4 and an air source at
// 1.1 bar and 25 C feed a combustor (DELP 0.05 bar, no heat loss) whose
// flue gas goes to a sink.
//
// By hand from VANEGAS (M(CH4) = 0.01604246, M(air) = 0.79 * 0.0280134 +
// 0.21 * 0.0319988 = 0.028850334 kg/mol): a mole of CH4 needs 2 mol O2,
// 2 / 0.21 = 9.5238 mol air, so the stoichiometric ratio is
// 9.5238 * 0.028850334 / 0.01604246 = 17.12773 and the air flow 1.2 times
// that, 20.55328 kg/s. Per mole of CH4 the flue gas holds 1 CO2 + 2 H2O +
// 0.4 O2 + 9.02857 N2 = 12.42857 mol before dissociation: CO2 + CO
// 0.08046, N2 0.72644. No heat leaves: the flue gas carries the feed's
// enthalpy, m3 h3 = m1 h1 + m2 h2.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;

constexpr const char* kDataSet =
    "Methane burnt in air at LAMBDA 1.2\n"
    " &CYCLE NAPP=4, NLIN=3, IF=97 &END\n"
    " &SYSTEM SYSTYP='OPEN' &END\n"
    " &APDATA NO=1, TYPE=10, POUT=1.1, TOUT=25.0, DELM=1.0 &END\n"
    " &APDATA NO=2, TYPE=10, POUT=1.1, TOUT=25.0 &END\n"
    " &APDATA NO=3, TYPE=13, LAMBDA=1.2, DELP=0.05 &END\n"
    " &APDATA NO=4, TYPE=10 &END\n"
    " 1 1 3 12 1\n"
    " 2 2 3 1 1\n"
    " 3 3 4 51 1\n"
    " &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='CH4', MOLFR=1.0 &END\n"
    " &MEDIUM PIPE=2, TYPE='GASMIX', SPECIE='N2', 'O2', MOLFR=0.79, 0.21 &END\n"
    " @ EOF DS\n";

struct Burner : Plant {
  // The flue gas's mole fraction of a component from the last composition
  // table (the listing prints one before the iterations too).
  double flue_fraction(const std::string& name) const {
    std::string row;
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l == " COMPOSITION OF FLUIDS IN PIPES CONTAINING GASMIX (MOLE FRACTION)") table = true;
      if (table && l.starts_with(" " + name + " ")) row = l, table = false;
    }
    EXPECT_FALSE(row.empty()) << name;
    return row.empty() ? 0.0 : std::stod(row.substr(row.find_last_of(' ') + 1));
  }
};

TEST_F(Burner, MethaneInAirReachesItsAdiabaticState) {
  write("INFILE1", kDataSet);
  write("INFILE3", "Methane burner\n");
  std::filesystem::copy_file(std::filesystem::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  // The reaction pressure of the first iteration is an estimate.
  EXPECT_EQ(errors(), std::vector<std::string>{" 3.14 WARNING ---> USING PRE-ESTIMATED VALUE FOR REACTION PRESSURE IN "
                                               "FIRST"});
  const std::vector<PipeRow> p = pipes();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(p[1].m, 1.0, 1e-9);
  EXPECT_NEAR(p[2].m, 1.2 * 17.12773, 0.001);
  EXPECT_NEAR(p[3].m, p[1].m + p[2].m, 0.001);
  EXPECT_NEAR(p[3].p, 1.05, 1e-9);
  EXPECT_NEAR(p[3].h, (p[1].m * p[1].h + p[2].m * p[2].h) / p[3].m, 0.02);
  EXPECT_GT(p[3].t, 1750.0);
  EXPECT_LT(p[3].t, 1820.0);
  EXPECT_NEAR(flue_fraction("CO2") + flue_fraction("CO"), 0.08046, 0.0002);
  EXPECT_NEAR(flue_fraction("N2"), 0.72644, 0.001);
  EXPECT_GT(flue_fraction("CO"), 0.0);
}

}  // namespace
