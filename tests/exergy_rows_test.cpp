// The exergy table's rows as the export carries them against the table the
// listing prints in the same run, cell for cell: every row in its order,
// its section, number, name and TYPE, TOTAL, POWER/HEAT, LOSSES, share and
// efficiencies as the listing prints them, "-" where the export holds the
// not-given marker, the TOTAL of each row marked "1)", how it books a
// stream at the plant's border, and the TOTAL line. The plants: the two examples with an environment of
// their own, and with the standard one the combined cycle (a compound),
// the shift reactor (heat taken in from outside), the absorption chiller
// (products delivered), the ammonia-water loop (a pipe whose loss the
// table leaves out) and the coal gasification (elements the environment
// lacks, so that balance rows marked "1)" follow); and the steam plant at
// 1000 bar and the condensing Rankine plant at 2.05 bar, whose cooling
// water has negative exergy (a source's stream lost, a sink's brought in).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "tests/engine_run.h"

namespace exergy_rows_test {
namespace {

namespace nerida = corvane::nerida;
namespace code = corvane::formats::code;

// A cell of the listing: its text, "-" or empty where it holds no number.
struct Cell {
  std::string text;

  bool Number() const { return text.find_first_of("0123456789") != std::string::npos; }
  // Half a unit of its last printed digit: 0.005 for F12.2, 0.5 for
  // "123.", 50 for "1.2E+03".
  double HalfUnit() const {
    const std::size_t point = text.find('.');
    std::size_t decimals = 0;
    while (point != std::string::npos && point + 1 + decimals < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[point + 1 + decimals])))
      ++decimals;
    const std::size_t e = text.find('E');
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    return 0.5 * std::pow(10.0, exponent - static_cast<int>(decimals));
  }
};

// A row of the listing's table and the TOTAL of the "1)" row under it.
struct ListedRow {
  int section = 0;
  std::string number, name, type;
  Cell total, power, loss, share, efficiency1, efficiency2, balance;
};

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b + 1 - a);
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t at = line.find('|'); at != std::string::npos;) {
    const std::size_t next = line.find('|', at + 1);
    if (next == std::string::npos) break;
    out.push_back(line.substr(at + 1, next - at - 1));
    at = next;
  }
  return out;
}

// The rows of "TRANSMITTED EXERGY, EXERGY LOSSES AND EXERGY EFFICIENCIES".
std::vector<ListedRow> ListedRows(const std::vector<std::string>& listing) {
  std::vector<ListedRow> rows;
  bool table = false, environment = false;
  int rules = 0;
  for (const std::string& line : listing) {
    if (line.find("TRANSMITTED EXERGY, EXERGY LOSSES AND") != std::string::npos) table = true, rules = 0;
    if (!table) continue;
    if (line.find(std::string(112, '-')) != std::string::npos) ++rules;
    if (line.find("MEDIUM TO/FROM ENVIRONMENT") != std::string::npos) environment = true;
    const std::vector<std::string> c = Cells(line);
    if (line.find("TOTAL:") != std::string::npos) {
      ListedRow total;
      total.section = code::kTotalRow, total.number = "0", total.name = "TOTAL", total.type = "0";
      total.total = {Trim(c[1])}, total.power = {Trim(c[2])}, total.loss = {Trim(c[3])}, total.share = {Trim(c[4])};
      rows.push_back(total);
      break;
    }
    // The rows stand between the heading's second rule and the TOTAL line.
    if (rules < 2 || c.size() < 5 || c[1].find_first_of("0123456789") == std::string::npos) continue;
    const std::string head = c[0];
    if (Trim(head).empty()) {
      // The "1)" row under the row before.
      EXPECT_NE(c[4].find("1)"), std::string::npos) << line;
      if (!rows.empty()) rows.back().balance = {Trim(c[1])};
      continue;
    }
    ListedRow r;
    r.number = Trim(head.substr(0, 4)), r.name = Trim(head.substr(6, 12)), r.type = Trim(head.substr(20, 3));
    r.section = environment ? code::kEnvironmentRows : r.type.empty() ? code::kPipeRows : code::kApparatusRows;
    if (r.section == code::kPipeRows) r.type = "0";
    r.total = {Trim(c[1])}, r.power = {Trim(c[2])}, r.loss = {Trim(c[3])}, r.share = {Trim(c[4])};
    if (c.size() >= 7) r.efficiency1 = {Trim(c[5])}, r.efficiency2 = {Trim(c[6])};
    rows.push_back(r);
  }
  return rows;
}

