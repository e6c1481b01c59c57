// What the kinds use to describe their processes for the property
// diagrams: the fluid of a pipe and saturation states.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "frontend/media/physical_medium.h"
#include "platform/outside/misc/strings.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace {

constexpr std::string_view kNoErrors = "No errors";
// A pipe's medium text holds at most this many characters.
constexpr std::size_t kMediumChars = 99;

std::string TextOf(const nerida::TAResult* result, int code, int index) {
  const nerida::TAResult* item = result ? result->Get(code, index) : nullptr;
  if (!item || item->Type() != nerida::kCharResult) return {};
  return *static_cast<const std::string*>(item->Value());
}

int IntOf(const nerida::TAResult* result, int code, int index) {
  const nerida::TAResult* item = result ? result->Get(code, index) : nullptr;
  if (!item || item->Type() != nerida::kIntResult) return 0;
  return *static_cast<const std::int32_t*>(item->Value());
}

float FloatOf(const nerida::TAResult* result, int code, int index) {
  const nerida::TAResult* item = result ? result->Get(code, index) : nullptr;
  if (!item || item->Type() != nerida::kFloatResult) return 0;
  return *static_cast<const float*>(item->Value());
}

struct TFluid {
  std::string Model;
  std::vector<std::string> Names{std::string()};
  std::vector<double> Concentrations{0.0};
};

}  // namespace

resultview::TProcessDescriptor& TApparatus::AddProcessDescriptor(int side) {
  ProcessDescriptors.push_back(std::make_unique<resultview::TProcessDescriptor>(GetNumber(), side));
  return *ProcessDescriptors.back();
}

void TApparatus::SetFluid(resultview::TProcessDescriptor* descriptor, nerida::TAResult* pipe) {
  if (!descriptor || !pipe) return;
  using namespace nerida;
  const std::string medium = TextOf(pipe, code::kMedium, 0).substr(0, kMediumChars);
  const bool water = medium.starts_with("WATERSTM");
  const int n = water ? 1 : IntOf(pipe, code::kFluidNumber, 0);

  TFluid fluid;
  fluid.Model = water ? "IF97" : medium.substr(0, medium.find(' '));
  if (n > 0 && !medium.starts_with("GASMIX") && !medium.starts_with("FUEL")) {
    const int records = CalcResults ? CalcResults->FluidCount() : 0;
    if (records > 0) {
      // The n-th record of the pipe's model; with fewer such records the
      // pipe names a fluid the results do not hold, and no fluid is set.
      const TAResult* found = nullptr;
      for (int k = 1, matches = 0; k <= records && !found; ++k) {
        const TAResult* record = CalcResults->Get(lookup::kFluid, k);
        if (misc::StringTrim(TextOf(record, code::kModel, 0)) == fluid.Model && ++matches == n) found = record;
      }
      if (!found) return;
      const int components = IntOf(found, code::kComponentCount, 0);
      fluid.Names.clear();
      fluid.Concentrations.clear();
      for (int j = 0; j < components; ++j) {
        const TAResult* component = found->Get(code::kComponent, j);
        fluid.Names.push_back(misc::StringTrim(TextOf(component, code::kName, 0)));
        fluid.Concentrations.push_back(static_cast<double>(FloatOf(component, code::kFraction, 0)));
      }
    }
  } else {
    fluid.Model = "Unknown";
  }

  std::string error;
  descriptor->Fluid.CreateObject(fluid.Model, error);
  if (error != kNoErrors) return;
  descriptor->Fluid.SetFluid(fluid.Model, static_cast<std::int32_t>(fluid.Names.size()), fluid.Names,
                             fluid.Concentrations, error);
}

bool TApparatus::GethSats(resultview::TProcessDescriptor& descriptor, float pressure, float& hl, float& hv) {
  constexpr int kPressure = 0, kEnthalpy = 2, kQuality = 4;
  std::string model;
  std::int32_t count = 10;
  std::vector<std::string> names(10);
  std::vector<double> concentrations(10);
  descriptor.Fluid.GetFluid(model, count, names, concentrations, true);

  // The state point's own server object must know the model before it
  // takes the fluid.
  media::TPhysicalMedium point;
  std::string error;
  point.Fluid.CreateObject(model, error);
  if (error != kNoErrors) return false;
  point.Fluid.SetFluid(model, count, names, concentrations, error);
  if (error != kNoErrors) return false;
  point.SetIndependents(kPressure, kQuality);
  point.Set(kPressure, static_cast<double>(pressure));
  const auto enthalpyAt = [&](double quality) -> const media::TMediumProperty* {
    point.Set(kQuality, quality);
    const media::TMediumProperty* h = point.Get(kEnthalpy);
    return h && h->IsUsable() ? h : nullptr;
  };
  const media::TMediumProperty* liquid = enthalpyAt(0.0);
  if (!liquid) return false;
  const double liquidValue = liquid->GetValue();
  // The vapour end is checked too: a state the fluid cannot give there
  // must not reach a diagram as a number.
  const media::TMediumProperty* vapour = enthalpyAt(1.0);
  if (!vapour) return false;
  hl = static_cast<float>(liquidValue);
  hv = static_cast<float>(vapour->GetValue());
  return true;
}

double TApparatus::pSat(double t) {
  // Beyond absolute zero and the critical temperature there is no
  // saturation state.
  if (t < -273.15 || t > 374.15) return kNotGiven;
  if (t >= 0.01) {
    // The saturation line of the 1967 IFC formulation.
    constexpr double k1 = -7.691234564, k2 = -26.08023696, k3 = -168.1706546, k4 = 64.23285504, k5 = -118.9646225;
    const double theta = (t + 273.15) * 0.001544878727019929;  // / 647.3 K
    const double b = 1 - theta;
    const double sum = b * (k1 + b * (k2 + b * (k3 + b * (k4 + b * k5))));
    return 221.2 * std::exp(sum / theta / (1 + 4.16711732 * b + 20.9750676 * b * b) - b / (1e9 * b * b + 6.0));
  }
  // Sublimation over ice.
  const double T = t + 273.15;
  const double c = 273.16 / T;
  const double L = -9.09685 * (c - 1) - 3.56654 * std::log10(c) + 0.87682 * (1 - T * 0.0036608581051398447) - 0.213856;
  return 0.01 * std::pow(10.0, L);
}

}  // namespace corvane::apparatus
