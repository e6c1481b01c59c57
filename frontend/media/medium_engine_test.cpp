// The &MEDIUM records the media write, read by the engine's own reader:
// every kind's record, and the species part of compositions, must pass it
// without an input error and give the pipe the medium it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/media/module.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/shell/medium_records.h"
#include "frontend/media/gas_mixture.h"
#include "frontend/media/module.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/shell/medium_records.h"

namespace corvane::media {
namespace {

using runtime::OpenStatus;
using runtime::units;

// One pipe, number 12, and the reader's areas for it.
class EngineReader : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) /
          ("engine_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    vorcalc::GASDATA = {};
    vorcalc::RSTCNT();
    ASSERT_EQ(units().open(13, (dir / "OUTFIL3").string(), OpenStatus::Unknown), 0);
    ASSERT_EQ(units().open(4, SHIPPED_SPECIES_FILE, OpenStatus::Old), 0);
  }
  void TearDown() override {
    units().close_all();
    vorcalc::GASDATA = {};
    vorcalc::RSTCNT();
  }

  // Reads the data set made of `record` alone; the count of errors.
  int Read(const std::string& record) {
    units().close(9);
    std::ofstream(dir / "INFILE1", std::ios::binary) << "Media\r\n" << record << " @ EOF DS\r\n";
    EXPECT_EQ(units().open(9, (dir / "INFILE1").string(), OpenStatus::Old), 0);
    vorcalc::RSTCNT();
    cmpsta.assign(1, 0);
    xista.assign(1, 0);
    medcod.assign(1, 0.0);
    pipxi.assign(1, 0.0);
    pipcmp.assign(8 * vorcalc::kMaxComponents, 0.0);
    pipmm.assign(8, 0.0);
    piplhv.assign(8, 0.0);
    piphhv.assign(8, 0.0);
    compnm.assign(vorcalc::kMaxComponents, vorcalc::SpeciesName());
    cmpidx.assign(vorcalc::kMaxComponents, 0);
    ncomp = 0;
    vorcalc::RDMEDI(1, pipnum, cmpsta, medcod, compnm, pipcmp, pipmm, cmpidx, ncomp, piplhv, piphhv, pipxi, xista);
    return vorcalc::NERRS();
  }
  std::map<std::string, double> Composition() const {
    std::map<std::string, double> out;
    for (std::size_t k = 0; k < static_cast<std::size_t>(ncomp); ++k)
      if (pipcmp[k * 8] > 0.0) out[std::string(compnm[k].trim())] = pipcmp[k * 8];
    return out;
  }
  std::string Messages() const {
    std::ifstream in(dir / "OUTFIL3", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;
  std::vector<std::int32_t> pipnum{12};
  std::vector<std::int32_t> cmpsta, xista, cmpidx;
  std::vector<double> medcod, pipcmp, pipmm, piplhv, piphhv, pipxi;
  std::vector<vorcalc::SpeciesName> compnm;
  std::int32_t ncomp = 0;
};

std::unique_ptr<TMedium> Ammonia(float x, bool estimate) {
  auto m = std::make_unique<TAmmoniaWater>();
  m->Fraction = x;
  m->Estimate = estimate;
  return m;
}

std::unique_ptr<TMedium> Liquid(int liquid, double c) {
  auto m = std::make_unique<TLiquids>();
  m->Liquid = liquid;
  m->Concentration = c;
  return m;
}

std::unique_ptr<TMedium> DuPont(int refrigerant) {
  auto m = std::make_unique<TDuPontRefrigerant>();
  m->Refrigerant = refrigerant;
  return m;
}

std::unique_ptr<TMedium> Nist(int refrigerant, int reference, int model) {
  auto m = std::make_unique<TNistRefrigerant>();
  m->Refrigerant = refrigerant;
  m->Reference = reference;
  m->Model = model;
  return m;
}

std::unique_ptr<TMedium> User(const char* type, const char* extra) {
  auto m = std::make_unique<TUserDefMedType>();
  m->SetUserType(type);
  m->SetExtraInput(extra);
  return m;
}

TEST_F(EngineReader, EveryKindsRecordPassesAndNamesItsMedium) {
  // Medium codes of the engine's data-set reference: water -1, potassium
  // -2, ammonia-water -5, lithium bromide-water -10, liquid k of the
  // engine's list -7 - k/100, Du Pont refrigerant k -3 - k/10 (single
  // precision), NIST refrigerant m with reference state r and model e
  // -4 - r/10^4 - e/10^5 - m/10^3; the fraction status 4 marks an estimate.
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TMedium>()> make;
    double code, fraction;
    int fraction_status;
  };
  const Case cases[] = {
      {"water and steam", [] { return std::make_unique<TIFCWaterSteam>(); }, -1, 1, 3},
      {"potassium", [] { return std::make_unique<TPotassium>(); }, -2, 1, 3},
      {"ammonia-water", [] { return Ammonia(0.45F, false); }, -5, 0.45, 3},
      {"ammonia-water estimate", [] { return Ammonia(0.3F, true); }, -5, 0.3, 4},
      {"ethylene glycol", [] { return Liquid(1, 0.3); }, -7.05, 0.3, 3},
      {"propylene glycol", [] { return Liquid(2, 0.25); }, -7.06, 0.25, 3},
      {"ethyl alcohol", [] { return Liquid(3, 0.2); }, -7.07, 0.2, 3},
      {"methyl alcohol", [] { return Liquid(4, 0.2); }, -7.08, 0.2, 3},
      {"glycerol", [] { return Liquid(5, 0.4); }, -7.09, 0.4, 3},
      {"ammonia solution", [] { return Liquid(6, 0.1); }, -7.10, 0.1, 3},
      {"potassium carbonate", [] { return Liquid(7, 0.3); }, -7.11, 0.3, 3},
      {"calcium chloride", [] { return Liquid(8, 0.2); }, -7.12, 0.2, 3},
      {"magnesium chloride", [] { return Liquid(9, 0.2); }, -7.13, 0.2, 3},
      {"sodium chloride", [] { return Liquid(10, 0.2); }, -7.14, 0.2, 3},
      {"Pekasol", [] { return Liquid(12, 0.5); }, -7.03, 0.5, 3},
      {"Freezium", [] { return Liquid(13, 0.4); }, -7.04, 0.4, 3},
      {"Du Pont R22", [] { return DuPont(4); }, static_cast<double>(-3.0F - 2.0F * 0.1F), 1, 3},
      {"NIST R134a", [] { return Nist(18, 2, 1); }, -4.0 - 0.0002 - 0.00001 - 0.018, 1, 3},
      {"user type with extra lines", [] { return User("LIBR-H2O", "XI=0.5500,\r\nESTCM=.TRUE."); }, -10, 0.55, 4},
      {"user type with a long line",
       [] { return User("NH3-H2O", "XI=0.4                                                                  ,\r\n"
                                   "ESTCM=.FALSE."); },
       -5, 0.4, 3},
  };
  for (const Case& c : cases) {
    const auto medium = c.make();
    ASSERT_FALSE(medium->TooFewData()) << c.what;
    EXPECT_EQ(Read(medium->Namelist(12)), 0) << c.what << "\n" << Messages();
    EXPECT_NEAR(medcod[0], c.code, 1e-12) << c.what;
    EXPECT_NEAR(pipxi[0], c.fraction, 1e-12) << c.what;
    EXPECT_EQ(xista[0], c.fraction_status) << c.what;
  }
}

// Every refrigerant of both lists is one the engine's reader knows, under
// the number of its own list: the NIST list is the engine's REFPROP list
// (pure fluids 1 to 38, mixtures 101 to 140), the Du Pont list another
// order of the engine's eight.
TEST_F(EngineReader, EveryRefrigerantOfBothListsIsTheEnginesOwn) {
  for (int k = 1; k < static_cast<int>(kNistRefrigerantNames.size()); ++k) {
    const auto medium = Nist(k, 1 + k % 3, 1 + (k / 3) % 3);
    const int m = k <= 38 ? k : k + 62;
    EXPECT_EQ(Read(medium->Namelist(12)), 0) << kNistRefrigerantNames[k] << "\n" << Messages();
    EXPECT_NEAR(medcod[0], -4.0 - (1 + k % 3) / 10000.0 - (1 + (k / 3) % 3) / 100000.0 - m / 1000.0, 1e-12)
        << kNistRefrigerantNames[k];
  }
  const int engineOrder[] = {0, 7, 6, 5, 2, 8, 4, 3, 1};  // R502, R22, R114, R113, R13, R12, R11, R23
  for (int k = 1; k < static_cast<int>(kDuPontRefrigerantNames.size()); ++k) {
    EXPECT_EQ(Read(DuPont(k)->Namelist(12)), 0) << kDuPontRefrigerantNames[k] << "\n" << Messages();
    EXPECT_EQ(medcod[0], static_cast<double>(-3.0F - static_cast<float>(engineOrder[k]) * 0.1F))
        << kDuPontRefrigerantNames[k];
  }
}

TEST_F(EngineReader, RecordsThatLackDataAreThoseTheEngineRefuses) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TMedium>()> make;
  };
  const Case cases[] = {
      {"ammonia-water without fraction", [] { return Ammonia(-8888.8F, false); }},
      {"no liquid", [] { return Liquid(0, 0.3); }},
      {"liquid without concentration", [] { return Liquid(1, -8888.8); }},
      {"no user type", [] { return User("", ""); }},
      {"no NIST refrigerant", [] { return Nist(0, 1, 1); }},
      {"no Du Pont refrigerant", [] { return DuPont(0); }},
  };
  for (const Case& c : cases) {
    const auto medium = c.make();
    EXPECT_TRUE(medium->TooFewData()) << c.what;
    EXPECT_GT(Read(medium->Namelist(12)), 0) << c.what;
  }
}

