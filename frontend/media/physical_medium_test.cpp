/*
 * Tests TPhysicalMedium against a scripted property server that is loaded through the COM
 * registry. The script answers each request from values queued with result() and replies queued
 * with reply(), and it logs every request it receives. EdgeCases builds a fresh state point with
 * water as its fluid for each case, clears the log, runs the case and compares the requests sent
 * with the case's list. The last test uses the server registered in standin.reg, which computes
 * real values.
 */
#include "frontend/media/physical_medium.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "frontend/media/test_server/scripted.h"

namespace corvane::media {
namespace {

using Log = std::vector<std::string>;

// Registry files are looked up in the directory of the running test binary; /proc/self/exe makes
// this Linux only, and canonical resolves that link to the real path.
std::filesystem::path Beside(std::string_view file) {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / file;
}

// A single component with mole fraction 1, the form SetFluid takes for a pure fluid.
const std::vector<std::string> kWater{"Water"};
const std::vector<double> kWhole{1.0};

// State points on the scripted server, each with the fluid IF97 water.
class StatePoint : public ::testing::Test {
 protected:
  // Registrations left by an earlier test would otherwise stay in force, so they are dropped
  // before the registry file is loaded.
  void SetUp() override {
    com::unregister_all();
    ASSERT_TRUE(com::load_registry(Beside(com::kRegistryFile)));
    com::initialize();
    void* p = nullptr;
    // Asks the server's class object for the script interface, which lets each test queue answers
    // and read the request log.
    com::get_class_object(medalis::kClsid, scripted::kIidScript, &p);
    com::uninitialize();
    script = static_cast<scripted::Script*>(p);
    ASSERT_NE(script, nullptr);
    script->reset();
  }
  // Answers queued by one test must not reach the next.
  void TearDown() override { script->reset(); }

  // The reply is ignored, and SetFluid is itself logged, which is why the log is taken after this
  // call.
  static void Water(TPhysicalMedium& point) {
    std::string reply;
    point.Fluid.SetFluid("IF97", 1, kWater, kWhole, reply);
  }

