// What the apparatus library's tests share: small apparatus kinds built
// from a table each, the energy-system document as far as this library
// relies on it (placing apparatus, linking results, saving and reading the
// flow diagram with its apparatus array), a status dialog that records its
// texts, and stream bytes as hex.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/module.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/ovista/doc.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"
#include "frontend/resultview/test_support.h"

namespace corvane::apparatus::testing {

// One kind's table: what its `init` fills in.
struct TKindTable {
  const char* ClassName;
  int Type;
  int EngineType;
  const char* DefaultName;
  std::initializer_list<TSlot> Normal;
  std::initializer_list<TSlot> Geometry;
  std::initializer_list<TSlot> OffDesign;
  std::initializer_list<const char*> Subtypes;
  std::initializer_list<int> Drawable;
  std::initializer_list<int> Defaults;
  std::initializer_list<TInOutlet> Inlets;
  std::initializer_list<TInOutlet> Outlets;
  std::initializer_list<TInOutlet> Shafts;
};

// A kind whose every list comes from its table.
template <const TKindTable& K>
class TTableKind : public TApparatus {
 public:
  TTableKind(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TTableKind(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  void init() override {
    Type = K.Type;
    Name = K.DefaultName;
    if (K.Subtypes.size()) MakeSubtypes(K.Subtypes);
    MakeSlots(NormalSlots, K.Normal);
    MakeSlots(GeometrySlots, K.Geometry);
    MakeSlots(OffDesignSlots, K.OffDesign);
    MakeResults(K.Drawable, K.Defaults);
    SetInlets();
    SetOutlets();
    SetShaftPoints();
  }
  void SetInlets() override { Inlets.assign(K.Inlets); }
  void SetOutlets() override { Outlets.assign(K.Outlets); }
  void SetShaftPoints() override { ShaftPoints.assign(K.Shafts); }
  int EngineType() const override { return K.EngineType; }
  const char* ClassName() const override { return K.ClassName; }
};

// The boiler's list; its slots 0 and 6 are PIN and DELE.
inline constexpr TKindTable BoilerKind{
    "TTestBoiler", 1, 1, "Boiler",
    {{"PIN", 2}, {"POUT", 2}, {"DELP", 2}, {"TIN", 3}, {"TOUT", 3}, {"DELT", 3}, {"DELE", 5}, {"ESTMAS", 6},
     {"ETHAB", 0}, {"LHV", 10}, {"EXFUEL", 10}, {"NotUsd", 0}},
    {}, {}, {}, {303, 304, 305, 402}, {303, 304},
    {{-20, 20, 90, 11}, {20, 20, 90, 12}}, {{0, -20, 270, 21}}, {}};
inline constexpr TKindTable NodeKind{
    "TTestNode", 10, 10, "Node", {{"EEQCOD", 0}, {"PIN", 2}, {"POUT", 2}}, {}, {}, {}, {303}, {303},
    {{-10, 0, 180, 11}}, {{10, 0, 0, 21}}, {}};
inline constexpr TKindTable ExchangerKind{
    "TTestExchanger", 7, 7, "Heat exch.", {{"EEQCOD", 0}, {"TIN1", 3}}, {{"DIAIN", 1}, {"DIAOUT", 1}}, {{"A", 22}},
    {"Normal", "Furnace"}, {416}, {416}, {}, {}, {}};
inline constexpr TKindTable TurbineKind{
    "TTestTurbine", 3, 3, "Turbine", {{"PIN", 2}, {"POUT", 2}}, {}, {{"DESMAS", 6}, {"DESVOL", 8}}, {}, {}, {},
    {}, {}, {{0, 10, 90, 0}}};
inline constexpr TKindTable CondenserKind{
    "TTestCondenser", 5, 4, "Condenser", {{"PIN1", 2}}, {{"DIAIN", 1}}, {{"A", 22}}, {}, {}, {}, {}, {}, {}};
inline constexpr TKindTable CombustorKind{
    "TTestCombustor", 13, 13, "Combustor", {{"PIN", 2}}, {}, {}, {}, {}, {}, {}, {}, {}};
inline constexpr TKindTable GeneratorKind{
    "TTestGenerator", 25, 0, "Generator", {{"POWER", 27}}, {}, {}, {}, {}, {}, {}, {}, {}};
inline constexpr TKindTable MotorKind{
    "TTestMotor", 26, 0, "Motor", {{"POWER", 27}}, {}, {}, {}, {}, {}, {}, {}, {}};
// The compressor stands in for the kind to come: three subtypes, of which
// the two map subtypes take the four off-design slots.
inline constexpr TKindTable CompressorKind{
    "TTestCompressor", 24, 24, "Compressor",
    {{"PIN", 2}, {"POUT", 2}, {"PRAT", 0}, {"TIN", 3}, {"ETHAI", 0}, {"ETHAM", 0}},
    {}, {{"DESVOL", 8}, {"ETHAID", 0}, {"PRATID", 0}, {"PCTRPM", 0}},
    {"General", "ROVOZ-A", "ROVOZ-AV"}, {}, {}, {}, {}, {}};

using TTestBoiler = TTableKind<BoilerKind>;
using TTestNode = TTableKind<NodeKind>;
using TTestExchanger = TTableKind<ExchangerKind>;
using TTestTurbine = TTableKind<TurbineKind>;
using TTestCondenser = TTableKind<CondenserKind>;
using TTestCombustor = TTableKind<CombustorKind>;
using TTestGenerator = TTableKind<GeneratorKind>;
using TTestMotor = TTableKind<MotorKind>;
using TTestCompressor = TTableKind<CompressorKind>;

// The fakes are registered under their diagram type plus this, so that
// the library's own kinds keep theirs; the fake document adds it back.
inline constexpr int kFakeTypeOffset = 1000;

// The kinds as a library registers them, for the whole test program.
struct TTestKinds {
  TKindRegistration<TTestBoiler> Boiler{kFakeTypeOffset + 1, "TTestBoiler"};
  TKindRegistration<TTestNode> Node{kFakeTypeOffset + 10, "TTestNode"};
  TKindRegistration<TTestExchanger> Exchanger{kFakeTypeOffset + 7, "TTestExchanger"};
  TKindRegistration<TTestTurbine> Turbine{kFakeTypeOffset + 3, "TTestTurbine"};
  TKindRegistration<TTestCondenser> Condenser{kFakeTypeOffset + 5, "TTestCondenser"};
  TKindRegistration<TTestCombustor> Combustor{kFakeTypeOffset + 13, "TTestCombustor"};
  TKindRegistration<TTestGenerator> Generator{kFakeTypeOffset + 25, "TTestGenerator"};
  TKindRegistration<TTestMotor> Motor{kFakeTypeOffset + 26, "TTestMotor"};
  TKindRegistration<TTestCompressor> Compressor{kFakeTypeOffset + 24, "TTestCompressor"};
};
inline const TTestKinds Kinds;

// The flow-diagram document: the parent of the apparatus, saved with its
// children.
class TFakeCanvas : public ovista::TCirraDoc {
 public:
  TFakeCanvas() : ovista::TCirraDoc(nullptr, 0) {}
  explicit TFakeCanvas(pstream::StreamableInit init) : ovista::TCirraDoc(init) {}
  class Streamer : public pstream::Streamer<TFakeCanvas> {
   public:
    using pstream::Streamer<TFakeCanvas>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { pstream::writeVirtualBase<ovista::TCirraDoc>(os, GetObject()); }
    void Read(pstream::ipstream& is, std::uint32_t) { pstream::readVirtualBase<ovista::TCirraDoc>(is, GetObject()); }
  };
};
inline const pstream::ClassRegistration<TFakeCanvas> FakeCanvasClass("TFakeCanvas");

// The energy-system document as far as the apparatus rely on it: it places
// an apparatus by diagram type under its canvas with the array's next
// number, links results and tells the tree, and saves and reads the canvas
// (the apparatus among its children) followed by the array. It answers the
// legends' unit-table question as the program's root does.
class TFakeEnergySystem : public resultview::testing::TFakeSystem {
 public:
  TFakeEnergySystem() { Canvas->SetParent(this); }
  ~TFakeEnergySystem() override { Array.reset(); }

  // The fake kind of the diagram type; `real` asks for the library's own.
  TApparatus* Place(int diagramType, POINT point, bool real = false) {
    const int number = IsElectric(diagramType) ? Array->NewGeneratorNumber() : Array->NewApparatusNumber();
    TApparatus* a = CreateApparatus(real ? diagramType : kFakeTypeOffset + diagramType, Canvas, point, number);
    if (a) Array->Add(a);
    return a;
  }

  // Each apparatus gets its result by number, then the tree hears of it.
  void LinkResults(nerida::TCalculationResults* results) {
    for (TApparatus* a : *Array) a->LinkResult(results ? results->Get(nerida::lookup::kApparatus, a->GetNumber()) : nullptr);
    Message(AnalyseResultsMessage, reinterpret_cast<gui::TParam2>(results), ovista::Direction::Descendants);
  }

  std::vector<std::uint8_t> Save() const {
    pstream::omemstream os;
    pstream::writePtr(os, Canvas);
    apparatus::writePtr(os, Array.get());
    EXPECT_TRUE(os.good());
    return os.bytes();
  }

  // Replaces canvas and array by those read; false when the bytes fail.
  bool Load(const std::vector<std::uint8_t>& bytes) {
    Array.reset();
    delete Canvas;
    Canvas = nullptr;
    pstream::imemstream is(bytes);
    TFakeCanvas* canvas = nullptr;
    pstream::readOwnedPtr(is, canvas);
    TApparatusArray* array = nullptr;
    apparatus::readPtr(is, array);
    Canvas = canvas ? canvas : new TFakeCanvas;
    Canvas->SetParent(this);
    Array.reset(array ? array : new TApparatusArray);
    return is.good() && canvas && array;
  }

  TFakeCanvas* Canvas = new TFakeCanvas;
  std::unique_ptr<TApparatusArray> Array = std::make_unique<TApparatusArray>();
};

// The status dialog of the program as the array's reader uses it, with the
// texts it was given.
class TRecordingStatus : public TReadStatus {
 public:
  explicit TRecordingStatus(std::vector<QString>& texts) : Texts(texts) {}
  void SetProgressText(const QString& text) override { Texts.push_back(text); }

 private:
  std::vector<QString>& Texts;
};

// Installs a recording status for the life of the object.
class TScriptedStatus {
 public:
  TScriptedStatus()
      : Previous(TApparatusArray::SetReadStatusFactory([this](const QString& text) {
          Texts.push_back(QStringLiteral("opened: ") + text);
          return std::make_unique<TRecordingStatus>(Texts);
        })) {}
  ~TScriptedStatus() { TApparatusArray::SetReadStatusFactory(std::move(Previous)); }
  std::vector<QString> Texts;

 private:
  TReadStatusFactory Previous;
};

// Bytes as upper-case hex pairs without separators.
inline std::string Hex(const std::vector<std::uint8_t>& bytes, std::size_t from = 0, std::size_t count = std::string::npos) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = from; i < bytes.size() && i - from < count; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

// Hex of a text's bytes, for building expectations.
inline std::string HexOf(std::string_view text) {
  return Hex(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The position of a byte pattern in the bytes; npos when absent.
inline std::size_t Find(const std::vector<std::uint8_t>& bytes, std::string_view pattern, std::size_t from = 0) {
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return all.find(pattern, from);
}

inline void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(word >> (8 * i));
}

// A kind made as its factory makes it, for tables of kinds.
using TMake = TApparatus* (*)(ovista::TCirraDoc*, POINT, int);
template <class Kind>
TApparatus* Make(ovista::TCirraDoc* parent, POINT refPoint, int number) {
  return NewApparatus<Kind>(parent, refPoint, number);
}

}  // namespace corvane::apparatus::testing
