#include "frontend/media/composition.h"

#include <algorithm>
#include <functional>

#include "frontend/media/medium.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"
#include "shared/formats/namelist.h"

namespace corvane::media {

const std::array<TSpecies, 66> kSpecies = {{
    {"Al2O3(l)", 0.1019612}, {"Al2O3(s)", 0.1019612}, {"Ar", 0.039948},         {"BCl3", 0.11716992},
    {"BF3", 0.06780618},     {"Br2", 0.15981805},     {"C", 0.01201115},        {"CCl4", 0.15382308},
    {"CH2O2", 0.0460257},    {"CH3OH", 0.03204216},   {"CH3OCH3", 0.04606904},  {"C2H2O4", 0.09003488},
    {"C2H5OH", 0.04606904},  {"CH4", 0.0160426},      {"C2H2", 0.02603824},     {"C2H4", 0.02805418},
    {"C2H6", 0.0300694},     {"C3H8", 0.0440962},     {"1-C3H7OH", 0.06009502}, {"2-C3H7OH", 0.06009502},
    {"C4H10", 0.058123},     {"1-C4H9OH", 0.0741216}, {"2-C4H9OH", 0.0741216},  {"C5H12", 0.0721498},
    {"C6H14", 0.0861766},    {"Cl", 0.03545299},      {"Cl2", 0.07090598},      {"CO", 0.0280104},
    {"CO2", 0.0440098},      {"COS", 0.06007455},     {"CS2", 0.07613909},      {"F", 0.0189984},
    {"F2", 0.0379968},       {"Fe2O3", 0.1596922},    {"H", 0.0010079},         {"HCl", 0.03646097},
    {"HCN", 0.02702582},     {"HF", 0.02000637},      {"He", 0.0040026},        {"H2", 0.0020158},
    {"H2O", 0.0180152},      {"H2O2", 0.03401474},    {"H2S", 0.03407994},      {"Ne", 0.020183},
    {"N", 0.0140067},        {"NH3", 0.01703061},     {"NO", 0.0300061},        {"NO2", 0.0460055},
    {"NOCl", 0.06545907},    {"N2", 0.0280134},       {"N2O", 0.0440128},       {"O", 0.0159994},
    {"OH", 0.0170073},       {"O2", 0.0319988},       {"S", 0.032064},          {"S(l)", 0.032064},
    {"S(s)", 0.032064},      {"SF6", 0.14605433},     {"Si", 0.0280855},        {"SiF4", 0.10407954},
    {"SiH4", 0.03211788},    {"SiO2", 0.0600848},     {"SiO2(l)", 0.0600848},   {"SiO2(s)", 0.0600848},
    {"SO2", 0.06406277},     {"SO3", 0.0800621},
}};

namespace {

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

struct TStandard {
  std::function<TComposition()> Build;
  std::string_view EngineName;
  std::string_view ReadableName;
};

// The first standard composition equal to this one, in the order air,
// natural gas, flue gas, coal; null when none is.
const TStandard* StandardOf(const TComposition& composition) {
  static const TStandard standards[] = {
      {[] { return TAirComposition(); }, "'STANDAIR'", "Standard Air"},
      {[] { return TNaturalGas(); }, "'STNATGAS'", "Standard Natural Gas"},
      {[] { return TFluegasComposition(); }, "'SFLUEGAS'", "Standard Fluegas"},
      {[] { return TCoal(); }, "'STANCOAL'", "Standard Coal"},
  };
  for (const TStandard& s : standards)
    if (composition == s.Build()) return &s;
  return nullptr;
}

}  // namespace

void TComponent::printOn(std::ostream& os) const { os << Name << "\t:\t" << Fraction << "\t%" << '\n'; }

void TComponent::Streamer::Write(pstream::opstream& os) const {
  os.writeString(GetObject().Name);
  os.writeDouble(GetObject().Fraction);
}

// A medium's numbers go to the data set and the property calls: a NaN or
// an infinity there is a damaged file, never a value the pages accept.
void TComponent::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  GetObject().Name = is.readString();
  GetObject().Fraction = is.readFiniteDouble("the fraction of " + GetObject().Name);
}

void TComposition::Copy(const TComposition* other) {
  if (!other || other == this) return;
  std::vector<std::unique_ptr<TComponent>> copies;
  copies.reserve(other->Components.size());
  for (const auto& c : other->Components) copies.push_back(std::make_unique<TComponent>(c->GetName(), c->GetFraction()));
  Components = std::move(copies);
  HeatingValue = other->HeatingValue;
  Humidity = other->Humidity;
  RelativeHumidity = other->RelativeHumidity;
  Pressure = other->Pressure;
  Temperature = other->Temperature;
}

bool TComposition::operator==(const TComposition& other) const {
  bool equal = Components.size() == other.Components.size() && HeatingValue == other.HeatingValue;
  bool found = true;
  for (std::size_t i = 0; i < Components.size() && equal && found; ++i) {
    found = false;
    for (const auto& theirs : other.Components) {
      if (theirs->GetName() == Components[i]->GetName()) {
        found = true;
        equal = theirs->GetFraction() == Components[i]->GetFraction();
      }
    }
  }
  return equal && found;
}

