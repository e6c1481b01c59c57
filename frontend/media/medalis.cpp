/*
 * Wraps one COM object of the fluid-property server and keeps a local copy of the fluid it was
 * last given. The constructor initialises COM and tries to create the object. Every later call
 * first checks Connected, so a client without an object returns kNotGiven values and the
 * kNotConnected reply without calling anything. Each call converts strings to COM strings, builds
 * safe arrays of fixed size, calls the server directly or through a pointer to member, then
 * converts the reply text into error. The stored model, names and concentrations decide equality,
 * are streamed, and are pushed to the server again after a stream read.
 */
#include "frontend/media/medalis.h"

#include <algorithm>
#include <iostream>
#include <tuple>

#include "platform/com/registry.h"
#include "platform/outside/misc/strings.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::media {
namespace {

using com::Array;
using com::String;
using com::VarType;

// The elements 1 to `count` of an array the server handed back, as far as
// the array holds them: a count the array does not back is never read past.
std::vector<std::string> TextsOf(const com::SafeArray* a, std::int32_t count) {
  std::vector<std::string> texts;
  std::string text;
  // Indices are 1-based, as in the server's arrays. Reading stops at the first element get_text
  // cannot fetch, so the result may be shorter than count. A count of 0 or below yields an empty
  // vector.
  for (std::int32_t i = 1; i <= count && com::succeeded(com::get_text(a, i, text)); ++i) texts.push_back(text);
  return texts;
}

std::vector<double> DoublesOf(const com::SafeArray* a, std::int32_t count) {
  std::vector<double> values;
  double value = 0;
  // Same stopping rule as TextsOf, for doubles.
  for (std::int32_t i = 1; i <= count && com::succeeded(com::get_double(a, i, value)); ++i) values.push_back(value);
  return values;
}

// Elements the server's array lacks are not given.
TPhaseComposition CompositionOf(const com::SafeArray* a) {
  TPhaseComposition values;
  values.fill(kNotGiven);
  // Asks for 20 values. If the array holds, say, 3, entries 3 to 19 stay kNotGiven; an array
  // longer than 20 is cut at 20.
  const std::vector<double> held = DoublesOf(a, static_cast<std::int32_t>(values.size()));
  std::copy(held.begin(), held.end(), values.begin());
  return values;
}

void Fill(Array& names, Array& concentrations, std::span<const std::string> n, std::span<const double> c) {
  for (std::size_t i = 0; i < n.size(); ++i) {
    // Element i goes to slot i + 1 of both arrays, so both arrays must be made with at least
    // n.size() elements. c is indexed with n's positions.
    com::put_text(names.get(), static_cast<std::int32_t>(i + 1), n[i]);
    com::put_double(concentrations.get(), static_cast<std::int32_t>(i + 1), c[i]);
  }
}

std::uint32_t Elements(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

TMedalis::TMedalis() {
  com::initialize();
  com::IClassFactory* factory = nullptr;
  // Without the class object there is nothing to create, nothing is printed, and Server stays
  // null.
  if (com::failed(com::get_class_object(medalis::kClsid, com::kIidClassFactory, reinterpret_cast<void**>(&factory))))
    return;
  void* server = nullptr;
  const com::HResult created = factory->CreateInstance(nullptr, medalis::kIid, &server);
  // The factory is released whether or not creation worked, so it never outlives the constructor.
  factory->Release();
  if (com::failed(created) || server == nullptr) {
    std::cout << "Failed to create Medalis COM object" << std::endl;
    return;
  }
  Server = static_cast<medalis::IMedalis*>(server);
}

TMedalis::~TMedalis() {
  if (Server != nullptr) Server->Release();
  // Pairs with the initialize in the constructor, which ran even when no server object was made.
  com::uninitialize();
}

bool TMedalis::operator==(const TMedalis& other) const {
  // Compares only the stored fluids. For example, model "  IF97 " and names " Water", "Steam  "
  // match "IF97", "Water", "Steam", while concentrations must be equal bit for bit. Names and
  // Concentrations are always assigned together with the same length, so checking Names' size
  // covers both.
  if (misc::StringTrim(ModelName) != misc::StringTrim(other.ModelName) || Names.size() != other.Names.size())
    return false;
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (misc::StringTrim(Names[i]) != misc::StringTrim(other.Names[i]) || Concentrations[i] != other.Concentrations[i])
      return false;
  }
  return true;
}

bool TMedalis::Connected(std::string& error) const {
  if (Server == nullptr) error = kNotConnected;
  return Server != nullptr;
}

void TMedalis::SetFluid(std::string_view model, std::int32_t count, std::span<const std::string> names,
                        std::span<const double> concentrations, std::string& error) {
  // Checked before any member changes, so a refused call keeps the old fluid. For example, count 3
  // with two names writes the message to error and returns without a server call.
  if (count < 0 || static_cast<std::size_t>(count) > std::min(names.size(), concentrations.size())) {
    error = "Component count " + std::to_string(count) + " does not fit the component arrays given";
    return;
  }
  ModelName = model;
  Names.assign(names.begin(), names.begin() + count);
  Concentrations.assign(concentrations.begin(), concentrations.begin() + count);
  // The server learns the fluid only through the stored copy, the same path the stream read takes.
  SetFluid(error);
}

void TMedalis::SetFluid(std::string& error) {
  if (!Connected(error)) return;
  // Both arrays are sized by Names; Fill writes Concentrations at the same positions.
  Array names(VarType::String, Elements(Names.size()));
  Array concentrations(VarType::Double, Elements(Names.size()));
  Fill(names, concentrations, Names, Concentrations);
  String reply;
  Server->SetFluid(String(ModelName).get(), static_cast<std::int32_t>(Names.size()), names.out(), concentrations.out(),
                   reply.out());
  // The server's reply replaces error in every case, "No errors" included.
  error = reply.ansi();
}

void TMedalis::GetFluid(std::string& model, std::int32_t& count, std::vector<std::string>& names,
                        std::vector<double>& concentrations, bool wholeFluid) {
  // The model comes from the stored copy even without a server, so a client that was never set
  // reports kNoModel.
  model = ModelName;
  if (!IsValid()) {
    count = 0;
    names.clear();
    concentrations.clear();
    return;
  }
  // Sends no more entries than both arrays hold. Count 10 with two vectors of 10 sends 10; a
  // negative count sends none.
  const std::size_t sent =
      std::min({static_cast<std::size_t>(std::max(count, 0)), names.size(), concentrations.size()});
  Array n(VarType::String, Elements(sent));
  Array c(VarType::Double, Elements(sent));
  Fill(n, c, std::span(names).first(sent), std::span(concentrations).first(sent));
  String serverModel;  // the server's own model is not handed on
  // -1 asks the server for its whole fluid. Otherwise the sent count goes in, and the server
  // writes its own count back into held.
  std::int32_t held = wholeFluid ? -1 : static_cast<std::int32_t>(sent);
  Server->GetFluid(serverModel.out(), &held, n.out(), c.out());
  // The server may hand back arrays of its own, longer than those sent, so reading follows held
  // and stops where an array ends. With 12 components returned after 10 were sent, all 12 come
  // back.
  names = TextsOf(n.get(), held);
  concentrations = DoublesOf(c.get(), held);
  // Both lists are cut to the shorter one so that names and concentrations stay paired.
  const std::size_t whole = std::min(names.size(), concentrations.size());
  names.resize(whole);
  concentrations.resize(whole);
  count = static_cast<std::int32_t>(whole);
}

void TMedalis::CreateObject(std::string_view model, std::string& error) {
  if (!Connected(error)) return;
  String reply;
  Server->CreateObject(String(model).get(), reply.out());
  error = reply.ansi();
}

// Without a server this returns com::kFail instead of calling.
com::HResult TMedalis::ReleaseObjects() { return Server != nullptr ? Server->ReleaseObjects() : com::kFail; }

// Name lists: the server gets room for 1000 names and may hand back an
// array of its own; every name it returns is taken.
void TMedalis::GetFluidNames(std::string_view text1, std::string_view text2, std::int32_t& count,
                             std::vector<std::string>& names, std::string& error) {
  names.clear();
  count = 0;
  if (!Connected(error)) return;
  // The server may replace this array with a longer one. TextsOf reads up to the count the server
  // reports, so 1200 names all come through.
  Array list(VarType::String, 1000);
  String reply;
  Server->GetFluidNames(String(text1).get(), String(text2).get(), &count, list.out(), reply.out());
  names = TextsOf(list.get(), count);
  // count is reset to the number actually read, which may be less than the server reported.
  count = static_cast<std::int32_t>(names.size());
  error = reply.ansi();
}

void TMedalis::GetCompSet(std::string_view model, std::int32_t& count, std::vector<std::string>& names,
                          std::string& error) {
  names.clear();
  count = 0;
  if (!Connected(error)) return;
  Array list(VarType::String, 1000);
  String reply;
  Server->GetCompSet(String(model).get(), &count, list.out(), reply.out());
  names = TextsOf(list.get(), count);
  count = static_cast<std::int32_t>(names.size());
  error = reply.ansi();
}

double TMedalis::State(StateMethod method, std::string_view spec, double v1, double v2, std::string& error) {
  double value = kNotGiven;
  if (!Connected(error)) return value;
  String reply;
  (Server->*method)(String(spec).get(), v1, v2, &value, reply.out());
  error = reply.ansi();
  return value;
}

TPhaseComposition TMedalis::Phase(PhaseMethod method, std::string_view spec, double v1, double v2, std::string& error) {
  // Passing no array leaves all 20 entries kNotGiven.
  if (!Connected(error)) return CompositionOf(nullptr);
  // Holds 20 doubles, the size of TPhaseComposition, whatever the fluid's component count.
  Array values(VarType::Double, std::tuple_size_v<TPhaseComposition>);
  String reply;
  (Server->*method)(String(spec).get(), v1, v2, values.out(), reply.out());
  error = reply.ansi();
  return CompositionOf(values.get());
}

double TMedalis::Constant(ConstantMethod method, std::string& error) {
  double value = kNotGiven;
  if (!Connected(error)) return value;
  String reply;
  (Server->*method)(&value, reply.out());
  error = reply.ansi();
  return value;
}

namespace {

// Every value is not given until the server gives it; `call` makes the
// server call with the two phase arrays and says whether it could.
template <std::size_t N, class Call>
void AllPropsCall(TAllPropsOf<N>& values, Call call) {
  // Preset so that any value the server does not write, and every value when there is no server,
  // stays not given.
  values.State.fill(kNotGiven);
  values.Caloric.fill(kNotGiven);
  Array liquid(VarType::Double, std::tuple_size_v<TPhaseComposition>);
  Array vapor(VarType::Double, std::tuple_size_v<TPhaseComposition>);
  const bool called = call(liquid, vapor);
  // When call returned false the arrays were never sent, and both compositions are all not given.
  values.Liquid = CompositionOf(called ? liquid.get() : nullptr);
  values.Vapor = CompositionOf(called ? vapor.get() : nullptr);
}

}  // namespace

void TMedalis::AllProps(std::string_view spec, double v1, double v2, TAllProps& values, std::string& error) {
  AllPropsCall(values, [&](Array& liquid, Array& vapor) {
    if (!Connected(error)) return false;
    auto& s = values.State;
    auto& c = values.Caloric;
    String reply;
    // Eight state values and fifteen caloric values go by address, matching the fields of
    // TAllProps.
    Server->AllProps(String(spec).get(), v1, v2, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], liquid.out(),
                     vapor.out(), &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10], &c[11],
                     &c[12], &c[13], &c[14], reply.out());
    error = reply.ansi();
    return true;
  });
}

