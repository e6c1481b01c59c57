// Apparatus that compute a chemical equilibrium (combustor, gasifier,
// separator) keep two sets of species that take no part in the reaction;
// each set writes its own engine record for the pipe that feeds the
// reaction. The apparatus library brings the kinds; the data set reads
// them through this interface.
#pragma once

#include <string>

#include "frontend/apparatus/apparatus.h"

namespace corvane::document {

class TNonReaction {
 public:
  virtual ~TNonReaction() = default;
  virtual bool IsEmpty() const = 0;
  // The complete &NONCEC record for the pipe; the second set's keys end in
  // 6, the first's in 5.
  virtual std::string Namelist(bool second, int pipe) const = 0;
};

class TChemEquilApparatus : public apparatus::TApparatus {
 public:
  using apparatus::TApparatus::TApparatus;

  virtual const TNonReaction& FirstNonReaction() const = 0;
  virtual const TNonReaction& SecondNonReaction() const = 0;
};

}  // namespace corvane::document