std::string TComposition::Namelist() const {
  if (const TStandard* standard = StandardOf(*this)) return "DEFAUL = " + std::string(standard->EngineName);
  std::string text = "SPECIE=";
  for (const auto& c : Components) {
    const std::string name = Upper(c->GetName());
    const bool solid = name == "FE2O3" || (!IsFuel() && name == "C");
    text += formats::QuotedText(solid ? name + "(S)" : name) + ", ";
  }
  text += IsFuel() ? "\r\n\t\tMASSFR=" : "\r\n\t\tMOLFR=";
  for (const auto& c : Components) text += GeneralNumber(c->GetFraction() / 100, 4) + ", ";
  return text;
}

std::string TComposition::InputSummary() const {
  if (const TStandard* standard = StandardOf(*this)) return std::string(standard->ReadableName);
  std::string text = "Specie\t=\t";
  for (const auto& c : Components) {
    const std::string name = Upper(c->GetName());
    text += name + (!IsFuel() && name == "C" ? "(S)\t" : "\t");
  }
  text += IsFuel() ? "\r\n\t\t\tMass %\t=\t" : "\r\n\t\t\tMole %\t=\t";
  for (const auto& c : Components) text += GeneralNumber(c->GetFraction(), 4) + "\t";
  return text;
}

namespace {

std::string_view PercentKind(const TComposition& c) { return c.IsFuel() ? "mass" : "mole"; }

}  // namespace

std::string TComposition::Fault() const {
  for (const auto& c : Components) {
    const std::string name = Upper(c->GetName());
    if (std::ranges::none_of(kSpecies, [&](const TSpecies& s) { return Upper(s.Name) == name; }))
      return "the species \"" + c->GetName() + "\" is not one the engine knows";
    // The editor leaves a species just added at 0; the engine takes it.
    if (std::string fault = PercentRangeFault(PercentKind(*this), c->GetFraction(), true); !fault.empty()) return fault;
  }
  return {};
}

std::string TComposition::SumFault() const {
  if (Components.empty()) return {};
  double sum = 0;
  for (const auto& c : Components) sum += c->GetFraction();
  return PercentSumFault(PercentKind(*this), {}, sum);
}

void TComposition::printOn(std::ostream& os) const {
  os << "===========" << '\n' << Components.size() << '\n';
  for (const auto& c : Components) c->printOn(os);
  os << "Av. Molemass: " << AverageMolarMass << '\n';
}

void TComposition::Streamer::Write(pstream::opstream& os) const {
  const TComposition& c = GetObject();
  os.writeWord32(static_cast<std::uint32_t>(c.Components.size()));
  for (const auto& component : c.Components) pstream::writePtr(os, component.get());
  os.writeDouble(c.HeatingValue);
  os.writeDouble(c.Humidity);
  os.writeBool(c.RelativeHumidity);
  os.writeDouble(c.Pressure);
  os.writeDouble(c.Temperature);
}

void TComposition::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TComposition& c = GetObject();
  c.Components.clear();
  // A null pointer, the shortest component, takes one byte.
  const std::uint32_t count = is.readCount(1);
  for (std::uint32_t i = 0; i < count && is.good(); ++i) {
    TComponent* component = nullptr;
    pstream::readOwnedPtr(is, component);
    if (component) c.Components.emplace_back(component);
  }
  c.HeatingValue = is.readFiniteDouble("the heating value");
  c.Humidity = version >= 2 ? is.readFiniteDouble("the humidity") : -8888.8;
  c.RelativeHumidity = version >= 3 ? is.readBool() : true;
  c.Pressure = version >= 2 ? is.readFiniteDouble("the pressure") : -8888.8;
  c.Temperature = version >= 2 ? is.readFiniteDouble("the temperature") : -8888.8;
}

TAirComposition::TAirComposition() {
  for (auto [name, x] : {std::pair{"N2", 77.29}, {"O2", 20.75}, {"H2O", 1.01}, {"Ar", 0.92}, {"CO2", 0.03}})
    Add(name, x);
  Humidity = 60;
  Pressure = 1.01325;
  Temperature = 15;
}

TNaturalGas::TNaturalGas() {
  for (auto [name, x] : {std::pair{"CH4", 81.29}, {"C2H6", 2.87}, {"C3H8", 0.38}, {"C4H10", 0.15}, {"C5H12", 0.04},
                         {"C6H14", 0.05}, {"N2", 14.32}, {"O2", 0.01}, {"CO2", 0.89}})
    Add(name, x);
  Humidity = 0;
}

TFluegasComposition::TFluegasComposition() {
  for (auto [name, x] : {std::pair{"N2", 70.49}, {"H2O", 19.19}, {"Ar", 0.82}, {"CO2", 9.5}}) Add(name, x);
}

TCoal::TCoal() {
  for (auto [name, x] : {std::pair{"C", 59.9}, {"H2", 4.22}, {"O2", 8.06}, {"N2", 1.15}, {"S(s)", 1.35},
                         {"Cl2", 0.3}, {"F2", 0.02}, {"H2O", 10.0}, {"SiO2(s)", 15.0}})
    Add(name, x);
  HeatingValue = 24610;
}

TGasMixtureComponentLibrary::TGasMixtureComponentLibrary() {
  Names.reserve(kSpecies.size());
  for (const TSpecies& s : kSpecies) Names.emplace_back(s.Name);
}

}  // namespace corvane::media