void TMedalis::AllPropsSat(std::string_view spec, double v1, double v2, TAllPropsSat& values, std::string& error) {
  AllPropsCall(values, [&](Array& liquid, Array& vapor) {
    if (!Connected(error)) return false;
    String reply;
    // Sends the start of each fixed array: TAllPropsSat holds 8 state slots and 25 caloric slots.
    Server->AllPropsSat(String(spec).get(), v1, v2, values.State.data(), liquid.out(), vapor.out(),
                        values.Caloric.data(), reply.out());
    error = reply.ansi();
    return true;
  });
}

double TMedalis::Solve(std::string_view function, double value, std::string_view spec, std::int32_t which, double v1,
                       double v2, double v3, std::string& error) {
  double result = kNotGiven;
  if (!Connected(error)) return result;
  String reply;
  Server->Solve(String(function).get(), value, String(spec).get(), which, v1, v2, v3, &result, reply.out());
  error = reply.ansi();
  return result;
}

void TMedalis::AllInfo(double& mmol, double& tcrit, double& pcrit, double& tmin, double& tmax, std::string& error) {
  // Every output is set before the connection check, so even an unconnected call leaves defined
  // values.
  mmol = tcrit = pcrit = tmin = tmax = kNotGiven;
  if (!Connected(error)) return;
  String reply;
  Server->AllInfo(&mmol, &tcrit, &pcrit, &tmin, &tmax, reply.out());
  error = reply.ansi();
}