// The standard environment, and ENV1's composition at 1000 bar and at 20
// degC and 2.05 bar, where the steam plant's and the condensing Rankine
// plant's cooling water, at 2 bar, has negative exergy.
constexpr const char* kStandard = " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END";
constexpr const char* kAt1000Bar =
    " &ENVIRN PRESS=1000.0, TEMP=25.0, HEAVAL=1, SPECIE='AR','CO2','H2O','N2','O2', "
    "MOLFR=0.009,0.0003,0.0312,0.7565,0.203 &END";
constexpr const char* kAbove2Bar =
    " &ENVIRN PRESS=2.05, TEMP=20.0, HEAVAL=1, SPECIE='AR','CO2','H2O','N2','O2', "
    "MOLFR=0.009,0.0003,0.0312,0.7565,0.203 &END";

struct Plant {
  const char* example;
  const char* environment;  // replaces its own &ENVIRN (if any); none: its own
};

struct ExergyRows : corvane::end_to_end::Engine {
  void RunWithEnvironment(const Plant& p) {
    start_over_with(p.example);
    std::string data = text("INFILE1");
    if (p.environment) {
      const std::string record = p.environment;
      if (const std::size_t at = data.find(" &ENVIRN"); at != std::string::npos)
        data.replace(at, data.find("&END", at) + 4 - at, record);
      else
        data.insert(data.find(" @ EOF DS"), record + "\r\n");
    }
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    ASSERT_TRUE(has_line("OUTFIL3", " Calculation finished normally"));
  }
};

// A value of the export against the listing's cell: both not given, or
// the figure the listing prints with two decimals, as the reader's 4-byte
// float holds it (some seven digits); a cell the listing prints with fewer
// digits (a share in E form, an efficiency without decimals), or as 0.00
// or -0.00 (the export keeps such a figure unrounded, with its sign),
// within their rounding.
void ExpectCell(const float* value, const Cell& cell, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_NE(value, nullptr);
  if (!cell.Number()) {
    EXPECT_FALSE(nerida::IsGiven(*value)) << *value << " for \"" << cell.text << "\"";
    return;
  }
  const double listed = std::strtod(cell.text.c_str(), nullptr);
  const double rounding = cell.HalfUnit() == 0.005 && listed != 0.0 ? 0.0 : cell.HalfUnit();
  EXPECT_NEAR(*value, listed, rounding + 1e-9 + 6e-8 * std::fabs(listed)) << cell.text;
}

// How the listing books a row: a sink's or source's stream at the plant's
// border (TYPE 10 under "MEDIUM TO/FROM ENVIRONMENT") lost where it stands
// under LOSSES, brought in where its POWER/HEAT is taken in, delivered
// where given off; a fuel and every other row not at all. A stream whose
// figures print as 0.00 does not say.
std::optional<corvane::formats::BorderBooking> ListedBooking(const ListedRow& row) {
  using corvane::formats::BorderBooking;
  if (row.section != code::kEnvironmentRows || row.type != "10") return BorderBooking::None;
  const double power = std::strtod(row.power.text.c_str(), nullptr), loss = std::strtod(row.loss.text.c_str(), nullptr);
  if (loss > 0) return BorderBooking::Lost;
  if (power < 0) return BorderBooking::BroughtIn;
  if (power > 0) return BorderBooking::Delivered;
  return std::nullopt;
}

