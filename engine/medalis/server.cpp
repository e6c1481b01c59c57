// The server's one class: a fluid-property object. CreateObject selects a
// model, SetFluid defines the fluid, the state-form methods compute its
// properties in the engine's units.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/medalis/interface.h"
#include "engine/medalis/fluid.h"
#include "platform/medalis/unoffered.h"

namespace medalis {
namespace {

using namespace corvane::com;

// The reply to nearly every call, copied rather than converted each time.
constexpr std::u16string_view kNoErrorsWide = u"No errors";
static_assert(std::ranges::equal(kNoErrors, kNoErrorsWide));

void set_text(Bstr* out, std::string_view text) {
  if (out != nullptr) *out = text == kNoErrors ? alloc_string(kNoErrorsWide) : to_bstr(text);
}

std::string quoted(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return "\"" + std::string(s) + "\"";
}

// The array in `*slot` if it has the type and room for `count` elements
// from index 1, else a new one put in its place.
SafeArray* room(SafeArray** slot, VarType type, std::int32_t count) {
  SafeArray* a = *slot;
  if (a != nullptr && a->type == type && lower_bound(*a) <= 1 && upper_bound(*a) >= count) return a;
  destroy(a);
  *slot = create_vector(type, 1, static_cast<std::uint32_t>(count));
  return *slot;
}

class Medalis final : public Unoffered {
 public:
  HResult CreateObject(Bstr model, Bstr* reply) override {
    const std::string name = from_bstr(model);
    model_ = find_model(name);
    fluid_ = Fluid{};
    fluid_set_ = false;
    created_ = true;
    if (model_ == Model::None) {
      set_text(reply, "Model " + quoted(name) + " is not available; this server offers " + offered_models());
      return kOk;
    }
    set_text(reply, kNoErrors);
    return kOk;
  }

  HResult ReleaseObjects() override {
    model_ = Model::None;
    fluid_set_ = false;
    return kOk;
  }

  HResult SetFluid(Bstr model, std::int32_t count, SafeArray** names, SafeArray** concentrations,
                   Bstr* reply) override {
    const std::string name = from_bstr(model);
    // An object that was never asked for a model takes the fluid's: the
    // front end's media ask a fresh object for a mixture's components so.
    if (!created_ && find_model(name) != Model::None) {
      model_ = find_model(name);
      created_ = true;
    }
    if (model_ == Model::None || find_model(name) != model_) {
      set_text(reply, "Model " + quoted(name) + " was not created on this object");
      return kOk;
    }
    if (count < 0) {
      set_text(reply, "Component count " + std::to_string(count) + " is negative");
      return kOk;
    }
    std::vector<std::string> n(static_cast<std::size_t>(count));
    std::vector<double> c(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      if (names == nullptr || concentrations == nullptr || failed(get_text(*names, i + 1, n[i])) ||
          failed(get_double(*concentrations, i + 1, c[i]))) {
        set_text(reply, "The component arrays hold fewer than " + std::to_string(count) + " elements");
        return kOk;
      }
    }
    Fluid f;
    if (const std::string problem = define_fluid(model_, n, c, f); !problem.empty()) {
      set_text(reply, problem);
      return kOk;
    }
    fluid_ = std::move(f);
    fluid_set_ = true;
    set_text(reply, kNoErrors);
    return kOk;
  }

  HResult GetFluid(Bstr* model, std::int32_t* count, SafeArray** names, SafeArray** concentrations) override {
    if (count == nullptr || names == nullptr || concentrations == nullptr) return kPointer;
    set_text(model, model_name(model_));
    const auto n = static_cast<std::int32_t>(fluid_.names.size());
    *count = n;
    SafeArray* na = room(names, VarType::String, n);
    SafeArray* ca = room(concentrations, VarType::Double, n);
    if (na == nullptr || ca == nullptr) return kOutOfMemory;
    for (std::int32_t i = 0; i < n; ++i) {
      put_text(na, i + 1, fluid_.names[static_cast<std::size_t>(i)]);
      put_double(ca, i + 1, fluid_.concentrations[static_cast<std::size_t>(i)]);
    }
    return kOk;
  }

  HResult GetFluidNames(Bstr text1, Bstr, std::int32_t* count, SafeArray** names, Bstr* reply) override {
    return GetCompSet(text1, count, names, reply);
  }

  HResult GetCompSet(Bstr model, std::int32_t* count, SafeArray** names, Bstr* reply) override {
    if (count == nullptr || names == nullptr) return kPointer;
    const std::string name = from_bstr(model);
    const auto list = components(find_model(name));
    *count = static_cast<std::int32_t>(list.size());
    if (list.empty()) {
      set_text(reply, "Model " + quoted(name) + " is not available; this server offers " + offered_models());
      return kOk;
    }
    SafeArray* a = room(names, VarType::String, *count);
    if (a == nullptr) return kOutOfMemory;
    for (std::int32_t i = 0; i < *count; ++i) put_text(a, i + 1, list[i]);
    set_text(reply, kNoErrors);
    return kOk;
  }

