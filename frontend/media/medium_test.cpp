// The medium kinds' records, summary lines, missing-data answers, copy
// rules and the list of kind names.
#include "frontend/media/medium.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "frontend/media/ammonia_water.h"
#include "frontend/media/composition.h"
#include "frontend/media/liquids.h"
#include "frontend/media/test_server/scripted.h"
#include "frontend/media/user_defined.h"

namespace corvane::media::medium_test {
namespace {

std::filesystem::path Beside(const char* file) {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / file;
}

std::unique_ptr<TAmmoniaWater> Ammonia(float fraction, bool estimate) {
  auto m = std::make_unique<TAmmoniaWater>();
  m->Fraction = fraction;
  m->Estimate = estimate;
  return m;
}

std::unique_ptr<TLiquids> Liquid(std::int32_t liquid, double concentration) {
  auto m = std::make_unique<TLiquids>();
  m->Liquid = liquid;
  m->Concentration = concentration;
  return m;
}

std::unique_ptr<TUserDefMedType> User(std::string_view type, std::string_view extra) {
  auto m = std::make_unique<TUserDefMedType>();
  m->SetUserType(type);
  m->SetExtraInput(extra);
  return m;
}

const std::string k75(75, 'x');

TEST(MediumRecords, EachKindWritesItsRecordAndSummaryByteForByte) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TMedium>()> make;
    int pipe;
    std::string record, summary;
  };
  const Case cases[] = {
      {"water and steam", [] { return std::make_unique<TIFCWaterSteam>(); }, 3,
       " &MEDIUM\tPIPE=3, TYPE='WATERSTM'  &END\r\n", "Medium:\t\tPipe No = 3, Type = 'WATERSTM'\r\n"},
      {"potassium", [] { return std::make_unique<TPotassium>(); }, 12, " &MEDIUM\tPIPE=12, TYPE='POTASIUM'  &END\r\n",
       "Medium:\t\tPipe No = 12, Type = 'POTASIUM'\r\n"},
      {"ammonia-water estimate", [] { return Ammonia(0.45F, true); }, 5,
       " &MEDIUM\tPIPE=5, TYPE='NH3-H2O', XI=0.45, ESTCM=.TRUE.  &END\r\n",
       "Medium:\t\tPipe No = 5, Type = 'NH3-H2O'\r\n\t\t\tMass % ammonia = 45, Estimation\r\n\r\n"},
      {"ammonia-water", [] { return Ammonia(0.255F, false); }, 5, " &MEDIUM\tPIPE=5, TYPE='NH3-H2O', XI=0.255  &END\r\n",
       "Medium:\t\tPipe No = 5, Type = 'NH3-H2O'\r\n\t\t\tMass % ammonia = 25.5\r\n\r\n"},
      {"ammonia-water without fraction", [] { return Ammonia(-8888.8F, true); }, 5,
       " &MEDIUM\tPIPE=5, TYPE='NH3-H2O'  &END\r\n", "Medium:\t\tPipe No = 5, Type = 'NH3-H2O'\r\n"},
      {"ethylene glycol at 0.3", [] { return Liquid(1, 0.3); }, 7,
       " &MEDIUM\tPIPE=7, TYPE='E G/H2O', SOURCE='LIQUIDS', C=30  &END\r\n",
       "Medium:\t\tPipe No = 7, Type = LIQUIDS: Ethylene glycol / Water    \r\n\t\t\tConcentration = 0.3\r\n\r\n"},
      {"liquid without concentration", [] { return Liquid(2, -8888.8); }, 7,
       " &MEDIUM\tPIPE=7, TYPE='P G/H2O', SOURCE='LIQUIDS'  &END\r\n",
       "Medium:\t\tPipe No = 7, Type = LIQUIDS: Propylene glycol / Water   \r\n\t\t\tConcentration = -8888.8\r\n\r\n"},
      {"undefined liquid", [] { return Liquid(0, 0.2); }, 7,
       " &MEDIUM\tPIPE=7, TYPE='Unknown', SOURCE='LIQUIDS', C=20  &END\r\n",
       "Medium:\t\tPipe No = 7, Type = LIQUIDS: Undefined                  \r\n\t\t\tConcentration = 0.2\r\n\r\n"},
      {"empty user type", [] { return User("", ""); }, 2, " &MEDIUM\tPIPE=2, TYPE='Undefined'  &END\r\n",
       "Medium:\t\tPipe No = 2, Type = 'Undefined'\r\n"},
      {"user type, break after 10", [] { return User("LIBR-H2O", "XI=0.5500,\r\nESTCM=.TRUE."); }, 2,
       " &MEDIUM\tPIPE=2, TYPE='LIBR-H2O',\r\n\t\tXI=0.5500, ESTCM=.TRUE.  &END\r\n",
       "Medium:\t\tPipe No = 2, Type = 'LIBR-H2O'\r\n\n\n\t\t\tXI=0.5500, ESTCM=.TRUE."},
      {"user type, break after 75", [&] { return User("LIBR-H2O", k75 + "\r\nXI=0.5"); }, 2,
       " &MEDIUM\tPIPE=2, TYPE='LIBR-H2O',\r\n\t\t" + k75 + "\r\nXI=0.5  &END\r\n",
       "Medium:\t\tPipe No = 2, Type = 'LIBR-H2O'\r\n\n\n\t\t\t" + k75 + "\r\nXI=0.5"},
      {"user type, extra input ending the record", [] { return User("LIBR-H2O", "XI=0.5 /"); }, 2,
       " &MEDIUM\tPIPE=2, TYPE='LIBR-H2O'  &END\r\n", "Medium:\t\tPipe No = 2, Type = 'LIBR-H2O'\r\n\n\n\t\t\tXI=0.5 /"},
  };
  for (const Case& c : cases) {
    const auto medium = c.make();
    EXPECT_EQ(medium->Namelist(c.pipe), c.record) << c.what;
    EXPECT_EQ(medium->InputSummary(c.pipe), c.summary) << c.what;
  }
  EXPECT_EQ(TIFCWaterSteam().Namelist(3).size(), 40u);
}

