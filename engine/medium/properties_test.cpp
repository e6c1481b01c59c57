#include "engine/medium/properties.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/com/registry.h"
#include "engine/medium/phases.h"
#include "engine/medium/server_client.h"
#include "engine/medium/test_server/scripted.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/front.h"
#include "engine/water_ifc67/control.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc::properties_test {
namespace {

// Each test its own message file: the tests of a folder may run at once.
std::string message_file() {
  return std::string("MEDMSG.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

using Call = std::function<double(double v1, double v2, double medcod, std::int32_t& ipipe)>;

const Composition kNoComposition{};

// Every member in one form.
struct MemberCase {
  const char* name;
  Call call;
  const char* result;
  const char* given1;
  const char* given2;
  PairRoutine ifc67;  // null: no water branch
  const char* if97;   // letters
  const char* code;
  const char* method;  // server method
  const char* spec;
};

#define CLASS_A(f) [](double a, double b, double m, std::int32_t& i) { return f(a, b, 0.3, m, i); }
#define CLASS_B(f) [](double a, double b, double m, std::int32_t& i) { return f(a, b, 0.3, m, i, kNoComposition); }

const MemberCase kMembers[] = {
    {"CPPTMED", CLASS_B(CPPTMED), "CP-VALUE", "PRESSURE", "TEMPERATURE", VAPORPT, "PT", "CP.", "HeatCapP", "PT"},
    {"DVPTMED", CLASS_B(DVPTMED), "DV-VALUE", "PRESSURE", "TEMPERATURE", VAPORPT, "PT", "DV.", "Viscosity", "PT"},
    {"DVTXMED", CLASS_A(DVTXMED), "DV-VALUE", "TEMPERATURE", "QUALITY", VAPORTX, "TX", "DV.", "Viscosity", "Tq"},
    {"HPSMED", CLASS_B(HPSMED), "ENTHALPY", "PRESSURE", "ENTROPY", VAPORPS, "PS", "H.", "Enthalpy", "Ps"},
    {"HPTMED", CLASS_B(HPTMED), "ENTHALPY", "PRESSURE", "TEMPERATURE", VAPORPT, "PT", "H.", "Enthalpy", "PT"},
    {"HPXMED", CLASS_A(HPXMED), "ENTHALPY", "PRESSURE", "QUALITY", VAPORPX, "PX", "H.", "Enthalpy", "Pq"},
    {"HTXMED", CLASS_A(HTXMED), "ENTHALPY", "TEMPERATURE", "QUALITY", VAPORTX, "TX", "H.", "Enthalpy", "Tq"},
    {"PTXMED", CLASS_A(PTXMED), "PRESSURE", "TEMPERATURE", "QUALITY", nullptr, "", "", "Pressure", "Tq"},
    {"RHOPTMED", CLASS_A(RHOPTMED), "VOLUME", "PRESSURE", "TEMPERATURE", nullptr, "", "", nullptr, ""},
    {"SPHMED", CLASS_B(SPHMED), "ENTROPY", "PRESSURE", "ENTHALPY", VAPORPH, "PH", "S.", "Entropy", "Ph"},
    {"TPHMED", CLASS_B(TPHMED), "TEMPERATURE", "PRESSURE", "ENTHALPY", VAPORPH, "PH", "T.", "Temperature", "Ph"},
    {"SPTMED", CLASS_B(SPTMED), "ENTROPY", "PRESSURE", "TEMPERATURE", VAPORPT, "PT", "S.", "Entropy", "PT"},
    {"TCPTMED", CLASS_B(TCPTMED), "TC-VALUE", "PRESSURE", "TEMPERATURE", VAPORPT, "PT", "TC.", "ThermCond", "PT"},
    {"TCTXMED", CLASS_A(TCTXMED), "THERM.COND.", "TEMPERATURE", "QUALITY", VAPORTX, "TX", "TC.", "ThermCond", "Tq"},
    {"TPXMED", CLASS_A(TPXMED), "TEMPERATURE", "PRESSURE", "QUALITY", nullptr, "", "", "Temperature", "Pq"},
    {"VPHMED", CLASS_B(VPHMED), "VOLUME", "PRESSURE", "ENTHALPY", VAPORPH, "PH", "V.", "SpecVolume", "Ph"},
    {"VPTMED", CLASS_B(VPTMED), "VOLUME", "PRESSURE", "TEMPERATURE", VAPORPT, "PT", "V.", "SpecVolume", "PT"},
    {"VPXMED", CLASS_A(VPXMED), "VOLUME", "PRESSURE", "QUALITY", VAPORPX, "PX", "V.", "SpecVolume", "Pq"},
    {"VTXMED", CLASS_A(VTXMED), "VOLUME", "TEMPERATURE", "QUALITY", VAPORTX, "TX", "V.", "SpecVolume", "Tq"},
    {"XPHMED", CLASS_A(XPHMED), "QUALITY", "PRESSURE", "ENTHALPY", VAPORPH, "PH", "X.", "VaporQual", "Ph"},
};

std::string pad(std::string_view s, std::size_t n) { return std::string(s) + std::string(n - s.size(), ' '); }

class Properties : public ::testing::Test {
 protected:
  void SetUp() override {
    RSTCNT();
    SETF67();
    fresh_messages();
  }
  void TearDown() override {
    corvane::runtime::units().close(13);
    SETF67();
  }
  static void fresh_messages() {
    corvane::runtime::units().close(13);
    std::filesystem::remove(message_file());
    corvane::runtime::units().open(13, message_file(), corvane::runtime::OpenStatus::Unknown);
  }
  static std::string messages() {
    std::ifstream in(message_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(Properties, CodesNoPackageAnswersGiveMessage475AndOneError) {
  // -3.95 lies in the refrigerant block's interval but names none of its
  // refrigerants (10); the boundary codes and the codes between families
  // belong to none.
  const double codes[] = {-3.0, -4.0, -7.0, -8.0, -9.0, -12.0, -13.0, -11.0, -2.5, -3.95};
  for (const MemberCase& m : kMembers) {
    for (double code : codes) {
      RSTCNT();
      fresh_messages();
      std::int32_t ipipe = -7;
      EXPECT_EQ(m.call(3.5, 250.0, code, ipipe), kNotGiven) << m.name << " " << code;
      EXPECT_EQ(ERRCOUNT, 1) << m.name << " " << code;
      EXPECT_EQ(ipipe, -7);
      const std::string text = messages();
      const std::string names = std::string(". ") + pad(m.result, 11) + "\r\n" +
                                "                 CANNOT BE DETERMINED AS FUNCTION OF " + pad(m.given1, 11) +
                                " (=" + "  3.5000     )\r\n                 AND " + pad(m.given2, 11) +
                                " (=  250.00     )\r\n\r\n";
      EXPECT_NE(text.find(names), std::string::npos) << m.name << " " << code << "\n" << text;
    }
  }
}

TEST_F(Properties, Message475IsByteExact) {
  std::int32_t ipipe = 12;
  HPTMED(1.0, 123456.0, 0.0, -11.0, ipipe, kNoComposition);
  EXPECT_EQ(messages(),
            "\r\n"
            " 4.75 ERROR ---> MEDIUM IN PIPE NUMBER  12 CONTAINING prgerror. ENTHALPY   \r\n"
            "                 CANNOT BE DETERMINED AS FUNCTION OF PRESSURE    (=  1.0000     )\r\n"
            "                 AND TEMPERATURE (= 0.12346E+06 )\r\n"
            "\r\n");
  fresh_messages();
  ipipe = -1234;  // I3 overflows into asterisks
  MEDERR(ipipe, 6, 2, 1.0, 0, 0.0, 1.0);
  EXPECT_EQ(messages(),
            "\r\n"
            " 4.75 ERROR ---> MEDIUM IN PIPE NUMBER *** CONTAINING GASMIX  . ENTHALPY   \r\n"
            "                 CANNOT BE DETERMINED AS FUNCTION OF PRESSURE    (=  1.0000     )\r\n"
            "\r\n");
  fresh_messages();
  MEDERR(ipipe, 6, 2, 1.0, -1, 0.0, 1.0);
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(ERRCOUNT, 3);
}

TEST_F(Properties, RefpropNumberingCountsAnErrorEveryCall) {
  for (const MemberCase& m : kMembers) {
    RSTCNT();
    fresh_messages();
    std::int32_t ipipe = 3;
    EXPECT_EQ(m.call(1.0, 2.0, -4.3, ipipe), kNotGiven) << m.name;
    EXPECT_EQ(ERRCOUNT, 1);
    EXPECT_EQ(messages(), "\r\n  Error: Properties of REFPROP fluids not available\r\n\r\n");
  }
}

TEST_F(Properties, WaterGoesToTheFormulationInForceOnEveryCall) {
  for (const MemberCase& m : kMembers) {
    if (m.ifc67 == nullptr) continue;
    std::int32_t ipipe = 1;
    const double v1 = 10.0;
    const double v2 = m.if97[1] == 'X' ? 0.4 : (m.if97[1] == 'H' ? 3000.0 : (m.if97[1] == 'S' ? 6.5 : 300.0));
    const double first = m.if97[0] == 'T' ? 150.0 : v1;
    SETF67();
    double expected = kNotGiven;
    VAPOPROP(m.ifc67, first, v2, m.code, std::span<double>(&expected, 1));
    EXPECT_EQ(m.call(first, v2, -1.0, ipipe), expected) << m.name;
    SETF97();
    expected = kNotGiven;
    IF97BC(std::string_view(m.if97, 1), first, std::string_view(m.if97 + 1, 1), v2, m.code,
           std::span<double>(&expected, 1));
    EXPECT_EQ(m.call(first, v2, -1.0, ipipe), expected) << m.name;
  }
  // (The package counts its own refusals, such as transport properties
  // inside the wet region under IFC-67.)
  const std::int32_t errors = ERRCOUNT;
  std::int32_t ipipe = 1;
  EXPECT_EQ(RHOPTMED(1.0, 100.0, 0.0, -1.0, ipipe), kNotGiven);  // no water branch
  EXPECT_EQ(ERRCOUNT, errors + 1);
}

// Under IFC-67 each error the water library reports (a state out of its
// range) is an error of the run, since the run would go on with the value
// it gave; a state in range counts nothing. IAPWS-IF97 refuses the same
// state with a counted warning.
TEST_F(Properties, WaterStateOutOfRangeIsCounted) {
  struct Case { void (*set)(); double p, t; int errors, warnings; };  // warnings -1: not asked
  const Case cases[] = {
      {SETF67, 100.0, 500.0, 0, 0},   // in range
      {SETF67, -1.0, 100.0, 1, -1},   // a pressure below 0
      {SETF67, 10.0, 900.0, 1, -1},   // above 800 degrees Celsius
      {SETF97, 1200.0, 550.0, 0, 1},  // above 1000 bar
  };
  for (const Case& c : cases) {
    c.set();
    RSTCNT();
    const std::int32_t reported = VAPOCTL.error_count;
    std::int32_t ipipe = 1;
    HPTMED(c.p, c.t, 0.0, -1.0, ipipe, kNoComposition);
    EXPECT_EQ(ERRCOUNT, c.errors) << c.p << " " << c.t;
    if (c.warnings >= 0) {
      EXPECT_EQ(WRNCOUNT, c.warnings) << c.p << " " << c.t;
    }
    EXPECT_EQ(VAPOCTL.error_count - reported, c.errors) << c.p << " " << c.t;
  }
}

TEST_F(Properties, SaturationOfWaterWithItsLimitsAndTheIceLine) {
  // The sublimation pressure with the single-precision constants as doubles.
  const double tt = 273.1600036621094;
  const double tk = -10.0 + 273.1499938964844;
  const double l = std::log10(tt / tk);
  const double e = 0.8768200278282166 * (1 - tk / tt) - 0.21385599672794342 - 3.566540002822876 * l -
                   9.096850395202637 * (tt / tk - 1);
  const std::int32_t one = 1;
  for (auto set : {SETF67, SETF97}) {
    set();
    EXPECT_EQ(PTXMED(-10.0, 0.7, 0.0, -1.0, one), std::pow(10.0, e) / 100.0);
  }
  struct Case {
    void (*set)();
    double (*member)(const double&, const double&, const double&, const double&, const std::int32_t&);
    double value;
    bool marker;
  };
  const Case cases[] = {
      {SETF67, PTXMED, 0.01, false},   {SETF97, PTXMED, 0.01, false},   {SETF67, PTXMED, 374.0, false},
      {SETF97, PTXMED, 374.0, true},   {SETF67, PTXMED, 374.2, true},   {SETF67, TPXMED, 221.0, false},
      {SETF67, TPXMED, 221.15, true},  {SETF97, TPXMED, 220.6, false},  {SETF97, TPXMED, 220.65, true},
  };
  for (const Case& c : cases) {
    c.set();
    const double got = c.member(c.value, 0.9, 0.0, -1.0, one);
    if (c.marker) {
      EXPECT_EQ(got, -8888.7998046875) << c.value;
      continue;
    }
    const bool ptx = c.member == PTXMED;
    double expected = kNotGiven;
    if (USEF67()) VAPOPROP(ptx ? VAPORTX : VAPORPX, c.value, 0.5, ptx ? "P." : "T.", std::span<double>(&expected, 1));
    else IF97BC(ptx ? "T" : "P", c.value, "X", 0.5, ptx ? "P." : "T.", std::span<double>(&expected, 1));
    EXPECT_EQ(got, expected) << c.value;
  }
  EXPECT_EQ(ERRCOUNT, 0);
}

// Server fluids: the scripted server behind the ProgID.
TEST_F(Properties, ServerFluidsAskThePipesObject) {
  corvane::com::initialize();
  void* p = nullptr;
  corvane::com::get_class_object(medalis::scripted::kClsid, medalis::scripted::kIidScript, &p);
  corvane::com::uninitialize();
  auto* script = static_cast<medalis::scripted::Script*>(p);
  ASSERT_NE(script, nullptr);
  script->reset();
  std::int32_t pipes = 5;
  MDLINI(pipes);
  MDLTC(1);  // the first call that needs an object creates them all
  script->take_log();
  for (const MemberCase& m : kMembers) {
    std::int32_t ipipe = -4;
    script->result(m.method == nullptr ? "" : m.method, 0.25);
    const double got = m.call(7.5, 0.125, -12.3, ipipe);
    EXPECT_EQ(ipipe, -4);
    if (m.method == nullptr) {
      EXPECT_EQ(got, kNotGiven);
      EXPECT_TRUE(script->take_log().empty());
      continue;
    }
    EXPECT_EQ(got, 0.25) << m.name;
    EXPECT_EQ(script->take_log(),
              std::vector<std::string>{std::string("#5 ") + m.method + " " + m.spec + " 7.5 0.125"});
  }
  EXPECT_EQ(ERRCOUNT, 1);  // RHOPTMED has no server branch
  MDLREL();
}

TEST_F(Properties, PhaseRoutinesWithoutAPackageGiveTheirMessage) {
  double t = 9, wf = 9;
  TWFPWG(t, wf, 1.0, 0.5, 1.0);
  EXPECT_EQ(messages(), "\r\n 4.78 ERROR ---> FOR MEDIUM TYPE NUMBER  1.0 SUBROUTINE TWFPWG ISN'T AVAILABLE.\r\n");
  EXPECT_EQ(t, -273.1499938964844);
  EXPECT_EQ(wf, 0.0);
  struct Case {
    void (*call)(double&, double&, double);
    double code;
    const char* line;
  };
  const Case cases[] = {
      {[](double& a, double& b, double m) { PWFTWG(a, b, 20.0, 0.9, m); }, -6.0,
       " 4.76 ERROR ---> FOR MEDIUM TYPE NUMBER -6.0 SUBROUTINE PWFTWG ISN'T AVAILABLE."},
      {[](double& a, double& b, double m) { TWGPWF(a, b, 2.0, 0.3, m); }, -11.0,
       " 4.77 ERROR ---> FOR MEDIUM TYPE NUMBER **** SUBROUTINE TWGPWF ISN'T AVAILABLE."},
      {[](double& a, double& b, double m) { WFGPHW(a, b, 2.0, 100.0, 0.3, m); }, -8.2,
       " 4.79 ERROR ---> FOR MEDIUM TYPE NUMBER -8.2 SUBROUTINE WFGPHW ISN'T AVAILABLE."},
      {[](double& a, double& b, double m) { WFWGPT(a, b, 20.0, 2.0, m); }, -12.3,
       " 4.79 ERROR ---> FOR MEDIUM TYPE NUMBER **** SUBROUTINE WFWGPT ISN'T AVAILABLE."},
  };
  for (const Case& c : cases) {
    fresh_messages();
    double a = 9, b = 9;
    c.call(a, b, c.code);
    EXPECT_EQ(messages(), std::string("\r\n") + c.line + "\r\n");
    EXPECT_EQ(b, 0.0);
  }
  // Outputs of 0 are no state: each message (TWFPWG's first) is a counted error.
  EXPECT_EQ(ERRCOUNT, 1 + static_cast<std::int32_t>(std::size(cases)));
}

// With the stand-in server, a server fluid of model IF97 has the values of
// the engine's own IAPWS-IF97 package.
TEST_F(Properties, StandInServerAgreesWithTheEnginesWater) {
  const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
  ASSERT_TRUE(corvane::com::load_registry(here / "standin.reg"));
  std::int32_t pipes = 2;
  MDLINI(pipes);
  std::array<corvane::runtime::Text<256>, 25> names;
  names[0] = "Water/Steam";
  std::array<double, 25> conc{1.0};
  corvane::runtime::Text<80> reply;
  MDLSET(2, corvane::runtime::Text<12>("IF97").view(), 1, std::span(names), conc, reply.span());
  EXPECT_EQ(reply, "No errors");
  SETF97();
  struct Case {
    const char* member;
    double v1, v2;
  };
  const Case cases[] = {{"HPTMED", 10.0, 500.0}, {"HPXMED", 5.0, 0.3},   {"HTXMED", 150.0, 1.0},
                        {"TPHMED", 165.0, 1500.0}, {"SPHMED", 3.0, 2900.0}, {"VPTMED", 250.0, 380.0},
                        {"XPHMED", 0.5, 2000.0},  {"CPPTMED", 100.0, 300.0}, {"TCPTMED", 1.0, 25.0},
                        {"DVTXMED", 100.0, 0.0},  {"PTXMED", 200.0, 0.5},  {"TPXMED", 1.0, 0.5},
                        {"HPSMED", 50.0, 6.2},    {"SPTMED", 1.0, 20.0}};
  for (const Case& c : cases) {
    const MemberCase* m = nullptr;
    for (const MemberCase& mc : kMembers)
      if (std::string_view(mc.name) == c.member) m = &mc;
    ASSERT_NE(m, nullptr);
    std::int32_t ipipe = -2;
    const double own = m->call(c.v1, c.v2, -1.0, ipipe);
    ASSERT_TRUE(ISDEF(own)) << c.member;
    EXPECT_EQ(m->call(c.v1, c.v2, -12.3, ipipe), own) << c.member;
  }
  EXPECT_EQ(ERRCOUNT, 0);
  EXPECT_EQ(WRNCOUNT, 0);
  EXPECT_EQ(messages(), "");
  MDLREL();
  ASSERT_TRUE(corvane::com::load_registry(here / corvane::com::kRegistryFile));
}

}  // namespace
}  // namespace vorcalc::properties_test