  HResult Pressure(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::P, spec, v1, v2, r, reply);
  }
  HResult Temperature(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::T, spec, v1, v2, r, reply);
  }
  HResult SpecVolume(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::V, spec, v1, v2, r, reply);
  }
  HResult Density(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::Rho, spec, v1, v2, r, reply);
  }
  HResult Enthalpy(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::H, spec, v1, v2, r, reply);
  }
  HResult Entropy(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::S, spec, v1, v2, r, reply);
  }
  HResult IntEnergy(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::U, spec, v1, v2, r, reply);
  }
  HResult VaporQual(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::X, spec, v1, v2, r, reply);
  }
  HResult HeatCapV(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::Cv, spec, v1, v2, r, reply);
  }
  HResult HeatCapP(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::Cp, spec, v1, v2, r, reply);
  }
  HResult SoundSpeed(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::W, spec, v1, v2, r, reply);
  }
  HResult Viscosity(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::Eta, spec, v1, v2, r, reply);
  }
  HResult ThermCond(Bstr spec, double v1, double v2, double* r, Bstr* reply) override {
    return state(Property::Lambda, spec, v1, v2, r, reply);
  }

  // A pure fluid: the one component makes up the whole of either phase;
  // the phases of a mixture are not offered.
  HResult LiquidCmp(Bstr spec, double v1, double v2, SafeArray** r, Bstr* reply) override {
    return phase_composition(spec, v1, v2, r, reply);
  }
  HResult VaporCmp(Bstr spec, double v1, double v2, SafeArray** r, Bstr* reply) override {
    return phase_composition(spec, v1, v2, r, reply);
  }

  HResult Mmol(double* r, Bstr* reply) override { return constant(&Constants::mmol, r, reply); }
  HResult Tcrit(double* r, Bstr* reply) override { return constant(&Constants::tcrit, r, reply); }
  HResult Pcrit(double* r, Bstr* reply) override { return constant(&Constants::pcrit, r, reply); }
  HResult Tmin(double* r, Bstr* reply) override { return constant(&Constants::tmin, r, reply); }
  HResult Tmax(double* r, Bstr* reply) override { return constant(&Constants::tmax, r, reply); }

  HResult AllInfo(double* mmol, double* tcrit, double* pcrit, double* tmin, double* tmax, Bstr* reply) override {
    if (mmol == nullptr || tcrit == nullptr || pcrit == nullptr || tmin == nullptr || tmax == nullptr)
      return kPointer;
    if (!fluid_set_) {
      set_text(reply, kNoFluid);
      return kOk;
    }
    const Constants c = constants(fluid_);
    *mmol = c.mmol;
    *tcrit = c.tcrit;
    *pcrit = c.pcrit;
    *tmin = c.tmin;
    *tmax = c.tmax;
    set_text(reply, kNoErrors);
    return kOk;
  }

  // Values pass in the engine's units only.
  HResult SetUnits(Bstr, Bstr, Bstr, Bstr, Bstr* reply) override {
    set_text(reply, "SetUnits is not offered: values are in bar, degrees Celsius, kJ/kg and kJ/(kg K)");
    return kOk;
  }

  HResult GetVersion(Bstr, SafeArray** version) override {
    if (version == nullptr) return kPointer;
    SafeArray* a = room(version, VarType::Int32, 4);
    if (a == nullptr) return kOutOfMemory;
    constexpr std::int32_t kVersion[4] = {1, 0, 0, 0};
    for (std::int32_t i = 0; i < 4; ++i) put_int(a, i + 1, kVersion[i]);
    return kOk;
  }

 private:
  static constexpr std::string_view kNoFluid = "No fluid is set: call CreateObject and SetFluid first";

  HResult state(Property wanted, Bstr spec, double v1, double v2, double* result, Bstr* reply) {
    if (result == nullptr) return kPointer;
    if (!fluid_set_) {
      set_text(reply, kNoFluid);
      return kOk;
    }
    const std::string problem = evaluate(fluid_, from_bstr(spec), v1, v2, wanted, *result);
    set_text(reply, problem.empty() ? kNoErrors : std::string_view(problem));
    return kOk;
  }

  HResult phase_composition(Bstr spec, double v1, double v2, SafeArray** result, Bstr* reply) {
    if (result == nullptr) return kPointer;
    double t = 0;
    std::string problem =
        fluid_set_ ? evaluate(fluid_, from_bstr(spec), v1, v2, Property::T, t) : std::string(kNoFluid);
    if (problem.empty() && fluid_.names.size() > 1) problem = "Phase compositions of a mixture are not offered";
    if (!problem.empty()) {
      set_text(reply, problem);
      return kOk;
    }
    SafeArray* a = room(result, VarType::Double, 20);
    if (a == nullptr) return kOutOfMemory;
    for (std::int32_t i = 1; i <= 20; ++i) put_double(a, i, i == 1 ? 1.0 : 0.0);
    set_text(reply, kNoErrors);
    return kOk;
  }

  HResult constant(double Constants::*which, double* result, Bstr* reply) {
    if (result == nullptr) return kPointer;
    if (!fluid_set_) {
      set_text(reply, kNoFluid);
      return kOk;
    }
    *result = constants(fluid_).*which;
    set_text(reply, kNoErrors);
    return kOk;
  }

  Model model_ = Model::None;
  bool created_ = false;  // a model was asked for, whatever the answer
  bool fluid_set_ = false;
  Fluid fluid_;
};

Factory<Medalis, kIid> factory;

}  // namespace
}  // namespace medalis

CORVANE_COM_SERVER_ENTRY { return corvane::com::serve_class(medalis::kClsid, medalis::factory, clsid, iid, out); }
