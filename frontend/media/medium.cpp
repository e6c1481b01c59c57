/*
 * Builds the list of medium kind names and writes the base &MEDIUM record and input-summary line
 * that every kind shares. Also streams the auto-detect flag and holds the number formatters and
 * percentage checks that the kinds use in their records and pages. The library is built anew each
 * time, so every TypeName call asks the server again about its two models.
 */
#include "frontend/media/medium.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "frontend/media/medalis.h"
#include "frontend/media/module.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::media {

namespace {

// The two leading spaces are part of the match, so InsertBeforeEnd finds exactly the end that
// Namelist writes.
constexpr std::string_view kEnd = "  &END";

// Position k here is TMediumKindIndex value k, from 0 to 9.
constexpr std::string_view kFixedNames[] = {
    "IF97 Water/Steam", "Gas Mixture", "Solid Fuel", "Potassium",    "Ammonia/Water",
    "Refrigerant",      "Refrigerant (Du Pont)",     "Liquids",      "Zerla", "freeBlendaro",
};

// Whether the server creates objects of the model: a client of its own,
// gone again at once.
bool ServerOffers(std::string_view model) {
  std::string reply;
  TMedalis client;
  client.CreateObject(model, reply);
  // Any reply but this exact text counts as not offered.
  return reply == "No errors";
}

}  // namespace

TMediumLibrary::TMediumLibrary() {
  Names.reserve(14);
  Names.assign(std::begin(kFixedNames), std::end(kFixedNames));
  for (std::string_view model : {std::string_view("Blendaro"), std::string_view("RefProp")})
    if (ServerOffers(model)) Names.emplace_back(model);
  // Its index is 10, 11 or 12, depending on how many server models were offered.
  Names.emplace_back(kUserDefinedMedium);
}

void TMedium::Copy(const TMedium* other) {
  if (other) AutoDetect = other->AutoDetect;
}

std::string TMedium::Namelist(int pipe) const {
  return " &MEDIUM\tPIPE=" + std::to_string(pipe) + ", TYPE=" + VaneName() + std::string(kEnd) + "\r\n";
}

std::string TMedium::InputSummary(int pipe) const {
  return "Medium:\t\tPipe No = " + std::to_string(pipe) + ", Type = " + VaneName() + "\r\n";
}

void TMedium::Streamer::Write(pstream::opstream& os) const { os.writeBool(GetObject().AutoDetect); }

void TMedium::Streamer::Read(pstream::ipstream& is, std::uint32_t) { GetObject().AutoDetect = is.readBool(); }

TMediumDialog::TMediumDialog(gui::TWindow* parent, gui::TResId name)
    : gui::TDialog(parent, name, &GetMediumModule()), TemplateName(name.Text().toStdString()) {}

std::string TIFCWaterSteam::TypeName() const { return TMediumLibrary()[kIF97WaterSteam]; }

std::string TPotassium::TypeName() const { return TMediumLibrary()[kPotassium]; }

std::string InsertBeforeEnd(std::string record, std::string_view addition) {
  const std::size_t at = record.find(kEnd);
  // A record without the end gets the addition appended at its tail.
  record.insert(at == std::string::npos ? record.size() : at, addition);
  return record;
}

std::string GeneralNumber(double value, int digits) {
  // 40 characters hold any double in this form.
  char text[40];
  const int n = std::snprintf(text, sizeof text, "%.*g", digits, value);
  return std::string(text, static_cast<std::size_t>(n));
}

std::string PercentRangeFault(std::string_view kind, double percent, bool zeroAllowed) {
  // Zero fails unless allowed, 100.0000001 fails, and NaN fails every comparison, so it is
  // reported too.
  if ((percent > 0 || (zeroAllowed && percent == 0)) && percent <= 100) return {};
  return "a " + std::string(kind) + " percentage of " + ExactNumber(percent) + ", outside 0 to 100";
}

std::string ExactNumber(double value) {
  char text[40];
  // to_chars without a precision writes the shortest text that reads back to the same double.
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, static_cast<std::size_t>(end - text));
}

std::string PercentSumFault(std::string_view kind, std::string_view of, double sum) {
  // For example, 99.995 passes (off by 0.005), while 99.98 is off by 0.02 and is reported.
  if (std::fabs(sum - 100) <= kWholeTolerance) return {};
  return "the " + std::string(kind) + " percentages" + (of.empty() ? "" : " of " + std::string(of)) + " add up to " +
         GeneralNumber(sum, 6) + ", not 100";
}

std::string PageNumber(double value) {
  // "%.3f" of any double, the largest included, fits in 320 characters.
  char text[320];
  const int n = std::snprintf(text, sizeof text, "%.3f", value);
  std::string shown(text, static_cast<std::size_t>(n));
  // This strips only after a decimal point, so "30.000" becomes "30." and then "30", and "25.500"
  // becomes "25.5"; text without a point, such as inf, is left whole.
  if (shown.find('.') != std::string::npos) {
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
  }
  return shown;
}

}  // namespace corvane::media
