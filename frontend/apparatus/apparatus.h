// The common base of every apparatus on the flow diagram: a diagram object
// and a node of the document tree at once. It holds what all kinds share:
// diagram type, name, number and rotation, the three lists of input
// properties, subtypes, the result codes its result box may show, the
// connection points, the link to the loaded results and the process
// descriptors made from them. A kind is a subclass whose `init` fills the
// lists and whose `Draw` and `Region` give its symbol; its diagram type is
// its row's in the table of kinds (`InitKind`).
//
// Making an apparatus of a kind is always: constructor, `InitKind`,
// `SetupResults` (NewApparatus does the three); the reader builds the kind
// by its class name and calls `InitKind` before it reads the stored values
// (apparatus_stream.cpp), so type, lists, subtypes and connection points
// come from the class, values from the user or the file.
#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/property.h"
#include "shared/formats/apparatus_catalogue.h"
#include "platform/outside/draw/movable_object.h"
#include "platform/outside/misc/geometry.h"
#include "frontend/resultview/process.h"

namespace corvane::nerida {
class TAResult;
class TCalculationResults;
}  // namespace corvane::nerida

namespace corvane::resultview {
class TShowApparatusResult;
class TLegend;
}  // namespace corvane::resultview

namespace corvane::apparatus {

using draw::POINT;
using draw::TRect;
using misc::TOrthoAngle;

// Document message sent down the tree after results are linked (parameter:
// the loaded calculation results) or unlinked (0).
inline constexpr int AnalyseResultsMessage = 25003;
// Document ids: an apparatus under the flow-diagram document, its result
// box under the apparatus.
inline constexpr std::int32_t ApparatusDocId = 1;
inline constexpr std::int32_t ResultBoxDocId = 3;

// A connection point: position relative to the reference point and
// direction, both before rotation, and the connection code that goes to the
// pipe or shaft attached there.
struct TInOutlet {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Direction = 0;
  std::int32_t Code = 0;
  friend bool operator==(const TInOutlet&, const TInOutlet&) = default;
};

// A keyword and its quantity: one row of a kind's slot table. A keyword of
// the item catalogue comes alone and takes the unit the catalogue gives it
// for the kind's engine type (a key the catalogue does not know does not
// compile); a keyword of the front end's own (EEQCOD, the geometry's)
// brings its quantity.
struct TSlot {
  static constexpr TQuantity kCatalogueUnit = -1;

  consteval TSlot(const char* name) : Name(name), Quantity(kCatalogueUnit) {
    if (!formats::items::has_key(name)) throw "no item of the catalogue has this key";
  }
  constexpr TSlot(const char* name, TQuantity quantity) : Name(name), Quantity(quantity) {}

  const char* Name;
  TQuantity Quantity;
};

using TSlotList = std::vector<TProperty>;

class TApparatus : public draw::TMovableObject {
 public:
  // The parts of the tree and the diagram, a box 50 units left of and above
  // the reference point, everything else empty; `init` is not called.
  TApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number);
  explicit TApparatus(pstream::StreamableInit);
  // A box that is selected now leaves with the selection: it is taken out
  // of the tree and out of its legend, and its holder deletes it.
  ~TApparatus() override;

  // --- diagram object ---
  void RegistrateOn(draw::TMOSet& set) override;
  void DeRegistrateFrom(draw::TMOSet& set) override;
  bool IsThatYou(POINT point, draw::TDrawingStatus* status) override;
  void Draw(gui::TDC&, float, POINT, draw::TDrawingStatus*) override {}
  // Turns the symbol a right angle towards the click side, only while the
  // canvas draws or selects.
  bool Edit(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) override;
  bool Activate(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) override;
  // Moves the box's connector too, and the box unless it is selected (the
  // selection moves it then).
  void Move(POINT offset) override;
  int ObjectKind() const override { return draw::ObjectKinds::Apparatus; }
  void printOn(std::ostream& os) const override;

