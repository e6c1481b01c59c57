#include "engine/medium/server_client.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/registry.h"
#include "platform/medalis/interface.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/recent.h"

namespace vorcalc {

namespace {

namespace com = corvane::com;
using corvane::runtime::assign_text;
using corvane::runtime::same_text;
using corvane::runtime::trimmed;
using medalis::IMedalis;

// The run's objects. The table is sized by MDLINI to the pipe count; the
// objects are made at the first call that needs one.
struct ObjectTable {
  IMedalis* main = nullptr;
  std::vector<IMedalis*> pipes;
  bool pending = false;      // MDLINI ran and the objects are still to be made
  bool created = false;
  bool initialized = false;  // the object layer is in use
};
ObjectTable table;

constexpr std::size_t kReadBack = 500;  // elements of the arrays a fluid is read into

IMedalis* create() {
  com::Guid clsid;
  void* object = nullptr;
  if (com::failed(com::clsid_from_progid(medalis::kProgId, clsid)) ||
      com::failed(com::create_instance(clsid, nullptr, medalis::kIid, &object)))
    return nullptr;
  return static_cast<IMedalis*>(object);
}

[[noreturn]] void creation_failed(std::string_view line) {
  corvane::runtime::write_fmt(kUnitMessages, "(A)", line);
  CNTERR();
  corvane::runtime::stop_run(line);
}

// The main object and then every pipe's, as MDLINI asked for them. Made at
// the first call that needs one, so that a plant whose media are all the
// engine's own never loads the server; a creation that fails stops the run
// there, with the message it would have given at the start.
void create_objects() {
  if (!table.pending) return;
  table.pending = false;
  com::initialize();
  table.initialized = true;
  table.main = create();
  if (table.main == nullptr) creation_failed(" Unable to create a Medalis object; Aborting");
  for (IMedalis*& pipe : table.pipes) {
    pipe = create();
    if (pipe == nullptr) creation_failed(" Unable to create a Medalis_Obj object; Aborting");
  }
  table.created = true;
}

// The object of an index, or null (with a counted error) when the index
// names no object that exists. Index 0, the main object, only where allowed.
IMedalis* object(std::int32_t index, bool main_allowed = false) {
  create_objects();
  IMedalis* o = nullptr;
  if (index == 0 && main_allowed) o = table.main;
  else if (index > 0 && static_cast<std::size_t>(index) <= table.pipes.size()) o = table.pipes[index - 1];
  if (o == nullptr) {
    corvane::runtime::write_fmt(kUnitMessages, "(/,A,I6)",
                                " ERROR ---> NO FLUID-PROPERTY SERVER OBJECT FOR OBJECT INDEX ", index);
    CNTERR();
  }
  return o;
}

com::String text_in(std::string_view text) { return com::String(trimmed(text)); }

// The given-value pair as the server takes it, kept from the last property
// call: the engine asks pair after pair of the same few.
KeptAnswers<std::string, com::String, 0, void, 1> kept_spec;

com::Bstr spec_in(std::string_view spec) {
  const std::string now(trimmed(spec));
  if (const com::String* kept = kept_spec.find(now)) return kept->get();
  com::String& text = kept_spec.entry(now);
  text = text_in(now);
  return text.get();
}

bool is_no_errors(const com::String& s) {
  return com::string_length(s.get()) == medalis::kNoErrors.size() &&
         std::equal(medalis::kNoErrors.begin(), medalis::kNoErrors.end(), s.get());
}

// A text that came back: an empty one leaves the caller's text as it was.
void text_out(const com::String& s, std::span<char> target) {
  if (com::string_length(s.get()) > 0) assign_text(target, s.ansi());
}

bool no_errors(std::span<const char> reply) {
  return same_text(std::string_view(reply.data(), std::min<std::size_t>(reply.size(), 80)), medalis::kNoErrors);
}

struct Fluid {
  std::string model;
  std::int32_t count = 0;
  std::vector<std::string> names;
  std::vector<double> concentrations;
};

// The arrays a fluid is read into, kReadBack elements each, kept from one
// read to the next: comparing the pipes' fluids reads two for every pair,
// and making and clearing the arrays cost more than the reading. Elements
// beyond the fluid's count may hold an earlier fluid's; none is read.
struct ReadBack {
  com::Array names, concentrations;

