#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/medalis/unoffered.h"
#include "engine/medium/test_server/scripted.h"

namespace medalis::scripted {
namespace {

using namespace corvane::com;

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

class ScriptState final : public Script {
 public:
  void reset() override {
    replies.clear();
    results.clear();
    log.clear();
    next = 1;
  }
  void reply(std::string_view method, std::string_view text) override { replies[std::string(method)] = text; }
  void result(std::string_view method, double value) override { results[std::string(method)] = value; }
  std::vector<std::string> take_log() override { return std::exchange(log, {}); }
  int live() const override { return alive; }

  std::string reply_of(const std::string& method) const {
    const auto it = replies.find(method);
    return it == replies.end() ? std::string(kNoErrors) : it->second;
  }
  double result_of(const std::string& method) const {
    const auto it = results.find(method);
    return it == results.end() ? 0.0 : it->second;
  }

  std::map<std::string, std::string> replies;
  std::map<std::string, double> results;
  std::vector<std::string> log;
  int next = 1;
  int alive = 0;
};

ScriptState script;

class Scripted final : public Unoffered {
 public:
  Scripted() : id_(script.next++) {
    ++script.alive;
    note("created");
  }
  ~Scripted() override {
    --script.alive;
    note("destroyed");
  }

  HResult CreateObject(Bstr model, Bstr* r) override {
    note("CreateObject " + from_bstr(model));
    return answer("CreateObject", r);
  }
  HResult ReleaseObjects() override {
    note("ReleaseObjects");
    return kOk;
  }
  HResult SetFluid(Bstr model, std::int32_t count, SafeArray** names, SafeArray** conc, Bstr* r) override {
    model_ = from_bstr(model);
    names_.clear();
    conc_.clear();
    std::string line = "SetFluid " + model_ + " " + std::to_string(count) + " [";
    for (std::int32_t i = 1; names != nullptr && *names != nullptr && i <= upper_bound(**names); ++i) {
      std::string n;
      get_text(*names, i, n);
      names_.push_back(n);
      line += (i > 1 ? "|" : "") + n;
    }
    line += "] [";
    for (std::int32_t i = 1; conc != nullptr && *conc != nullptr && i <= upper_bound(**conc); ++i) {
      double c = 0;
      get_double(*conc, i, c);
      conc_.push_back(c);
      line += (i > 1 ? "|" : "") + number(c);
    }
    note(line + "]");
    return answer("SetFluid", r);
  }
  // With the result 1, the server puts arrays of its own of the fluid's
  // size in place of the client's, and the log notes the room they gave.
  HResult GetFluid(Bstr* model, std::int32_t* count, SafeArray** names, SafeArray** conc) override {
    *model = to_bstr(model_);
    *count = static_cast<std::int32_t>(names_.size());
    if (script.result_of("GetFluid") == 1) {
      note("GetFluid into " + std::to_string(upper_bound(**names)) + " and " + std::to_string(upper_bound(**conc)));
      destroy(*names);
      destroy(*conc);
      *names = create_vector(VarType::String, 1, static_cast<std::uint32_t>(*count));
      *conc = create_vector(VarType::Double, 1, static_cast<std::uint32_t>(*count));
    } else {
      note("GetFluid");
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
      put_text(*names, static_cast<std::int32_t>(i + 1), names_[i]);
      put_double(*conc, static_cast<std::int32_t>(i + 1), conc_[i]);
    }
    return kOk;
  }

#define SCRIPTED_STATE(name) \
  HResult name(Bstr spec, double v1, double v2, double* out, Bstr* r) override { return state(#name, spec, v1, v2, out, r); }
  SCRIPTED_STATE(Pressure)
  SCRIPTED_STATE(Temperature)
  SCRIPTED_STATE(SpecVolume)
  SCRIPTED_STATE(Enthalpy)
  SCRIPTED_STATE(Entropy)
  SCRIPTED_STATE(VaporQual)
  SCRIPTED_STATE(HeatCapP)
  SCRIPTED_STATE(Viscosity)
  SCRIPTED_STATE(ThermCond)
#undef SCRIPTED_STATE

  // Name lists: the script's result of the method is the count; names
  // "N1", "N2", ... in an array of the server's own.
  HResult GetFluidNames(Bstr a, Bstr b, std::int32_t* count, SafeArray** names, Bstr* r) override {
    note("GetFluidNames " + from_bstr(a) + " " + from_bstr(b) + in_names(*names));
    return name_list("GetFluidNames", count, names, r);
  }
  HResult GetCompSet(Bstr model, std::int32_t* count, SafeArray** names, Bstr* r) override {
    note("GetCompSet " + from_bstr(model) + in_names(*names));
    return name_list("GetCompSet", count, names, r);
  }
  HResult SetUnits(Bstr u1, Bstr u2, Bstr u3, Bstr u4, Bstr* r) override {
    note("SetUnits " + from_bstr(u1) + "|" + from_bstr(u2) + "|" + from_bstr(u3) + "|" + from_bstr(u4));
    return answer("SetUnits", r);
  }
  HResult AllInfo(double* a, double* b, double* c, double* d, double* e, Bstr* r) override {
    note("AllInfo");
    *a = 1, *b = 2, *c = 3, *d = 4, *e = 5;
    return answer("AllInfo", r);
  }

  HResult Mmol(double* out, Bstr* r) override { return constant("Mmol", out, r); }
  HResult Pcrit(double* out, Bstr* r) override { return constant("Pcrit", out, r); }
  HResult Tcrit(double* out, Bstr* r) override { return constant("Tcrit", out, r); }
  HResult Tmin(double* out, Bstr* r) override { return constant("Tmin", out, r); }
  HResult Tmax(double* out, Bstr* r) override { return constant("Tmax", out, r); }

 private:
  void note(const std::string& what) const { script.log.push_back("#" + std::to_string(id_) + " " + what); }
  static HResult answer(const std::string& method, Bstr* r) {
    *r = to_bstr(script.reply_of(method));
    return kOk;
  }
  HResult state(const std::string& method, Bstr spec, double v1, double v2, double* out, Bstr* r) const {
    note(method + " " + from_bstr(spec) + " " + number(v1) + " " + number(v2));
    *out = script.result_of(method);
    return answer(method, r);
  }
  static std::string in_names(const SafeArray* names) {
    std::string first;
    if (names != nullptr) get_text(names, 1, first);
    return " (" + std::to_string(names == nullptr ? 0 : names->count) + ": " + first + ")";
  }
  static HResult name_list(const std::string& method, std::int32_t* count, SafeArray** names, Bstr* r) {
    *count = static_cast<std::int32_t>(script.result_of(method));
    destroy(*names);
    *names = create_vector(VarType::String, 1, static_cast<std::uint32_t>(*count));
    for (std::int32_t i = 1; i <= *count; ++i) put_text(*names, i, "N" + std::to_string(i));
    return answer(method, r);
  }
  HResult constant(const std::string& method, double* out, Bstr* r) const {
    note(method);
    *out = script.result_of(method);
    return answer(method, r);
  }

  int id_;
  std::string model_;
  std::vector<std::string> names_;
  std::vector<double> conc_;
};

Factory<Scripted, kIid> factory;

}  // namespace
}  // namespace medalis::scripted

CORVANE_COM_SERVER_ENTRY {
  using namespace medalis::scripted;
  if (iid != nullptr && out != nullptr && clsid != nullptr && *clsid == kClsid && *iid == kIidScript) {
    *out = static_cast<Script*>(&script);
    return corvane::com::kOk;
  }
  return corvane::com::serve_class(kClsid, factory, clsid, iid, out);
}
