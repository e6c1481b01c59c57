// An apparatus made of internal apparatus joined by internal pipes and
// shafts, such as a gas turbine: one symbol the user places, moves, copies
// and deletes as a whole, whose parts the engine calculates. The parts are
// children of the compound in the document tree (and die with it); the
// plant lists them in its apparatus and pipe arrays itself. Their numbers
// lie outside the user's: from 25000 up, or from -25000 down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus.h"

namespace corvane::pipe {
class TPipe;
}

namespace corvane::gasturbine {

using apparatus::TApparatus;
using draw::POINT;
using draw::TRect;
using pipe::TPipe;

// The first numbers of internal parts: upwards from the one, downwards
// from the other.
inline constexpr int kFirstUpperNumber = 25000;
inline constexpr int kFirstLowerNumber = -25000;

// The first free internal numbers on the compound's diagram.
struct TStartNumbers {
  int LowerApparatus = 0;
  int UpperApparatus = 0;
  int LowerPipe = 0;
  int UpperPipe = 0;
};

class TCompoundedApparatus : public TApparatus {
 public:
  // The counts are the concrete kind's; its constructor fills the arrays.
  TCompoundedApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number, unsigned numApps, unsigned numPips);
  // The kind's stream constructor sets the counts and calls Setup.
  explicit TCompoundedApparatus(pstream::StreamableInit);

  // Arrays for the current counts, their entries unset.
  void Setup();
  // Above every internal number of the other compounds on the same
  // diagram; a compound with this one's number counts as this one.
  TStartNumbers GetStartNumberComponents() const;
  unsigned GetNumApps() const { return static_cast<unsigned>(Apps.size()); }
  unsigned GetNumPips() const { return static_cast<unsigned>(Pips.size()); }
  void SetNumApps(unsigned count) { NumApps = count; }
  void SetNumPips(unsigned count) { NumPips = count; }
  // None at or beyond the count.
  TApparatus* GetApparatus(unsigned index) const { return index < Apps.size() ? Apps[index] : nullptr; }
  TPipe* GetPipe(unsigned index) const { return index < Pips.size() ? Pips[index] : nullptr; }
  // The internal apparatus a pipe drawn from the compound's outlet starts
  // at; none for the base.
  virtual TApparatus* ComponentWithOutlet(POINT point);
  // A part (an internal apparatus or pipe) as the user knows it: the
  // compound by its number and, where the kind names it, what the part is
  // in it. The user never sees a part's own number.
  virtual std::string PartInWords(const ovista::TCirraDoc& part) const;
  // The part the point hits: an internal apparatus, else an internal pipe,
  // else none.
  virtual draw::TMovableObject* PointedComponent(POINT point);

  // --- what the compound does for its parts ---
  // The compound and the result boxes of its parts; the parts themselves
  // are drawn and hit by the compound.
  void RegistrateOn(draw::TMOSet& set) override;
  void DeRegistrateFrom(draw::TMOSet& set) override;
  bool Select(draw::TDrawingStatus* status) override;
  void Deselect() override;
  TRect Region() const override;
  void Move(POINT offset) override;
  // The parts take the other's parts at the same index.
  void Copy(const TApparatus& other) override;
  int HelpContextNormal() const override { return 0; }
  int HelpContextOffDesign() const override { return 0; }
  int HelpContextGeometry() const override { return 0; }
  int EngineType() const override { return 0; }
  std::string NamelistAPDATA() const override;

  // Class version 1: the internal apparatus and pipes by pointer, then the
  // apparatus part (version 3). No counts: the kind's stream constructor
  // gives them. The parts are owned by this record, so the apparatus
  // part's list of children leaves them out.
  class Streamer : public pstream::Streamer<TCompoundedApparatus> {
   public:
    using pstream::Streamer<TCompoundedApparatus>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  void SetApparatus(unsigned index, TApparatus* part) { Apps[index] = part; }
  void SetPipe(unsigned index, TPipe* part) { Pips[index] = part; }

 private:
  unsigned NumApps = 0;
  unsigned NumPips = 0;
  // The parts, not owned: the document tree deletes them with the compound.
  std::vector<TApparatus*> Apps;
  std::vector<TPipe*> Pips;
};

// The compound whose part (apparatus or internal pipe) the object is; none
// for an object directly on the scheme. The user sees the compound, never
// its parts.
const TCompoundedApparatus* CompoundOf(const ovista::TCirraDoc& object);

}  // namespace corvane::gasturbine