// A quote in a user's type name stays inside the name: the engine reads
// the whole name (a type it does not know, its one error) and the extra
// input after it as keys of the record, not as the rest of a text.
TEST_F(EngineReader, AQuoteInAUsersTypeStaysInsideTheType) {
  EXPECT_EQ(Read(User("O'NEIL", "XI=0.55,\r\nESTCM=.TRUE.")->Namelist(12)), 1);
  EXPECT_NE(Messages().find(" 1.35 ERROR ---> NAMELIST &MEDIUM\r\n                 WRONG MEDIUM TYPE \"O'NEIL  \" "
                            "FOR PIPE NUMBER  12 !"),
            std::string::npos)
      << Messages();
}

TEST_F(EngineReader, CompositionsPassAsTheSpeciesOfAGasOrFuel) {
  struct Case {
    const char* what;
    std::function<TComposition()> make;
    std::map<std::string, double> fractions;
  };
  auto gas = [](std::vector<std::pair<const char*, double>> shares) {
    TComposition c;
    for (auto [name, x] : shares) c.Add(name, x);
    return c;
  };
  const Case cases[] = {
      {"air 79/21", [&] { return gas({{"N2", 79}, {"O2", 21}}); }, {{"N2", 0.79}, {"O2", 0.21}}},
      {"small fraction", [&] { return gas({{"N2", 99}, {"Ar", 0.995}, {"O2", 0.005}}); },
       {{"N2", 0.99}, {"AR", 0.00995}, {"O2", 0.00005}}},
      {"solids", [&] { return gas({{"N2", 90}, {"C", 5}, {"fe2o3", 5}}); },
       {{"N2", 0.9}, {"C(S)", 0.05}, {"FE2O3(S)", 0.05}}},
      {"standard air", [] { return TComposition(TAirComposition()); },
       {{"N2", 0.7729}, {"O2", 0.2075}, {"H2O", 0.0101}, {"AR", 0.0092}, {"CO2", 0.0003}}},
  };
  for (const Case& c : cases) {
    const std::string record = " &MEDIUM\tPIPE=12, TYPE='GASMIX', \r\n\t\t" + c.make().Namelist() + "  &END\r\n";
    EXPECT_EQ(Read(record), 0) << c.what << "\n" << record << Messages();
    EXPECT_EQ(medcod[0], 1.0) << c.what;
    const auto got = Composition();
    ASSERT_EQ(got.size(), c.fractions.size()) << c.what;
    // The engine keeps its standard shares in single precision.
    for (const auto& [name, x] : c.fractions) EXPECT_NEAR(got.at(name), x, 1e-7) << c.what << " " << name;
  }
  const std::string coal = " &MEDIUM\tPIPE=12, TYPE='FUEL', " + TComposition(TCoal()).Namelist() + "  &END\r\n";
  EXPECT_EQ(Read(coal), 0) << Messages();
  EXPECT_EQ(medcod[0], 2.0);
  EXPECT_EQ(piplhv[0], 24610.0);
}

