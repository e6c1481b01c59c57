/*
 * Tests TMedalis against a scripted COM server that logs each call as a line of text and returns
 * arranged replies and results. The fixture loads a registry file from beside the test binary,
 * fetches the script interface through the server's class id and resets it, so every TMedalis made
 * in a test reaches that scripted server. Table-driven cases each run on a fresh client and then
 * compare the script's log with the expected lines. This shows both what was sent and that refused
 * calls send nothing. A last test registers a different server from another registry file and
 * checks that calls and replies pass straight through.
 */
#include "frontend/media/medalis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "frontend/media/module.h"
#include "frontend/media/test_server/scripted.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::media::medalis_test {
namespace {

using Log = std::vector<std::string>;

std::filesystem::path Beside(const char* file) {
  // Resolves the running executable through /proc/self/exe, so the registry files are found next
  // to the test binary whatever the working directory.
  return std::filesystem::canonical("/proc/self/exe").parent_path() / file;
}

scripted::Script* ScriptOfServer() {
  com::initialize();
  void* p = nullptr;
  // Asks the class object for the script interface instead of IClassFactory. The result is not
  // checked here; SetUp asserts that it is not null.
  com::get_class_object(medalis::kClsid, scripted::kIidScript, &p);
  // COM is needed only for this lookup; each TMedalis initialises it again itself.
  com::uninitialize();
  return static_cast<scripted::Script*>(p);
}

// The scripted server behind the server's class id.
class ScriptedServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears registrations a previous test may have left or removed, then loads the scripted
    // server's entries.
    com::unregister_all();
    ASSERT_TRUE(com::load_registry(Beside(com::kRegistryFile.data())));
    script = ScriptOfServer();
    ASSERT_NE(script, nullptr);
    script->reset();
  }
  void TearDown() override {
    // Restores creation, which the refusal cases change, and empties the script, so no arrangement
    // reaches the next test.
    com::fail_creation_at(0);
    script->reset();
  }

  scripted::Script* script = nullptr;
};

const std::vector<std::string> kWaterSteam{"Water", "Steam"};
const std::vector<double> kQuarters{0.25, 0.75};

