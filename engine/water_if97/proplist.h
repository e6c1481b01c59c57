// The property list of a solved IAPWS-IF97 state: for the region (1 to 5)
// and its state pair ((p, T) in regions 1, 2, 5; (v, T) in region 3; (x, T)
// in region 4) one value per code of the dependent list, in list order.
// Codes (either case): p t v h s u x w cp cv ie tc dv dc st, in MPa, K,
// m3/kg, kJ/kg, kJ/(kg K), m/s, W/(m K), Pa s, mN/m. A value the region
// cannot give, a code outside the list and any region outside 1 to 5 give
// the not-given marker.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime/text.h"
#include "engine/water_if97/codes.h"

namespace vorcalc {

// Walks `codes` (separated by ",", ended by "." or by the end of the text)
// and writes one result per code; a list that is only "." writes nothing.
// Never writes beyond `results`.
void IF97PROP(std::int32_t region, double x1, double x2, double tol, std::string_view codes,
              std::span<double> results);

// The codes, lower-cased and blank-padded, numbered for dependent_value.
inline constexpr std::array<std::string_view, 15> kDependentCodes{"p ", "t ", "v ", "h ", "s ", "u ", "x ", "w ",
                                                                  "cp", "cv", "ie", "tc", "dv", "dc", "st"};

// The one-letter codes' numbers by their letter in either case,
// kDependentCodes.size() for every other character: a one-letter code is
// found by one look-up, without folding its case first.
inline constexpr std::array<std::uint8_t, 256> kLetterIds = [] {
  std::array<std::uint8_t, 256> ids{};
  ids.fill(static_cast<std::uint8_t>(kDependentCodes.size()));
  for (std::size_t k = 0; k < kDependentCodes.size(); ++k) {
    const char letter = kDependentCodes[k][0];
    if (kDependentCodes[k][1] == ' ') {
      ids[static_cast<unsigned char>(letter)] = static_cast<std::uint8_t>(k);
      ids[static_cast<unsigned char>(letter - 'a' + 'A')] = static_cast<std::uint8_t>(k);
    }
  }
  return ids;
}();

// The number of a lower-cased code in kDependentCodes; its size when the
// code is none of them.
inline std::size_t dependent_id(const corvane::runtime::Text<2>& code) {
  if (code.chars[1] == ' ') return kLetterIds[static_cast<unsigned char>(code.chars[0])];
  std::size_t k = 0;
  while (k < kDependentCodes.size() &&
         (kDependentCodes[k][0] != code.chars[0] || kDependentCodes[k][1] != code.chars[1])) {
    ++k;
  }
  return k;
}

// The number of the code of a list that names one code ("h." or "tc",
// ended by its full stop or by the end of the text); kDependentCodes.size()
// for every other list.
inline std::size_t single_code(std::string_view dependents) {
  // The end of the text counts as a full stop; at most three characters
  // are read.
  const auto at = [&](std::size_t i) { return i < dependents.size() ? dependents[i] : '.'; };
  const std::size_t none = kDependentCodes.size();
  const char first = at(0);
  if (first == '.' || first == ',') return none;
  const char second = at(1);
  if (second == '.') return kLetterIds[static_cast<unsigned char>(first)];
  if (second == ',') return none;
  return at(2) == '.' ? dependent_id(LOWER2(dependents.substr(0, 2))) : none;
}

// The value of code number `id` of kDependentCodes, for a caller that has
// read its list already.
double dependent_value(std::size_t id, std::int32_t region, double x1, double x2, double tol);

// One code each, by the same rules.
double RGNP(std::int32_t region, double x1, double x2);
double RGNT(std::int32_t region, double T);
double RGNV(std::int32_t region, double x1, double x2, double tol);
double RGNH(std::int32_t region, double x1, double x2, double tol);
double RGNS(std::int32_t region, double x1, double x2, double tol);
double RGNU(std::int32_t region, double x1, double x2, double tol);
double RGNX(std::int32_t region, double x1);
double RGNCP(std::int32_t region, double x1, double x2, double tol);
double RGNCV(std::int32_t region, double x1, double x2);
double RGNW(std::int32_t region, double x1, double x2, double tol);
double RGNIE(std::int32_t region, double x1, double x2);
double RGNDV(std::int32_t region, double x1, double x2, double tol);
double RGNTC(std::int32_t region, double x1, double x2, double tol);
double RGNST(std::int32_t region, double T);
double RGNDC(std::int32_t region, double x1, double x2);

}  // namespace vorcalc