TEST_F(EngineReader, GasMixtureAndFuelRecordsGiveTheirSpeciesAndHeatingValue) {
  auto own = [](bool fuel) {
    auto* c = new TComposition;
    c->Add("CH4", fuel ? 75 : 90);
    c->Add("N2", fuel ? 25 : 10);
    if (fuel) c->HeatingValue = 40000;
    return c;
  };
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TGasMixture>()> make;
    double code;
    std::map<std::string, double> fractions;
    double lhv;
  };
  const Case cases[] = {
      {"methane and nitrogen", [&] { return std::make_unique<TGasMixture>(false, own(false)); }, 1,
       {{"CH4", 0.9}, {"N2", 0.1}}, 0},
      {"standard air as an estimate", [] { return std::make_unique<TGasMixture>(true, new TAirComposition); }, 1,
       {{"N2", 0.7729}, {"O2", 0.2075}, {"H2O", 0.0101}, {"AR", 0.0092}, {"CO2", 0.0003}}, 0},
      {"a fuel of its own", [&] { return std::make_unique<TSolidFuel>(false, own(true)); }, 2,
       {{"CH4", 0.75}, {"N2", 0.25}}, 40000},
      {"standard coal", [] { return std::make_unique<TSolidFuel>(false, new TCoal); }, 2, {}, 24610},
  };
  for (const Case& c : cases) {
    const auto medium = c.make();
    ASSERT_FALSE(medium->TooFewData()) << c.what;
    EXPECT_EQ(Read(medium->Namelist(12)), 0) << c.what << "\n" << medium->Namelist(12) << Messages();
    EXPECT_EQ(medcod[0], c.code) << c.what;
    if (c.lhv > 0) {
      EXPECT_EQ(piplhv[0], c.lhv) << c.what;
    }
    if (c.fractions.empty()) continue;
    const auto got = Composition();
    ASSERT_EQ(got.size(), c.fractions.size()) << c.what;
    // The engine keeps mass fractions as mole fractions after reading; only
    // the gases' shares are compared as written.
    if (c.code != 1) continue;
    for (const auto& [name, x] : c.fractions) EXPECT_NEAR(got.at(name), x, 1e-7) << c.what << " " << name;
  }
  // A gas mixture without species is the record the engine refuses.
  EXPECT_TRUE(TGasMixture().TooFewData());
  EXPECT_GT(Read(TGasMixture().Namelist(12)), 0);
}

}  // namespace
}  // namespace corvane::media