void TMedalis::SetUnits(std::string_view u1, std::string_view u2, std::string_view u3, std::string_view u4,
                        std::string& error) {
  if (!Connected(error)) return;
  String reply;
  Server->SetUnits(String(u1).get(), String(u2).get(), String(u3).get(), String(u4).get(), reply.out());
  error = reply.ansi();
}

void TMedalis::SetRefState(double t, double p, std::string& error) {
  if (!Connected(error)) return;
  String reply;
  Server->SetRefState(t, p, reply.out());
  error = reply.ansi();
}

void TMedalis::GetVersion(std::string_view name, std::array<std::int32_t, 4>& version) {
  // The version is left all zero without a server. This method has no error output, so it reports
  // nothing.
  version.fill(0);
  if (Server == nullptr) return;
  Array numbers(VarType::Int32, Elements(version.size()));
  Server->GetVersion(String(name).get(), numbers.out());
  for (std::size_t i = 0; i < version.size(); ++i)
    com::get_int(numbers.get(), static_cast<std::int32_t>(i + 1), version[i]);
}

void TMedalis::Streamer::Write(pstream::opstream& os) const {
  const TMedalis& client = GetObject();
  os.writeString(client.ModelName);
  // The count is written as an int32 before the name and concentration pairs; Read expects this
  // layout.
  os.writeInt32(static_cast<std::int32_t>(client.Names.size()));
  for (std::size_t i = 0; i < client.Names.size(); ++i) {
    os.writeString(client.Names[i]);
    os.writeDouble(client.Concentrations[i]);
  }
}

// Every stored version has the same fields.
void TMedalis::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TMedalis& client = GetObject();
  std::string model = is.readString();
  // readCount is given the size of one stored entry, sizeof(uint32_t) plus sizeof(double).
  const std::uint32_t count = is.readCount(sizeof(std::uint32_t) + sizeof(double));
  std::vector<std::string> names(count);
  std::vector<double> concentrations(count);
  // Entries go into locals first, so a failure partway through cannot leave a half-read fluid in
  // the client.
  for (std::uint32_t i = 0; i < count; ++i) {
    names[i] = is.readString();
    concentrations[i] = is.readFiniteDouble("the concentration of " + names[i]);
  }
  // A truncated or failed stream returns here, leaving both the client's fluid and the server
  // untouched.
  if (!is.good()) return;
  client.ModelName = std::move(model);
  client.Names = std::move(names);
  client.Concentrations = std::move(concentrations);
  std::string discarded;
  // Pushes the read fluid to the server. The reply is dropped because Read has no error output.
  client.SetFluid(discarded);
}

}  // namespace corvane::media