  scripted::Script* script = nullptr;
};

TEST_F(StatePoint, EdgeCases) {
  struct Case {
    const char* name;
    std::function<void(TPhysicalMedium&, scripted::Script&)> run;
    Log sent;
  };
  const Case cases[] = {
      {"pressure and quality send \"Pq\"; a new quality forgets the enthalpy",
       [](TPhysicalMedium& m, scripted::Script& s) {
         // A request reads as the wanted property, the pair's code and then the two values in the
         // pair's order, e.g. "Enthalpy Pq 1 0".
         EXPECT_TRUE(m.SetIndependents(0, 4));
         m.Set(0, 1.0);
         m.Set(4, 0.0);
         s.result("Enthalpy", 417.44);
         EXPECT_EQ(m.Get(2)->GetValue(), 417.44);
         EXPECT_EQ(m.Get(2)->GetValue(), 417.44);  // kept, not asked again
         // Quality is an independent, so setting it forgets the kept enthalpy and the next Get
         // asks the server again.
         m.Set(4, 1.0);
         s.result("Enthalpy", 2674.95);
         EXPECT_EQ(m.Get(2)->GetValue(), 2674.95);
         // Form 1 is the value with the unit symbol, shown to four significant digits: 2674.95
         // becomes 2675.
         EXPECT_EQ(m.Get(2)->AsString(1), "2675 kJ/kg");
       },
       {"Enthalpy Pq 1 0", "Enthalpy Pq 1 1"}},
      {"enthalpy and entropy send \"hs\" with the enthalpy first, in either order",
       [](TPhysicalMedium& m, scripted::Script&) {
         // Both orders log the enthalpy first, so the request order follows the pair and not the
         // order given to SetIndependents.
         for (auto [a, b] : {std::pair{3, 2}, std::pair{2, 3}}) {
           EXPECT_TRUE(m.SetIndependents(a, b));
           m.Set(2, 3000.0);
           m.Set(3, 7.0);
           m.Get(0);
         }
       },
       {"Pressure hs 3000 7", "Pressure hs 3000 7"}},
      {"internal energy and entropy send \"su\" with the entropy first",
       [](TPhysicalMedium& m, scripted::Script& s) {
         // The pair is given internal energy first, yet the log shows the entropy value 6 before
         // 2500.
         EXPECT_TRUE(m.SetIndependents(6, 3));
         m.Set(6, 2500.0);
         m.Set(3, 6.0);
         s.result("Temperature", 150.0);
         EXPECT_EQ(m.Get(1)->GetValue(), 150.0);
       },
       {"Temperature su 6 2500"}},
      {"enthalpy and quality are refused and nothing is computed",
       [](TPhysicalMedium& m, scripted::Script&) {
         // Set still stores values after a refused pair, but with no complete state Get computes
         // nothing and the log stays empty.
         EXPECT_FALSE(m.SetIndependents(2, 4));
         m.Set(2, 2000.0);
         m.Set(4, 0.5);
         EXPECT_FALSE(m.IsComplete());
         EXPECT_EQ(m.Get(0)->AsString(1), "Unknown");
       },
       {}},
      {"0.005 bar is below the range and leaves the state incomplete, 1000 bar is in",
       [](TPhysicalMedium& m, scripted::Script&) {
         // Pressure is an independent here, so Get returns the stored 0.005 unchanged; it lies
         // below the low limit checked at 226, which leaves the point incomplete.
         m.SetIndependents(0, 1);
         m.Set(1, 300.0);
         m.Set(0, 0.005);
         EXPECT_TRUE(m.Get(0)->IsOutOfRange());
         EXPECT_FALSE(m.IsComplete());
         EXPECT_EQ(m.Get(0)->AsString(1), "Out of range");
         m.Set(0, 1000.0);
         EXPECT_FALSE(m.Get(0)->IsOutOfRange());
         EXPECT_TRUE(m.IsComplete());
       },
       {}},
      {"a value shows in the four forms",
       [](TPhysicalMedium& m, scripted::Script&) {
         // No pair is chosen, yet Set still stores the value; form 0 is the value and a blank, 2
         // puts the symbol in brackets, 3 is the bare value.
         m.Set(0, 12.3456);
         const char* forms[] = {"12.35 ", "12.35 bar", "12.35 [bar]", "12.35"};
         for (int form = 0; form < 4; ++form) EXPECT_EQ(m.Get(0)->AsString(form), forms[form]);
       },
       {}},
      {"a server error marks the value out of range",
       [](TPhysicalMedium& m, scripted::Script& s) {
         m.SetIndependents(0, 1);
         m.Set(0, 10.0);
         m.Set(1, 100.0);
         // A reply other than the exact "No errors", here one with a trailing blank, counts as a
         // server error; the returned value is still stored.
         s.reply("Enthalpy", "No errors ");
         s.result("Enthalpy", 419.7);
         EXPECT_EQ(m.Get(2)->AsString(1), "Out of range");
         EXPECT_EQ(m.Get(2)->GetValue(), 419.7);
       },
       {"Enthalpy PT 10 100"}},
      {"the saturation line is not computed",
       [](TPhysicalMedium& m, scripted::Script&) {
         m.SetIndependents(0, 1);
         m.Set(0, 10.0);
         m.Set(1, 100.0);
         // Asking for index 7 sends nothing and leaves kNotGiven, flagged out of range.
         EXPECT_EQ(m.Get(7)->GetValue(), kNotGiven);
         EXPECT_TRUE(m.Get(7)->IsOutOfRange());
       },
       {}},
      {"indexes outside the array",
       [](TPhysicalMedium& m, scripted::Script&) {
         EXPECT_FALSE(m.HasProperty(8));
         EXPECT_EQ(m.Get(8), nullptr);
         EXPECT_EQ(m.Get(-1), nullptr);
         EXPECT_FALSE(m.Set(8, 1.0));
         EXPECT_EQ(m.GetLowestValue(8), -999);
         EXPECT_EQ(m.GetHighestValue(-1), -999);
       },
       {}},
      {"ranges of dependents are the state point's, widened from single precision",
       [](TPhysicalMedium& m, scripted::Script&) {
         // The ranges are held in single precision, so each expected double is the float nearest
         // the limit; 7376.98 widens to 7376.97998046875.
         EXPECT_EQ(m.GetLowestValue(5), 0.000957000011112541);
         EXPECT_EQ(m.GetLowestValue(0), 0.006116569973528385);
         EXPECT_EQ(m.GetHighestValue(2), 7376.97998046875);
         EXPECT_EQ(m.GetHighestValue(4), 1.0);
       },
       {}},
      {"saturated limits are the fluid's constants",
       [](TPhysicalMedium& m, scripted::Script& s) {
         // Answers are queued before the requests. With pressure and quality the top pressure is
         // asked of the fluid as Pcrit; with temperature and the saturation line both temperature
         // limits come from the fluid.
         s.result("Pcrit", 220.64);
         s.result("Tcrit", 373.946);
         s.result("Tmin", 0.01);
         m.SetIndependents(0, 4);
         EXPECT_EQ(m.GetHighestValue(0), 220.64);
         m.SetIndependents(1, 7);
         EXPECT_EQ(m.GetHighestValue(1), 373.946);
         EXPECT_EQ(m.GetLowestValue(1), 0.01);
       },
       {"Pcrit", "Tcrit", "Tmin"}},
      {"a scratch state point computes with this point's fluid",
       [](TPhysicalMedium& m, scripted::Script& s) {
         // The lowest enthalpy at 300 °C is found through a scratch point that reads this point's
         // fluid, creates its own server object, sets the same fluid and asks at 1000 bar, the top
         // of the pressure range.
         m.SetIndependents(2, 1);
         m.Set(2, 3000.0);
         m.Set(1, 300.0);
         s.result("Enthalpy", 2500.0);
         EXPECT_EQ(m.GetLowestValue(2), 2500.0);
       },
       {"GetFluid -1 (0)(0)", "CreateObject IF97", "SetFluid IF97 1 [Water] [1](1)(1)", "Enthalpy PT 1000 300"}},
  };
  // Each case gets a new point so that no kept dependent or independent carries over from the one
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script->reset();
    TPhysicalMedium point;
    Water(point);
    script->take_log();
    c.run(point, *script);
    EXPECT_EQ(script->take_log(), c.sent);
  }
}

// The pairs are listed from (0, 5) to (1, 7); SetIndependents accepts each pair in either order.
TEST_F(StatePoint, OffersTheTwentyPairs) {
  TPhysicalMedium point;
  const auto pairs = point.GetPossibleIndependents();
  ASSERT_EQ(pairs.size(), 20u);
  EXPECT_EQ(pairs.front(), (std::array{0, 5}));
  EXPECT_EQ(pairs.back(), (std::array{1, 7}));
  EXPECT_EQ(point.GetMaxIndex(), 7);
  const char* names[] = {"Pressure",      "Temperature", "Enthalpy",        "Entropy",
                         "Vapor quality", "Volume",      "Internal Energy", "Saturation Line"};
  for (int i = 0; i <= point.GetMaxIndex(); ++i) EXPECT_EQ(point.Get(i)->GetName(), names[i]);
  // A highest index of 9 makes room for index 9, but only the eight properties are created, so
  // that slot holds null.
  TPhysicalMedium larger(9);
  EXPECT_TRUE(larger.HasProperty(9));
  EXPECT_EQ(larger.Get(9), nullptr);
}

// Saturation at 0.1 MPa (IAPWS-IF97): h' = 417.436 kJ/kg, h'' = 2674.95 kJ/kg.
TEST(StatePointOnTheStandIn, SaturatedWaterAtOneBar) {
  // No script object is used here: the server registered in this file computes the values itself,
  // and the fluid object must be created explicitly.
  com::unregister_all();
  ASSERT_TRUE(com::load_registry(Beside("standin.reg")));
  TPhysicalMedium point;
  ASSERT_TRUE(point.Fluid.IsValid());
  std::string reply;
  point.Fluid.CreateObject("IF97", reply);
  ASSERT_EQ(reply, "No errors");
  point.Fluid.SetFluid("IF97", 1, kWater, kWhole, reply);
  ASSERT_EQ(reply, "No errors");
  ASSERT_TRUE(point.SetIndependents(0, 4));
  point.Set(0, 1.0);
  point.Set(4, 0.0);
  // The tolerance of 0.005 covers the IF97 value 417.436.
  EXPECT_NEAR(point.Get(2)->GetValue(), 417.44, 0.005);
  EXPECT_TRUE(point.Get(2)->IsUsable());
  point.Set(4, 1.0);
  EXPECT_NEAR(point.Get(2)->GetValue(), 2674.95, 0.005);
  // The temperature comes from the same complete state: saturated steam at 1 bar.
  EXPECT_NEAR(point.Get(1)->GetValue(), 99.606, 0.001);
  // With pressure and quality as the pair, the highest pressure is the fluid's critical pressure.
  EXPECT_NEAR(point.GetHighestValue(0), 220.64, 1e-9);
}

}  // namespace
}  // namespace corvane::media