TEST_F(ExergyRows, EveryRowOfTheExportIsTheListings) {
  const Plant plants[] = {{"exergy", nullptr},
                          {"steam-plant-exergy", nullptr},
                          {"combined-cycle", kStandard},
                          {"shift-reactor", kStandard},
                          {"absorption-chiller", kStandard},
                          {"ammonia-water-loop", kStandard},
                          {"coal-gasification", kStandard},
                          {"steam-plant-exergy", kAt1000Bar},
                          {"rankine-condenser", kAbove2Bar}};
  int sections[5] = {}, balances = 0;
  int bookings[5] = {};
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.example);
    ASSERT_NO_FATAL_FAILURE(RunWithEnvironment(p));
    const std::vector<ListedRow> listed = ListedRows(lines("OUTFIL1"));
    ASSERT_FALSE(listed.empty());
    nerida::TCalculationResults results;
    ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
    const auto* system = dynamic_cast<const nerida::TAResultCombination*>(results.Get(nerida::lookup::kSystem, 0));
    ASSERT_NE(system, nullptr);
    for (std::size_t r = 0; r < listed.size(); ++r) {
      const ListedRow& want = listed[r];
      SCOPED_TRACE("row " + std::to_string(r) + ": " + want.number + " " + want.name);
      const auto* row =
          dynamic_cast<const nerida::TAResultCombination*>(system->Get(code::kExergyRow, static_cast<int>(r)));
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(*row->IntOf(code::kExergySection, 0), want.section);
      EXPECT_EQ(std::to_string(*row->IntOf(code::kNumber, 0)), want.number);
      EXPECT_EQ(*row->TextOf(code::kName, 0), want.name);
      EXPECT_EQ(std::to_string(*row->IntOf(code::kApparatusType, 0)), want.type);
      ExpectCell(row->FloatOf(code::kExergyTotal, 0), want.total, "TOTAL");
      // A pipe's POWER/HEAT cell is empty: the export's 0.
      ExpectCell(row->FloatOf(code::kExergyPowerHeat, 0), want.section == code::kPipeRows ? Cell{"0.00"} : want.power,
                 "POWER/HEAT");
      ExpectCell(row->FloatOf(code::kExergyRowLoss, 0), want.loss, "LOSSES");
      ExpectCell(row->FloatOf(code::kExergyShare, 0), want.share, "share");
      ExpectCell(row->FloatOf(code::kExergyEfficiency1, 0), want.efficiency1, "efficiency 1");
      ExpectCell(row->FloatOf(code::kExergyEfficiency2, 0), want.efficiency2, "efficiency 2");
      ExpectCell(row->FloatOf(code::kExergyBalanceTotal, 0), want.balance, "1) TOTAL");
      const std::int32_t* booking = row->IntOf(code::kExergyBooking, 0);
      ASSERT_NE(booking, nullptr);
      if (const auto listed_booking = ListedBooking(want)) {
        EXPECT_EQ(*booking, static_cast<int>(*listed_booking)) << "booking";
      }
      ++bookings[*booking];
      ++sections[want.section];
      balances += want.balance.Number();
    }
    // The reactor's 8000 kW taken in at 973.15 K stand under its
    // POWER/HEAT, transmitted to it.
    if (std::string(p.example) == "shift-reactor") {
      const auto reactor = std::ranges::find_if(listed, [](const ListedRow& r) { return r.number == "5"; });
      ASSERT_NE(reactor, listed.end());
      EXPECT_EQ(reactor->power.text, "-5548.99");
    }
    EXPECT_EQ(system->Get(code::kExergyRow, static_cast<int>(listed.size())), nullptr);
  }
  // The plants hold every kind of row.
  EXPECT_GT(sections[code::kApparatusRows], 0);
  EXPECT_GT(sections[code::kPipeRows], 0);
  EXPECT_GT(sections[code::kEnvironmentRows], 0);
  EXPECT_EQ(sections[code::kTotalRow], static_cast<int>(std::size(plants)));
  EXPECT_GT(balances, 0);
  // Streams brought in, lost and delivered; a sink or source inside a
  // compound has no row.
  using corvane::formats::BorderBooking;
  for (const BorderBooking b : {BorderBooking::BroughtIn, BorderBooking::Lost, BorderBooking::Delivered})
    EXPECT_GT(bookings[static_cast<int>(b)], 0) << static_cast<int>(b);
  EXPECT_EQ(bookings[static_cast<int>(BorderBooking::Inner)], 0);
}

}  // namespace
}  // namespace exergy_rows_test