TEST_F(ScriptedServer, ClientWithoutServerAnswersEveryOperationWithoutCallingIt) {
  struct Case {
    const char* name;
    std::function<void(scripted::Script&)> arrange;
    std::string printed;
  };
  // Three ways a client ends up without a server object. Only the factory refusal reaches the
  // constructor's printed message.
  const Case cases[] = {
      {"not registered", [](scripted::Script&) { com::unregister_all(); }, ""},
      {"class object refused", [](scripted::Script&) { com::fail_creation_at(1); }, ""},
      {"object refused by the factory", [](scripted::Script& s) { s.refuse_creation(true); },
       "Failed to create Medalis COM object\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arrangement must come before the client is built, because the connection is attempted
    // only in the constructor.
    c.arrange(*script);
    ::testing::internal::CaptureStdout();
    TMedalis client;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_FALSE(client.IsValid());

    std::string model, reply = "No errors";
    // A count of 3 with arrays of 3 shows that GetFluid zeroes the count even when it asks
    // nothing.
    std::int32_t count = 3;
    std::vector<std::string> names(3);
    std::vector<double> conc(3);
    client.GetFluid(model, count, names, conc, true);
    EXPECT_EQ(model, "xxxx xxxx");
    EXPECT_EQ(count, 0);

    client.SetFluid("IF97", 2, kWaterSteam, kQuarters, reply);
    EXPECT_EQ(reply, kNotConnected);
    reply = "No errors";
    client.CreateObject("IF97", reply);
    EXPECT_EQ(reply, kNotConnected);
    reply = "No errors";
    EXPECT_EQ(client.Enthalpy("Pq", 1.0, 0.0, reply), kNotGiven);
    EXPECT_EQ(reply, kNotConnected);
    reply = "No errors";
    EXPECT_EQ(client.Tcrit(reply), kNotGiven);
    EXPECT_EQ(reply, kNotConnected);
    reply = "No errors";
    // All 20 entries are kNotGiven because no array was ever filled.
    for (double v : client.LiquidCmp("PT", 1.0, 20.0, reply)) EXPECT_EQ(v, kNotGiven);
    EXPECT_EQ(reply, kNotConnected);
    reply = "No errors";
    client.GetCompSet("IF97", count, names, reply);
    EXPECT_EQ(reply, kNotConnected);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(com::failed(client.ReleaseObjects()));
    TAllPropsSat all;
    client.AllPropsSat("Pq", 1.0, 0.5, all, reply);
    // These checks reach into each kind of field, including the last slots Vapor[19] and
    // Caloric[24].
    EXPECT_EQ(all.State[4], kNotGiven);
    EXPECT_EQ(all.Vapor[19], kNotGiven);
    EXPECT_EQ(all.Caloric[24], kNotGiven);

    // An empty log proves that no operation reached the server.
    EXPECT_EQ(script->take_log(), Log{});
    script->reset();
    // The first case unregistered everything, so the registrations are restored before the next
    // case.
    ASSERT_TRUE(com::load_registry(Beside(com::kRegistryFile.data())));
  }
}

TEST_F(ScriptedServer, ClientEdgeCases) {
  MediumLibrary();  // registers the client's class for the stream case
  struct Case {
    const char* name;
    std::function<void(TMedalis&, scripted::Script&)> run;
    Log sent;
  };
  const std::string longReply(300, 'e');
  // In each expected log line, the numbers in parentheses equal the element counts of the arrays
  // the client built, for example (1000) for a name list.
  const Case cases[] = {
      {"an empty fluid, then the whole fluid asked with -1",
       [](TMedalis& m, scripted::Script&) {
         std::string reply, model;
         // Zero components with empty spans pass the count check, so the server is still called.
         m.SetFluid("IF97", 0, {}, {}, reply);
         EXPECT_EQ(reply, "No errors");
         std::int32_t count = 10;
         std::vector<std::string> names(10);
         std::vector<double> conc(10);
         // With wholeFluid the client sends -1 instead of 10, while each array still holds 10
         // slots.
         m.GetFluid(model, count, names, conc, true);
         EXPECT_EQ(model, "IF97");
         EXPECT_EQ(count, 0);
         EXPECT_TRUE(names.empty());
       },
       {"SetFluid IF97 0 [] [](0)(0)", "GetFluid -1 (10)(10)"}},
      {"more components than the caller's ten come back whole",
       [](TMedalis& m, scripted::Script&) {
         std::vector<std::string> twelve;
         std::vector<double> conc;
         for (int i = 1; i <= 12; ++i) {
           twelve.push_back("C" + std::to_string(i));
           conc.push_back(i * 0.5);
         }
         std::string reply, model;
         m.SetFluid("Blend", 12, twelve, conc, reply);
         std::int32_t count = 10;
         std::vector<std::string> names(10);
         std::vector<double> got(10);
         // Only 10 are sent, yet all 12 stored components come back and count becomes 12.
         m.GetFluid(model, count, names, got, false);
         EXPECT_EQ(count, 12);
         EXPECT_EQ(names, twelve);
         EXPECT_EQ(got, conc);
       },
       {"SetFluid Blend 12 [C1|C2|C3|C4|C5|C6|C7|C8|C9|C10|C11|C12] [0.5|1|1.5|2|2.5|3|3.5|4|4.5|5|5.5|6](12)(12)",
        "GetFluid 10 (10)(10)"}},
      {"a count beyond the arrays given is refused without a call",
       [](TMedalis& m, scripted::Script&) {
         std::string reply;
         // 3 exceeds the two names given. The -1 below is negative. Both write a message, and the
         // empty log shows that both skip the server.
         m.SetFluid("IF97", 3, kWaterSteam, kQuarters, reply);
         EXPECT_NE(reply, "No errors");
         m.SetFluid("IF97", -1, kWaterSteam, kQuarters, reply);
         EXPECT_NE(reply, "No errors");
       },
       {}},
      {"outer blanks of names do not count, one bit of a concentration does",
       [](TMedalis& m, scripted::Script&) {
         std::string reply;
         // The blanks are stored and sent unchanged, as the first log line shows; only operator==
         // trims them.
         m.SetFluid("  IF97 ", 2, std::vector<std::string>{" Water", "Steam  "}, kQuarters, reply);
         TMedalis same, off;
         same.SetFluid("IF97", 2, kWaterSteam, kQuarters, reply);
         // The next double above 0.75 is logged with 17 significant digits and is enough to break
         // equality.
         const std::vector<double> nudged{0.25, std::nextafter(0.75, 1.0)};
         off.SetFluid("IF97", 2, kWaterSteam, nudged, reply);
         EXPECT_TRUE(m == same);
         EXPECT_TRUE(same == m);
         EXPECT_FALSE(m == off);
       },
       {"SetFluid   IF97  2 [ Water|Steam  ] [0.25|0.75](2)(2)", "SetFluid IF97 2 [Water|Steam] [0.25|0.75](2)(2)",
        "SetFluid IF97 2 [Water|Steam] [0.25|0.75000000000000011](2)(2)"}},
      {"an unknown model leaves the client's fluid",
       [](TMedalis& m, scripted::Script& s) {
         std::string reply, model;
         m.SetFluid("IF97", 2, kWaterSteam, kQuarters, reply);
         s.reply("CreateObject", "Model \"Nowhere\" is not available");
         // The arranged reply comes back as error, and m's stored fluid stays as set.
         m.CreateObject("Nowhere", reply);
         EXPECT_EQ(reply, "Model \"Nowhere\" is not available");
         TMedalis same;
         same.SetFluid("IF97", 2, kWaterSteam, kQuarters, reply);
         // The third log line comes from same, not from m; CreateObject sent no fluid.
         EXPECT_TRUE(m == same);
       },
       {"SetFluid IF97 2 [Water|Steam] [0.25|0.75](2)(2)", "CreateObject Nowhere",
        "SetFluid IF97 2 [Water|Steam] [0.25|0.75](2)(2)"}},
      {"phase compositions are 20 values, however many the server gives",
       [](TMedalis& m, scripted::Script& s) {
         std::string reply;
         // The checks expect the script to give i + 1 as the value at position i, 3 values here
         // and 25 for VaporCmp below.
         s.result("LiquidCmp", 3);
         const TPhaseComposition few = m.LiquidCmp("PT", 1.0, 20.0, reply);
         EXPECT_EQ(few[0], 1.0);
         EXPECT_EQ(few[2], 3.0);
         EXPECT_EQ(few[3], kNotGiven);
         EXPECT_EQ(few[19], kNotGiven);
         s.result("VaporCmp", 25);
         const TPhaseComposition many = m.VaporCmp("PT", 1.0, 20.0, reply);
         // Values past the 20th are dropped, so slot 19 holds the twentieth value.
         EXPECT_EQ(many[19], 20.0);
       },
       {"LiquidCmp PT 1 20 (20)", "VaporCmp PT 1 20 (20)"}},
      {"reply texts come back whole",
       [&longReply](TMedalis& m, scripted::Script& s) {
         std::string reply;
         s.reply("Pressure", longReply);
         s.result("Pressure", 12.5);
         EXPECT_EQ(m.Pressure("Th", 100.0, 2675.0, reply), 12.5);
         EXPECT_EQ(reply, longReply);
       },
       {"Pressure Th 100 2675"}},
      {"name lists come back whole, past 1000 names",
       [](TMedalis& m, scripted::Script& s) {
         std::string reply;
         std::int32_t count = 0;
         std::vector<std::string> names;
         // 1200 names exceed the 1000 slots the client makes. The log still shows (1000), while
         // all 1200 names come back.
         s.result("GetCompSet", 1200);
         m.GetCompSet("RefProp", count, names, reply);
         EXPECT_EQ(count, 1200);
         ASSERT_EQ(names.size(), 1200u);
         EXPECT_EQ(names[1199], "N1200");
       },
       {"GetCompSet RefProp (1000)"}},
      {"a stream round trip gives the fluid and the model back and re-sends the fluid",
       [](TMedalis& m, scripted::Script&) {
         std::string reply, model;
         m.SetFluid("IF97", 2, kWaterSteam, kQuarters, reply);
         pstream::omemstream out;
         pstream::writeRef(out, m);
         ASSERT_TRUE(out.good());
         TMedalis read;
         pstream::imemstream in(out.bytes());
         // readRef goes through the registered streamer, whose Read sends the second SetFluid line
         // of the log.
         pstream::readRef(in, read);
         ASSERT_TRUE(in.good());
         EXPECT_TRUE(read == m);
         std::int32_t count = 2;
         std::vector<std::string> names(2);
         std::vector<double> conc(2);
         // The read client now holds the fluid, so this call logs "GetFluid 2 (2)(2)".
         read.GetFluid(model, count, names, conc, false);
         EXPECT_EQ(model, "IF97");
         EXPECT_EQ(names, kWaterSteam);
         EXPECT_EQ(conc, kQuarters);
       },
       {"SetFluid IF97 2 [Water|Steam] [0.25|0.75](2)(2)", "SetFluid IF97 2 [Water|Steam] [0.25|0.75](2)(2)",
        "GetFluid 2 (2)(2)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script->reset();
    // Each case gets a fresh client on a reset script, so the log holds only that case's calls.
    TMedalis client;
    ASSERT_TRUE(client.IsValid());
    c.run(client, *script);
    EXPECT_EQ(script->take_log(), c.sent);
  }
}

TEST_F(ScriptedServer, StreamOfATruncatedClientLeavesItsFluid) {
  MediumLibrary();
  TMedalis written;
  std::string reply;
  written.SetFluid("IF97", 2, kWaterSteam, kQuarters, reply);
  pstream::omemstream out;
  pstream::writeRef(out, written);
  std::vector<std::uint8_t> bytes = out.bytes();
  // Cutting 12 bytes from the end makes the read fail before every entry is read.
  bytes.resize(bytes.size() - 12);
  TMedalis read;
  // Drains the SetFluid line from writing, so that only the read's calls are checked.
  script->take_log();
  pstream::imemstream in(bytes);
  pstream::readRef(in, read);
  EXPECT_FALSE(in.good());
  // No SetFluid is logged, because Read returns before pushing the fluid.
  EXPECT_EQ(script->take_log(), Log{});
  std::string model;
  std::int32_t count = 0;
  std::vector<std::string> names;
  std::vector<double> conc;
  read.GetFluid(model, count, names, conc, true);
  // The model stays kNoModel because the failed read changed nothing.
  EXPECT_EQ(model, "xxxx xxxx");
}

// The client against the stand-in server: what it offers comes through, what
// it does not offer comes back as its reply with the values not given.
TEST(ClientOnTheStandIn, PassesCallsAndRepliesThrough) {
  com::unregister_all();
  // Replaces the scripted server's registration with another server's entries from a file beside
  // the binary.
  ASSERT_TRUE(com::load_registry(Beside("standin.reg")));
  TMedalis client;
  ASSERT_TRUE(client.IsValid());
  std::string reply;
  std::int32_t count = 0;
  std::vector<std::string> names;
  client.GetCompSet("IF97", count, names, reply);
  EXPECT_EQ(reply, "No errors");
  EXPECT_EQ(count, static_cast<std::int32_t>(names.size()));
  EXPECT_NE(std::find(names.begin(), names.end(), "Water"), names.end());
  client.CreateObject("IF97", reply);
  // A single component, "Water", with fraction 1.0.
  client.SetFluid("IF97", 1, std::vector<std::string>{"Water"}, std::vector<double>{1.0}, reply);
  ASSERT_EQ(reply, "No errors");
  EXPECT_NEAR(client.Tcrit(reply), 373.946, 1e-9);  // IAPWS critical temperature, degrees Celsius
  TAllProps all;
  client.AllProps("PT", 1.0, 20.0, all, reply);
  // This server gives no AllProps. Its reply is therefore not "No errors", and the state stays
  // kNotGiven.
  EXPECT_NE(reply, "No errors");
  EXPECT_EQ(all.State[0], kNotGiven);
  EXPECT_EQ(all.Liquid[0], 0.0);  // the array sent, which the server left alone
  client.SetUnits("bar", "C", "kJ", "kg", reply);
  // SetUnits is likewise not offered by this server.
  EXPECT_NE(reply, "No errors");
  std::array<std::int32_t, 4> version{};
  client.GetVersion("Medalis", version);
  // Only the first version number is checked.
  EXPECT_EQ(version[0], 1);
}

}  // namespace
}  // namespace corvane::media::medalis_test
