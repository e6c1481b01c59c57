// examples/refrigeration-r134a (R134A of the property server's Zerla) and
// refrigeration-r410a (R410A of its Blendaro) through the engine program:
// the export file's states of the refrigerant's loop are those of the
// refrigerant-mixture library called directly, within 1e-6 relative, and
// its saturated states lie within the library's stated accuracy of
// published tables.
#include <sstream>
#include <string>
#include <vector>

#include "engine/refmix/refmix.h"
#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::Plant;
namespace rm = vorcalc::refmix;

// A pipe's record of the export file: pressure (bar), temperature (C),
// enthalpy (kJ/kg), specific volume (m3/kg, the volume flow of its 1 kg/s)
// and quality (%), at its start.
struct Exported {
  double p = 0, t = 0, h = 0, v = 0, q = 0;
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

struct Case;

struct ServerRefrigerant : Plant, ::testing::WithParamInterface<const Case*> {
  // The pipes' records: a line of 18 fields that starts with the pipe's
  // number, and the line after it.
  std::vector<Exported> exported() const {
    std::vector<Exported> out(1);
    const std::vector<std::string> l = lines("OUTFIL4");
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      const std::vector<std::string> a = Fields(l[i]);
      if (a.size() != 18 || std::stoi(a[0]) != static_cast<int>(out.size())) continue;
      const std::vector<std::string> b = Fields(l[i + 1]);
      if (b.size() < 3) continue;
      out.push_back({std::stod(a[9]), std::stod(a[14]), std::stod(a[16]), std::stod(a[7]) / std::stod(a[5]),
                     std::stod(b[b.size() - 3])});
    }
    return out;
  }
};

using ServerRefrigerantRefused = Plant;

double molar_mass(const rm::Composition& x, const rm::FluidList& list, int nc) {
  double m = 0;
  for (int i = 0; i < nc; ++i) m += x[i] * rm::kBasicTable[list[i]].M;
  return m;
}

// Temperature (C) and vapour mass share of the library's state at p (bar)
// and h (kJ/kg) of the current fluid z.
struct LibraryState {
  double t, q;
};
LibraryState library_state(double p, double h, const rm::Composition& z, const rm::FluidList& list, int nc) {
  const double M = molar_mass(z, list, nc);
  double T = 0, Q = 0, VL = 0, VV = 0, HL = 0, HV = 0;
  rm::Composition X{}, Y{};
  std::int32_t status = -1;
  rm::PHFLSH(h * M, p * 100.0, z, T, Q, X, Y, VL, VV, HL, HV, status);
  EXPECT_EQ(status, rm::kStateFound) << p << " " << h;
  double q = Q <= 0 ? 0.0 : Q >= 1 ? 1.0 : Q;
  if (nc > 1 && q > 0 && q < 1) {
    const double mv = Q * molar_mass(Y, list, nc);
    q = mv / (mv + (1 - Q) * molar_mass(X, list, nc));
  }
  return {T - 273.15, q};
}

struct Case {
  const char* example;
  std::int32_t kind;  // the server's model kind for the fluid
  int nc;
  rm::FluidList list;
  rm::Composition mass;
  // Published: the condensate's (pipe 6) and the evaporating refrigerant's
  // (pipe 7) temperatures (C) at the plant's pressures, with the library's
  // accuracy there (K); the condensate's specific volume (m3/kg, 0: none).
  double condensing, evaporating, tolerance, v_liquid;
};

// R134a (own MBWR equation): Mechanical Engineers' Handbook, Vol. 4, Table
// 14 (saturated R134a, pressure table): 10 bar 39.41 C with vf 0.000871
// m3/kg, 3 bar 0.59 C; the library holds the saturation pressure within
// 0.5 % (0.2 K there) and the liquid density within 1 %.
// R410A (CSD equation, R32/R125 50/50 by mass): Lemmon, "Pseudo-pure fluid
// equations of state for the refrigerant blends R-410A, R-404A, R-507A, and
// R-407C", Int. J. Thermophys. 24 (2003) 991: bubble pressures 1889.15 kPa
// at 30 C and 800.71 kPa at 0 C (its dew point at 0 C, 798.08 kPa, lies
// within 0.1 K of the bubble point); the library holds the blends' bubble
// and dew temperatures within 0.5 K.
const Case kCases[] = {
    {"refrigeration-r134a", rm::kModelCorrespondingStates, 1, {18}, {1.0}, 39.41, 0.59, 0.2, 0.000871},
    {"refrigeration-r410a", rm::kModelCsd, 2, {9, 16}, {0.5, 0.5}, 30.0, 0.0, 0.5, 0.0},
};