TEST(MediumRecords, ExtraInputKeepsOnlyLongLinesAndNoLoneCarriageReturn) {
  struct Case {
    std::string typed, written;
  };
  const std::string k69(69, 'a'), k70(70, 'a');
  const Case cases[] = {
      {"0123456789\r\nabc", "0123456789 abc"},        // the CR goes with its line feed
      {k75 + "\r\nabc", k75 + "\r\nabc"},             // a long line keeps its break
      {k70 + "\nabc", k70 + "\nabc"},                 // 70 characters are enough
      {k69 + "\nabc", k69 + " abc"},                  // 69 are not
      {"a\r\nb\r\n" + k75 + "\r\nc", "a b " + k75 + "\r\nc"},  // the blanks count on the line
      {"a\rb", "a\rb"},                               // a CR of its own is the user's
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinShortLines(c.typed), c.written) << c.typed;
}

TEST(MediumRecords, ExtraInputThatWouldLeaveItsRecordIsRefused) {
  struct Case {
    const char* text;
    bool stays;
  };
  const Case cases[] = {
      {"XI=0.5, MODEL='IF97'", true},
      {"NAME='A/B & C!', Q=\"x/y\"", true},  // inside quotes nothing ends the record
      {"NAME='it''s'", true},                  // a doubled quote stays inside the text
      {"XI=0.5 /", false},
      {"XI=0.5 &END", false},
      {"XI=0.5 $END", false},
      {"XI=0.5 &MEDIUM PIPE=9", false},
      {"XI=0.5 ! the rest of the line", false},
      {"MODEL='IF97", false},  // an open quote swallows the record's end
      {"XI=0.5\r\n @ EOF DS", false},
      {"XI=0.5\r\n @ eof ds", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StaysInRecord(c.text), c.stays) << c.text;
    EXPECT_EQ(User("LIBR-H2O", c.text)->TooFewData(), !c.stays) << c.text;
  }
}

