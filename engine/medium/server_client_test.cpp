#include "engine/medium/server_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "engine/medium/test_server/scripted.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"

namespace vorcalc::server_client_test {
namespace {

// Each test its own message file: the tests of a folder may run at once.
std::string message_file() {
  return std::string("MDLMSG.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

using corvane::runtime::Text;
using Log = std::vector<std::string>;

medalis::scripted::Script* script_of_test_server() {
  corvane::com::initialize();
  void* p = nullptr;
  corvane::com::get_class_object(medalis::scripted::kClsid, medalis::scripted::kIidScript, &p);
  corvane::com::uninitialize();
  return static_cast<medalis::scripted::Script*>(p);
}

// The message file as unit 13, the scripted server behind the ProgID.
class Client : public ::testing::Test {
 protected:
  void SetUp() override {
    RSTCNT();
    std::filesystem::remove(message_file());
    ASSERT_EQ(corvane::runtime::units().open(13, message_file(), corvane::runtime::OpenStatus::Unknown), 0);
    script = script_of_test_server();
    ASSERT_NE(script, nullptr);
    script->reset();
  }
  void TearDown() override {
    MDLREL();
    corvane::runtime::units().close(13);
    corvane::com::fail_creation_at(0);
  }
  static std::string messages() {
    std::ifstream in(message_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The objects made (by a first call that needs them) and the log cleared.
  void start(std::int32_t pipes) {
    MDLINI(pipes);
    Text<20> model;
    MDLMOD(1, model.span());
    script->take_log();
  }
  // Defines a fluid in object `index`.
  std::string set(std::int32_t index, std::string_view model, std::vector<std::string> names,
                  std::vector<double> conc, std::int32_t ncomp = -100) {
    std::array<Text<256>, 25> n;
    for (std::size_t i = 0; i < names.size(); ++i) n[i].assign(names[i]);
    conc.resize(25, 0.0);
    Text<80> reply;
    const std::int32_t count = ncomp == -100 ? static_cast<std::int32_t>(names.size()) : ncomp;
    MDLSET(index, Text<12>(model).view(), count, std::span(n), conc, reply.span());
    return reply.str();
  }

  medalis::scripted::Script* script = nullptr;
};

TEST_F(Client, CreatesMainAndPipeObjectsAtTheFirstNeedAndReleasesEachOnce) {
  for (std::int32_t pipes : {0, 3, 600}) {
    script->reset();
    MDLINI(pipes);
    EXPECT_TRUE(MDLOK());
    EXPECT_EQ(script->live(), 0);
    EXPECT_TRUE(script->take_log().empty());
    // A call that reaches every object makes them all, the main one first.
    Text<80> reply;
    MDLUNI("bar", "C", "kJ/kg", "kJ/kgK", reply.span());
    EXPECT_TRUE(MDLOK());
    EXPECT_EQ(script->live(), pipes + 1);
    Log log = script->take_log();
    ASSERT_EQ(log.size(), static_cast<std::size_t>(2 * pipes + 1));
    for (std::int32_t i = 1; i <= pipes + 1; ++i) EXPECT_EQ(log[i - 1], "#" + std::to_string(i) + " created");
    MDLREL();
    EXPECT_FALSE(MDLOK());
    EXPECT_EQ(script->live(), 0);
    log = script->take_log();
    ASSERT_EQ(log.size(), static_cast<std::size_t>(2 * (pipes + 1)));
    EXPECT_EQ(log[0], "#1 ReleaseObjects");
    EXPECT_EQ(log[1], "#1 destroyed");
    EXPECT_EQ(log.back(), "#" + std::to_string(pipes + 1) + " destroyed");
    MDLREL();  // nothing left to touch
    EXPECT_TRUE(script->take_log().empty());
  }
  EXPECT_EQ(ERRCOUNT, 0);
}

TEST_F(Client, ReleaseWithoutStartTouchesNothing) {
  MDLREL();
  EXPECT_TRUE(script->take_log().empty());
  EXPECT_EQ(messages(), "");
}

// A run whose media need no server (water and the engine's own gases)
// never creates an object, nor loads the server.
TEST_F(Client, ARunThatNeedsNoObjectCreatesNone) {
  std::int32_t pipes = 12;
  MDLINI(pipes);
  MDLREL();
  EXPECT_FALSE(MDLOK());
  EXPECT_EQ(script->live(), 0);
  EXPECT_TRUE(script->take_log().empty());
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(ERRCOUNT, 0);
}

TEST_F(Client, FailedCreationStopsTheRunAndOnlyCreatedObjectsAreReleased) {
  struct Case {
    int fail_at;
    const char* line;
    int created;
  };
  const Case cases[] = {{1, " Unable to create a Medalis object; Aborting", 0},
                        {3, " Unable to create a Medalis_Obj object; Aborting", 2}};
  for (const Case& c : cases) {
    script->reset();
    RSTCNT();
    corvane::runtime::units().close(13);
    std::filesystem::remove(message_file());
    corvane::runtime::units().open(13, message_file(), corvane::runtime::OpenStatus::Unknown);
    corvane::com::fail_creation_at(c.fail_at);
    std::int32_t pipes = 4;
    MDLINI(pipes);
    EXPECT_EQ(messages(), "");  // nothing is created before a call needs it
    try {
      set(2, "MODEL", {"A"}, {1.0});
      ADD_FAILURE() << "no stop";
    } catch (const corvane::runtime::RunStopped& stop) {
      EXPECT_EQ(stop.text, c.line);
    }
    EXPECT_EQ(messages(), std::string(c.line) + "\r\n");
    EXPECT_EQ(ERRCOUNT, 1);
    EXPECT_FALSE(MDLOK());
    EXPECT_EQ(script->live(), c.created);
    script->take_log();
    MDLREL();
    Log expected;
    for (int i = 1; i <= c.created; ++i) {
      expected.push_back("#" + std::to_string(i) + " ReleaseObjects");
      expected.push_back("#" + std::to_string(i) + " destroyed");
    }
    EXPECT_EQ(script->take_log(), expected);
  }
}

TEST_F(Client, SetsAFluidOnlyAfterTheModelIsCreated) {
  start(3);
  EXPECT_EQ(set(2, "IF97", {"Water/Steam"}, {1.0}), std::string("No errors") + std::string(71, ' '));
  EXPECT_EQ(script->take_log(), (Log{"#3 CreateObject IF97", "#3 SetFluid IF97 1 [Water/Steam] [1]"}));

  EXPECT_EQ(set(0, "GasMix", {}, {}, 0), std::string("No errors") + std::string(71, ' '));
  EXPECT_EQ(script->take_log(), (Log{"#1 CreateObject GasMix", "#1 SetFluid GasMix 0 [] []"}));

  script->reply("CreateObject", "Model \"Kolvex\" is not available");
  const std::string reply = set(1, "Kolvex", {"X"}, {1.0});
  EXPECT_EQ(corvane::runtime::trimmed(reply), "Model \"Kolvex\" is not available");
  EXPECT_EQ(script->take_log(), (Log{"#2 CreateObject Kolvex"}));

  script->reply("CreateObject", "no errors");  // letter case counts
  set(1, "Kolvex", {"X"}, {1.0});
  EXPECT_EQ(script->take_log().size(), 1u);
}

TEST_F(Client, ReadsCopiesAndComparesFluids) {
  start(5);
  set(1, "Blendaro", {"Nitrogen", "Oxygen", "Argon"}, {0.78, 0.21, 0.01});
  set(2, "Blendaro", {"Argon", "Nitrogen", "Oxygen"}, {0.01, 0.78, 0.21});
  set(3, "Blendaro", {"Nitrogen", "Oxygen", "Argon"}, {0.78, 0.21, std::nextafter(0.01, 1.0)});
  set(4, "Blendaro", {"Nitrogen", "Oxygen"}, {0.78, 0.21});
  set(5, "freeBlendaro", {"Nitrogen", "Oxygen", "Argon"}, {0.78, 0.21, 0.01});
  script->take_log();

  EXPECT_TRUE(MDLCMP(1, 2));
  EXPECT_FALSE(MDLCMP(1, 3));
  EXPECT_FALSE(MDLCMP(1, 4));
  EXPECT_FALSE(MDLCMP(1, 5));

  std::array<Text<256>, 500> names;
  std::array<double, 500> conc;
  conc.fill(9.0);
  Text<256> model;
  std::int32_t n = 0;
  MDLGET(2, model.span(), n, std::span(names), conc);
  EXPECT_EQ(model, "Blendaro");
  ASSERT_EQ(n, 3);
  EXPECT_EQ(names[0], "Argon");
  EXPECT_EQ(names[2], "Oxygen");
  EXPECT_EQ(conc[1], 0.78);
  EXPECT_EQ(conc[3], 0.0);  // cleared

  // Pipe 3's fluid was read for the comparisons above: the copy asks for
  // it no more.
  Text<80> reply;
  script->take_log();
  MDLCPY(3, 0, reply.span());
  EXPECT_EQ(reply, "No errors");
  const Log log = script->take_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "#1 CreateObject Blendaro");
  EXPECT_EQ(log[1], "#1 SetFluid Blendaro 3 [Nitrogen|Oxygen|Argon] [0.78000000000000003|0.20999999999999999|"
                    "0.010000000000000002]");
  MDLCPY(1, 4, reply.span());
  EXPECT_TRUE(MDLCMP(4, 2));
  EXPECT_EQ(ERRCOUNT, 0);
}

// The client keeps the arrays a fluid is read into from one read to the
// next; a server that put smaller ones of its own in their place still
// gets arrays of 500 elements at the next read.
TEST_F(Client, FluidsAreReadIntoFiveHundredElementsThoughTheServerPutsItsOwnArrays) {
  start(2);
  set(1, "Blendaro", {"Nitrogen", "Oxygen", "Argon"}, {0.78, 0.21, 0.01});
  set(2, "Blendaro", {"Argon", "Nitrogen", "Oxygen"}, {0.01, 0.78, 0.21});
  script->result("GetFluid", 1);
  script->take_log();
  EXPECT_TRUE(MDLCMP(1, 2));
  Log log = script->take_log();
  // Defined anew, so read anew.
  set(1, "Blendaro", {"Nitrogen", "Oxygen", "Argon"}, {0.78, 0.21, 0.01});
  set(2, "Blendaro", {"Argon", "Nitrogen", "Oxygen"}, {0.01, 0.78, 0.21});
  script->take_log();
  EXPECT_TRUE(MDLCMP(2, 1));
  for (const std::string& line : script->take_log()) log.push_back(line);
  ASSERT_EQ(log.size(), 4u);
  for (const std::string& line : log) EXPECT_EQ(line.substr(3), "GetFluid into 500 and 500") << line;
}

// Each object's fluid is asked of the server once, and again only after
// the object was defined anew (by its own fluid or a copy) or the objects
// were released and made again.
TEST_F(Client, AFluidIsReadOnceUntilItsObjectIsDefinedAnew) {
  start(3);
  set(1, "Blendaro", {"Nitrogen", "Oxygen"}, {0.79, 0.21});
  set(2, "Blendaro", {"Nitrogen", "Oxygen"}, {0.79, 0.21});
  script->take_log();
  EXPECT_TRUE(MDLCMP(1, 2));
  EXPECT_TRUE(MDLCMP(2, 1));
  EXPECT_EQ(script->take_log(), (Log{"#2 GetFluid", "#3 GetFluid"}));

  set(2, "Blendaro", {"Nitrogen", "Argon"}, {0.79, 0.21});
  EXPECT_FALSE(MDLCMP(1, 2));
  Text<80> reply;
  MDLCPY(1, 2, reply.span());
  EXPECT_TRUE(MDLCMP(1, 2));
  MDLCPY(3, 1, reply.span());  // pipe 3 holds no fluid
  EXPECT_FALSE(MDLCMP(1, 2));
  EXPECT_TRUE(MDLCMP(1, 3));

  // Objects made anew (perhaps where released ones were) hold no fluid.
  for (std::int32_t i = 1; i <= 3; ++i) set(i, "Blendaro", {"Nitrogen", "Oxygen"}, {0.79, 0.21});
  EXPECT_TRUE(MDLCMP(1, 2));
  EXPECT_TRUE(MDLCMP(2, 3));
  MDLREL();
  start(3);
  for (std::int32_t i = 1; i <= 3; ++i) {
    Text<20> model("untouched");
    MDLMOD(i, model.span());
    EXPECT_EQ(model, "untouched") << i;
  }
  EXPECT_EQ(ERRCOUNT, 0);
}

TEST_F(Client, PropertyCallsReachTheirMethodsAndQualityIsClipped) {
  start(2);
  struct Case {
    double (*call)(const std::int32_t&, std::string_view, const double&, const double&, std::span<char>);
    const char* method;
    const char* spec;
    double server;
    double expected;
  };
  const Case cases[] = {
      {MDLP, "Pressure", "Tq", 5.5, 5.5},        {MDLT, "Temperature", "Ph", 120.0, 120.0},
      {MDLV, "SpecVolume", "PT", 0.02, 0.02},    {MDLH, "Enthalpy", "Ps", 2800.0, 2800.0},
      {MDLS, "Entropy", "PT", 6.5, 6.5},         {MDLQ, "VaporQual", "Ph", 0.4, 0.4},
      {MDLQ, "VaporQual", "Ph", -0.2, 0.0},      {MDLQ, "VaporQual", "Ph", 1.3, 1.0},
      {MDLCP, "HeatCapP", "PT", 4.2, 4.2},       {MDLETA, "Viscosity", "Tq", 1e-4, 1e-4},
      {MDLLAM, "ThermCond", "PT", 6e-4, 6e-4},
  };
  for (const Case& c : cases) {
    script->result(c.method, c.server);
    Text<80> reply;
    EXPECT_EQ(c.call(2, Text<2>(c.spec).view(), 10.0, 250.5, reply.span()), c.expected) << c.method;
    EXPECT_EQ(reply, "No errors");
    EXPECT_EQ(script->take_log(), (Log{std::string("#3 ") + c.method + " " + c.spec + " 10 250.5"}));
  }
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(WRNCOUNT, 0);
}

// A reply other than "No errors" means the server has no value: one counted
// error naming the fluid (model and components), the property, the given
// values and the reply, and no warning. A reply that only looks like "No
// errors" is a refusal too.
TEST_F(Client, RefusalsBecomeOneCountedError) {
  start(2);
  set(1, "IF97", {"Water/Steam"}, {1.0});
  set(2, "RefProp", {"R32", "R125"}, {0.5, 0.5});
  struct Case {
    double (*call)(const std::int32_t&, std::string_view, const double&, const double&, std::span<char>);
    const char* method;
    std::int32_t pipe;
    double v1, v2;
    const char* reply;
    const char* lines;  // nullptr: no error
  };
  const Case cases[] = {
      {MDLH, "Enthalpy", 1, 10.0, 500.0, "Out of range",
       "\r\n ERROR ---> THE FLUID-PROPERTY SERVER HAS NO h(P,T) OF IF97 Water/Steam: P =    10.000, T =   500.000,\r\n"
       "                 Out of range\r\n"},
      {MDLT, "Temperature", 2, 500.0, 250.0, "No state of \"R410A\" has these given values",
       "\r\n ERROR ---> THE FLUID-PROPERTY SERVER HAS NO T(P,h) OF RefProp R32, R125: P =   500.000, h =   250.000,\r\n"
       "                 No state of \"R410A\" has these given values\r\n"},
      {MDLLAM, "ThermCond", 1, 123456.0, -1.0, "x",
       "\r\n ERROR ---> THE FLUID-PROPERTY SERVER HAS NO lambda(P,T) OF IF97 Water/Steam: P = *********, "
       "T =    -1.000,\r\n"
       "                 x\r\n"},
      {MDLH, "Enthalpy", 1, 10.0, 500.0, "No errors   ", nullptr},
      {MDLH, "Enthalpy", 1, 10.0, 500.0, "NO ERRORS",
       "\r\n ERROR ---> THE FLUID-PROPERTY SERVER HAS NO h(P,T) OF IF97 Water/Steam: P =    10.000, T =   500.000,\r\n"
       "                 NO ERRORS\r\n"},
  };
  for (const Case& c : cases) {
    RSTCNT();
    corvane::runtime::units().close(13);
    std::filesystem::remove(message_file());
    corvane::runtime::units().open(13, message_file(), corvane::runtime::OpenStatus::Unknown);
    script->result(c.method, 1.0);
    script->reply(c.method, c.reply);
    Text<80> reply;
    const std::string spec = c.method[0] == 'T' && c.method[1] == 'e' ? "Ph" : "PT";
    c.call(c.pipe, spec, c.v1, c.v2, reply.span());
    EXPECT_EQ(messages(), c.lines == nullptr ? "" : c.lines) << c.method;
    EXPECT_EQ(ERRCOUNT, c.lines == nullptr ? 0 : 1);
    EXPECT_EQ(WRNCOUNT, 0);
  }
}

TEST_F(Client, ConstantsAndMissingObjects) {
  start(1);
  script->result("Mmol", 0.018);
  script->result("Pcrit", 220.64);
  script->reply("Pcrit", "not known");
  EXPECT_EQ(MDLMM(1), 0.018);
  EXPECT_EQ(MDLPC(1), 220.64);  // the reply is not examined
  EXPECT_EQ(messages(), "");

  Text<80> reply("untouched");
  EXPECT_EQ(MDLH(2, "PT", 1.0, 2.0, reply.span()), 0.0);
  EXPECT_EQ(MDLH(0, "PT", 1.0, 2.0, reply.span()), 0.0);
  EXPECT_EQ(reply, "untouched");
  EXPECT_EQ(ERRCOUNT, 2);
}

TEST_F(Client, FurtherCallsNothingInTheEngineMakes) {
  start(2);
  set(1, "RefProp", {"R134a"}, {1.0});
  script->take_log();
  double r[5] = {};
  EXPECT_EQ(MDLINF(1, r[0], r[1], r[2], r[3], r[4]), 0);
  EXPECT_EQ(r[4], 5.0);
  Text<20> model;
  MDLMOD(1, model.span());
  EXPECT_EQ(model, "RefProp");
  Text<80> reply;
  MDLUNI("bar ", "C", "kJ/kg", "", reply.span());
  EXPECT_EQ(reply, "No errors");

  std::vector<Text<256>> names(1000, Text<256>("old"));
  std::int32_t count = 0;
  script->result("GetFluidNames", 3);
  MDLFNM("IF97", "x", count, std::span(names), reply.span());
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names[2], "N3");
  EXPECT_EQ(names[3], "old");
  script->result("GetCompSet", 2);
  MDLCMS("Blendaro", count, std::span(names).first(500), reply.span());
  EXPECT_EQ(count, 2);
  const Log log = script->take_log();
  const Log expected{"#2 AllInfo", "#2 GetFluid", "#2 SetUnits bar|C|kJ/kg|", "#3 SetUnits bar|C|kJ/kg|",
                     "#1 GetFluidNames IF97 x (1000: old)", "#1 GetCompSet Blendaro (500: N1)"};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace vorcalc::server_client_test
