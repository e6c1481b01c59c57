#include "frontend/media/physical_medium.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/gui/codepage.h"

namespace corvane::media {
namespace {

constexpr int kPressure = 0;
constexpr int kTemperature = 1;
constexpr int kEnthalpy = 2;
constexpr int kEntropy = 3;
constexpr int kQuality = 4;
constexpr int kVolume = 5;
constexpr int kSaturationLine = 7;

// The state point's ranges are the same for every fluid, held in single
// precision (0.00611657 bar, the triple-point pressure of water, is
// 0.006116569973528385). Quality and saturation line keep their unit's.
struct PropertyRow {
  std::int32_t type;
  const char* name;
  const char* shortName;
  std::optional<std::array<float, 2>> range;
  char letter;  // in the two-letter pair code sent to the server
};
const PropertyRow kRows[] = {
    {1, "Pressure", "p", std::array{0.00611657f, 1000.0f}, 'P'},
    {2, "Temperature", "t", std::array{0.0f, 2000.0f}, 'T'},
    {3, "Enthalpy", "h", std::array{-0.04f, 7376.98f}, 'h'},
    {4, "Entropy", "s", std::array{-0.0002f, 13.9046f}, 's'},
    {5, "Vapor quality", "x", std::nullopt, 'q'},
    {6, "Volume", "v", std::array{0.000957f, 1715.2065f}, 'v'},
    {7, "Internal Energy", "u", std::array{-0.2827253f, 6327.8623f}, 'u'},
    {8, "Saturation Line", "-", std::nullopt, '?'},
};

const std::array<int, 2> kPairs[] = {{0, 5}, {0, 2}, {0, 3}, {0, 6}, {0, 1}, {0, 4}, {1, 5}, {1, 2}, {1, 4}, {1, 6},
                                     {1, 3}, {3, 4}, {2, 3}, {6, 3}, {5, 2}, {5, 3}, {5, 4}, {5, 6}, {0, 7}, {1, 7}};

// Above this enthalpy the pressure and temperature limits of a state given
// by enthalpy are the ranges themselves.
constexpr double kEnthalpyOfOpenRange = 3714.26;

// A scratch state point computes with this point's fluid, not with whatever
// its new server object happens to hold.
void TakeFluid(TMedalis& from, TMedalis& to) {
  std::string model;
  std::int32_t count = 0;
  std::vector<std::string> names;
  std::vector<double> concentrations;
  from.GetFluid(model, count, names, concentrations, true);
  std::string reply;
  to.CreateObject(model, reply);
  to.SetFluid(model, count, names, concentrations, reply);
}

}  // namespace

TPhysicalMedium::TPhysicalMedium() : TPhysicalMedium(7) {}

TPhysicalMedium::TPhysicalMedium(int highestIndex)
    : Properties(static_cast<std::size_t>(std::max(highestIndex, 7)) + 1) {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const PropertyRow& row = kRows[i];
    Properties[i] =
        std::make_unique<TMediumProperty>(row.type, gui::FromWindows(row.name), gui::FromWindows(row.shortName));
    if (row.range) Properties[i]->SetRange((*row.range)[0], (*row.range)[1]);
  }
}

std::vector<std::array<int, 2>> TPhysicalMedium::GetPossibleIndependents() const {
  return {std::begin(kPairs), std::end(kPairs)};
}

bool TPhysicalMedium::HasProperty(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < Properties.size();
}

bool TPhysicalMedium::SetIndependents(int first, int second) {
  const auto pairs = GetPossibleIndependents();
  const bool allowed = std::any_of(pairs.begin(), pairs.end(), [&](const std::array<int, 2>& p) {
    return (p[0] == first && p[1] == second) || (p[0] == second && p[1] == first);
  });
  if (allowed) {
    First = first;
    Second = second;
    StateFlags |= kPairChosen;
  } else {
    StateFlags &= ~kPairChosen;
  }
  ClearDependents();
  return allowed;
}

void TPhysicalMedium::ClearDependents() {
  for (int i = 0; HasProperty(i); ++i) {
    if (Properties[i] != nullptr && !IsIndependent(i)) Properties[i]->Forget();
  }
  const auto usable = [&](int i) { return HasProperty(i) && Properties[i] != nullptr && Properties[i]->IsUsable(); };
  if ((StateFlags & kPairChosen) != 0 && usable(First) && usable(Second)) {
    StateFlags |= kComplete;
  } else {
    StateFlags &= ~kComplete;
  }
}

bool TPhysicalMedium::Set(int index, double value) {
  if (!HasProperty(index) || Properties[index] == nullptr) return false;
  *Properties[index] = value;
  if (IsIndependent(index)) ClearDependents();
  return true;
}

TMediumProperty* TPhysicalMedium::Get(int index) {
  if (!HasProperty(index)) return nullptr;
  TMediumProperty* p = Properties[index].get();
  if (p != nullptr && p->IsValid() && !p->IsKnown() && IsComplete()) Calculate(index);
  return p;
}