TEST(MediumRecords, WhatEachKindLacks) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TMedium>()> make;
    bool lacking;
  };
  const Case cases[] = {
      {"water and steam", [] { return std::make_unique<TIFCWaterSteam>(); }, false},
      {"potassium", [] { return std::make_unique<TPotassium>(); }, false},
      {"ammonia-water at 0", [] { return Ammonia(0.0F, false); }, false},
      {"ammonia-water not given", [] { return Ammonia(-8888.8F, true); }, true},
      {"ammonia-water at the band's upper edge", [] { return Ammonia(-8888.0F, false); }, false},
      {"ammonia-water inside the band", [] { return Ammonia(-8888.5F, false); }, true},
      {"ammonia-water below the band", [] { return Ammonia(-8889.5F, false); }, false},
      {"liquid with concentration", [] { return Liquid(1, 0.3); }, false},
      {"liquid without concentration", [] { return Liquid(1, -8888.8); }, true},
      {"no liquid with concentration", [] { return Liquid(0, 0.3); }, true},
      {"no liquid at all", [] { return Liquid(0, -8888.8); }, true},
      {"liquid outside the list", [] { return Liquid(14, 0.3); }, true},
      {"user type", [] { return User("LIBR-H2O", ""); }, false},
      {"no user type", [] { return User("", "XI=0.5"); }, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.make()->TooFewData(), c.lacking) << c.what;
}

TEST(MediumRecords, AnUnlistedLiquidIsWrittenAsUnknown) {
  for (std::int32_t liquid : {-1, 14, 1000}) {
    const auto m = Liquid(liquid, 0.3);
    EXPECT_EQ(m->VaneName(), "'Unknown'") << liquid;
    EXPECT_EQ(m->LiquidsName(), "Unknown") << liquid;
  }
  EXPECT_EQ(Liquid(13, 0.3)->VaneName(), "'Freezium'");
  EXPECT_EQ(Liquid(7, 0.3)->LiquidsName(), "Potassium carbonate / Water");
}

TEST(MediumCopy, KindsTakeDataOnlyFromTheirOwnKind) {
  // Each source carries the auto-detect flag false and data of its own.
  auto ammonia = Ammonia(0.45F, true);
  auto liquid = Liquid(5, 0.4);
  auto user = User("LIBR-H2O", "XI=0.5");
  TPotassium potassium;
  for (TMedium* m : std::initializer_list<TMedium*>{ammonia.get(), liquid.get(), user.get(), &potassium})
    m->SetAutoDetect(false);

  struct Case {
    const char* what;
    std::function<std::unique_ptr<TMedium>()> target;
    const TMedium* source;
    bool takes_flag;
    std::string record_after;  // for pipe 1
  };
  const Case cases[] = {
      {"ammonia from ammonia", [] { return std::make_unique<TAmmoniaWater>(); }, ammonia.get(), true,
       " &MEDIUM\tPIPE=1, TYPE='NH3-H2O', XI=0.45, ESTCM=.TRUE.  &END\r\n"},
      {"ammonia from a liquid", [] { return std::make_unique<TAmmoniaWater>(); }, liquid.get(), false,
       " &MEDIUM\tPIPE=1, TYPE='NH3-H2O'  &END\r\n"},
      {"liquid from a liquid", [] { return std::make_unique<TLiquids>(); }, liquid.get(), true,
       " &MEDIUM\tPIPE=1, TYPE='Glyc/H2O', SOURCE='LIQUIDS', C=40  &END\r\n"},
      {"liquid from potassium", [] { return std::make_unique<TLiquids>(); }, &potassium, false,
       " &MEDIUM\tPIPE=1, TYPE='Unknown', SOURCE='LIQUIDS'  &END\r\n"},
      {"user from user", [] { return std::make_unique<TUserDefMedType>(); }, user.get(), true,
       " &MEDIUM\tPIPE=1, TYPE='LIBR-H2O',\r\n\t\tXI=0.5  &END\r\n"},
      {"user from ammonia", [] { return std::make_unique<TUserDefMedType>(); }, ammonia.get(), false,
       " &MEDIUM\tPIPE=1, TYPE='Undefined'  &END\r\n"},
      {"potassium from ammonia", [] { return std::make_unique<TPotassium>(); }, ammonia.get(), true,
       " &MEDIUM\tPIPE=1, TYPE='POTASIUM'  &END\r\n"},
      {"water from a user type", [] { return std::make_unique<TIFCWaterSteam>(); }, user.get(), true,
       " &MEDIUM\tPIPE=1, TYPE='WATERSTM'  &END\r\n"},
  };
  for (const Case& c : cases) {
    auto target = c.target();
    target->Copy(c.source);
    EXPECT_EQ(target->IsAutoDetect(), !c.takes_flag) << c.what;
    EXPECT_EQ(target->Namelist(1), c.record_after) << c.what;
  }

  // The copy constructors copy through Copy.
  EXPECT_EQ(TAmmoniaWater(*ammonia).Namelist(1), ammonia->Namelist(1));
  EXPECT_EQ(TLiquids(*liquid).Namelist(1), liquid->Namelist(1));
  EXPECT_EQ(TUserDefMedType(*user).Namelist(1), user->Namelist(1));
  EXPECT_FALSE(TPotassium(potassium).IsAutoDetect());
}

