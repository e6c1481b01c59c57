// The combustor, the gasifier and the separator compute a chemical
// equilibrium of their feed; part of it may take no part in the reaction.
// TNonReaction is one such set of species, given one by one or as one
// average percentage, by mole or by mass: it writes the engine's &NONCEC
// record and the input summary's lines. TChemEquilApparatus is the base of
// those kinds with its two sets: the species bypassed to the product outlet
// (record keys ending in 5) and those separated to the ash outlet (6).
#pragma once

#include <memory>
#include <string>

#include "frontend/apparatus/apparatus.h"
#include "frontend/media/composition.h"

namespace corvane::apparatus {

class TNonReaction : public pstream::TStreamableBase {
 public:
  TNonReaction() : Composition(std::make_unique<media::TComposition>()) {}
  explicit TNonReaction(pstream::StreamableInit) : TNonReaction() {}
  TNonReaction(const TNonReaction&) = delete;
  TNonReaction& operator=(const TNonReaction&) = delete;

  void Copy(const TNonReaction& other);
  // Nothing to write: no species, or no average when the average is used.
  bool IsEmpty() const;
  // The &NONCEC record for the pipe; `separation` for the separated set.
  std::string Namelist(bool separation, int pipe) const;
  std::string InputSummary(bool separation, int = 0) const;

  // Percentages by species, in order.
  std::unique_ptr<media::TComposition> Composition;
  bool ByMole = true;
  bool UseAverage = false;
  float AveragePercentage = -8888.8F;

  // The composition by pointer, the two flags as words, the average as a
  // float.
  class Streamer : public pstream::Streamer<TNonReaction> {
   public:
    using pstream::Streamer<TNonReaction>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

class TChemEquilApparatus : public TApparatus {
 public:
  TChemEquilApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number);
  explicit TChemEquilApparatus(pstream::StreamableInit init);

  // From another chemical-equilibrium apparatus: its base part and both sets.
  void Copy(const TApparatus& other) override;
  const char* ClassName() const override { return "TChemEquilApparatus"; }

  std::unique_ptr<TNonReaction> BypassedComponents;
  std::unique_ptr<TNonReaction> SeparatedComponents;

  // The apparatus part, then both sets by pointer.
  class Streamer : public pstream::Streamer<TChemEquilApparatus> {
   public:
    using pstream::Streamer<TChemEquilApparatus>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

}  // namespace corvane::apparatus