  // --- what kinds add ---
  virtual void AnalyseProcesses() {}
  // The topics and the engine TYPE of the kind's row; 0 without a row.
  virtual int HelpContextNormal() const;
  virtual int HelpContextOffDesign() const;
  virtual int HelpContextGeometry() const;
  // Name, rotation, subtype, the values of the slots both have (by
  // position) and the box's settings.
  virtual void Copy(const TApparatus& other);
  virtual void LinkResult(nerida::TAResult* result);
  // Reads one saved property list into the list (apparatus_stream.cpp).
  virtual void ReadProperties(pstream::ipstream& is, TSlotList& list);
  // The diagram type of the class's row (an older class without one sets
  // its own), then the kind's `init`.
  void InitKind();
  virtual void init() {}
  virtual void SetInlets() {}
  virtual void SetOutlets() {}
  virtual void SetShaftPoints() {}
  virtual void DrawInOutlet(gui::TDC& dc, POINT point, float scale);
  virtual void DrawConnectionPoints(gui::TDC& dc, float scale, POINT origin);
  virtual bool HasSubtypes() const { return !SubtypeNames.empty(); }
  virtual bool HasGeometryData() const { return !GeometrySlots.empty(); }
  virtual bool HasOffDesignData() const { return !OffDesignSlots.empty(); }
  virtual void UpdatePipeNumbers(int, int) {}
  virtual int EngineType() const;
  // The nearest point of the list to `point`, in diagram coordinates;
  // false when the list is empty. A kind may give the pipe of a connection
  // type (pipe::ConnectionType) another code than the point's.
  virtual bool GetInlet(POINT point, TInOutlet& inlet, int connectionType);
  virtual bool GetOutlet(POINT point, TInOutlet& outlet, int connectionType);
  virtual bool GetShaftPoint(POINT point, TInOutlet& shaft);
  // The point with the index, in diagram coordinates.
  virtual TInOutlet GetInletWithId(int index) const;
  virtual TInOutlet GetOutletWithId(int index) const;
  virtual TInOutlet GetShaftPointWithId(int index) const;
  // The number in bold Arial 8 at the point in the caller's alignment;
  // nothing for a number below 1 (generators and electromotors).
  virtual void DrawNumber(gui::TDC& dc, int x, int y, float scale);
  virtual void DrawNumber(gui::TDC& dc, POINT point, float scale);
  // A symbol point (relative to the reference point) as a device point:
  // turned (when asked) and moved to the reference point, times the scale
  // as a 4-byte float rounded half away from zero, less the origin.
  virtual void MakeDrawPoint(float scale, POINT origin, POINT& point, bool rotate) const;
  // Both corners through MakeDrawPoint; not normalised.
  virtual void MakeDrawRect(float scale, POINT origin, TRect& rect, bool rotate) const;
  // The first of the nearest records, in diagram coordinates; the list
  // must not be empty.
  virtual TInOutlet InOutletMinDist(const std::vector<TInOutlet>& points, POINT point) const;
  virtual std::string NamelistAPDATA() const { return {}; }
  virtual const char* ClassName() const { return "TApparatus"; }

  // --- result box ---
  // Shown, drawable and default codes of the box from the class's lists.
  void SetupResults();
  // SetupResults, then the box hidden and showing the defaults again.
  void InitResults();
  void LinkLegend(resultview::TLegend* legend);
  void ToggleResult();
  // Handler of message 25003: a new results object (or none) empties the
  // process descriptors, and a new one fills them again.
  long DvAnalyseResults(gui::TParam1, gui::TParam2 results);
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  // --- process helpers for the kinds ---
  // A new descriptor of this apparatus on the side, listed at once (before
  // it gets any node).
  resultview::TProcessDescriptor& AddProcessDescriptor(int side);
  // The fluid of the pipe whose result is passed, for the descriptor.
  void SetFluid(resultview::TProcessDescriptor* descriptor, nerida::TAResult* pipe);
  // Saturated-liquid and -vapour enthalpies of the descriptor's fluid at
  // the pressure; false, both left as they were, when either is unknown.
  bool GethSats(resultview::TProcessDescriptor& descriptor, float pressure, float& hl, float& hv);
  // Saturation pressure of water in bar at t degrees Celsius (over ice
  // below 0.01); -8888.8 outside -273.15 to 374.15.
  static double pSat(double t);