// The list of kind names against the stand-in server, the scripted one and
// none.
class KindNames : public ::testing::Test {
 protected:
  void TearDown() override {
    if (script) script->reset();
    com::unregister_all();
  }
  void UseScriptedServer() {
    com::unregister_all();
    ASSERT_TRUE(com::load_registry(Beside(com::kRegistryFile.data())));
    com::initialize();
    void* p = nullptr;
    com::get_class_object(medalis::kClsid, scripted::kIidScript, &p);
    com::uninitialize();
    script = static_cast<scripted::Script*>(p);
    ASSERT_NE(script, nullptr);
    script->reset();
  }
  scripted::Script* script = nullptr;
};

const std::vector<std::string> kFixed = {
    "IF97 Water/Steam", "Gas Mixture", "Solid Fuel", "Potassium", "Ammonia/Water",
    "Refrigerant",      "Refrigerant (Du Pont)",     "Liquids",   "Zerla", "freeBlendaro",
};

std::vector<std::string> Names(const TMediumLibrary& library) {
  std::vector<std::string> names;
  for (int i = 0; i < library.GetItemsInContainer(); ++i) names.push_back(library[i]);
  return names;
}

TEST_F(KindNames, StandInServerOffersBothSubLibraries) {
  com::unregister_all();
  ASSERT_TRUE(com::load_registry(Beside("standin.reg")));
  std::vector<std::string> expected = kFixed;
  for (const char* name : {"Blendaro", "RefProp", "User Defined Medium"}) expected.push_back(name);
  const TMediumLibrary library;
  EXPECT_EQ(Names(library), expected);
  EXPECT_EQ(library[12], "User Defined Medium");
}

TEST_F(KindNames, ServerOfferingBothSubLibrariesAddsThemBeforeTheUserKind) {
  UseScriptedServer();
  std::vector<std::string> expected = kFixed;
  for (const char* name : {"Blendaro", "RefProp", "User Defined Medium"}) expected.push_back(name);
  EXPECT_EQ(Names(TMediumLibrary()), expected);
  // Each list asks the server anew.
  script->take_log();
  TMediumLibrary again;
  EXPECT_EQ(script->take_log(), (std::vector<std::string>{"CreateObject Blendaro", "CreateObject RefProp"}));
}

TEST_F(KindNames, ServerRefusingTheModelsOrNoServerLeavesThemOut) {
  UseScriptedServer();
  script->reply("CreateObject", "Model not available");
  std::vector<std::string> expected = kFixed;
  expected.push_back("User Defined Medium");
  EXPECT_EQ(Names(TMediumLibrary()), expected);
  com::unregister_all();
  EXPECT_EQ(Names(TMediumLibrary()), expected);
}

TEST_F(KindNames, KindsTakeTheirNamesFromTheList) {
  com::unregister_all();  // the fixed positions hold without a server too
  struct Case {
    std::function<std::unique_ptr<TMedium>()> make;
    const char* name;
  };
  const Case cases[] = {
      {[] { return std::make_unique<TIFCWaterSteam>(); }, "IF97 Water/Steam"},
      {[] { return std::make_unique<TPotassium>(); }, "Potassium"},
      {[] { return std::make_unique<TAmmoniaWater>(); }, "Ammonia/Water"},
      {[] { return std::make_unique<TLiquids>(); }, "Liquids"},
      {[] { return std::make_unique<TUserDefMedType>(); }, "User Defined Medium"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.make()->TypeName(), c.name);
}

}  // namespace
}  // namespace corvane::media::medium_test