  // The arrays, made anew if a server put arrays of its own in their place
  // that hold fewer elements.
  void ready() {
    const auto room = [](const com::Array& a, com::VarType type) {
      return a.get() != nullptr && a.get()->type == type && com::lower_bound(*a.get()) == 1 &&
             com::upper_bound(*a.get()) >= static_cast<std::int32_t>(kReadBack);
    };
    if (!room(names, com::VarType::String)) names.reset(com::VarType::String, kReadBack);
    if (!room(concentrations, com::VarType::Double)) concentrations.reset(com::VarType::Double, kReadBack);
  }
};

// The object's fluid as GetFluid gives it back, at most kReadBack components.
Fluid ask_fluid(IMedalis* o) {
  static ReadBack arrays;
  arrays.ready();
  Fluid f;
  com::String model;
  com::Array& names = arrays.names;
  com::Array& conc = arrays.concentrations;
  o->GetFluid(model.out(), &f.count, names.out(), conc.out());
  f.model = model.ansi();
  f.count = std::clamp<std::int32_t>(f.count, 0, static_cast<std::int32_t>(kReadBack));
  f.names.resize(f.count);
  f.concentrations.resize(f.count);
  for (std::int32_t i = 0; i < f.count; ++i) {
    com::get_text(names.get(), i + 1, f.names[i]);
    com::get_double(conc.get(), i + 1, f.concentrations[i]);
  }
  return f;
}

// The fluid each object was last read back as. An object's fluid changes
// only where this client defines it anew, and the comparison of the pipes'
// fluids reads each pipe's again and again.
std::unordered_map<const IMedalis*, Fluid> read_back;

const Fluid& read_fluid(IMedalis* o) {
  const auto [kept, fresh] = read_back.try_emplace(o);
  if (fresh) kept->second = ask_fluid(o);
  return kept->second;
}

// CreateObject with the model, then, when it answered "No errors", SetFluid
// with the components (arrays of max(count, 0) elements, at most those given).
void define(IMedalis* o, std::string_view model, std::int32_t count, std::span<const std::string_view> names,
            std::span<const double> conc, std::span<char> reply) {
  read_back.erase(o);
  const com::String m = text_in(model);
  com::String answer;
  o->CreateObject(m.get(), answer.out());
  text_out(answer, reply);
  if (!no_errors(reply)) return;
  const auto n = static_cast<std::uint32_t>(std::max<std::int32_t>(count, 0));
  com::Array na(com::VarType::String, n);
  com::Array ca(com::VarType::Double, n);
  for (std::uint32_t i = 0; i < n && i < names.size(); ++i)
    com::put_text(na.get(), static_cast<std::int32_t>(i + 1), trimmed(names[i]));
  for (std::uint32_t i = 0; i < n && i < conc.size(); ++i)
    com::put_double(ca.get(), static_cast<std::int32_t>(i + 1), conc[i]);
  o->SetFluid(m.get(), count, na.out(), ca.out(), answer.out());
  text_out(answer, reply);
}

using StateMethod = com::HResult (IMedalis::*)(com::Bstr, double, double, double*, com::Bstr*);

double property(std::int32_t index, StateMethod method, std::string_view name, std::string_view spec, double v1,
                double v2, std::span<char> reply, bool clip) {
  IMedalis* o = object(index);
  if (o == nullptr) return 0.0;
  double result = 0.0;
  com::String answer;
  (o->*method)(spec_in(spec), v1, v2, &result, answer.out());
  if (clip) result = std::clamp(result, 0.0, 1.0);
  // Nearly every answer is "No errors": put in as it is, which the check
  // would pass.
  if (is_no_errors(answer) && reply.size() >= medalis::kNoErrors.size()) {
    assign_text(reply, medalis::kNoErrors);
    return result;
  }
  text_out(answer, reply);
  MDLCHK(index, name, spec, v1, v2, result, std::string_view(reply.data(), reply.size()));
  return result;
}

using ConstantMethod = com::HResult (IMedalis::*)(double*, com::Bstr*);

double constant(std::int32_t index, ConstantMethod method) {
  IMedalis* o = object(index);
  if (o == nullptr) return 0.0;
  double result = 0.0;
  com::String reply;
  (o->*method)(&result, reply.out());
  return result;
}

void release(IMedalis*& o) {
  if (o == nullptr) return;
  o->ReleaseObjects();
  o->Release();
  o = nullptr;
}

}  // namespace

void MDLINI(std::int32_t& count) {
  table.pipes.assign(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)), nullptr);
  table.pending = true;
}

void MDLREL() {
  read_back.clear();
  release(table.main);
  for (IMedalis*& pipe : table.pipes) release(pipe);
  table.pipes.clear();
  table.pending = table.created = false;
  if (table.initialized) com::uninitialize();
  table.initialized = false;
}

bool MDLOK() { return table.pending || table.created; }

