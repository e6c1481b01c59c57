// Compositions: their record and summary texts, the standard compositions
// and the species list.
#include "frontend/media/composition.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace corvane::media {
namespace {

TComposition Of(std::vector<std::pair<const char*, double>> components, double heating_value = -1) {
  TComposition c;
  for (auto [name, x] : components) c.Add(name, x);
  c.HeatingValue = heating_value;
  return c;
}

// Standard air in its own order, with another humidity, kind and state.
TComposition HumidAir() {
  TComposition c = TAirComposition();
  c.Humidity = 30;
  c.RelativeHumidity = false;
  c.Pressure = 5;
  c.Temperature = 80;
  return c;
}

const std::vector<std::pair<const char*, double>> kCoalShares = {
    {"C", 59.9}, {"H2", 4.22}, {"O2", 8.06}, {"N2", 1.15}, {"S(s)", 1.35},
    {"Cl2", 0.3}, {"F2", 0.02}, {"H2O", 10.0}, {"SiO2(s)", 15.0}};

TEST(CompositionTexts, RecordAndSummaryOfEachKindOfComposition) {
  struct Case {
    const char* what;
    std::function<TComposition()> make;
    std::string record, summary;
  };
  const Case cases[] = {
      {"air 79/21", [] { return Of({{"N2", 79}, {"O2", 21}}); },
       "SPECIE='N2', 'O2', \r\n\t\tMOLFR=0.79, 0.21, ", "Specie\t=\tN2\tO2\t\r\n\t\t\tMole %\t=\t79\t21\t"},
      {"a small fraction", [] { return Of({{"N2", 99}, {"Ar", 0.995}, {"O2", 0.005}}); },
       "SPECIE='N2', 'AR', 'O2', \r\n\t\tMOLFR=0.99, 0.00995, 5e-05, ",
       "Specie\t=\tN2\tAR\tO2\t\r\n\t\t\tMole %\t=\t99\t0.995\t0.005\t"},
      {"solids in a gas", [] { return Of({{"C", 50}, {"fe2o3", 50}}); },
       "SPECIE='C(S)', 'FE2O3(S)', \r\n\t\tMOLFR=0.5, 0.5, ", "Specie\t=\tC(S)\tFE2O3\t\r\n\t\t\tMole %\t=\t50\t50\t"},
      {"carbon in a fuel", [] { return Of({{"C", 80}, {"H2", 20}}, 30000); },
       "SPECIE='C', 'H2', \r\n\t\tMASSFR=0.8, 0.2, ", "Specie\t=\tC\tH2\t\r\n\t\t\tMass %\t=\t80\t20\t"},
      {"four significant digits", [] { return Of({{"CH4", 33.33333}, {"N2", 66.66667}}); },
       "SPECIE='CH4', 'N2', \r\n\t\tMOLFR=0.3333, 0.6667, ", "Specie\t=\tCH4\tN2\t\r\n\t\t\tMole %\t=\t33.33\t66.67\t"},
      {"standard air", [] { return TComposition(TAirComposition()); }, "DEFAUL = 'STANDAIR'", "Standard Air"},
      {"standard air, humid", HumidAir, "DEFAUL = 'STANDAIR'", "Standard Air"},
      {"standard air in another order",
       [] { return Of({{"CO2", 0.03}, {"Ar", 0.92}, {"H2O", 1.01}, {"O2", 20.75}, {"N2", 77.29}}); },
       "DEFAUL = 'STANDAIR'", "Standard Air"},
      {"air with 77.3 % nitrogen",
       [] { return Of({{"N2", 77.3}, {"O2", 20.75}, {"H2O", 1.01}, {"Ar", 0.92}, {"CO2", 0.03}}); },
       "SPECIE='N2', 'O2', 'H2O', 'AR', 'CO2', \r\n\t\tMOLFR=0.773, 0.2075, 0.0101, 0.0092, 0.0003, ",
       "Specie\t=\tN2\tO2\tH2O\tAR\tCO2\t\r\n\t\t\tMole %\t=\t77.3\t20.75\t1.01\t0.92\t0.03\t"},
      {"standard natural gas", [] { return TComposition(TNaturalGas()); }, "DEFAUL = 'STNATGAS'",
       "Standard Natural Gas"},
      {"standard flue gas", [] { return TComposition(TFluegasComposition()); }, "DEFAUL = 'SFLUEGAS'",
       "Standard Fluegas"},
      {"standard coal", [] { return Of(kCoalShares, 24610); }, "DEFAUL = 'STANCOAL'", "Standard Coal"},
      {"coal with another heating value", [] { return Of(kCoalShares, 24610.5); },
       "SPECIE='C', 'H2', 'O2', 'N2', 'S(S)', 'CL2', 'F2', 'H2O', 'SIO2(S)', "
       "\r\n\t\tMASSFR=0.599, 0.0422, 0.0806, 0.0115, 0.0135, 0.003, 0.0002, 0.1, 0.15, ",
       "Specie\t=\tC\tH2\tO2\tN2\tS(S)\tCL2\tF2\tH2O\tSIO2(S)\t"
       "\r\n\t\t\tMass %\t=\t59.9\t4.22\t8.06\t1.15\t1.35\t0.3\t0.02\t10\t15\t"},
      {"coal shares as a gas", [] { return Of(kCoalShares); },
       "SPECIE='C(S)', 'H2', 'O2', 'N2', 'S(S)', 'CL2', 'F2', 'H2O', 'SIO2(S)', "
       "\r\n\t\tMOLFR=0.599, 0.0422, 0.0806, 0.0115, 0.0135, 0.003, 0.0002, 0.1, 0.15, ",
       "Specie\t=\tC(S)\tH2\tO2\tN2\tS(S)\tCL2\tF2\tH2O\tSIO2(S)\t"
       "\r\n\t\t\tMole %\t=\t59.9\t4.22\t8.06\t1.15\t1.35\t0.3\t0.02\t10\t15\t"},
  };
  for (const Case& c : cases) {
    const TComposition composition = c.make();
    EXPECT_EQ(composition.Namelist(), c.record) << c.what;
    EXPECT_EQ(composition.InputSummary(), c.summary) << c.what;
  }
}

TEST(CompositionEquality, CountHeatingValueNamesAndExactFractions) {
  struct Case {
    const char* what;
    TComposition a, b;
    bool equal;
  };
  const Case cases[] = {
      {"empty gases", Of({}), Of({}), true},
      {"empty gas and empty fuel", Of({}), Of({}, 100), false},
      {"same species, other order", Of({{"N2", 79}, {"O2", 21}}), Of({{"O2", 21}, {"N2", 79}}), true},
      {"names differ in case", Of({{"N2", 79}, {"O2", 21}}), Of({{"n2", 79}, {"O2", 21}}), false},
      {"a fraction differs in the last digit", Of({{"N2", 79}, {"O2", 21}}), Of({{"N2", 79}, {"O2", 21.000001}}),
       false},
      {"one more species", Of({{"N2", 79}, {"O2", 21}}), Of({{"N2", 79}, {"O2", 21}, {"Ar", 0}}), false},
      {"humidity is not compared", TAirComposition(), HumidAir(), true},
      {"a species the other lacks", Of({{"N2", 50}, {"O2", 50}}), Of({{"N2", 50}, {"Ar", 50}}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

TEST(CompositionEquality, LaterEntryOfTheOtherOverridesAnEarlierVerdict) {
  // A's N2 matches B's first N2 but not its second: the second decides.
  EXPECT_FALSE(Of({{"N2", 50}, {"N2", 50}}) == Of({{"N2", 50}, {"N2", 40}}));
  // A's N2 differs from B's first N2 but matches its second.
  const TComposition a = Of({{"N2", 40}, {"N2", 40}});
  EXPECT_TRUE(a == Of({{"N2", 50}, {"N2", 40}}));
}

TEST(StandardCompositions, DataAsTheEditorsTakeThem) {
  struct Case {
    TComposition c;
    int count;
    double heating_value, humidity, pressure, temperature, sum;
  };
  const Case cases[] = {
      {TAirComposition(), 5, -1, 60, 1.01325, 15, 100},
      {TNaturalGas(), 9, -1, 0, -8888.8, -8888.8, 100},
      {TFluegasComposition(), 4, -1, -8888.8, -8888.8, -8888.8, 100},
      {TCoal(), 9, 24610, -8888.8, -8888.8, -8888.8, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.c.GetCount(), c.count);
    EXPECT_EQ(c.c.HeatingValue, c.heating_value);
    EXPECT_EQ(c.c.Humidity, c.humidity);
    EXPECT_TRUE(c.c.RelativeHumidity);
    EXPECT_EQ(c.c.Pressure, c.pressure);
    EXPECT_EQ(c.c.Temperature, c.temperature);
    double sum = 0;
    for (int i = 0; i < c.c.GetCount(); ++i) sum += c.c[i].GetFraction();
    EXPECT_NEAR(sum, c.sum, 1e-9);
  }
  EXPECT_EQ(TNaturalGas()[8].GetName(), "CO2");
  EXPECT_EQ(TCoal()[4].GetName(), "S(s)");
}

TEST(CompositionCopy, DeepCopyOfEverythingButTheMolarMass) {
  TComposition source = HumidAir();
  source.AverageMolarMass = 0.029;
  TComposition target = Of({{"He", 100}}, 500);
  target.AverageMolarMass = 0.004;
  target.Copy(&source);
  EXPECT_TRUE(target == source);
  EXPECT_EQ(target.Humidity, 30);
  EXPECT_FALSE(target.RelativeHumidity);
  EXPECT_EQ(target.Pressure, 5);
  EXPECT_EQ(target.Temperature, 80);
  EXPECT_EQ(target.AverageMolarMass, 0.004);
  EXPECT_NE(&target[0], &source[0]);
  target.Copy(&target);  // a copy onto itself keeps it
  EXPECT_TRUE(target == source);
}

TEST(CompositionDump, ListsComponentsAndMolarMass) {
  TComposition c = Of({{"N2", 79}, {"O2", 21}});
  c.AverageMolarMass = 28.85;
  std::ostringstream os;
  c.printOn(os);
  EXPECT_EQ(os.str(), "===========\n2\nN2\t:\t79\t%\nO2\t:\t21\t%\nAv. Molemass: 28.85\n");
}

TEST(SpeciesList, SixtySixDistinctNamesInTheirOrder) {
  const TGasMixtureComponentLibrary library;
  ASSERT_EQ(library.GetItemsInContainer(), 66);
  std::set<std::string> distinct;
  for (int i = 0; i < 66; ++i) distinct.insert(library[i]);
  EXPECT_EQ(distinct.size(), 66u);
  struct Case {
    int index;
    const char* name;
    double molar_mass;
  };
  const Case cases[] = {
      {0, "Al2O3(l)", 0.1019612}, {6, "C", 0.01201115},      {18, "1-C3H7OH", 0.06009502},
      {33, "Fe2O3", 0.1596922},   {40, "H2O", 0.0180152},    {49, "N2", 0.0280134},
      {56, "S(s)", 0.032064},     {63, "SiO2(s)", 0.0600848}, {65, "SO3", 0.0800621},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(library[c.index], c.name);
    EXPECT_EQ(kSpecies[static_cast<std::size_t>(c.index)].MolarMass, c.molar_mass) << c.name;
  }
  // Every species of the standard compositions is in the list.
  for (const TComposition& standard :
       {TComposition(TAirComposition()), TComposition(TNaturalGas()), TComposition(TFluegasComposition()),
        TComposition(TCoal())})
    for (int i = 0; i < standard.GetCount(); ++i) EXPECT_TRUE(distinct.contains(standard[i].GetName()));
}

}  // namespace
}  // namespace corvane::media
