/*
 * Tests RDMEDI and RDNONC end to end against a small data set of four pipes. Each test writes its
 * groups into INFILE1 in a folder of its own, runs both readers on areas preset to values the
 * readers do not produce, and then checks the medium codes, statuses, compositions, heating values
 * and component list, together with the message file OUTFIL3 and the error and warning counters.
 * Global state is shared between tests: GASDATA, the counters, PRTFLG, the unit table, RUNST,
 * CYCCOM and WORKAR. The fixture resets these, or a test saves and restores them. Tests that use
 * the fluid-property server start it with MDLINI, and TearDown releases it.
 */
#include "engine/shell/medium_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "engine/medium/server_client.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;
using corvane::runtime::OpenStatus;
using corvane::runtime::units;

// Molar masses in kg/mol, used to rebuild the expected mole fractions from mass fractions and from
// water loadings.
constexpr double kN2 = 0.0280134, kO2 = 0.0319988, kH2O = 0.01801528, kAR = 0.039948, kCO2 = 0.0440095;
// bar, water at 15 degrees Celsius by IFC-67, the formulation a run starts with
constexpr double kPsat15 = 0.017039;

// The data set's pipes and the reader's areas, in a folder of the test's own.
class MediumRecords : public ::testing::Test {
 protected:
  // Pipe position i (from 1) maps to index i-1 of each per-pipe area. It also maps to pipe number
  // 10+i in pipnum, so groups that name 5, 7 or 99 find no pipe.
  static constexpr std::int32_t kPipes = 4;
  std::filesystem::path dir;
  std::vector<std::int32_t> pipnum{11, 12, 13, 14};
  // Per-pipe integer areas and the component index list. read() refills all of them before every
  // run of the readers.
  std::vector<std::int32_t> cmpsta, xista, cmpidx;
  // pipcmp is column-major with kPipes+7 rows per component column. ncsep and ncbyp have kPipes
  // rows and 26 columns: 25 components, then the basis column.
  std::vector<double> medcod, pipcmp, pipmm, piplhv, piphhv, pipxi, ncsep, ncbyp;
  std::vector<SpeciesName> compnm;
  // The readers set this count. read() starts it at -1, so a reader that leaves it unset shows.
  std::int32_t ncomp = 0;
  // Set only by start_servers(), so TearDown releases the server only where it was started.
  bool servers = false;

