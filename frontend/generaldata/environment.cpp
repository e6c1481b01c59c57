#include "frontend/generaldata/environment.h"

#include <cmath>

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
  e.Pressure = is.readDouble();
  e.Temperature = is.readDouble();
  e.HeatingValueReference = is.readInt32();
}

}  // namespace corvane::generaldata