TEST_P(ServerRefrigerant, LoopStatesAreTheLibrarysAndAgreeWithPublishedTables) {
  const Case& c = *GetParam();
  copy_example(c.example);
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});
  EXPECT_EQ(text("OUTFIL3").find("Warning"), std::string::npos);

  // The fluid as the server sets it up: h = 200 kJ/kg and s = 1 kJ/(kg K)
  // for the saturated liquid at 0 C, the pairs' interaction parameters.
  rm::REFMIX = rm::RefmixState{};
  rm::Composition z{}, w = c.mass;
  double wm = 0;
  rm::XMOLM(z, w, c.list, c.nc, false, 1, wm);
  rm::REFMIX.SETUP.NC = c.nc;
  rm::PairTable f0{}, f1{};
  if (c.nc > 1) rm::KIJEST(c.list, f0, f1);
  std::int32_t ierr = -1;
  rm::set_up_mixture(c.kind, rm::kReference273, f0, f1, z, c.nc, c.list, ierr);
  ASSERT_EQ(ierr, rm::kSetupDone);

  const std::vector<Exported> pipes = exported();
  ASSERT_EQ(pipes.size(), 9u);
  for (int n = 5; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const Exported& e = pipes[static_cast<std::size_t>(n)];
    const LibraryState s = library_state(e.p, e.h, z, c.list, c.nc);
    EXPECT_NEAR(s.t + 273.15, e.t + 273.15, 1e-6 * (e.t + 273.15));
    EXPECT_NEAR(s.q * 100.0, e.q, 1e-6 * 100.0);
  }
  EXPECT_EQ(pipes[6].q, 0.0);  // the condensate saturated
  EXPECT_GT(pipes[7].q, 0.0);  // the throttled refrigerant evaporating
  EXPECT_LT(pipes[7].q, 100.0);
  EXPECT_NEAR(pipes[6].t, c.condensing, c.tolerance);
  EXPECT_NEAR(pipes[7].t, c.evaporating, c.tolerance);
  if (c.v_liquid > 0) {
    EXPECT_NEAR(pipes[6].v, c.v_liquid, 0.01 * c.v_liquid);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ServerRefrigerant, ::testing::Values(&kCases[0], &kCases[1]),
                         [](const ::testing::TestParamInfo<const Case*>& info) {
                           return std::string(info.param->example).substr(std::string("refrigeration-").size());
                         });

// A fluid the server cannot set up (R13B1: the library holds no CSD data
// for it) is refused for its pipe by name, with the library's reason, and
// the run ends as a failure.
TEST_F(ServerRefrigerantRefused, FluidThatDoesNotSetUpIsRefusedByName) {
  copy_example("refrigeration-r134a");
  std::string data = text("INFILE1");
  data.replace(data.find("SPECIE='R134A'"), 14, "SPECIE='R13B1'");
  write("INFILE1", data);
  EXPECT_EQ(run("-s"), 1);
  const std::string messages = text("OUTFIL3");
  EXPECT_NE(messages.find("THE FLUID-PROPERTY SERVER REFUSED THE FLUID: Fluid \"R13B1\" cannot be set up"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("NO CSD DATA FOR FLUID R13B1"), std::string::npos);
  EXPECT_NE(messages.find("Execution inhibited"), std::string::npos);
}

// The value of `key` in the record of the apparatus of `type` ("TYPE=29, ").
void set_value(std::string& data, const std::string& type, const std::string& key, const std::string& value) {
  const std::size_t at = data.find(key, data.find(type)) + key.size();
  data.replace(at, data.find(',', at) - at, value);
}

// A condenser above the refrigerant's critical pressure (R134a 40.59 bar:
// Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657; R410A
// 49.01 bar: Lemmon 2003, above) has no saturated liquid to give. The
// server refuses the request, and the run fails with an error naming the
// fluid and the given pressure instead of taking the refused value as a
// state; it leaves no export. The valve brings the pressure back to that of
// the evaporator.
TEST_F(ServerRefrigerantRefused, NoStateAboveTheCriticalPressureFailsTheRun) {
  struct Case {
    const char* example;
    const char* pout;  // of the compressor
    const char* delp;  // of the valve
    const char* fluid;  // as the error names it, with the pressure
  };
  const Case cases[] = {
      {"refrigeration-r134a", "45.0", "42.0", "OF Zerla R134A: P =    45.000"},
      {"refrigeration-r134a", "200.0", "197.0", "OF Zerla R134A: P =   200.000"},
      {"refrigeration-r410a", "500.0", "492.0", "OF Blendaro R32, R125: P =   500.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    SetUp();
    copy_example(c.example);
    std::string data = text("INFILE1");
    set_value(data, "TYPE=29", "POUT=", c.pout);
    set_value(data, "TYPE=14", "DELP=", c.delp);
    write("INFILE1", data);
    EXPECT_EQ(run("-s"), 1);
    const std::string messages = text("OUTFIL3");
    EXPECT_NE(messages.find(" ERROR ---> THE FLUID-PROPERTY SERVER HAS NO "), std::string::npos) << messages;
    EXPECT_NE(messages.find(c.fluid), std::string::npos) << messages;
    EXPECT_NE(messages.find("Execution inhibited"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  }
}

}  // namespace