  // The folder is named after the test and wiped first, so files left by an earlier run cannot
  // leak into the message checks.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(::testing::TempDir()) / ("medrec_" + std::string(info->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The gas data is emptied and the counters are reset here and again in TearDown, so no test
    // sees another test's species or message counts.
    GASDATA = {};
    RSTCNT();
    PRTFLG.fill(false);
    // Unit 13 is the message file that messages() reads back. Unit 4 must already exist, because
    // the readers look up species in the shipped species file.
    ASSERT_EQ(units().open(13, (dir / "OUTFIL3").string(), OpenStatus::Unknown), 0);
    ASSERT_EQ(units().open(4, SHIPPED_SPECIES_FILE, OpenStatus::Old), 0);
  }
  void TearDown() override {
    if (servers) MDLREL();
    // Units are closed before the folder is removed, so no open file keeps it in use.
    units().close_all();
    GASDATA = {};
    RSTCNT();
    std::filesystem::remove_all(dir);
  }

  void write_input(const std::string& groups) {
    // The data set is a title line, the groups, and the end marker, all with CRLF line ends.
    // Binary mode writes the CRLF ends byte for byte.
    std::ofstream(dir / "INFILE1", std::ios::binary) << "Medium records\r\n" << groups << "\r\n @ EOF DS\r\n";
    ASSERT_EQ(units().open(9, (dir / "INFILE1").string(), OpenStatus::Old), 0);
  }
  // Reads `groups` as the data set with both readers, on fresh areas.
  void read(const std::string& groups) {
    write_input(groups);
    // Each area gets a preset the readers never write. The checks can then tell a value a reader
    // set apart from one it left alone, for example the basis of -1 in ncbyp, the fraction of 1.0
    // in pipxi, or the names "?" that must come back blank.
    const auto n = static_cast<std::size_t>(kPipes);
    cmpsta.assign(n, 0);
    xista.assign(n, 0);
    medcod.assign(n, kNotGivenPreset);
    pipxi.assign(n, 1.0);
    // (kPipes + 7) rows by 25 component columns, matching the PIPCMP layout the header gives.
    pipcmp.assign((n + 7) * kMaxComponents, -1.0);
    pipmm.assign(n + 7, -1.0);
    piplhv.assign(n + 7, 0.0);
    piphhv.assign(n + 7, 0.0);
    // kPipes rows by 26 columns: the 25 components and then the basis column.
    ncsep.assign(n * (kMaxComponents + 1), -1.0);
    ncbyp.assign(n * (kMaxComponents + 1), -1.0);
    compnm.assign(kMaxComponents, SpeciesName("?"));
    cmpidx.assign(kMaxComponents, -1);
    ncomp = -1;
    RDMEDI(kPipes, pipnum, cmpsta, medcod, compnm, pipcmp, pipmm, cmpidx, ncomp, piplhv, piphhv, pipxi, xista);
    // RDNONC runs second because it continues the component list and ncomp that RDMEDI left.
    RDNONC(kPipes, pipnum, ncsep, ncbyp, compnm, pipcmp, pipmm, cmpidx, ncomp);
  }
  void start_servers() {
    // MDLINI takes the count by reference, so it gets a local copy of kPipes.
    std::int32_t count = kPipes;
    MDLINI(count);
    servers = true;
  }

  // The composition of pipe position i by component name (positive ones).
  std::map<std::string, double> composition(std::size_t i) const {
    std::map<std::string, double> out;
    // Element (k, i) of PIPCMP sits at k*(kPipes+7)+i-1. Only positive fractions are kept, so a
    // water slot that joined at 0 is absent from the map.
    for (std::size_t k = 0; k < static_cast<std::size_t>(ncomp); ++k)
      if (pipcmp[k * (kPipes + 7) + i - 1] > 0.0) out[std::string(compnm[k].trim())] = pipcmp[k * (kPipes + 7) + i - 1];
    return out;
  }
  std::string messages() const {
    std::ifstream in(dir / "OUTFIL3", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

void expect_composition(const std::map<std::string, double>& got, const std::map<std::string, double>& want) {
  // The sizes must match, so an extra positive species fails the check as well. The tolerance is
  // 1e-6 relative above 1 and absolute below 1.
  ASSERT_EQ(got.size(), want.size());
  for (const auto& [name, x] : want) {
    ASSERT_TRUE(got.contains(name)) << name;
    EXPECT_NEAR(got.at(name), x, 1e-6 * std::max(1.0, x)) << name;
  }
}

// Mole fractions of a mixture from mass fractions.
std::map<std::string, double> by_mass(const std::map<std::string, std::pair<double, double>>& mass_and_molar) {
  std::map<std::string, double> out;
  double sum = 0.0;
  // Moles per unit mass are w/M. For example, 0.767/0.0280134 is about 27.380 and 0.233/0.0319988
  // is about 7.282. Their sum of about 34.662 gives N2 about 0.790 and O2 about 0.210 after the
  // division below.
  for (const auto& [name, w] : mass_and_molar) sum += out[name] = w.first / w.second;
  for (auto& [name, x] : out) x /= sum;
  return out;
}

// Media that carry no composition: water/steam, liquid metal, refrigerants, absorption pairs,
// liquid solutions and server fluids. Each gets a code and its XI, and the component list stays
// empty.
TEST_F(MediumRecords, MediaWithoutCompositionGetTheirCodesAndFractions) {
  start_servers();
  struct Case {
    std::string group;
    double code;
    std::int32_t status;
    double xi;  // after the reader
    std::int32_t xi_status;
  };
  // The base code of the source that takes NREFST and IEQN. The R509A case with NREFST=2 and
  // IEQN=3 turns the fourth and fifth decimals into 2 and 3, so this default carries 1 and 1 in
  // those digits.
  const double refprop = -4.0 - 0.0001 - 0.00001;
  // Expected codes are built the way the reader evidently builds them, in single precision where
  // f32 or float arithmetic appears, so EXPECT_EQ can compare them exactly. XI comes from XI, or
  // from C in percent (C=20 gives 0.2), and is otherwise 1.0. ESTCM=.TRUE. makes the XI status 4,
  // and the server types leave it 0.
  const Case cases[] = {
      {"TYPE='WATERSTM'", -1.0, 3, 1.0, 3},
      {"TYPE='POTASIUM'", -2.0, 3, 1.0, 3},
      {"SOURCE='DUPONT', TYPE='R12'", f32(-3.6), 3, 1.0, 3},
      {"SOURCE='DUPONT', TYPE='R23'", static_cast<double>(-3.0F - 8.0F * 0.1F), 3, 1.0, 3},
      {"SOURCE='REFPROP', TYPE='R134a'", refprop - 0.018, 3, 1.0, 3},
      {"SOURCE='REFPROP', TYPE='R401A'", refprop - 0.101, 3, 1.0, 3},
      {"SOURCE='REFPROP', TYPE='R509A', NREFST=2, IEQN=3", -4.0 - 0.0002 - 0.00003 - 0.140, 3, 1.0, 3},
      {"TYPE='NH3-H2O', XI=0.4, ESTCM=.TRUE.", -5.0, 3, 0.4, 4},
      {"TYPE='LIBR-H2O', XI=0.7", -10.0, 3, 0.7, 3},
      {"TYPE='MELIZN', XI=0.3", -6.0, 3, 0.3, 3},
      {"SOURCE='LIQUIDS', TYPE='Water'", -7.01, 3, 1.0, 3},
      {"SOURCE='LIQUIDS', TYPE='Ammonia'", -7.02, 3, 1.0, 3},
      {"SOURCE='LIQUIDS', TYPE='NaCl/H2O', C=20", -7.14, 3, 0.2, 3},
      {"TYPE='MX03', XI=0.5", f32(-8.3), 3, 0.5, 3},
      {"TYPE='MEDALIS', MODEL='IF97'", -12.3, 3, 1.0, 0},
      {"TYPE='FLUIDPR', MODEL='IF97'", -12.3, 3, 1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    // Every case is a fresh read of a single group for pipe 12, at index 1.
    read(" &MEDIUM PIPE=12, " + c.group + " /");
    EXPECT_EQ(NERRS(), 0);
    EXPECT_EQ(medcod[1], c.code);
    EXPECT_EQ(cmpsta[1], c.status);
    EXPECT_DOUBLE_EQ(pipxi[1], c.xi);
    EXPECT_EQ(xista[1], c.xi_status);
    // No composition is read, so the count drops from its preset of -1 to 0.
    EXPECT_EQ(ncomp, 0);
    EXPECT_EQ(medcod[0], kNotGivenPreset);  // pipes without a group are left to their cycle
    EXPECT_EQ(cmpsta[0], 0);
  }
}

// After a server fluid is read, the server itself holds the model and the single component for
// pipe position 3.
TEST_F(MediumRecords, ServerFluidIsDefinedOnThePipesObject) {
  start_servers();
  read(" &MEDIUM PIPE=13, TYPE='FLUIDPR', MODEL='IF97' /");
  corvane::runtime::Text<80> model;
  std::int32_t count = 0;
  std::array<corvane::runtime::Text<256>, 3> names;
  std::vector<double> concentrations(500);
  // The first argument is the pipe position, not the pipe number 13.
  MDLGET(3, model.span(), count, TextArray(std::span(names)), concentrations);
  EXPECT_EQ(model.trim(), "IF97");
  ASSERT_EQ(count, 1);
  EXPECT_EQ(names[0].trim(), "Water/Steam");
  EXPECT_EQ(concentrations[0], 1.0);
}

// The server scales a mixture's mole fractions to a whole; fractions that
// are not one already are named in a counted warning, as given and as the
// server took them (asked back from the server).
TEST_F(MediumRecords, ServerMixtureFractionsScaledToAWholeAreNamed) {
  start_servers();
  struct Case {
    const char* fractions;
    std::vector<double> taken;
    const char* warning;  // empty: none
  };
  // A sum off by 5e-5 is still scaled by the server but draws no warning. A sum of 0.9 or 8 draws
  // one warning that lists the fractions as given and as taken.
  const Case cases[] = {
      {"0.5,0.5", {0.5, 0.5}, ""},
      {"0.50005,0.5", {0.50005 / 1.00005, 0.5 / 1.00005}, ""},
      {"0.5,0.4", {0.5 / 0.9, 0.4 / 0.9},
       "\r\n 1.46 WARNING ---> NAMELIST &MEDIUM: PIPE =   13\r\n"
       "                 THE MOLE FRACTIONS ADD UP TO   0.900000; THE SERVER SCALES THEM TO ONE:\r\n"
       "                 GIVEN   0.500000  0.400000\r\n"
       "                 TAKEN   0.555556  0.444444\r\n\r\n"},
      {"2,6", {0.25, 0.75},
       "\r\n 1.46 WARNING ---> NAMELIST &MEDIUM: PIPE =   13\r\n"
       "                 THE MOLE FRACTIONS ADD UP TO   8.000000; THE SERVER SCALES THEM TO ONE:\r\n"
       "                 GIVEN   2.000000  6.000000\r\n"
       "                 TAKEN   0.250000  0.750000\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fractions);
    // The counters are reset for each case, but the message file is not reopened. The size taken
    // before the read isolates the text this case adds.
    RSTCNT();
    const std::size_t before = messages().size();
    read(std::string(" &MEDIUM PIPE=13, TYPE='FLUIDPR', MODEL='freeBlendaro', SPECIE='R32/R125', MOLFR=") +
         c.fractions + " /");
    EXPECT_EQ(NERRS(), 0);
    // An empty warning string means the case expects no warning at all.
    EXPECT_EQ(NWRNS(), *c.warning == 0 ? 0 : 1);
    EXPECT_EQ(messages().substr(before), c.warning);
    corvane::runtime::Text<80> model;
    std::int32_t count = 0;
    std::array<corvane::runtime::Text<256>, 3> names;
    std::vector<double> concentrations(500);
    MDLGET(3, model.span(), count, TextArray(std::span(names)), concentrations);
    ASSERT_EQ(count, 2);
    EXPECT_NEAR(concentrations[0], c.taken[0], 1e-12);
    EXPECT_NEAR(concentrations[1], c.taken[1], 1e-12);
  }
}

// A fluid whose records are estimated from its critical constants is named
// once a run, wherever it stands: both components of a free mixture on the
// first pipe, not again where a later pipe gives one of them alone; a fluid
// with published data, not at all.
TEST_F(MediumRecords, FluidsEstimatedFromTheirCriticalConstantsAreNamedOnce) {
  start_servers();
  // Names already reported stay in RUNST across reads. The list is cleared before and after the
  // test, so other tests neither suppress nor inherit these warnings.
  RUNST.estimates_named.clear();
  read(" &MEDIUM PIPE=11, TYPE='FLUIDPR', MODEL='freeBlendaro', SPECIE='R134/E134' /\r\n"
       " &MEDIUM PIPE=12, TYPE='FLUIDPR', MODEL='Zerla', SPECIE='E134' /\r\n"
       " &MEDIUM PIPE=13, TYPE='FLUIDPR', MODEL='Zerla', SPECIE='R22' /");
  EXPECT_EQ(NERRS(), 0);
  // Exactly two warnings, both for pipe 11: the second pipe does not report E134 again, and R22 is
  // not reported.
  EXPECT_EQ(NWRNS(), 2);
  const std::string tail =
      " OF freeBlendaro: ITS PROPERTIES ARE APPROXIMATED FROM ITS CRITICAL CONSTANTS AND NORMAL BOILING POINT,\r\n"
      "                 NO MEASURED OR PUBLISHED DATA OF IT BEING AT HAND; ON FLUIDS WITH REFERENCE EQUATIONS THE "
      "STATES SO COMPUTED\r\n"
      "                 KEPT WITHIN 16.0 % IN VAPOUR PRESSURE, 9.6 % IN LIQUID DENSITY, 16.1 % IN VAPOUR DENSITY, "
      "5.6 % IN ENTHALPY OF VAPORISATION\r\n"
      "                 AND 12.5 % IN IDEAL-GAS HEAT CAPACITY FROM 0.5 TO 0.9 TC\r\n\r\n";
  EXPECT_EQ(messages(), "\r\n 1.48 WARNING ---> NAMELIST &MEDIUM: PIPE =   11\r\n                 FLUID R134" + tail +
                            "\r\n 1.48 WARNING ---> NAMELIST &MEDIUM: PIPE =   11\r\n                 FLUID E134" + tail);
  RUNST.estimates_named.clear();
}

TEST_F(MediumRecords, GasesAndFuelsGetTheirCompositionsOverOneComponentList) {
  // Water mole fraction at RELHUM=0.6: 0.6*0.017039/1.01325, about 0.010090. The dry fractions are
  // then scaled by 1 - xw.
  const double xw_rel = 0.6 * kPsat15 / 1.01325;
  // Molar mass of STANDAIR's dry part, about 0.028965 kg/mol, with its fractions in single
  // precision as the reader holds them.
  const double dry_air = f32(0.7808) * kN2 + f32(0.2096) * kO2 + f32(0.0093) * kAR + f32(0.0003) * kCO2;
  // X=10 g/kg is 0.010 kg/kg. xw = X/(M_w/M_dry + X), about 0.010/0.63197 = 0.015824.
  const double xw_x = 0.010 / (kH2O / dry_air + 0.010);
  struct Case {
    std::string group;
    double code;
    std::int32_t status;
    std::map<std::string, double> fractions;
    double lhv;
  };
  // Gas mixtures get code 1 and fuels code 2. HU alone fills the heating value, and LHV wins when
  // both are given. STANDAIR without humidity keys keeps its own water fraction of 0.0101.
  const Case cases[] = {
      {"TYPE='GASMIX', SPECIE='N2','O2', MOLFR=0.79,0.21", 1.0, 3, {{"N2", 0.79}, {"O2", 0.21}}, kNotGiven},
      {"TYPE='GASMIX', SPECIE='N2','O2', MOLFR=0.79,0.21, ESTCM=.TRUE.", 1.0, 4, {{"N2", 0.79}, {"O2", 0.21}},
       kNotGiven},
      {"TYPE='GASMIX', SPECIE='N2','O2', MOLFR=0.78995,0.21010", 1.0, 3,
       {{"N2", 0.78995 / 1.00005}, {"O2", 0.21010 / 1.00005}}, kNotGiven},
      {"TYPE='GASMIX', SPECIE='N2','O2', MASSFR=0.767,0.233", 1.0, 3,
       by_mass({{"N2", {0.767, kN2}}, {"O2", {0.233, kO2}}}), kNotGiven},
      {"TYPE='GASMIX', DEFAUL='STANDAIR'", 1.0, 3,
       {{"N2", f32(0.7729)}, {"O2", f32(0.2075)}, {"H2O", f32(0.0101)}, {"AR", f32(0.0092)}, {"CO2", f32(0.0003)}},
       kNotGiven},
      {"TYPE='GASMIX', DEFAUL='STANDAIR', RELHUM=0.6, PMIX=1.01325, TMIX=15", 1.0, 3,
       {{"N2", f32(0.7808) * (1 - xw_rel)},
        {"O2", f32(0.2096) * (1 - xw_rel)},
        {"AR", f32(0.0093) * (1 - xw_rel)},
        {"CO2", f32(0.0003) * (1 - xw_rel)},
        {"H2O", xw_rel}},
       kNotGiven},
      {"TYPE='GASMIX', DEFAUL='STANDAIR', X=10", 1.0, 3,
       {{"N2", f32(0.7808) * (1 - xw_x)},
        {"O2", f32(0.2096) * (1 - xw_x)},
        {"AR", f32(0.0093) * (1 - xw_x)},
        {"CO2", f32(0.0003) * (1 - xw_x)},
        {"H2O", xw_x}},
       kNotGiven},
      {"TYPE='GASMIX', SPECIE='N2','O2', MOLFR=0.79,0.21, X=10", 1.0, 3,
       [] {
         // The same water formula applied to the molar mass of the listed dry gas.
         const double m = 0.79 * kN2 + 0.21 * kO2, xw = 0.010 / (kH2O / m + 0.010);
         return std::map<std::string, double>{{"N2", 0.79 * (1 - xw)}, {"O2", 0.21 * (1 - xw)}, {"H2O", xw}};
       }(),
       kNotGiven},
      {"TYPE='GASMIX', DEFAUL='SFLUEGAS'", 1.0, 3,
       {{"N2", f32(0.7049)}, {"H2O", f32(0.1919)}, {"CO2", f32(0.0950)}, {"AR", f32(0.0082)}}, kNotGiven},
      {"TYPE='FUEL', SPECIE='CH4', MOLFR=1, LHV=50000", 2.0, 3, {{"CH4", 1.0}}, 50000.0},
      {"TYPE='FUEL', SPECIE='CH4', MOLFR=1, HU=49000", 2.0, 3, {{"CH4", 1.0}}, 49000.0},
      {"TYPE='FUEL', SPECIE='CH4', MOLFR=1, HU=49000, LHV=50000", 2.0, 3, {{"CH4", 1.0}}, 50000.0},
      // Element symbols become species, the diatomic ones halved; water joins with 0.
      {"TYPE='FUEL', SPECIE='C','H','O', MOLFR=0.6,0.6,0.2, LHV=30000", 2.0, 3,
       {{"C(S)", 0.6}, {"H2", 0.3}, {"O2", 0.1}}, 30000.0},
      {"TYPE='FUEL', DEFAUL='STANCOAL'", 2.0, 3,
       {{"C(S)", 0.6063}, {"H2", 0.2545}, {"O2", 0.0306}, {"N2", 0.005}, {"S", 0.0051}, {"CL2", 0.0005},
        {"F2", 0.0001}, {"H2O", 0.0675}, {"SIO2(S)", 0.0304}},
       24610.0},
      {"TYPE='FUEL', DEFAUL='STANCOAL', WAMSFR=0.1", 2.0, 3,
       [] {
         // nw is about 5.551, so water is about 5.551/82.255 = 0.06749. The coal's own water of
         // 0.0675 is swapped for this value, and every fraction is divided by the new sum s, which
         // is about 0.999985.
         const double nw = 0.1 * 1.0 / f32(0.0180152), water = nw / (76.7039 + nw), s = 1.0 + water - 0.0675;
         std::map<std::string, double> x{{"C(S)", 0.6063}, {"H2", 0.2545}, {"O2", 0.0306},
                                         {"N2", 0.005},    {"S", 0.0051},   {"CL2", 0.0005},
                                         {"F2", 0.0001},   {"H2O", water},  {"SIO2(S)", 0.0304}};
         for (auto& [name, v] : x) v /= s;
         return x;
       }(),
       24610.0 / (0.1 + f32(0.9))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    read(" &MEDIUM PIPE=14, " + c.group + " /");
    EXPECT_EQ(NERRS(), 0) << messages();
    EXPECT_EQ(medcod[3], c.code);
    EXPECT_EQ(cmpsta[3], c.status);
    expect_composition(composition(4), c.fractions);
    // A gas mixture leaves the heating value as not given, even though read() preset it to 0.0.
    if (ISDEF(c.lhv))
      EXPECT_DOUBLE_EQ(piplhv[3], c.lhv);
    else
      EXPECT_FALSE(ISDEF(piplhv[3]));
    // For gases and fuels, XI stays 1.0 with status 3.
    EXPECT_EQ(pipxi[3], 1.0);
    EXPECT_EQ(xista[3], 3);
    // pipmm must equal the mole-fraction-weighted molar mass over the species that cmpidx points
    // to. The species must also have a positive index.
    double mm = 0.0;
    for (std::int32_t k = 0; k < ncomp; ++k) {
      EXPECT_GT(cmpidx[static_cast<std::size_t>(k)], 0);
      mm += pipcmp[static_cast<std::size_t>(k) * (kPipes + 7) + 3] *
            GASDATA.molar_mass(cmpidx[static_cast<std::size_t>(k)]);
    }
    EXPECT_NEAR(pipmm[3], mm, 1e-12);
    // Pipe 11 read no group, yet its molar mass is set to 0, replacing the preset -1.
    EXPECT_EQ(pipmm[0], 0.0);
  }
  // These two checks show that the single-precision divisor really moves the fuel's heating value
  // away from 24610. The exact compare of that case therefore tests the term.
  EXPECT_NEAR(24610.0 / (0.1 + f32(0.9)), 24610.0, 0.01);
  EXPECT_NE(24610.0 / (0.1 + f32(0.9)), 24610.0);
}

TEST_F(MediumRecords, PipesShareTheComponentListAndGroupsCarryPipeTypeAndModel) {
  // A group without TYPE keeps the previous group's type, and a group without PIPE keeps the
  // previous pipe. The third group therefore makes pipe 12 water/steam, and the fourth gives pipe
  // 13 the same type.
  read(" &MEDIUM PIPE=11, TYPE='GASMIX', SPECIE='N2','O2', MOLFR=0.79,0.21 /\r\n"
       " &MEDIUM PIPE=12, SPECIE='CO2','N2', MOLFR=0.1,0.9 /\r\n"
       " &MEDIUM TYPE='WATERSTM' /\r\n"
       " &MEDIUM PIPE=13 /");
  EXPECT_EQ(NERRS(), 0) << messages();
  ASSERT_EQ(ncomp, 3);
  EXPECT_EQ(compnm[0], "N2");
  EXPECT_EQ(compnm[1], "O2");
  EXPECT_EQ(compnm[2], "CO2");
  // Names past the count come back blank, not as the preset "?".
  EXPECT_EQ(compnm[3], "");
  EXPECT_EQ(medcod[1], -1.0);  // the third group still names pipe 12
  // The later water/steam group changes the code of pipe 12 but leaves its composition as read.
  expect_composition(composition(2), {{"CO2", 0.1}, {"N2", 0.9}});
  EXPECT_EQ(medcod[2], -1.0);
  EXPECT_EQ(medcod[0], 1.0);
}

TEST_F(MediumRecords, GroupsBeyondThePipeCountAreNotRead) {
  // Five groups for four pipes: at most nlin groups are read, so PIPE=99 is never reached and
  // raises no error. All four pipes carry WATERSTM forward.
  read(" &MEDIUM PIPE=11, TYPE='WATERSTM' /\r\n &MEDIUM PIPE=12 /\r\n &MEDIUM PIPE=13 /\r\n"
       " &MEDIUM PIPE=14 /\r\n &MEDIUM PIPE=99 /");
  EXPECT_EQ(NERRS(), 0);
  for (double code : medcod) EXPECT_EQ(code, -1.0);
}

// The message file after one group for pipe 14 (or the groups given).
struct MessageCase {
  std::string groups;
  std::string text;
  std::int32_t errors;
};

TEST_F(MediumRecords, WrongRecordsAreReportedAndCounted) {
  // Only the start of the message file is compared, because some cases print long listings after
  // it.
  const MessageCase cases[] = {
      {" &MEDIUM PIPE=5, TYPE='WATERSTM' /",
       "\r\n 1.31 ERROR ---> NAMELIST &MEDIUM\r\n"
       "                 MEDIUM TYPE SPECIFIED FOR PIPE   5, BUT THIS PIPE IS NOT FOUND !\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='GASMIX', DEFAUL='AIR' /",
       "\r\n 1.32 ERROR ---> NAMELIST &MEDIUM\r\n"
       "                 SPECIFIED DEFAULT MEDIUM TYPE \"AIR     \" IS, NOT AVAILABLE.\r\n"
       "                 MAKE A CHOICE FROM THE AVAIBLE DEFAULT TYPES:\r\n"
       "                  -  STANDAIR\r\n                  -  STNATGAS\r\n"
       "                  -  SFLUEGAS\r\n                  -  STANCOAL\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='GASMIX', SPECIE='N2','O2', MOLFR=0.79,0.2102 /",
       "\r\n 1.34 ERROR ---> NAMELIST &MEDIUM\r\n"
       "                 SUM OF FRACTIONS FOR PIPE  14 NOT EQUAL TO ONE\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='GASMIX', SPECIE='N2','XY', MOLFR=0.79,0.21 /",
       "\r\n 1.36 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 UNKNOWN COMPONENT SPECIFIED: XY      \r\n"
       "\r\n IN GASLIBRARY THE FOLLOWING COMPONENTS ARE AVAILABLE: \r\n\r\n"
       "  C(S)      AR        B(S)      BCL3      BF3       BR2       CO        C       \r\n"
       "  CO2       S(S)      CH4  ",
       1},
      {" &MEDIUM PIPE=14, TYPE='MEDALIS', MODEL='Nowhere' /",
       "\r\n 1.37 ERROR ---> MEDIUM SPECIFICATION: PIPE =  14\r\n"
       "                 UNKNOWN MODEL SPECIFIED FOR MEDALIS: Nowhere     \r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='FUEL', SPECIE='CH4', MOLFR=1 /",
       "\r\n 1.69 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 IF MEDIUM IS \"FUEL\" AND DEFAUL IS NOT \"STANCOAL\" THEN\r\n"
       "                 VARIABLE \"LHV\" MUST BE SPECIFIED IN THE NAMELIST &MEDIUM.\r\n\r\n",
       1},
      // The selectors of a REFPROP fluid are digits of its medium code:
      // out of range they made it another medium's (-60000: a Du Pont
      // refrigerant's) or none.
      {" &MEDIUM PIPE=14, SOURCE='REFPROP', TYPE='R134a', IEQN=-60000 /",
       "\r\n 1.141 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 IEQN =      -60000 IS OUTSIDE ITS RANGE 1 TO 3.\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, SOURCE='REFPROP', TYPE='R134a', NREFST=4, IEQN=-2147483648 /",
       "\r\n 1.141 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 NREFST =           4 IS OUTSIDE ITS RANGE 1 TO 3.\r\n\r\n"
       "\r\n 1.141 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 IEQN = -2147483648 IS OUTSIDE ITS RANGE 1 TO 3.\r\n\r\n",
       2},
      {" &MEDIUM PIPE=14, SOURCE='REFPROP', TYPE='R134a', NREFST=0 /",
       "\r\n 1.141 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 NREFST =           0 IS OUTSIDE ITS RANGE 1 TO 3.\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='NH3-H2O' /",
       "\r\n 1.38 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 FOR ABSORPTION MEDIA XI MUST BE SPECIFIED IN THE NAMELIST.\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='MX03', XI=1.2 /",
       "\r\n 1.39 ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 FOR ABSORPTION MEDIA XI MUST HAVE A VALUE BETWEEN 0 AND 1.\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='LIBR-H2O', XI=0.75 /",
       "\r\n 1.40 ERROR ---> PIPE =  14 FOR LIBR-H2O,\r\n"
       "                 MASS FRACTION LIBR \"XI\" MUST HAVE A VALUE BETWEEN 0 AND 0.7\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='LIBR-H2O', XI=0.0 /",
       "\r\n 1.40 ERROR ---> PIPE =  14 FOR LIBR-H2O,\r\n"
       "                 MASS FRACTION LIBR \"XI\" MUST HAVE A VALUE BETWEEN 0 AND 0.7\r\n\r\n",
       1},
      {" &MEDIUM PIPE=14, TYPE='GASMIX', SPECIE='N2','H2O', MOLFR=0.9,0.1, X=5 /",
       "\r\n      ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 IT IS NOT ALLOWED TO SPECIFY THE H2O MOLE FRACTION TOGETHER\r\n"
       "                 WITH \"RELHUM\" OR \"X\".\r\n\r\n",
       2},  // the water is then added once more: the fractions no longer sum to one
      {" &MEDIUM PIPE=14, TYPE='GASMIX', DEFAUL='STANDAIR', RELHUM=1.5 /",
       "\r\n      ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 FOR A GAS MIXTURE IS SPECIFIED: \"RELHUM= 0.150E+01\".\r\n"
       "                 \"RELHUM\" SHOULD HAVE A VALUE BETWEEN 0 AND 1.\r\n\r\n"
       "\r\n      ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 IF \"RELHUM\" HAS BEEN SPECIFIED (>0), THEN \"PMIX\" SHOULD\r\n"
       "                 ALSO BE GIVEN.\r\n\r\n"
       "\r\n      ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
       "                 IF \"RELHUM\" HAS BEEN SPECIFIED (>0), THEN \"TMIX\" SHOULD\r\n"
       "                 ALSO BE GIVEN.\r\n\r\n",
       3},
      {" &NONCEC PIPE=7, AMLFR5=1 /",
       "\r\n 1.41 ERROR ---> NAMELIST &NONCEC\r\n"
       "                 MEDIUM TYPE SPECIFIED FOR PIPE  7, BUT THIS PIPE IS NOT FOUND.\r\n\r\n",
       1},
      // a blank name would join the components without property data
      {" &NONCEC PIPE=13, SPECIE=' ', MLFR5=1 /",
       "\r\n 1.43 ERROR ---> NAMELIST &NONCEC: PIPE =  13\r\n"
       "                 UNKNOWN COMPONENT SPECIFIED: '        '\r\n\r\n",
       1},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.groups);
    // Each case starts with zero counts and an empty message file. The file is deleted before
    // reopening, so the Unknown status cannot keep old text.
    RSTCNT();
    units().close(13);
    std::filesystem::remove(dir / "OUTFIL3");
    ASSERT_EQ(units().open(13, (dir / "OUTFIL3").string(), OpenStatus::Unknown), 0);
    read(c.groups);
    EXPECT_EQ(messages().substr(0, c.text.size()), c.text);
    EXPECT_EQ(NERRS(), c.errors) << messages();
  }
}

// A fuel's heating value is refused where given not above 0 (its
// combustion would take heat); the standard coal's own value, from its
// water, stands against one given beside it, and the run names one not
// taken that is another. The heating value used and the message file, with the errors
// and warnings counted.
TEST_F(MediumRecords, HeatingValuesAreAbove0AndTheStandardCoalKeepsItsOwn) {
  // The shared tail of each refusal message. The value is refused, but PIPLHV still receives it,
  // as the lhv column shows.
  const std::string refused = "                   LIES OUTSIDE A HEATING VALUE ABOVE 0 AND UP TO 1.0E+06 KJ/KG.\r\n"
                              "                   CORRECT THE VALUE !\r\n";
  const std::string coal = "                 THE STANDARD COAL'S HEATING VALUE OF  24610.00 KJ/KG IS USED.\r\n\r\n";
  struct Case {
    std::string group;
    double lhv;  // PIPLHV of the pipe
    std::string text;
    std::int32_t errors, warnings;
  };
  // Accepted values lie above 0 and up to 1.0E+06, so 1.0E-3 and 1.0E6 pass while 0, negatives and
  // 1.00001E6 are refused. HU=0 is refused even when LHV is also given. Beside STANCOAL, a value
  // equal to the coal's own draws no warning, any other value draws one, and with WAMSFR the coal
  // value is the one scaled by water.
  const Case cases[] = {
      {"SPECIE='CH4', MOLFR=1.0, LHV=-50000.0", -50000.0,
       "\r\n 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 14: LHV = -5.00000E+04\r\n" + refused, 1, 0},
      {"SPECIE='CH4', MOLFR=1.0, LHV=0.0", 0.0,
       "\r\n 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 14: LHV =  0.00000E+00\r\n" + refused, 1, 0},
      {"SPECIE='CH4', MOLFR=1.0, LHV=-1", -1.0,
       "\r\n 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 14: LHV = -1.00000E+00\r\n" + refused, 1, 0},
      {"SPECIE='CH4', MOLFR=1.0, HU=0.0, LHV=50000.0", 50000.0,
       "\r\n 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 14: HU =  0.00000E+00\r\n" + refused, 1, 0},
      {"SPECIE='CH4', MOLFR=1.0, LHV=1.00001E6", 1.00001e6,
       "\r\n 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 14: LHV =  1.00001E+06\r\n" + refused, 1, 0},
      {"SPECIE='CH4', MOLFR=1.0, LHV=1.0E-3", 1.0e-3, "", 0, 0},
      {"SPECIE='CH4', MOLFR=1.0, HU=1.0E6", 1.0e6, "", 0, 0},
      {"DEFAUL='STANCOAL'", 24610.0, "", 0, 0},
      {"DEFAUL='STANCOAL', LHV=24610", 24610.0, "", 0, 0},  // as the front end writes it
      {"DEFAUL='STANCOAL', LHV=30000.0", 24610.0,
       "\r\n 1.49 WARNING ---> NAMELIST &MEDIUM: PIPE =   14\r\n"
       "                 LHV =  3.00000E+04 IS NOT TAKEN BESIDE DEFAUL='STANCOAL':\r\n" + coal,
       0, 1},
      {"DEFAUL='STANCOAL', WAMSFR=0.1, HU=20000.0, LHV=30000.0", 24610.0 / (0.1 + f32(0.9)),
       "\r\n 1.49 WARNING ---> NAMELIST &MEDIUM: PIPE =   14\r\n"
       "                 HU =  2.00000E+04 IS NOT TAKEN BESIDE DEFAUL='STANCOAL':\r\n" + coal +
           "\r\n 1.49 WARNING ---> NAMELIST &MEDIUM: PIPE =   14\r\n"
           "                 LHV =  3.00000E+04 IS NOT TAKEN BESIDE DEFAUL='STANCOAL':\r\n" + coal,
       0, 2},
      {"DEFAUL='STANCOAL', LHV=-5.0", 24610.0,
       "\r\n 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 14: LHV = -5.00000E+00\r\n" + refused +
           "\r\n 1.49 WARNING ---> NAMELIST &MEDIUM: PIPE =   14\r\n"
           "                 LHV = -5.00000E+00 IS NOT TAKEN BESIDE DEFAUL='STANCOAL':\r\n" + coal,
       1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    RSTCNT();
    units().close(13);
    std::filesystem::remove(dir / "OUTFIL3");
    ASSERT_EQ(units().open(13, (dir / "OUTFIL3").string(), OpenStatus::Unknown), 0);
    // Every case is a fuel on pipe 14, so the group needs no TYPE.
    read(" &MEDIUM PIPE=14, TYPE='FUEL', " + c.group + " /");
    EXPECT_EQ(messages(), c.text);
    EXPECT_EQ(NERRS(), c.errors);
    EXPECT_EQ(NWRNS(), c.warnings);
    EXPECT_DOUBLE_EQ(piplhv[3], c.lhv);
  }
}

TEST_F(MediumRecords, UnknownTypeListsEveryChoice) {
  read(" &MEDIUM PIPE=14, SOURCE='DUPONT', TYPE='R999' /");
  EXPECT_EQ(NERRS(), 1);
  // A wrong type leaves the code at its preset and the status at 0.
  EXPECT_EQ(medcod[3], kNotGivenPreset);
  EXPECT_EQ(cmpsta[3], 0);
  const std::string m = messages();
  const std::string head = "\r\n 1.35 ERROR ---> NAMELIST &MEDIUM\r\n"
                           "                 WRONG MEDIUM TYPE \"R999    \" FOR PIPE NUMBER  14 !\r\n"
                           "                 MAKE A CHOICE FROM THE AVAILABLE TYPES:\r\n"
                           "                 -  WATERSTM\r\n";
  EXPECT_EQ(m.substr(0, head.size()), head);
  EXPECT_NE(m.find("\r\n                    R114, R115, R123, R123a, R124, R125, R134, R134a,   \r\n"),
            std::string::npos);
  EXPECT_NE(m.find("\r\n                    Hoec HX4, HOTSHOT, NARM 22,NARM 502, OZ 12,         \r\n"),
            std::string::npos);
  const std::string tail = "\r\n                    OR KAc/H2O\r\n"
                           "                 THE MEDIUM TYPES MUST BE ENTERED AS LITERAL BETWEEN QUOTES !\r\n\r\n";
  EXPECT_EQ(m.substr(m.size() - tail.size()), tail);
  // The newline count fixes the length of the whole listing, since only its head, two lines and
  // its tail are compared.
  EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 35);
}

TEST_F(MediumRecords, PairTypesOutsideTheCodesAreWrongTypes) {
  // Two-character suffixes 10, 00 and AB are each refused with one error and leave the code
  // preset.
  for (const char* type : {"MX10", "MX00", "MXAB"}) {
    SCOPED_TRACE(type);
    RSTCNT();
    read(std::string(" &MEDIUM PIPE=14, TYPE='") + type + "', XI=0.5 /");
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(medcod[3], kNotGivenPreset);
  }
  RSTCNT();
  read(" &MEDIUM PIPE=14, TYPE='MX9', XI=0.5 /");
  EXPECT_EQ(NERRS(), 0);
  // A single digit is accepted and maps as MX03 does to -8.3, here to -8.9 in single precision.
  EXPECT_EQ(medcod[3], f32(-8.9));
}

// Potassium acetate, the last liquid of the list, is read like every
// other solution now that its fit is in the fluid table.
TEST_F(MediumRecords, PotassiumAcetateSolutionIsRead) {
  read(" &MEDIUM PIPE=14, SOURCE='LIQUIDS', TYPE='KAc/H2O', C=30 /");
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(medcod[3], -7.15);
  EXPECT_DOUBLE_EQ(pipxi[3], 0.3);
}

TEST_F(MediumRecords, SolutionWithoutConcentrationGetsNoFraction) {
  read(" &MEDIUM PIPE=14, SOURCE='LIQUIDS', TYPE='NaCl/H2O' /");
  // The missing concentration is counted as an error, yet the code is still stored. XI keeps its
  // preset and status 0 rather than the 3 of a given value.
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(medcod[3], -7.14);
  EXPECT_EQ(pipxi[3], 1.0);  // as preset, never -88.9
  EXPECT_EQ(xista[3], 0);
  EXPECT_EQ(messages(),
            "\r\n      ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
            "                 FOR LIQUID SOLUTIONS THE CONCENTRATION C MUST BE SPECIFIED.\r\n\r\n");
}

TEST_F(MediumRecords, ServerRefusalIsCounted) {
  start_servers();
  // The server rejects this fluid. Its code of -12.4 (the IF97 models gave -12.3) is still stored,
  // and the refusal counts as one error.
  read(" &MEDIUM PIPE=14, TYPE='MEDALIS', MODEL='GasMix', SPECIE='Nitrogen' /");
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(medcod[3], -12.4);
  EXPECT_NE(messages().find("\r\n      ERROR ---> NAMELIST &MEDIUM: PIPE =  14\r\n"
                            "                 THE FLUID-PROPERTY SERVER REFUSED THE FLUID: "),
            std::string::npos)
      << messages();
}

// 25 species fill the list; a 26th is refused in both readers and kept out of every table.
TEST_F(MediumRecords, ComponentListHoldsTwentyFive) {
  const char* names[] = {"N2",  "O2",  "H2O", "AR",   "CO2",  "CH4",  "C2H6",  "C3H8",  "C4H10",
                         "C5H12", "C6H14", "H2", "CO",  "SO2",  "H2S",  "NH3",  "NO",    "NO2",
                         "N2O", "HCL", "HF",  "HE",   "NE",   "COS",  "CS2"};
  std::string species, fractions;
  for (const char* n : names) {
    species += std::string("'") + n + "',";
    fractions += "0.04,";
  }
  // 25 species at 0.04 each fill the list and sum to 1.
  const std::string full = " &MEDIUM PIPE=11, TYPE='GASMIX', SPECIE=" + species + " MOLFR=" + fractions + " /\r\n";
  // SO3 on pipe 12 is the 26th name and has fraction 0. The sum stays 1, so the only errors are
  // the list-full messages, one from each reader.
  read(full + " &MEDIUM PIPE=12, TYPE='GASMIX', SPECIE='N2','CH4','SO3', MOLFR=0.5,0.5,0 /\r\n"
              " &NONCEC PIPE=13, SPECIE='CL2', MLFR5=1 /");
  EXPECT_EQ(ncomp, 25);
  EXPECT_EQ(NERRS(), 2);
  const std::string no_more_medium = "\r\n 1.33 ERROR ---> NAMELIST &MEDIUM\r\n"
                                     "                 NO MORE THAN  25 GASCOMPONENTS CAN BE READ IN FROM NAMELIST !\r\n\r\n";
  const std::string no_more_noncec = "\r\n 1.42 ERROR ---> NAMELIST &NONCEC\r\n"
                                     "                 NO MORE THAN  25 GASCOMPONENTS CAN BE READ IN FROM NAMELIST.\r\n\r\n";
  EXPECT_EQ(messages(), no_more_medium + no_more_noncec);
  expect_composition(composition(2), {{"N2", 0.5}, {"CH4", 0.5}});
  // Index k*kPipes+2 is pipe position 3. The refused CL2 leaves every component of that pipe at 0,
  // and the basis at 0 (mole).
  for (std::size_t k = 0; k < kMaxComponents; ++k) EXPECT_EQ(ncsep[k * kPipes + 2], 0.0);
  EXPECT_EQ(ncsep[kMaxComponents * kPipes + 2], 0.0);  // mole basis
}

TEST_F(MediumRecords, NonReactingSpeciesPerPipeAndBasis) {
  // When NONCEC runs, the list holds N2 and O2. AMLFR5 gives every listed component of pipe 12 the
  // value 5, and MSFR6 gives pipe 13 its fractions by mass.
  read(" &MEDIUM PIPE=11, TYPE='GASMIX', SPECIE='N2','O2', MOLFR=0.79,0.21 /\r\n"
       " &NONCEC PIPE=12, AMLFR5=5 /\r\n"
       " &NONCEC PIPE=13, SPECIE='O2','C', MSFR6=0.2,0.3 /");
  EXPECT_EQ(NERRS(), 0) << messages();
  // Column k-1 of a table with kPipes rows, with pipe given as a position from 1.
  auto at = [&](const std::vector<double>& t, std::size_t pipe, std::size_t k) { return t[(k - 1) * kPipes + pipe - 1]; };
  EXPECT_EQ(at(ncsep, 2, 1), 5.0);
  EXPECT_EQ(at(ncsep, 2, 2), 5.0);
  EXPECT_EQ(at(ncsep, 2, 3), 0.0);
  EXPECT_EQ(at(ncsep, 2, 26), 0.0);
  // Only the suffix-5 table gets a basis for pipe 12; the suffix-6 basis keeps its preset.
  EXPECT_EQ(at(ncbyp, 2, 26), -1.0);  // no suffix-6 key: the basis is left alone
  // By mass: "C" becomes "C(S)" unhalved, and water is listed after them.
  ASSERT_EQ(ncomp, 4);
  EXPECT_EQ(compnm[2], "C(S)");
  EXPECT_EQ(compnm[3], "H2O");
  EXPECT_EQ(at(ncbyp, 3, 2), 0.2);
  EXPECT_EQ(at(ncbyp, 3, 3), 0.3);
  EXPECT_EQ(at(ncbyp, 3, 4), 0.0);
  // A basis of 1 means mass. The suffix-5 table of pipe 13 keeps its preset basis.
  EXPECT_EQ(at(ncbyp, 3, 26), 1.0);
  EXPECT_EQ(at(ncsep, 3, 26), -1.0);
  EXPECT_EQ(cmpidx[2], species_position("C(S)"));
  EXPECT_EQ(cmpidx[3], species_position("H2O"));
}

// The input driver's stages read onto the work array, whose component
// slices may hold fewer than 25 names.
TEST_F(MediumRecords, StagesReadOntoTheWorkArray) {
  // CYCCOM and the work array are globals that the stage entries read. They are saved here and
  // restored or reset at the end, so later tests see them unchanged.
  const CycleControl saved = CYCCOM;
  WorkDims d;
  d.NAPP = 1;
  d.NLIN = 2;
  // MAXCOM of 2 sizes the component slices, so the work-array list holds only two names.
  d.MAXCOM = 2;
  WORKAR.partition(d);
  ASSERT_TRUE(WORKAR.allocate());
  CYCCOM.NLIN = 2;
  CYCCOM.MAXCOM = 2;
  std::ranges::copy(std::array{5, 6}, WORKAR.integers(cPIPNUM).begin());
  // The readers leave pipes without a group alone, so the codes get the same preset read() uses.
  std::ranges::fill(WORKAR.reals(cMEDCOD), kNotGivenPreset);
  write_input(" &MEDIUM PIPE=6, TYPE='GASMIX', SPECIE='N2','O2','CO2', MOLFR=0.7,0.2,0.1 /\r\n"
              " &NONCEC PIPE=6, AMSFR6=0.5 /");
  RDMEDI();
  RDNONC();
  EXPECT_EQ(CYCCOM.NCOMP, 2);
  const auto names = component_names(WORKAR);
  ASSERT_EQ(names.size(), 2U);
  EXPECT_EQ(names[0], "N2");
  EXPECT_EQ(names[1], "O2");
  EXPECT_EQ(WORKAR.reals(cMEDCOD)[1], 1.0);
  EXPECT_EQ(WORKAR.integers(cCMPSTA)[1], 3);
  // PIPCMP here has NLIN+7 = 9 rows, so index 1 is N2 of pipe 6 and 9+1 is O2 of pipe 6. Without
  // CO2 the two are divided by their sum 0.9.
  EXPECT_NEAR(WORKAR.reals(cPIPCMP)[1], 0.7 / 0.9, 1e-12);
  EXPECT_NEAR(WORKAR.reals(cPIPCMP)[9 + 1], 0.2 / 0.9, 1e-12);
  const auto bypassed = WORKAR.reals(cNCBYP);
  // NCBYP has 2 rows by 3 columns: N2, O2, then the basis. Pipe 6 gets 0.5 for each component and
  // basis 1 (mass).
  EXPECT_EQ(std::vector<double>(bypassed.begin(), bypassed.end()), (std::vector<double>{0.0, 0.5, 0.0, 0.5, 0.0, 1.0}));
  EXPECT_EQ(NERRS(), 2);  // the third species has no room, so the fractions no longer sum to one
  const std::string no_room = "\r\n 1.33 ERROR ---> NAMELIST &MEDIUM\r\n"
                              "                 NO MORE THAN   2 GASCOMPONENTS CAN BE READ IN FROM NAMELIST !\r\n\r\n";
  EXPECT_EQ(messages().substr(0, no_room.size()), no_room);
  CYCCOM = saved;
  // Empty dimensions return the work array to its unpartitioned state.
  WORKAR.partition(WorkDims{});
}

}  // namespace
}  // namespace vorcalc
