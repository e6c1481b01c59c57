// The catalogue of commercial gas turbines: one record per model with the
// texts of its maker's published ratings, kept in a binary file of
// persistent objects next to the gas-turbine library and made from a
// ';'-separated text source. The selection dialog shows it as a sortable
// table; a gas turbine finds its model in it by id.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pstream/streamable.h"

namespace corvane::gasturbine {

// The marker of a value the catalogue does not give.
inline constexpr double kNotGiven = -8888.8;

// One model: 16 texts as the source gives them, in the catalogue's units,
// and its number in the catalogue (1 and up).
class TGTLibObject : public pstream::TStreamableBase {
 public:
  // The texts by index.
  enum Field : unsigned {
    Group = 0,
    Manufacturer = 1,
    Model = 2,
    Year = 3,
    IsoBaseRating = 4,  // kW
    HeatRate = 5,       // Btu/kWh
    IsoPeakRating = 6,  // kW
    PeakHeatRate = 7,   // Btu/kWh
    PressureRatio = 8,
    MassFlow = 9,       // lb/s
    TurbineSpeed = 10,  // rpm
    InletTemp = 11,     // its unit letter last, "F" for Fahrenheit
    ExhaustTemp = 12,   // the same
    Weight = 13,        // a two-letter unit last, "lb" for pounds
    Further = 14,
    Fuel = 15,
  };
  static constexpr unsigned kFieldCount = 16;

  TGTLibObject() = default;
  explicit TGTLibObject(pstream::StreamableInit) {}

  const std::string& Text(unsigned field) const { return Texts[field]; }
  void SetText(unsigned field, std::string text) { Texts[field] = std::move(text); }
  std::int32_t GetId() const { return Id; }
  void SetId(std::int32_t id) { Id = id; }

  // What the catalogue's texts stand for, in SI units where they have one.
  // Manufacturer, two blanks, model.
  std::string NameText() const;
  double IsoBaseRatingKW() const;
  double HeatRateKJperKWh() const;
  double PeakHeatRateKJperKWh() const;
  // kNotGiven for an empty text.
  double PressureRatioValue() const;
  double MassFlowKgPerS() const;
  // Degrees Celsius; kNotGiven for an empty inlet text, 0 for an empty
  // exhaust text.
  double InletTemperatureC() const;
  double ExhaustTemperatureC() const;
  // kg; kNotGiven for an empty text.
  double WeightKg() const;
  // Whether the fuel text names a liquid fuel; otherwise the model burns gas.
  bool IsLiquidFuel() const;

  // Class version 1: the id, then the 16 texts.
  class Streamer : public pstream::Streamer<TGTLibObject> {
   public:
    using pstream::Streamer<TGTLibObject>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::array<std::string, kFieldCount> Texts{};
  std::int32_t Id = 0;
};

// A text read as a number by its leading decimal number: blanks skipped, a
// sign, digits, a point, an exponent; 0 for a text without a number.
double LeadingNumber(const std::string& text);

class TGasTurbineLibrary {
 public:
  // The default catalogue, and the name a gas turbine without one reports.
  static constexpr const char* kDefaultName = "GTWH1997";

  // Empty, its path "Empty": for MakeLibrary.
  TGasTurbineLibrary();
  // The catalogue of the name, read from the gas-turbine library's folder.
  explicit TGasTurbineLibrary(const std::string& name);

  // Appends the models of the binary catalogue at the path; a file that
  // cannot be opened or read whole says so in a message box naming it and
  // appends nothing.
  void ReadData();
  // Writes the models, sorted by name text, as the binary catalogue at the
  // path without its extension; false when the file cannot be written.
  bool WriteData();
  // Appends the models of the text source at the path, numbered from 1;
  // a source that cannot be opened says so like ReadData.
  void ReadTextData();
  // Writes the listing of the models in their order at the path with
  // ".out" appended; false when the file cannot be written.
  bool WriteTextData() const;
  // Builds the binary catalogue and its listing beside the text source,
  // named as the source without its extension; false when a file could
  // not be read or written.
  bool MakeLibrary(const std::string& textFile);

  // Sorts ascending by the field (0: by name text; the numeric fields by
  // their value), or reverses the order when the same field is asked again.
  void SortByField(unsigned field);

  const std::vector<TGTLibObject>& Models() const { return Models_; }
  std::size_t Count() const { return Models_.size(); }
  // The first model with the id, none when no model has it.
  const TGTLibObject* FindById(std::int32_t id) const;
  // The first model whose name text is the text, none when none has it.
  const TGTLibObject* FindByName(const std::string& nameText) const;
  const std::string& GetPath() const { return Path; }
  void SetPath(std::string path) { Path = std::move(path); }

 private:
  bool OutOfOrder(const TGTLibObject& a, const TGTLibObject& b, unsigned field) const;
  // The message of a catalogue that cannot be read, naming the file.
  void ReportUnreadable() const;

  std::vector<TGTLibObject> Models_;
  std::string Path;
  unsigned LastSortField = 0;
};

// The folder the catalogues are in: the gas-turbine library's own, which is
// the program's.
std::string LibraryDirectory();

}  // namespace corvane::gasturbine