void MDLSET(const std::int32_t& index, std::string_view model, const std::int32_t& ncomp, TextArray names,
            std::span<const double> concentrations, std::span<char> reply) {
  IMedalis* o = object(index, true);
  if (o == nullptr) return;
  std::vector<std::string_view> list;
  for (std::size_t i = 1; i <= names.size() && static_cast<std::int32_t>(i) <= ncomp; ++i)
    list.push_back(names.view(i));
  define(o, model, ncomp, list, concentrations, reply);
}

void MDLCPY(const std::int32_t& from, const std::int32_t& to, std::span<char> reply) {
  IMedalis* source = object(from);
  IMedalis* target = source != nullptr ? object(to, true) : nullptr;
  if (target == nullptr) return;
  const Fluid f = read_fluid(source);  // a copy: defining the target forgets what was read of it
  const std::vector<std::string_view> names(f.names.begin(), f.names.end());
  define(target, f.model, f.count, names, f.concentrations, reply);
}

void MDLGET(const std::int32_t& index, std::span<char> model, std::int32_t& ncomp, TextArray names,
            std::span<double> concentrations) {
  std::fill_n(concentrations.begin(), std::min(concentrations.size(), kReadBack), 0.0);
  IMedalis* o = object(index);
  if (o == nullptr) return;
  const Fluid& f = read_fluid(o);
  if (!f.model.empty()) assign_text(model, f.model);
  ncomp = f.count;
  const auto room = static_cast<std::int32_t>(std::min(names.size(), concentrations.size()));
  if (f.count > room) {
    corvane::runtime::write_fmt(kUnitMessages, "(/,A,I4,A,I4,A)", " ERROR ---> THE FLUID OF PIPE ", index,
                                " HAS ", f.count, " COMPONENTS, MORE THAN THE TABLE HOLDS");
    CNTERR();
  }
  for (std::int32_t i = 0; i < std::min(f.count, room); ++i) {
    assign_text(names[i + 1], f.names[i]);
    concentrations[i] = f.concentrations[i];
  }
}

bool MDLCMP(const std::int32_t& index1, const std::int32_t& index2) {
  IMedalis* o1 = object(index1);
  IMedalis* o2 = object(index2);
  if (o1 == nullptr || o2 == nullptr) return false;
  const Fluid& a = read_fluid(o1);
  const Fluid& b = read_fluid(o2);
  if (!same_text(a.model, b.model) || a.count != b.count) return false;
  for (std::int32_t i = 0; i < a.count; ++i) {
    bool found = false;
    for (std::int32_t j = 0; j < b.count && !found; ++j)
      found = same_text(a.names[i], b.names[j]) && a.concentrations[i] == b.concentrations[j];
    if (!found) return false;
  }
  return true;
}

double MDLP(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2, std::span<char> r) {
  return property(i, &IMedalis::Pressure, "P", spec, v1, v2, r, false);
}
double MDLT(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2, std::span<char> r) {
  return property(i, &IMedalis::Temperature, "T", spec, v1, v2, r, false);
}
double MDLV(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2, std::span<char> r) {
  return property(i, &IMedalis::SpecVolume, "v", spec, v1, v2, r, false);
}
double MDLH(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2, std::span<char> r) {
  return property(i, &IMedalis::Enthalpy, "h", spec, v1, v2, r, false);
}
double MDLS(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2, std::span<char> r) {
  return property(i, &IMedalis::Entropy, "s", spec, v1, v2, r, false);
}
double MDLQ(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2, std::span<char> r) {
  return property(i, &IMedalis::VaporQual, "q", spec, v1, v2, r, true);
}
double MDLCP(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2, std::span<char> r) {
  return property(i, &IMedalis::HeatCapP, "cp", spec, v1, v2, r, false);
}
double MDLETA(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2,
              std::span<char> r) {
  return property(i, &IMedalis::Viscosity, "eta", spec, v1, v2, r, false);
}
double MDLLAM(const std::int32_t& i, std::string_view spec, const double& v1, const double& v2,
              std::span<char> r) {
  return property(i, &IMedalis::ThermCond, "lambda", spec, v1, v2, r, false);
}

