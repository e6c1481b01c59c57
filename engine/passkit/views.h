// The views the apparatus models, the passes and the result tables work
// through: the pipes (their ends, flows, media, compositions and
// connections) and the apparatus table (numbers, types, data items).
// Each is a handle on the tables of the pass data, cheap to copy, taken by
// value; what it hands out are the tables' own cells, to write through a
// view, and their values through a const one (a pipe's end, an item too).
// A routine names the
// views it uses instead of taking the whole pass data, and a caller that
// holds the pass data hands it on as it is: each view is made from it.
//
// Pipe k and apparatus position a are 1-based, as everywhere in the work
// array. A view takes the counts as they are when it is made: a
// composition stage that adds components (the equilibrium routines) hands
// its callers a view made after that, not one kept from before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/pipehelp.h"
#include "engine/medium/properties.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The third column of the pipe pressures and enthalpies: what the pipe
// loses along its length (a drop or its code for the pressure, the given
// enthalpy drop for the enthalpy).
inline constexpr std::int32_t kAlongPipe = 3;

// The pipes of the plant.
class Pipes {
 public:
  Pipes(const PassData& d)  // NOLINT(google-explicit-constructor): a routine hands its pass data on
      : Pipes(d, d, d, d) {}
  Pipes(const PipeStateTables& s, const Topology& t, const CompositionTables& c, const RunCounts& n)
      : s_(&s), t_(&t), c_(&c), nlin_(n.NLIN), napp_(n.NAPP), ncomp_(n.NCOMP), maxcom_(n.MAXCOM) {}

  std::int32_t count() const { return nlin_; }
  // The number of apparatus the pipes join.
  std::int32_t apparatus_count() const { return napp_; }

  // End j (kPipeStart, kPipeEnd) of pipe k.
  PipeEnd end(std::int32_t k, std::int32_t j) { return PipeEnd(*s_, nlin_, k, j); }
  PipeEndValues end(std::int32_t k, std::int32_t j) const { return PipeEndValues(*s_, nlin_, k, j); }
  PipeEnd start(std::int32_t k) { return end(k, kPipeStart); }
  PipeEndValues start(std::int32_t k) const { return end(k, kPipeStart); }
  PipeEnd finish(std::int32_t k) { return end(k, kPipeEnd); }
  PipeEndValues finish(std::int32_t k) const { return end(k, kPipeEnd); }

  // What pipe k loses along its length (kAlongPipe column).
  double& pressure_drop(std::int32_t k) { return at(s_->PIPP, nlin_, k, kAlongPipe); }
  double pressure_drop(std::int32_t k) const { return at(s_->PIPP, nlin_, k, kAlongPipe); }
  double& enthalpy_drop(std::int32_t k) { return at(s_->PIPH, nlin_, k, kAlongPipe); }
  double enthalpy_drop(std::int32_t k) const { return at(s_->PIPH, nlin_, k, kAlongPipe); }

  double& flow(std::int32_t k) { return at(s_->PIPMFL, k); }
  double flow(std::int32_t k) const { return at(s_->PIPMFL, k); }
  double& medium(std::int32_t k) { return at(s_->MEDCOD, k); }
  double medium(std::int32_t k) const { return at(s_->MEDCOD, k); }
  // The working pair's mass fraction and how it was settled.
  double& mass_fraction(std::int32_t k) { return at(s_->PIPXI, k); }
  double mass_fraction(std::int32_t k) const { return at(s_->PIPXI, k); }
  std::int32_t& mass_fraction_status(std::int32_t k) { return at(s_->XISTA, k); }
  std::int32_t mass_fraction_status(std::int32_t k) const { return at(s_->XISTA, k); }
  std::int32_t mark(std::int32_t k) const { return s_->PIPMRK[k]; }
  void set_mark(std::int32_t k, std::int32_t mark) { s_->PIPMRK.set(k, mark); }

  // The composition: mole fraction of component c in row k (rows 1 to
  // NLIN are the pipes, the kWorkRows after them the composition stages'
  // work rows), molar mass, heating values, how it was settled; the
  // component list; and the group the property routines read.
  static constexpr std::int32_t kWorkRows = 7;
  std::int32_t components() const { return ncomp_; }
  double& mole_fraction(std::int32_t k, std::int32_t c) { return at(c_->PIPCMP, nlin_ + kWorkRows, k, c); }
  double mole_fraction(std::int32_t k, std::int32_t c) const { return at(c_->PIPCMP, nlin_ + kWorkRows, k, c); }
  double& molar_mass(std::int32_t k) { return at(c_->PIPMM, k); }
  double molar_mass(std::int32_t k) const { return at(c_->PIPMM, k); }
  double& lhv(std::int32_t k) { return at(c_->PIPLHV, k); }
  double lhv(std::int32_t k) const { return at(c_->PIPLHV, k); }
  double& hhv(std::int32_t k) { return at(c_->PIPHHV, k); }
  double hhv(std::int32_t k) const { return at(c_->PIPHHV, k); }
  std::int32_t& composition_status(std::int32_t k) { return at(c_->CMPSTA, k); }
  std::int32_t composition_status(std::int32_t k) const { return at(c_->CMPSTA, k); }
  const corvane::runtime::Text<8>& component(std::int32_t c) const { return at(c_->COMPNM, c); }
  std::int32_t species(std::int32_t c) const { return at(c_->CMPIDX, c); }
  Composition composition() const {
    return Composition{c_->COMPNM, c_->PIPCMP, c_->PIPMM, c_->CMPIDX, maxcom_, nlin_, c_->PIPLHV};
  }

