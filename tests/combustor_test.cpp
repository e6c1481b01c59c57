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
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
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

// The exergy example with its air source at 1.2 bar and its fuel at 1.1
// bar: the combustor's inlets meet at the lower pressure, so the air is
// throttled along its pipe and the fuel arrives at its own 1.1 bar. The
// plant gives that alone and as either copy of a data set that holds it
// twice (the other copy the example as it is), whatever order the passes
// then meet the combustor's inlets in.
struct TwoCopies : Plant {
  static constexpr int kApparatus = 7, kPipes = 6, kCycles = 2;
  // The example's data set, its air source at `air` bar.
  std::string plant(const std::string& air) {
    std::string data = text("INFILE1");
    const std::string from = "NO=2, TYPE=10, POUT=1.1,";
    const std::size_t at = data.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) data.replace(at, from.size(), "NO=2, TYPE=10, POUT=" + air + ",");
    return data;
  }
  // The records of a plant's data set from its apparatus data to its
  // environment, every apparatus, pipe and cycle number moved on by
  // `copies` plants' counts, in three runs: the apparatus data, the pipe
  // rows, the rest.
  static std::vector<std::string> records(const std::string& data, int copies) {
    std::vector<std::string> apparatus, pipe_rows, rest;
    std::istringstream in(data.substr(data.find(" &APDATA"), data.find(" &ENVIRN") - data.find(" &APDATA")));
    const std::regex number("(NO=|PIPE=|IPAPP=)([0-9]+)");
    const std::regex pipe_row("^ *([0-9]+) +([0-9]+) +([0-9]+) +([0-9]+) +([0-9]+)");
    const auto on = [&](const std::string& n, int count) { return std::to_string(std::stoi(n) + copies * count); };
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      std::smatch m;
      if (std::regex_search(l, m, pipe_row)) {
        pipe_rows.push_back(" " + on(m[1], kPipes) + " " + on(m[2], kApparatus) + " " + on(m[3], kApparatus) + " " +
                            m[4].str() + " " + on(m[5], kCycles));
      } else if (std::regex_search(l, m, number)) {
        const std::string key = m[1];
        (key == "NO=" ? apparatus : rest)
            .push_back(m.prefix().str() + key + on(m[2], key == "PIPE=" ? kPipes : kApparatus) + m.suffix().str());
      }
    }
    apparatus.insert(apparatus.end(), pipe_rows.begin(), pipe_rows.end());
    apparatus.insert(apparatus.end(), rest.begin(), rest.end());
    return apparatus;
  }
  // Two plants in one data set, the first's environment for both.
  static std::string both(const std::string& first, const std::string& second) {
    const std::vector<std::string> a = records(first, 0), b = records(second, 1);
    std::string out =
        "Two plants\r\n &CYCLE NAPP=14, NLIN=12, NCYCLE=4, NPRODF=2, IF=97 &END\r\n"
        " &SYSTEM SYSTYP='OPEN', 'OPEN', 'OPEN', 'OPEN' &END\r\n";
    // Each run of the first plant followed by the same run of the second.
    std::size_t i = 0, j = 0;
    const auto kind = [](const std::string& l) {
      return l.find("&APDATA") != std::string::npos ? 0 : l.find('&') == std::string::npos ? 1 : 2;
    };
    for (int k = 0; k <= 2; ++k) {
      for (; i < a.size() && kind(a[i]) == k; ++i) out += a[i] + "\r\n";
      for (; j < b.size() && kind(b[j]) == k; ++j) out += b[j] + "\r\n";
    }
    return out + first.substr(first.find(" &ENVIRN"));
  }
};

