// The gas turbine: a compound apparatus of ten apparatus, seven pipes and
// two shafts that lets the engine calculate a catalogue gas turbine out of
// sinks and sources, a compressor, a combustor, a turbine and a generator.
// The user chooses only the model (gas_turbine_dialog.h); after a
// calculation the gas turbine gathers its parts' results into its own.
//
// The flue gas runs logically from the combustor through the Expander
// sink/source to the Stack, while it is drawn through the dummy turbine
// to the dummy stack; the dummy turbine, driven by the dummy source and
// exhausting into the dummy stack, carries the compressor and the
// generator on its shafts and sets their power.
#pragma once

#include <string>

#include "frontend/gasturbine/compound_apparatus.h"

namespace corvane::nerida {
class TAResult;
}

namespace corvane::gasturbine {

class TGTLibObject;

class TGasTurbine : public TCompoundedApparatus {
 public:
  // The internal apparatus by index.
  enum Part : unsigned {
    AirSource,
    Compressor,
    FuelSource,
    Combustor,
    Expander,
    Stack,
    DummySource,
    DummyExpand,
    DummyStack,
    Generator,
    PartCount
  };
  // The internal pipes and shafts by index.
  enum Line : unsigned {
    AirPipe,
    CompressedAir,
    FuelPipe,
    FlueGas,
    Exhaust,
    DummyDrive,
    DummyExhaust,
    CompressorShaft,
    GeneratorShaft,
    LineCount
  };
  // The five input values by slot.
  enum Input : unsigned { ElPower, HeatRate, PrRatio, MassFlow, ExhTemp };
  // The result type the combined result and the relabelled parts carry.
  static constexpr int kResultType = 30;

  // Builds the parts, numbered above those of every other compound on the
  // diagram, around the reference point.
  TGasTurbine(ovista::TCirraDoc* parent, POINT refPoint, int number);
  explicit TGasTurbine(pstream::StreamableInit);
  ~TGasTurbine() override;

  void init() override;
  void SetOutlets() override;
  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The air inlet, the fuel inlet and the exhaust pick their pipes (for
  // their results); any other point the gas turbine.
  draw::TMovableObject* PointedComponent(POINT point) override;
  // The Stack, for every point.
  TApparatus* ComponentWithOutlet(POINT point) override;
  // "gas turbine 1 (compressed air)".
  std::string PartInWords(const ovista::TCirraDoc& part) const override;
  void AnalyseProcesses() override;
  void LinkResult(nerida::TAResult* result) override;
  int HelpContextNormal() const override { return 28; }
  int EngineType() const override { return kResultType; }
  const char* ClassName() const override { return "TGasTurbine"; }
  // The model id lives in the subtype, saved with the apparatus; the
  // selection dialog hides it from the generic dialog while it is open.
  bool HasSubtypes() const override { return SubtypeCount > 0; }
  void SetSubtypeCount(int count) { SubtypeCount = count; }

  // Manufacturer, two blanks and model of the selected model; empty when
  // the library has no model of that id. Sets the fuel-oil flag. The name
  // is looked up once for each library and model id and kept, so that a
  // library that cannot be read says so once, not at every call.
  std::string GetModelName();
  bool FuelOil() const { return FuelOilFlag; }
  // The model chosen from the library of the name: its name and fuel kept
  // without reading the library again.
  void TakeModel(const std::string& library, const TGTLibObject& model);
  // The library's name, the default one from the first call on when none
  // was set.
  const std::string& GetLibrary();
  void SetLibrary(std::string name) { LibraryName = std::move(name); }
  nerida::TAResult* GetCombinedResult() const { return CombinedResult; }

  // Class version 1: the compound part, then the library name.
  class Streamer : public pstream::Streamer<TGasTurbine> {
   public:
    using pstream::Streamer<TGasTurbine>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  void BuildParts();
  void BuildPipes();

  nerida::TAResult* CombinedResult = nullptr;  // not owned
  std::string LibraryName;
  bool FuelOilFlag = false;
  // The model name as last looked up, and the library and model id it was
  // looked up for.
  std::string ModelName;
  std::string NamedLibrary;
  int NamedId = -1;
  int SubtypeCount = 1;
};

}  // namespace corvane::gasturbine