// The two-letter pair code names the two independents in the order the
// server takes them: pressure first, else temperature, else volume, else
// entropy, but enthalpy before entropy ("hs"); "??" without any of these.
bool TPhysicalMedium::Calculate(int index) {
  if (!HasProperty(index) || Properties[index] == nullptr) return true;
  int lead = -1;
  for (int candidate : {kPressure, kTemperature, kVolume, kEntropy}) {
    if (IsIndependent(candidate)) {
      lead = candidate;
      break;
    }
  }
  if (lead == kEntropy && Other(kEntropy) == kEnthalpy) lead = kEnthalpy;
  const auto letter = [](int i) { return i >= 0 && i < static_cast<int>(std::size(kRows)) ? kRows[i].letter : '?'; };
  const int first = lead >= 0 ? lead : First;
  const int second = Other(first);

  // The server's method for each computed property, in property order.
  const auto ask = [&](std::string_view spec, double a, double b, std::string& reply) {
    switch (index) {
      case 0: return Fluid.Pressure(spec, a, b, reply);
      case 1: return Fluid.Temperature(spec, a, b, reply);
      case 2: return Fluid.Enthalpy(spec, a, b, reply);
      case 3: return Fluid.Entropy(spec, a, b, reply);
      case 4: return Fluid.VaporQual(spec, a, b, reply);
      case 5: return Fluid.SpecVolume(spec, a, b, reply);
      case 6: return Fluid.IntEnergy(spec, a, b, reply);
      default: return kNotGiven;
    }
  };
  double value = kNotGiven;
  std::string reply;
  // Without a pair there is nothing to send.
  if (index <= 6 && HasProperty(first) && HasProperty(second)) {
    const std::string spec = lead >= 0 ? std::string{letter(first), letter(second)} : std::string("??");
    value = ask(spec, Properties[first]->GetValue(), Properties[second]->GetValue(), reply);
  }
  TMediumProperty& p = *Properties[index];
  p = value;
  if (reply != medalis::kNoErrors) p.SetOutOfRange();
  return true;
}

double TPhysicalMedium::ScratchValue(int wanted, int first, double firstValue, int second, bool secondHigh) {
  TPhysicalMedium scratch;
  TakeFluid(Fluid, scratch.Fluid);
  scratch.SetIndependents(first, second);
  scratch.Set(first, firstValue);
  const TMediumProperty& limit = *scratch.Properties[second];
  scratch.Set(second, secondHigh ? limit.GetRangeHigh() : limit.GetRangeLow());
  return scratch.Get(wanted)->GetValue();
}

double TPhysicalMedium::GetLowestValue(int index) {
  if (!HasProperty(index) || Properties[index] == nullptr) return -999;
  const TMediumProperty& p = *Properties[index];
  if (!IsIndependent(index)) return p.GetRangeLow();
  const int other = Other(index);
  const double h = Properties[kEnthalpy]->GetValue();
  const double t = Properties[kTemperature]->GetValue();
  std::string ignored;
  if (index == kTemperature && (other == kQuality || other == kSaturationLine)) return Fluid.Tmin(ignored);
  if (index == kTemperature && other == kEnthalpy) {
    const double lowest = ScratchValue(kTemperature, kEnthalpy, h, kPressure, false);
    return p.GetRangeLow() > lowest - 1e-6 ? p.GetRangeLow() : lowest - 0.001;
  }
  if (index == kEnthalpy && other == kTemperature) return ScratchValue(kEnthalpy, kTemperature, t, kPressure, true);
  return p.GetRangeLow();
}

double TPhysicalMedium::GetHighestValue(int index) {
  if (!HasProperty(index) || Properties[index] == nullptr) return -999;
  const TMediumProperty& p = *Properties[index];
  if (!IsIndependent(index)) return p.GetRangeHigh();
  const int other = Other(index);
  const double h = Properties[kEnthalpy]->GetValue();
  const double t = Properties[kTemperature]->GetValue();
  std::string ignored;
  const bool saturated = other == kQuality || other == kSaturationLine;
  if (index == kPressure && saturated) return Fluid.Pcrit(ignored);
  if (index == kTemperature && saturated) return Fluid.Tcrit(ignored);
  if (index == kPressure && other == kEnthalpy) {
    return h < kEnthalpyOfOpenRange ? p.GetRangeHigh() : ScratchValue(kPressure, kEnthalpy, h, kTemperature, true);
  }
  if (index == kTemperature && other == kEnthalpy) {
    return h >= kEnthalpyOfOpenRange ? p.GetRangeHigh() : ScratchValue(kTemperature, kEnthalpy, h, kPressure, true);
  }
  if (index == kEnthalpy && other == kTemperature) return ScratchValue(kEnthalpy, kTemperature, t, kPressure, false);
  return p.GetRangeHigh();
}

}  // namespace corvane::media