TEST_F(TwoCopies, TheCombustorsInletPressureDoesNotHangOnThePassOrder) {
  copy_example("exergy");
  const std::string example = plant("1.1"), raised = plant("1.2");
  struct Case {
    const char* what;
    std::string data;
    int first_pipe;  // of the plant with the raised air pressure
  };
  const Case cases[] = {
      {"alone", raised, 1}, {"copy 1", both(raised, example), 1}, {"copy 2", both(example, raised), 7}};
  std::vector<PipeRow> alone;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("INFILE1", c.data);
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    const std::vector<PipeRow> all = pipes();
    // The rows from index 1, by pipe number.
    ASSERT_GE(all.size(), static_cast<std::size_t>(c.first_pipe + kPipes));
    const std::vector<PipeRow> p(all.begin() + c.first_pipe, all.begin() + c.first_pipe + kPipes);
    // p[0] the fuel, p[1] the air, p[2] the flue gas.
    EXPECT_DOUBLE_EQ(p[0].p, 1.1);
    EXPECT_DOUBLE_EQ(p[0].p_end, 1.1);
    EXPECT_DOUBLE_EQ(p[1].p, 1.2);
    EXPECT_DOUBLE_EQ(p[1].p_end, 1.1);
    EXPECT_DOUBLE_EQ(p[2].p, 1.05);
    if (alone.empty()) {
      alone = p;
      continue;
    }
    for (std::size_t k = 0; k < p.size(); ++k) {
      SCOPED_TRACE("pipe " + std::to_string(k + 1));
      EXPECT_EQ(p[k].m, alone[k].m);
      EXPECT_EQ(p[k].t, alone[k].t);
      EXPECT_EQ(p[k].h, alone[k].h);
      EXPECT_EQ(p[k].t_end, alone[k].t_end);
      EXPECT_EQ(p[k].h_end, alone[k].h_end);
    }
  }
}

// The exergy example's combustor on a gas of combustible species beyond
// methane, given once as a gas mixture and once as a fuel with the lower
// heating value the engine lists for the mixture. The mixture's enthalpies
// rest on the species' formation enthalpies alone, so its run is the
// independent figure: the fuel, its enthalpy tied to the heating value,
// must reach the same state, its flame within 0.1 K and the steam it
// raises within 0.01 %.
struct GasAsFuel : Plant {
  // The example's data set with `medium` as the record of the fuel pipe.
  static std::string with_fuel(std::string data, const std::string& medium) {
    const std::string from = " &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='CH4', MOLFR=1.0 &END";
    const std::size_t at = data.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) data.replace(at, from.size(), " &MEDIUM PIPE=1, " + medium + " &END");
    return data;
  }
  // Pipe 1's lower heating value from the listing, kJ/kg.
  double listed_lhv() const {
    const std::string row =
        row_after(" HEATING VALUES OF FLUIDS IN PIPES CONTAINING GASMIX OR FUEL", "   1 ");
    EXPECT_FALSE(row.empty());
    return row.empty() ? NAN : 1000.0 * last_numbers(row, 4)[0];
  }
};

TEST_F(GasAsFuel, BurnsAsTheGasMixtureDoes) {
  copy_example("exergy");
  const std::string example = text("INFILE1");
  struct Case {
    const char* title;
    const char* species;  // SPECIE and MOLFR of the record
  };
  const Case cases[] = {
      {"natural gas",
       "SPECIE='CH4','C2H6','C3H8','C4H10','N2','CO2', MOLFR=0.8129,0.0287,0.0038,0.0024,0.1433,0.0089"},
      {"a sour gas with ammonia and methanol",
       "SPECIE='CH4','H2S','CO2','NH3','CH3OH', MOLFR=0.8,0.05,0.1,0.02,0.03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    write("INFILE1", with_fuel(example, std::string("TYPE='GASMIX', ") + c.species));
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    const std::vector<PipeRow> gas = pipes();
    const std::vector<std::string> gas_messages = errors();
    const double lhv = listed_lhv();
    ASSERT_GT(lhv, 30000.0);

    write("INFILE1", with_fuel(example, std::string("TYPE='FUEL', ") + c.species + ", LHV=" + std::to_string(lhv)));
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    const std::vector<PipeRow> fuel = pipes();
    ASSERT_EQ(fuel.size(), 7u);
    ASSERT_EQ(gas.size(), 7u);
    EXPECT_EQ(fuel[1].medium, "FUEL");
    EXPECT_NEAR(fuel[1].h, gas[1].h, 1.0);
    EXPECT_NEAR(fuel[3].t, gas[3].t, 0.1);
    EXPECT_NEAR(fuel[3].h, gas[3].h, 0.05);
    EXPECT_NEAR(fuel[5].m, gas[5].m, 1e-4 * gas[5].m);
    EXPECT_EQ(errors(), gas_messages);
  }
}

}  // namespace
