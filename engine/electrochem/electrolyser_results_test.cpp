#include "engine/electrochem/electrolyser_results.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/electrochem/electrolyser_input.h"
#include "shared/formats/apparatus.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc::electrolyser_results_test {
namespace {

namespace ty = corvane::formats;
using ElectrolyserResultsTest = testing::SpeciesTest;

constexpr int DCAC = item_slot(ty::kFuelCell, "DCAC"), POWER = item_slot(ty::kFuelCell, "POWER"),
              PFCELL = item_slot(ty::kFuelCell, "PFCELL"), TECELL = item_slot(ty::kFuelCell, "TFCELL"),
              FLOW_RATIO = item_slot(ty::kFuelCell, "OFRAT"), UH2O_USED = item_slot(ty::kFuelCell, "(UFL)"),
              UOX_USED = item_slot(ty::kFuelCell, "(UOX)");

// Two electrolysers (numbers 10 and 20) between a boiler (position 3),
// each with its steam and air inlets and its outlets, and their cell data
// as the final pass leaves them.
struct Tables {
  static constexpr std::int32_t napp = 3, nlin = 8, ncomp = 4, numgeo = 2;
  std::vector<std::int32_t> aptype{kElectrolyserType, kElectrolyserType, 1}, apnum{10, 20, 30};
  std::vector<double> apdat = std::vector<double>(50 * napp, kNotGiven);
  std::vector<std::int32_t> geono{10, 20}, geoint = std::vector<std::int32_t>(kFuelCellGeoInts * numgeo, 0);
  std::vector<double> georea = std::vector<double>(kFuelCellGeoReals * numgeo, kNotGiven);
  std::vector<std::int32_t> pipcon = std::vector<std::int32_t>(4 * nlin, 0);
  std::vector<double> pipp = std::vector<double>(3 * nlin, 1.0), pipcmp = std::vector<double>((nlin + 7) * ncomp, 0.0);
  std::vector<SpeciesName> compnm{SpeciesName("H2"), SpeciesName("H2O"), SpeciesName("O2"), SpeciesName("N2")};

