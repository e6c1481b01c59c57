// The property-code interface of IAPWS-IF97: two given variables named by
// one-letter codes (p t v h s u x, either case) with their values, and a
// list of wanted properties (the codes of proplist.h, separated by ",",
// ended by "."), in MPa, K, m3/kg, kJ/kg, kJ/(kg K). The request is checked
// (codes, range, dependent list), the state solved and the results written
// in list order. The message is "No Errors" or the reason for refusal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

using If97Message = corvane::runtime::Text<80>;

// The region of the state (1 to 5; above 5 when no state was found, every
// result then the not-given marker), or 0 when the request is refused, the
// results then untouched. A list asking for more results than `results`
// holds is refused.
std::int32_t IF97(std::string_view code1, double value1, std::string_view code2, double value2,
                  std::string_view dependents, std::span<double> results, If97Message& message);

// IF97 with the answer whether the request was accepted, which its region
// alone does not say (a solver may report region 0 for an accepted one).
struct If97Answer {
  std::int32_t region;
  bool accepted;
};
If97Answer if97_request(std::string_view code1, double value1, std::string_view code2, double value2,
                        std::string_view dependents, std::span<double> results, If97Message& message);

// if97_request for a caller that keeps the acceptance apart: an accepted
// request leaves `message` as it was (the acceptance is if97_acceptance()).
If97Answer if97_answer(std::string_view code1, double value1, std::string_view code2, double value2,
                       std::string_view dependents, std::span<double> results, If97Message& message);

// The relative tolerance the interface hands to the solvers' searches.
inline constexpr double kIf97Tol = 1e-8;

// The message of an accepted request, "No Errors" padded out.
const If97Message& if97_acceptance();

// The input check and its three parts; each writes "No Errors" or its
// reason into `message`.
void IF97CHK(std::string_view code1, double value1, std::string_view code2, double value2, double tol,
             std::string_view dependents, If97Message& message);
void IF97IND(std::string_view code1, std::string_view code2, If97Message& message);
void IF97DEP(std::string_view dependents, If97Message& message);

}  // namespace vorcalc
