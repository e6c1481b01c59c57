#include "platform/medalis/models.h"

#include "platform/medalis/water.h"

namespace medalis {

namespace {

constexpr std::string_view kWaterComponents[] = {"Water/Steam", "Water"};

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

Model find_model(std::string_view name) { return trim(name) == "IF97" ? Model::IF97 : Model::None; }

std::string_view model_name(Model m) { return m == Model::IF97 ? "IF97" : ""; }

std::span<const std::string_view> components(Model m) {
  if (m == Model::IF97) return kWaterComponents;
  return {};
}

std::string evaluate(Model m, std::string_view spec, double v1, double v2, Property wanted, double& result) {
  if (m != Model::IF97) return "No model selected: call CreateObject and SetFluid first";
  return water_property(spec, v1, v2, wanted, result);
}

Constants constants(Model m) {
  if (m != Model::IF97) return {};
  return water_constants();
}

}  // namespace medalis
