#include "engine/water_if97/interface.h"

#include <algorithm>
#include <array>

#include "engine/water_if97/codes.h"
#include "engine/water_if97/dispatch.h"
#include "engine/water_if97/pairs.h"
#include "engine/water_if97/proplist.h"
#include "engine/water_if97/ranges.h"
#include "engine/water_if97/solved_states.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc {
namespace {

constexpr std::string_view kAccepted = "No Errors";
constexpr double kTol = kIf97Tol;

bool accepted(const If97Message& message) { return message == kAccepted; }

// The acceptance is copied as a whole, not padded out again each call; a
// constant needs no guard of its first use.
constexpr If97Message kAcceptedMessage(kAccepted);
inline void accept(If97Message& message) { message = kAcceptedMessage; }

// The interface is called from one thread at a time; each thread keeps
// its own states.
thread_local if97::SolvedStates solved_states;

// A given-variable code: its first character, a blank when there is none.
std::string_view first(std::string_view code) { return code.empty() ? std::string_view(" ") : code.substr(0, 1); }

bool independent(std::string_view code) {
  const auto c = LOWER2(first(code));
  return c.chars[1] == ' ' && std::string_view("ptvhsux").find(c.chars[0]) != std::string_view::npos;
}

// Up to 80 characters of `text` into the message, blank-padded.
void say(If97Message& message, std::string_view a, std::string_view b = {}, std::string_view c = {},
         std::string_view d = {}, std::string_view e = {}) {
  std::array<char, 80> buffer;
  buffer.fill(' ');
  std::size_t n = 0;
  for (std::string_view part : {a, b, c, d, e}) {
    const std::size_t k = std::min(part.size(), buffer.size() - n);
    std::copy_n(part.begin(), k, buffer.begin() + static_cast<std::ptrdiff_t>(n));
    n += k;
  }
  message.assign(std::string_view(buffer.data(), buffer.size()));
}

}  // namespace

void IF97IND(std::string_view code1, std::string_view code2, If97Message& message) {
  for (std::string_view code : {code1, code2}) {
    if (!independent(code)) {
      say(message, first(code), " is not a valid independent", " variable");
      return;
    }
  }
  if (!if97::find_pair(code1, code2)) {
    say(message, first(code1), " and ", first(code2), " is not a valid combination of", " independent variables");
    return;
  }
  say(message, kAccepted);
}

namespace {

// What a dependent list holds: its first fault, if any, how many codes it
// names up to there and the numbers of its first few codes, from which a
// short list is answered without reading it again.
struct ListCheck {
  enum class Fault { kNone, kTooLong, kUnknown };
  Fault fault = Fault::kNone;
  corvane::runtime::Text<2> code;  // the unknown code
  std::size_t count = 0;
  std::array<std::size_t, 4> ids{};  // into kDependentCodes
};

ListCheck check_list(std::string_view dependents) {
  ListCheck check;
  // Most lists name one code: read by at most three characters.
  if (const std::size_t id = single_code(dependents); id != kDependentCodes.size()) {
    check.count = 1;
    check.ids[0] = id;
    return check;
  }
  // The end of the text ends the list as a full stop does.
  const auto at = [&](std::size_t i) { return i < dependents.size() ? dependents[i] : '.'; };
  std::size_t i = 0;
  if (at(i) == '.') return check;
  for (;;) {
    char code[2] = {' ', ' '};
    if (at(i) == ',') {
      ++i;
    } else {
      std::size_t n = 0;
      while (n < 2 && at(i + n) != '.') {
        code[n] = at(i + n);
        ++n;
        if (at(i + n) == ',') break;
      }
      if (n == 2 && at(i + n) != ',' && at(i + n) != '.') {
        check.fault = ListCheck::Fault::kTooLong;
        return check;
      }
      i += n;
      if (at(i) != '.') ++i;
    }
    check.code = LOWER2(std::string_view(code, 2));
    const std::size_t id = dependent_id(check.code);
    if (id == kDependentCodes.size()) {
      check.fault = ListCheck::Fault::kUnknown;
      return check;
    }
    if (check.count < check.ids.size()) check.ids[check.count] = id;
    ++check.count;
    if (at(i) == '.') return check;
  }
}

}  // namespace

void IF97DEP(std::string_view dependents, If97Message& message) {
  const ListCheck check = check_list(dependents);
  switch (check.fault) {
    case ListCheck::Fault::kNone:
      say(message, kAccepted);
      break;
    case ListCheck::Fault::kTooLong:
      say(message, "dependent is more than two letters long");
      break;
    case ListCheck::Fault::kUnknown:
      say(message, check.code.view(), " is not a valid dependent variable");
      break;
  }
}

void IF97CHK(std::string_view code1, double value1, std::string_view code2, double value2, double tol,
             std::string_view dependents, If97Message& message) {
  IF97IND(code1, code2, message);
  if (accepted(message)) IF97RNG(code1, value1, code2, value2, tol, message);
  if (accepted(message)) IF97DEP(dependents, message);
}

If97Answer if97_answer(std::string_view code1, double value1, std::string_view code2, double value2,
                       std::string_view dependents, std::span<double> results, If97Message& message) {
  const std::string_view c1 = first(code1);
  const std::string_view c2 = first(code2);
  // The checks run once and without words; only a refusal has its reason
  // written, by the input check that gives it.
  const auto pair = if97::find_pair(c1, c2);
  const if97::SolvedState* solved = pair ? solved_states.find(*pair, value1, value2) : nullptr;
  IsobarTop top;  // a border the range test evaluates is handed to the solver
  const bool held = solved != nullptr || (pair && in_range(*pair, value1, value2, kTol, top));
  const ListCheck list = held ? check_list(dependents) : ListCheck{};
  if (!held || list.fault != ListCheck::Fault::kNone) {
    IF97CHK(c1, value1, c2, value2, kTol, dependents, message);
    return {0, false};
  }
  if (list.count > results.size()) {
    say(message, "more dependents than room for results");
    return {0, false};
  }
  if97::SolvedState state{6, 0.0, 0.0};
  if (solved != nullptr) {
    state = *solved;
  } else {
    solve_pair(*pair, value1, value2, kTol, top, state.region, state.a, state.b);
    solved_states.keep(*pair, value1, value2, state);
  }
  const auto [region, a, b] = state;
  if (list.count <= list.ids.size()) {
    for (std::size_t k = 0; k < list.count; ++k) results[k] = dependent_value(list.ids[k], region, a, b, kTol);
  } else {
    IF97PROP(region, a, b, kTol, dependents, results);
  }
  return {region, true};
}

If97Answer if97_request(std::string_view code1, double value1, std::string_view code2, double value2,
                        std::string_view dependents, std::span<double> results, If97Message& message) {
  const If97Answer answer = if97_answer(code1, value1, code2, value2, dependents, results, message);
  if (answer.accepted) accept(message);
  return answer;
}

const If97Message& if97_acceptance() { return kAcceptedMessage; }

std::int32_t IF97(std::string_view code1, double value1, std::string_view code2, double value2,
                  std::string_view dependents, std::span<double> results, If97Message& message) {
  return if97_request(code1, value1, code2, value2, dependents, results, message).region;
}

}  // namespace vorcalc
