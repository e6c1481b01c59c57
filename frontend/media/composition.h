// Compositions of gas mixtures and fuels: species with their fractions in
// percent, by mole for a gas (heating value -1) and by mass for a fuel
// (heating value above 0, the lower heating value in kJ/kg), with the
// humidity the composition editor turns into water.
//
// A composition writes the species part of an engine record; one equal to
// a standard composition (air, natural gas, flue gas, coal) is written by
// that standard's name instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::media {

class TComponent : public pstream::TStreamableBase {
 public:
  TComponent(std::string_view name, double fraction) : Name(name), Fraction(fraction) {}
  explicit TComponent(pstream::StreamableInit) {}
  void Copy(const TComponent& other) {
    Name = other.Name;
    Fraction = other.Fraction;
  }
  const std::string& GetName() const { return Name; }
  double GetFraction() const { return Fraction; }
  // Name, "\t:\t", fraction, "\t%" and a line end.
  void printOn(std::ostream& os) const;

  class Streamer : public pstream::Streamer<TComponent> {
   public:
    using pstream::Streamer<TComponent>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::string Name;
  double Fraction = 0;
};

class TComposition : public pstream::TStreamableBase {
 public:
  TComposition() = default;
  explicit TComposition(pstream::StreamableInit) {}
  TComposition(const TComposition& other) { Copy(&other); }
  TComposition& operator=(const TComposition& other) {
    Copy(&other);
    return *this;
  }
  ~TComposition() override = default;

  // Deep copies of the other's components, its heating value and humidity
  // data; the average molar mass stays.
  void Copy(const TComposition* other);
  // Same count and heating value, and each of this composition's species
  // found in the other with exactly the same fraction (the last entry of a
  // name decides). Humidity is not compared.
  bool operator==(const TComposition& other) const;

  void Add(std::string_view name, double fraction) { Components.push_back(std::make_unique<TComponent>(name, fraction)); }
  int GetCount() const { return static_cast<int>(Components.size()); }
  const TComponent& operator[](int index) const { return *Components.at(static_cast<std::size_t>(index)); }
  bool IsFuel() const { return HeatingValue > 0; }

  // "DEFAUL = 'STANDAIR'" for a standard composition, else
  // "SPECIE='N2', 'O2', \r\n\t\tMOLFR=0.79, 0.21, ".
  std::string Namelist() const;
  // The standard's readable name, else the species and their percentages.
  std::string InputSummary() const;
  // A diagnostic dump.
  void printOn(std::ostream& os) const;
  // What no composition can hold: a species the engine does not know or a
  // percentage outside 0 to 100; empty for a sound one and for an empty one
  // (a medium still without data).
  std::string Fault() const;
  // A sum of the percentages away from 100, which the engine refuses but
  // the editors let a user keep: "the mole percentages add up to 99, not
  // 100"; empty when it is 100 and for an empty composition.
  std::string SumFault() const;

  static void writePtr(pstream::opstream& os, const TComposition* composition) {
    pstream::writePtr(os, composition);
  }
  static void readPtr(pstream::ipstream& is, TComposition*& composition) { pstream::readPtr(is, composition); }

  double HeatingValue = -1;
  double Humidity = -8888.8;
  bool RelativeHumidity = true;
  double Pressure = -8888.8;     // bar
  double Temperature = -8888.8;  // degrees Celsius
  double AverageMolarMass = 0;   // shown by printOn only

  // Version 1 holds count, components and heating value; version 2 adds
  // humidity, pressure and temperature; version 3 the humidity kind.
  class Streamer : public pstream::Streamer<TComposition> {
   public:
    using pstream::Streamer<TComposition>::Streamer;
    static std::uint32_t ClassVersion() { return 3; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::vector<std::unique_ptr<TComponent>> Components;
};

class TAirComposition : public TComposition {
 public:
  TAirComposition();
};
class TNaturalGas : public TComposition {
 public:
  TNaturalGas();
};
class TFluegasComposition : public TComposition {
 public:
  TFluegasComposition();
};
class TCoal : public TComposition {
 public:
  TCoal();
};

// The species a composition may hold, with the molar masses (kg/mol) the
// composition editor works with.
struct TSpecies {
  std::string_view Name;
  double MolarMass;
};
extern const std::array<TSpecies, 66> kSpecies;

// The 66 species names in the order of kSpecies.
class TGasMixtureComponentLibrary {
 public:
  TGasMixtureComponentLibrary();
  int GetItemsInContainer() const { return static_cast<int>(Names.size()); }
  const std::string& operator[](int index) const { return Names.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<std::string> Names;
};

}  // namespace corvane::media