// The server answers anything but "No errors" only where it has no value
// for the request (no state with the given values, a pair it does not
// serve, no transport property there), and what it leaves in the result is
// no state of the fluid. So a refusal is a counted error naming the fluid
// and the values, which fails the run instead of letting it go on with
// that number. The fluid is read back only then: a call that the server
// answered without complaint costs no further call.
void MDLCHK(const std::int32_t& index, std::string_view property, std::string_view spec, const double& v1,
            const double& v2, const double& /*result: no state, not shown*/, std::string_view reply) {
  const std::string_view answer = trimmed(reply.substr(0, std::min<std::size_t>(reply.size(), 80)));
  if (answer == medalis::kNoErrors) return;
  IMedalis* o = object(index);
  if (o == nullptr) return;
  const Fluid& f = read_fluid(o);
  std::string fluid(trimmed(f.model));
  for (std::int32_t i = 0; i < f.count; ++i) fluid += (i == 0 ? " " : ", ") + std::string(trimmed(f.names[i]));
  const std::string_view first = spec.substr(0, std::min<std::size_t>(spec.size(), 1));
  const std::string_view second = spec.size() > 1 ? spec.substr(1, 1) : std::string_view(" ");
  corvane::runtime::write_fmt(kUnitMessages, "(/,11A,F9.3,3A,F9.3,A,/,17X,A)",
                              " ERROR ---> THE FLUID-PROPERTY SERVER HAS NO ", property, "(", first, ",", second,
                              ") OF ", fluid, ": ", first, " = ", v1, ", ", second, " = ", v2, ",", answer);
  CNTERR();
}

double MDLMM(const std::int32_t& index) { return constant(index, &IMedalis::Mmol); }
double MDLPC(const std::int32_t& index) { return constant(index, &IMedalis::Pcrit); }
double MDLTC(const std::int32_t& index) { return constant(index, &IMedalis::Tcrit); }
double MDLTMN(const std::int32_t& index) { return constant(index, &IMedalis::Tmin); }
double MDLTMX(const std::int32_t& index) { return constant(index, &IMedalis::Tmax); }

std::int32_t MDLINF(const std::int32_t& index, double& r1, double& r2, double& r3, double& r4, double& r5) {
  IMedalis* o = object(index);
  if (o == nullptr) return com::kFail;
  com::String reply;
  return o->AllInfo(&r1, &r2, &r3, &r4, &r5, reply.out());
}

void MDLUNI(std::string_view u1, std::string_view u2, std::string_view u3, std::string_view u4,
            std::span<char> reply) {
  create_objects();
  const com::String t1 = text_in(u1), t2 = text_in(u2), t3 = text_in(u3), t4 = text_in(u4);
  for (IMedalis* pipe : table.pipes) {
    if (pipe == nullptr) continue;
    com::String answer;
    pipe->SetUnits(t1.get(), t2.get(), t3.get(), t4.get(), answer.out());
    text_out(answer, reply.first(std::min<std::size_t>(reply.size(), 80)));
  }
}

void MDLMOD(const std::int32_t& index, std::span<char> model) {
  IMedalis* o = object(index);
  if (o == nullptr) return;
  const Fluid& f = read_fluid(o);
  if (!f.model.empty()) assign_text(model, f.model);
}

namespace {

// A list of names from the main object: the caller's names go in, and as
// many come back as the server gives and the caller holds.
template <class Call>
void name_list(Call call, std::int32_t& count, TextArray names, std::span<char> reply) {
  IMedalis* o = object(0, true);
  if (o == nullptr) return;
  com::Array list(com::VarType::String, static_cast<std::uint32_t>(names.size()));
  for (std::size_t i = 1; i <= names.size(); ++i)
    com::put_text(list.get(), static_cast<std::int32_t>(i), trimmed(names.view(i)));
  com::String answer;
  call(o, list.out(), answer.out());
  text_out(answer, reply);
  const std::int32_t n = std::min<std::int32_t>(count, static_cast<std::int32_t>(names.size()));
  std::string name;
  for (std::int32_t i = 1; i <= n; ++i)
    if (com::succeeded(com::get_text(list.get(), i, name))) assign_text(names[i], name);
}

}  // namespace

void MDLFNM(std::string_view text1, std::string_view text2, std::int32_t& count, TextArray names,
            std::span<char> reply) {
  const com::String t1 = text_in(text1), t2 = text_in(text2);
  name_list(
      [&](IMedalis* o, com::SafeArray** list, com::Bstr* answer) {
        o->GetFluidNames(t1.get(), t2.get(), &count, list, answer);
        count = std::max(count, 0);
      },
      count, names, reply);
}

void MDLCMS(std::string_view model, std::int32_t& count, TextArray names, std::span<char> reply) {
  const com::String m = text_in(model);
  name_list(
      [&](IMedalis* o, com::SafeArray** list, com::Bstr* answer) {
        o->GetCompSet(m.get(), &count, list, answer);
        count = std::max(count, 0);
      },
      count, names, reply);
}

}  // namespace vorcalc
