// Every item a type's row says its model does not read, given to a small
// plant that holds the type: input names it (warning 1.29) and the run is
// the one without it, every pipe as before. The value given would change
// the result if it were read: where the plant has a variant whose model
// reads the item (an energy equation, a reaction temperature worked out),
// the same value given there is not named, and moves the plant's pipes.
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

const Case kCases[] = {
    // Without its energy equation the condenser leaves the steam flow to
    // the drive train's surplus power, which closes its balance.
    {ty::kCondenser, "rankine-condenser", 3,
     {{"NTURB=1, ", "NTURB=1, NTDP=1, "},
      {"TYPE=4, ", "TYPE=4, EEQCOD=0, "},
      {" &PAVOLI", " &TDP IPUMP=4, ITURBP=2, SURPMW=10.5794 &END\r\n &PAVOLI"}},
     Edits{}},
    {ty::kValve, "refrigeration-r22", 3, {}, std::nullopt},
    // Without its energy equation the moisture separator takes its cooling
    // water's flow as given.
    {ty::kMoistureSeparator, "coal-gasification", 6,
     {{"TYPE=22, ", "TYPE=22, EEQCOD=0, "}, {"APNAME='CW SOURCE', ", "APNAME='CW SOURCE', DELM=35.615, "}},
     Edits{}},
    // EEQCOD 0 with TREACT given; a TREACT worked out takes DELE into the
    // reacting matter's enthalpy (this plant then has no enthalpy for its
    // product gas at EEQCOD 0, so only the warning is looked at).
    {ty::kGasifier, "coal-gasification", 4, {}, Edits{{"TREACT=1400.0, TOUT2=1400.0, ESTOFR=0.9", "OFRATI=0.9"}}, false},
    {ty::kSeparator, "coal-gasification", 8, {}, std::nullopt},
};

class UnreadItems : public Plant {
 protected:
  // Runs the case's example with `edits` and, when `item` is not empty,
  // the item given in its apparatus's record; the run's status.
  int run_with(const Case& c, const Edits& edits, const std::string& item) {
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
    write("INFILE1", data);
    return run("-s");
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
      SCOPED_TRACE(std::string(c->example) + ", TYPE " + std::to_string(type) + ": " + item);
      ASSERT_EQ(run_with(*c, c->unread, ""), 0) << text("OUTFIL3");
      const std::vector<PipeRow> without = pipes();
      ASSERT_EQ(run_with(*c, c->unread, item), 0) << text("OUTFIL3");
      EXPECT_TRUE(named(*c, key)) << text("OUTFIL3");
      EXPECT_TRUE(same_pipes(pipes(), without));

      if (!c->read) continue;
      const int status = run_with(*c, *c->read, "");
      const std::vector<PipeRow> unread = pipes();
      EXPECT_EQ(run_with(*c, *c->read, item), status);
      EXPECT_FALSE(named(*c, key)) << text("OUTFIL3");
      if (c->read_runs) {
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(same_pipes(pipes(), unread)) << "the value changes nothing even where it is read";
      }
    }
  }
  // No plant here for a type whose row reads every item.
  for (const Case& c : kCases) EXPECT_TRUE(planted.contains(c.type)) << c.type;
}

}  // namespace
}  // namespace corvane::end_to_end::unread_items