  double& item(std::int32_t a, int slot) { return apdat[static_cast<std::size_t>((slot - 1) * napp + a - 1)]; }
  double& real(std::int32_t g, int k) { return georea[static_cast<std::size_t>((k - 1) * numgeo + g - 1)]; }
  std::int32_t& integer(std::int32_t g, int k) { return geoint[static_cast<std::size_t>((k - 1) * numgeo + g - 1)]; }
  void pipe(std::int32_t k, std::int32_t from, std::int32_t to, std::int32_t end_code) {
    const auto i = static_cast<std::size_t>(k - 1);
    pipcon[i] = from;
    pipcon[nlin + i] = to;
    pipcon[2 * nlin + i] = 1;
    pipcon[3 * nlin + i] = end_code;
  }
  void gas(std::int32_t k, double h2, double h2o, double o2, double n2) {
    const double x[] = {h2, h2o, o2, n2};
    for (std::size_t c = 0; c < 4; ++c) pipcmp[c * (nlin + 7) + static_cast<std::size_t>(k - 1)] = x[c];
  }
  FuelCellTableData data() const {
    return {.type = kElectrolyserType, .napp = napp, .numgeo = numgeo, .nlin = nlin, .ncomp = ncomp,
            .aptype = aptype, .apnum = apnum, .apdat = apdat, .geono = geono, .geoint = geoint,
            .georea = georea, .pipcon = pipcon, .pipp = pipp, .pipcmp = pipcmp, .compnm = compnm};
  }
};

TEST_F(ElectrolyserResultsTest, TwoElectrolysersUnderOneHeading) {
  Tables t;
  // Cell 10: one cell, all the DC power drawn as AC (DCAC 1); its steam
  // holds 10 % hydrogen. Cell 20: ten cells, DCAC 0.95, pure steam split
  // completely (UH2O 1). The pipes of cell 20 are listed first.
  const double cells[2][9] = {{1.3, 5000.0, 100.0, 4e-5, 1.0, -650.0, 0.8, 0.5, 1.0},
                              {1.25, 4000.0, 200.0, 3e-5, 0.95, -1000.0 / 0.95, 1.0, 0.6, 10.0}};
  for (std::int32_t a = 1; a <= 2; ++a) {
    const double* c = cells[a - 1];
    t.real(a, kElVcell) = c[0];
    t.real(a, kElCdens) = c[1];
    t.real(a, kElAcell) = c[2];
    t.real(a, kElRcell) = c[3];
    t.item(a, DCAC) = c[4];
    t.item(a, POWER) = c[5];
    t.item(a, UH2O_USED) = c[6];
    t.item(a, UOX_USED) = c[7];
    t.integer(a, kElNcell) = static_cast<std::int32_t>(c[8]);
    t.item(a, PFCELL) = 1.0;
    t.item(a, TECELL) = 800.0;
    t.item(a, FLOW_RATIO) = 4.0;
  }
  t.pipe(1, 3, 2, 2);  // steam to cell 20
  t.pipe(2, 3, 2, 1);  // air to cell 20
  t.pipe(3, 3, 1, 2);  // steam to cell 10
  t.pipe(4, 3, 1, 1);  // air to cell 10
  t.pipe(5, 1, 3, 1);
  t.pipe(6, 2, 3, 1);
  t.gas(1, 0.0, 1.0, 0.0, 0.0);
  t.gas(2, 0.0, 0.0, 0.21, 0.79);
  t.gas(3, 0.1, 0.9, 0.0, 0.0);
  t.gas(4, 0.0, 0.0, 0.21, 0.79);
  ELOUT(t.data());

  const std::string kw = "     [kW]";
  const std::vector<std::string> expected = {
      "", "", "", " DATA FOR ELECTROLYSERS  ", " ======================  ",
      // cell 10
      "", " ELECTROLYSER: APPARATUS NR. 10", "", " CELL ", " ---- ", "",
      " VOLTAGE / CELL       =     1.3000       [V]", " CURRENT DENSITY      =  5000.00         [A/m2]",
      " CELL AREA / CELL     =   100.00         [m2]",
      " CELL RESISTANCE      =     0.00004000   [ohm m2]                    ( = 0.40 [ohm cm2])",
      " POWER DENSITY        =     6.5000       [kW/m2]", "", " STACK ", " ----- ", "",
      " AC-POWER             =    -650.0000" + kw, "", " H2O-UTILISATION / PASS   =     0.8000",
      " O2-UTILISATION  / PASS   =     0.5000",
      // cell 20
      "", " ELECTROLYSER: APPARATUS NR. 20", "", " CELL ", " ---- ", "",
      " VOLTAGE / CELL       =     1.2500       [V]", " CURRENT DENSITY      =  4000.00         [A/m2]",
      " CELL AREA / CELL     =   200.00         [m2]",
      " CELL RESISTANCE      =     0.00003000   [ohm m2]                    ( = 0.30 [ohm cm2])",
      " POWER DENSITY        =     5.0000       [kW/m2]", "", " STACK ", " ----- ", "",
      " STACK VOLTAGE        =    12.50         [V]", " CURRENT              = 80000.00         [A]",
      " DC-POWER             =   -1000.0000" + kw, " AC-POWER             =   -1052.6316" + kw, "",
      " H2O-UTILISATION / PASS   =     1.0000", " O2-UTILISATION  / PASS   =     0.6000"};
  EXPECT_EQ(listing(), expected);

  // The message file: per cell 13 lines of data and heading, the inlet
  // line and 101 points.
  const std::vector<std::string> m = messages();
  ASSERT_EQ(m.size(), 2u * 115u);
  EXPECT_EQ(m[0], " ===================================================");
  EXPECT_EQ(m[1], "                Electrolyser data                   ");
  // E0 from the species data near JANAF's 188.525 kJ/mol at 800 C:
  // 0.97697 V.
  EXPECT_EQ(m[4].substr(0, 28), " Std. Nernst potential E0 = ");
  EXPECT_NEAR(std::stod(m[4].substr(28, 10)), 0.9770, 2e-3);
  EXPECT_EQ(m[5], " Cell voltage          V  =     1.3000 [V]");
  EXPECT_EQ(m[6], " Avg. current density  i  =     0.5000 [A/cm2]");
  EXPECT_EQ(m[7], " Cell area             A  =   100.0000 [m2]");
  EXPECT_EQ(m[8], " Eq. cell resistance   R  =     0.4000 [Ohm.cm2]");
  EXPECT_EQ(m[12], "  x/L         UH2O        Erev [V]      y_H2O(ca)   y_H2(ca)    y_O2(an)    ");
  EXPECT_EQ(m[13], std::string(38, ' ') + "    0.9000    0.1000    0.2100");
  // The first point lies 1e-6 into the cell; the last at the utilisation
  // 0.8: 0.18 water, 0.82 hydrogen, and 0.21 + 0.36 / 4 = 0.30 oxygen in
  // 1.09 moles of sweep gas.
  EXPECT_EQ(m[14].substr(0, 24), "  0.000       0.000     ");
  EXPECT_EQ(m[114].substr(0, 12), "  1.000     ");
  EXPECT_EQ(m[114].substr(m[114].size() - 30), "    0.1800    0.8200    0.2752");
  // Cell 20 splits all its water: the last point has none left.
  EXPECT_EQ(m[115 + 13], std::string(38, ' ') + "    1.0000    0.0000    0.2100");
  EXPECT_EQ(m[229].substr(0, 36), "  1.000       1.000      1.0e+20    ");
  for (std::size_t k = 116 + 13; k < 229; ++k) EXPECT_EQ(m[k].find("1.0e+20"), std::string::npos) << k;
}

}  // namespace
}  // namespace vorcalc::electrolyser_results_test