  // --- data ---
  int GetType() const { return Type; }
  TOrthoAngle GetAngle() const { return Angle; }
  void SetAngle(TOrthoAngle angle) { Angle = angle; }
  const std::string& GetName() const { return Name; }
  // Cut to 29 characters, the room the saved form gives it.
  void SetName(std::string_view name);
  int GetSubtype() const { return Subtype; }
  void SetSubtype(int subtype) { Subtype = subtype; }
  const std::vector<std::string>& GetSubtypeNames() const { return SubtypeNames; }
  resultview::TShowApparatusResult* GetResultBox() const { return ResultBox; }
  nerida::TCalculationResults* GetCalcResults() const { return CalcResults; }
  const std::vector<std::unique_ptr<resultview::TProcessDescriptor>>& GetProcessDescriptors() const {
    return ProcessDescriptors;
  }
  const std::vector<int>& GetDefaultResults() const { return DefaultResults; }
  const std::vector<int>& GetDrawableResults() const { return DrawableResults; }
  const std::vector<TInOutlet>& GetInlets() const { return Inlets; }
  const std::vector<TInOutlet>& GetOutlets() const { return Outlets; }
  const std::vector<TInOutlet>& GetShaftPoints() const { return ShaftPoints; }

  // Set after reading stored slot indexes that did not fit the class's
  // lists.
  bool CompatibilityProblem = false;
  // The keywords of stored values read into their own slots that the user
  // must check: a unit of another quantity than the slot's, or a value
  // outside the slot's input range. They are kept as stored, not changed.
  std::vector<std::string> StoredValueProblems;
  TSlotList NormalSlots;
  TSlotList GeometrySlots;
  TSlotList OffDesignSlots;

  // Class version 3: the movable-object part (with the document part and
  // the box as its child 3), type, name, angle, subtype when the class has
  // subtypes, then each list the class has as a count of the given slots
  // and per given slot its index and the property in place. Versions 1 (no
  // box stored) and 2 (the box as child 1) are read too.
  class Streamer : public pstream::Streamer<TApparatus> {
   public:
    using pstream::Streamer<TApparatus>::Streamer;
    static std::uint32_t ClassVersion() { return 3; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  // Writes the given slots of a list: their count, then index and property
  // of each.
  static void WriteProperties(pstream::opstream& os, const TSlotList& list);

 protected:
  // What `init` uses: each slot's keyword and quantity, values not given.
  void MakeSlots(TSlotList& list, std::initializer_list<TSlot> table) const;
  void MakeSubtypes(std::initializer_list<const char*> names);
  void MakeResults(std::initializer_list<int> drawable, std::initializer_list<int> defaults);

  // The symbol point turned by Angle and moved to the reference point.
  POINT ToDiagram(POINT symbolPoint) const;
  TInOutlet ToDiagram(const TInOutlet& record) const;

  int Type = 0;
  TOrthoAngle Angle;
  std::vector<TInOutlet> Inlets;
  std::vector<TInOutlet> Outlets;
  std::vector<TInOutlet> ShaftPoints;
  std::vector<std::string> SubtypeNames;
  int Subtype = 0;
  std::string Name;
  std::vector<int> DefaultResults;
  std::vector<int> DrawableResults;

 private:
  // The box as the constructor and a reader of version 1 make it.
  void MakeResultBox();

  nerida::TCalculationResults* CalcResults = nullptr;  // not owned
  std::vector<std::unique_ptr<resultview::TProcessDescriptor>> ProcessDescriptors;
  resultview::TShowApparatusResult* ResultBox = nullptr;  // a child of the document part
};

// An apparatus of a kind as the document places one: constructor,
// `InitKind`, `SetupResults`.
template <class Kind>
Kind* NewApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number) {
  auto* apparatus = new Kind(parent, refPoint, number);
  apparatus->InitKind();
  apparatus->SetupResults();
  return apparatus;
}

void writePtr(pstream::opstream& os, const TApparatus* apparatus);
// None when the stored object is none or no apparatus.
void readPtr(pstream::ipstream& is, TApparatus*& apparatus);
void writeRef(pstream::opstream& os, const TApparatus& apparatus);
void readRef(pstream::ipstream& is, TApparatus& apparatus);
// The base part of a derived class with its own fields: version word 3,
// then the form above.
void writeApparatusBase(pstream::opstream& os, const TApparatus& apparatus);
void readApparatusBase(pstream::ipstream& is, TApparatus& apparatus);

}  // namespace corvane::apparatus
