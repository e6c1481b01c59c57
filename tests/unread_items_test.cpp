// Every item a type's row says its model does not read, in a small plant
// that holds the type. Given in the data set, input names it (warning 1.29)
// and drops it: every pipe as without it. Set in the apparatus's data past
// input, by a user routine after each main iteration, the model finds it
// and still calculates every pipe as without it: it does not read it. The
// value would change the result if it were read: where the plant has a
// variant whose model reads the item (an energy equation, a reaction
// temperature worked out), input keeps it there, and set past input it
// moves the plant's pipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/cyccom.h"
#include "engine/passkit/apparatus_types.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"
#include "tests/plant_listing.h"

namespace corvane::end_to_end::unread_items {
namespace {

namespace ty = corvane::formats;
using Edits = std::vector<std::pair<std::string, std::string>>;

// A type's plant: the example, the apparatus's number there, the edits
// that put it under the rows' condition for its unread items, and the
// edits of a variant whose model reads them (none where it never does).
struct Case {
  int type;
  const char* example;
  int number;
  Edits unread;
  std::optional<Edits> read;
  bool read_runs = true;  // whether the reading variant calculates
};

// Without its energy equation the condenser leaves the steam flow to the
// drive train's surplus power, which closes its balance; with a balance in
// its pass (EEQCOD 2) DELE sets the cooling water's outlet.
const Edits kSteamFlowBySurplus = {{"NTURB=1, ", "NTURB=1, NTDP=1, "},
                                   {" &PAVOLI", " &TDP IPUMP=4, ITURBP=2, SURPMW=10.5794 &END\r\n &PAVOLI"}};
Edits with(Edits edits, std::pair<std::string, std::string> edit) {
  edits.push_back(std::move(edit));
  return edits;
}
// Without its energy equation the moisture separator takes its cooling
// water's flow as given; with a balance in its pass DELE sets that water's
// outlet.
const std::pair<std::string, std::string> kCoolingFlowGiven = {"APNAME='CW SOURCE', ",
                                                               "APNAME='CW SOURCE', DELM=35.615, "};

const Case kCases[] = {
    {ty::kCondenser, "rankine-condenser", 3, with(kSteamFlowBySurplus, {"TYPE=4, ", "TYPE=4, EEQCOD=0, "}),
     with(kSteamFlowBySurplus, {"TYPE=4, DELP1=0.0, TOUT1=30.0,", "TYPE=4, EEQCOD=2, DELP1=0.0,"})},
    {ty::kValve, "refrigeration-r22", 3, {}, std::nullopt},
    {ty::kMoistureSeparator, "coal-gasification", 6, {{"TYPE=22, ", "TYPE=22, EEQCOD=0, "}, kCoolingFlowGiven},
     Edits{{"TYPE=22, POUT2=29.5, TOUT2=40.0, TOUT1=300.0,", "TYPE=22, EEQCOD=2, POUT2=29.5, TOUT2=40.0,"},
           kCoolingFlowGiven}},
    // EEQCOD 0 with TREACT given; a TREACT worked out takes DELE into the
    // reacting matter's enthalpy (this plant then has no enthalpy for its
    // product gas at EEQCOD 0, so only the warning is looked at).
    {ty::kGasifier, "coal-gasification", 4, {}, Edits{{"TREACT=1400.0, TOUT2=1400.0, ESTOFR=0.9", "OFRATI=0.9"}}, false},
    {ty::kSeparator, "coal-gasification", 8, {}, std::nullopt},
};

class UnreadItems : public Plant {
 protected:
  // Runs the case's example with `edits` and, when `item` is not empty,
  // the item given in its apparatus's record; with `user_item` ("slot:value"
  // or empty) the apparatus is handed to the user routine, which sets that
  // item after each main iteration. The run's status.
  int run_with(const Case& c, const Edits& edits, const std::string& item, const std::string* user_item = nullptr) {
    start_over_with(c.example);
    std::string data = text("INFILE1");
    for (const auto& [given, replaced] : edits) {
      const std::size_t at = data.find(given);
      EXPECT_NE(at, std::string::npos) << given;
      if (at != std::string::npos) data.replace(at, given.size(), replaced);
    }
    if (!item.empty()) {
      const std::string record = "NO=" + std::to_string(c.number) + ", TYPE=" + std::to_string(c.type) + ", ";
      const std::size_t at = data.find(record);
      EXPECT_NE(at, std::string::npos) << record;
      if (at != std::string::npos) data.insert(at + record.size(), item + ", ");
    }
    if (user_item == nullptr) {
      write("INFILE1", data);
      return run("-s");
    }
    data.insert(data.find(" @ EOF DS"), " &USUBRT IAPSUB=" + std::to_string(c.number) + " &END\r\n");
    write("INFILE1", data);
    return run("-s", user_item->empty() ? "" : "USER_ITEM=" + *user_item, USER_ENGINE_PROGRAM);
  }
  bool named(const Case& c, const std::string& key) const {
    const std::string line = "APPARATUS NUMBER (" + std::string(c.number < 10 ? "  " : " ") + std::to_string(c.number) +
                             "): TYPE " + (c.type < 10 ? " " : "") + std::to_string(c.type);
    for (const std::string& l : lines("OUTFIL3"))
      if (l.find(line) != std::string::npos && l.ends_with(" DOES NOT READ " + key + ".")) return true;
    return false;
  }
};

bool same_pipes(const std::vector<PipeRow>& a, const std::vector<PipeRow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 1; k < a.size(); ++k)
    if (a[k].m != b[k].m || a[k].p != b[k].p || a[k].t != b[k].t || a[k].h != b[k].h || a[k].p_end != b[k].p_end ||
        a[k].t_end != b[k].t_end || a[k].h_end != b[k].h_end)
      return false;
  return true;
}

// The rows of every built type, the fuel cell's under both its models.
std::vector<const vorcalc::ApparatusTypeRow*> built_rows() {
  std::vector<const vorcalc::ApparatusTypeRow*> rows;
  const bool model = vorcalc::NEWFCM;
  for (const bool new_fuel_cell : {true, false}) {
    vorcalc::NEWFCM = new_fuel_cell;
    for (int type = 1; type <= ty::kLastApparatusType; ++type)
      if (const vorcalc::ApparatusTypeRow* row = vorcalc::apparatus_type(type);
          row != nullptr && (new_fuel_cell || type == ty::kFuelCell))
        rows.push_back(row);
  }
  vorcalc::NEWFCM = model;
  return rows;
}

TEST_F(UnreadItems, NamedAndWithoutEffectWhereTheModelDoesNotReadThem) {
  std::set<int> planted;
  for (const vorcalc::ApparatusTypeRow* row : built_rows()) {
    if (row->unread.empty()) continue;
    const int type = row->type;
    const auto c = std::ranges::find(kCases, type, &Case::type);
    ASSERT_NE(c, std::end(kCases)) << "no plant for TYPE " << type;
    planted.insert(type);
    for (const vorcalc::UnreadItem& u : row->unread) {
      const std::string key(u.key), item = key + "=5000.0";
      const std::string none, set = std::to_string(ty::items::slot_in(type, key)) + ":5000.0";
      SCOPED_TRACE(std::string(c->example) + ", TYPE " + std::to_string(type) + ": " + item);
      // Given in the data set: named and dropped.
      ASSERT_EQ(run_with(*c, c->unread, ""), 0) << text("OUTFIL3");
      const std::vector<PipeRow> without = pipes();
      ASSERT_EQ(run_with(*c, c->unread, item), 0) << text("OUTFIL3");
      EXPECT_TRUE(named(*c, key)) << text("OUTFIL3");
      EXPECT_TRUE(same_pipes(pipes(), without));
      // Set past input: the model passes it by. (The end-of-run balance
      // may then judge the apparatus by a DELE its model never took.)
      run_with(*c, c->unread, "", &none);
      const std::vector<PipeRow> handed = pipes();
      ASSERT_GT(handed.size(), 1u) << text("OUTFIL3");
      run_with(*c, c->unread, "", &set);
      EXPECT_TRUE(same_pipes(pipes(), handed)) << "the model reads " << key;

      if (!c->read) continue;
      const int status = run_with(*c, *c->read, "");
      EXPECT_EQ(run_with(*c, *c->read, item), status);
      EXPECT_FALSE(named(*c, key)) << text("OUTFIL3");
      if (!c->read_runs) continue;
      EXPECT_EQ(status, 0);
      run_with(*c, *c->read, "", &none);
      const std::vector<PipeRow> read_without = pipes();
      run_with(*c, *c->read, "", &set);
      EXPECT_FALSE(same_pipes(pipes(), read_without)) << "the value changes nothing even where it is read";
    }
  }
  // No plant here for a type whose row reads every item.
  for (const Case& c : kCases) EXPECT_TRUE(planted.contains(c.type)) << c.type;
}

}  // namespace
}  // namespace corvane::end_to_end::unread_items
