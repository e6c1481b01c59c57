// The ambient state of a plant: the composition of the surrounding air,
// its pressure and temperature, and the reference conditions of heating
// values and exergy; and the two compiled-in reference environments.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/media/composition.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::generaldata {

// Pressure or temperature not given.
inline constexpr double NotGiven = -8888.8;

// The pressure (bar) and temperature (degrees Celsius) a plant's
// surroundings can have, the engine's ranges of &ENVIRN: above 0 and up to
// 10,000 bar, above absolute zero and up to 10,000 degrees Celsius; or not
// given.
bool PressurePossible(double bar);
bool TemperaturePossible(double celsius);

class TEnvironment : public pstream::TStreamableBase {
 public:
  TEnvironment() : Composition(std::make_unique<media::TComposition>()) {}
  TEnvironment(std::unique_ptr<media::TComposition> composition, double pressure, double temperature,
               int heatingValueReference)
      : Composition(std::move(composition)),
        Pressure(pressure),
        Temperature(temperature),
        HeatingValueReference(heatingValueReference) {}
  explicit TEnvironment(pstream::StreamableInit) {}
  ~TEnvironment() override = default;

  // Equal compositions, pressures within 1e-6 bar and temperatures within
  // 0.01 K; the heating-value reference is not compared.
  bool operator==(const TEnvironment& other) const;

  // What no plant's surroundings can be and the run would still be given,
  // with its value ("a pressure of -1 bar, not above 0"): a species or
  // percentage of the composition (`TComposition::Fault`), an impossible
  // pressure or temperature, a heating-value reference other than 0 to 2.
  // Empty when sound; neither a sum away from 100 nor a missing
  // composition (the data set then gives no species) is a fault here.
  std::string Fault() const;

  static void writePtr(pstream::opstream& os, const TEnvironment* e) { pstream::writePtr(os, e); }
  static void readPtr(pstream::ipstream& is, TEnvironment*& e) { pstream::readPtr(is, e); }
  static void writeRef(pstream::opstream& os, const TEnvironment& e) { pstream::writeRef(os, e); }
  static void readRef(pstream::ipstream& is, TEnvironment& e) { pstream::readRef(is, e); }

  // The composition by pointer, pressure, temperature, the reference. A
  // reader refuses an environment with a `Fault`, as on damaged input.
  class Streamer : public pstream::Streamer<TEnvironment> {
   public:
    using pstream::Streamer<TEnvironment>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  std::unique_ptr<media::TComposition> Composition;  // mole per cent
  double Pressure = 1.01325;                         // bar
  double Temperature = 15.0;                         // degrees Celsius
  // 0: 1 atm and 25 degrees Celsius; 1: the environment's conditions;
  // 2: no exergy calculation (HEAVAL of &ENVIRN).
  std::int32_t HeatingValueReference = 0;
};

// Baehr's standard environment at 25 degrees Celsius.
class TBaehr : public TEnvironment {
 public:
  TBaehr();
};

// The same at 15 degrees Celsius.
class TBaehr15C : public TEnvironment {
 public:
  TBaehr15C();
};

}  // namespace corvane::generaldata
