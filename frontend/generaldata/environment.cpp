#include "frontend/generaldata/environment.h"

#include <cmath>

#include "frontend/media/medium.h"
#include "shared/formats/apparatus_catalogue.h"

namespace corvane::generaldata {

namespace {

struct TShare {
  const char* Species;
  double Percent;
};

std::unique_ptr<media::TComposition> Gas(std::initializer_list<TShare> shares) {
  auto composition = std::make_unique<media::TComposition>();
  for (const TShare& s : shares) composition->Add(s.Species, s.Percent);
  return composition;
}

}  // namespace

// The engine's own bounds of &ENVIRN's PRESS and TEMP, so that what opens
// is what the run takes.
bool PressurePossible(double bar) {
  return bar == NotGiven || (bar > 0 && formats::items::within_bound(formats::items::Bound::Pressure, bar, 0));
}
bool TemperaturePossible(double celsius) {
  return celsius == NotGiven || formats::items::within_bound(formats::items::Bound::Temperature, celsius, 0);
}

std::string TEnvironment::Fault() const {
  if (std::string fault = Composition ? Composition->Fault() : std::string(); !fault.empty()) return fault;
  if (!PressurePossible(Pressure))
    return "a pressure of " + media::ExactNumber(Pressure) + " bar, " +
           (Pressure > 0 ? "above " + media::ExactNumber(formats::items::kHighestPressure) + " bar" : "not above 0");
  if (!TemperaturePossible(Temperature))
    return "a temperature of " + media::ExactNumber(Temperature) + " \u00b0C, " +
           (Temperature > 0 ? "above " + media::ExactNumber(formats::items::kHighestTemperature) + " \u00b0C"
                            : "not above absolute zero");
  if (HeatingValueReference < 0 || HeatingValueReference > 2)
    return "a heating-value reference of " + std::to_string(HeatingValueReference) + ", not 0, 1 or 2";
  return {};
}

bool TEnvironment::operator==(const TEnvironment& other) const {
  const bool sameComposition = Composition && other.Composition ? *Composition == *other.Composition
                                                                : !Composition && !other.Composition;
  return sameComposition && std::fabs(Pressure - other.Pressure) < 1e-6 &&
         std::fabs(Temperature - other.Temperature) < 0.01;
}

TBaehr::TBaehr()
    : TEnvironment(Gas({{"Ar", 0.9}, {"CO2", 0.03}, {"H2O", 3.12}, {"N2", 75.65}, {"O2", 20.3}}), 1.01325, 25.0,
                   0) {}

TBaehr15C::TBaehr15C()
    : TEnvironment(Gas({{"Ar", 0.91}, {"CO2", 0.03}, {"H2O", 1.68}, {"N2", 76.78}, {"O2", 20.6}}), 1.01325, 15.0,
                   0) {}

void TEnvironment::Streamer::Write(pstream::opstream& os) const {
  const TEnvironment& e = GetObject();
  media::TComposition::writePtr(os, e.Composition.get());
  os.writeDouble(e.Pressure);
  os.writeDouble(e.Temperature);
  os.writeInt32(e.HeatingValueReference);
}

void TEnvironment::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TEnvironment& e = GetObject();
  media::TComposition* composition = nullptr;
  pstream::readOwnedPtr(is, composition);
  e.Composition.reset(composition);
  e.Pressure = is.readFiniteDouble("the environment's pressure");
  e.Temperature = is.readFiniteDouble("the environment's temperature");
  e.HeatingValueReference = is.readInt32();
  // Read unchecked, the values would go into the run as the plant's
  // surroundings, where a pipe's gas mixture with the same fault is refused.
  if (!is.good()) return;
  if (const std::string fault = e.Fault(); !fault.empty()) is.refuse("Environment: " + fault);
}

}  // namespace corvane::generaldata