  // The pipe's number in the data set, and its cycle.
  std::int32_t number(std::int32_t k) const { return at(t_->PIPNUM, k); }
  std::int32_t cycle(std::int32_t k) const { return at(t_->PIPCYC, k); }

  // The connection table's columns: the apparatus positions the pipe
  // leaves and enters, the link codes at its start and its end.
  std::int32_t& from(std::int32_t k) { return connection(k, kFromApparatus); }
  std::int32_t from(std::int32_t k) const { return connection(k, kFromApparatus); }
  std::int32_t& to(std::int32_t k) { return connection(k, kToApparatus); }
  std::int32_t to(std::int32_t k) const { return connection(k, kToApparatus); }
  std::int32_t& start_code(std::int32_t k) { return connection(k, kStartCode); }
  std::int32_t start_code(std::int32_t k) const { return connection(k, kStartCode); }
  std::int32_t& end_code(std::int32_t k) { return connection(k, kEndCode); }
  std::int32_t end_code(std::int32_t k) const { return connection(k, kEndCode); }

  const PipeStateTables& states() const { return *s_; }
  const Topology& topology() const { return *t_; }
  const CompositionTables& compositions() const { return *c_; }

 private:
  std::int32_t& connection(std::int32_t k, std::int32_t column) const {
    return at(t_->PIPCON, nlin_, k, column);
  }

  const PipeStateTables* s_;
  const Topology* t_;
  const CompositionTables* c_;
  std::int32_t nlin_, napp_, ncomp_, maxcom_;
};

// The apparatus of the plant by position: number, type, energy-equation
// code and data items.
class ApparatusTable {
 public:
  ApparatusTable(const PassData& d)  // NOLINT(google-explicit-constructor): a routine hands its pass data on
      : ApparatusTable(d, d, d.NAPP) {}
  ApparatusTable(const Topology& t, const ApparatusData& a, std::int32_t napp) : t_(&t), a_(&a), napp_(napp) {}

  std::int32_t count() const { return napp_; }
  std::int32_t number(std::int32_t position) const { return at(t_->APNUM, position); }
  std::int32_t type(std::int32_t position) const { return at(t_->APTYPE, position); }
  std::int32_t& equation_code(std::int32_t position) { return at(t_->APEQCD, position); }
  std::int32_t equation_code(std::int32_t position) const { return at(t_->APEQCD, position); }
  // Off-design record r (1 to 3) of the apparatus at `position`.
  double& off_design(std::int32_t position, std::int32_t r) { return at(a_->HXODAT, napp_, position, r); }
  double off_design(std::int32_t position, std::int32_t r) const { return at(a_->HXODAT, napp_, position, r); }

  // Item `slot` (1-based, of 50) of the apparatus at `position`.
  double& item(std::int32_t position, std::int32_t slot) { return at(a_->APDAT, napp_, position, slot); }
  double item(std::int32_t position, std::int32_t slot) const { return at(a_->APDAT, napp_, position, slot); }

 private:
  const Topology* t_;
  const ApparatusData* a_;
  std::int32_t napp_;
};

// Item `slot` of the apparatus at `position`: the cell through a view, its
// value through a const one; a view made for the call from the pass data
// writes.
inline double& item(ApparatusTable& a, std::int32_t position, std::int32_t slot) { return a.item(position, slot); }
inline double item(const ApparatusTable& a, std::int32_t position, std::int32_t slot) {
  return a.item(position, slot);
}
inline double& item(ApparatusTable&& a, std::int32_t position, std::int32_t slot) { return a.item(position, slot); }

// Every pipe not marked as side 1 of its apparatus.
inline constexpr std::int32_t kSide2 = 2;

// The inlet and outlet pipes of side `side` (1 or kSide2) of the apparatus
// at `position`.
inline SidePipes side_pipes(std::int32_t position, std::int32_t side, Pipes pipes) {
  const Topology& t = pipes.topology();
  return side_pipes(position, side, pipes.apparatus_count(), pipes.count(), t.PIPCON, t.APSID1);
}

// The pipes that leave or enter the apparatus at `position`, in pipe order:
// a check or table of every apparatus visits each pipe twice, not every
// pipe for each apparatus.
inline std::vector<std::int32_t> pipes_of(std::int32_t position, Pipes pipes) {
  return pipes_of_apparatus(position, pipes.count(), pipes.apparatus_count(), pipes.topology().PIPCON);
}

}  // namespace vorcalc
