// The medium records of the data set: &MEDIUM fixes the medium code of a
// pipe and, for gas mixtures and fuels, its composition over the system
// component list; &NONCEC gives the species a chemical-equilibrium
// apparatus separates (suffix 5) or bypasses (suffix 6) unreacted.
//
// Pipes are addressed by position i (1 to NLIN) in the pipe list PIPNUM.
// Matrices are stored by columns (see lists.h): PIPCMP has NLIN + 7 rows
// and one column per component, NCSEP and NCBYP NLIN rows and one column
// per component followed by the basis column (0 mole, 1 mass). The
// component list holds at most 25 names, fewer when the areas are smaller.
// The stage entries RDMEDI() and RDNONC() of stages.h run these on the
// work-array slices.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"
#include "engine/medium/texts.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/lists.h"
#include "engine/base/workar.h"

namespace vorcalc {

inline constexpr int kMaxComponents = 25;

void RDMEDI(std::int32_t nlin, std::span<const std::int32_t> PIPNUM, std::span<std::int32_t> CMPSTA,
            std::span<double> MEDCOD, std::span<SpeciesName> COMPNM, std::span<double> PIPCMP,
            std::span<double> PIPMM, std::span<std::int32_t> CMPIDX, std::int32_t& NCOMP,
            std::span<double> PIPLHV, std::span<double> PIPHHV, std::span<double> PIPXI,
            std::span<std::int32_t> XISTA);

// PIPCMP and PIPMM are passed as the reader's neighbours pass them; they
// are not used.
void RDNONC(std::int32_t nlin, std::span<const std::int32_t> PIPNUM, std::span<double> NCSEP,
            std::span<double> NCBYP, std::span<SpeciesName> COMPNM, std::span<double> PIPCMP,
            std::span<double> PIPMM, std::span<std::int32_t> CMPIDX, std::int32_t& NCOMP);

// Water content of a humid gas whose dry species stand in slots 1 to k-1
// of SPECIE with their fractions: xw, the water mole fraction of the humid
// gas, and r = xw/(1 - xw). From RELHUM at (PMIX, TMIX), else from X (g
// per kg dry gas; X is replaced by kg per kg); failed when neither is
// positive or the inputs that go with RELHUM are wrong (messages counted).
void HUMWAT(std::int32_t PIPE, double RELHUM, double PMIX, double TMIX, double& X, TextArray SPECIE,
            std::span<const double> fractions, std::int32_t k, bool& failed, double& xw, double& r);

// Over names 1 to n: element symbols become their species ("H" -> "H2",
// the fraction halved unless by mass; "C" -> "C(S)"), and, when WAMSFR is
// not given, the first free slot is named "H2O" unless water is listed.
// `fractions` may be empty when by_mass is set.
void SPNORM(std::int32_t n, TextArray names, std::span<double> fractions, double WAMSFR, bool by_mass);

// Reads at most nlin groups `name` from the start of INFILE1 into `g`
// (reset before each read) and hands each to use(i), i the position of its
// pipe, or to missing(pipe) when its pipe is not in the list.
template <class Group, class Missing, class Use>
void read_pipe_groups(std::string_view name, Group& g, std::int32_t nlin, std::span<const std::int32_t> PIPNUM,
                      Missing missing, Use use) {
  corvane::runtime::NamelistGroup group(name);
  g.bind(group);
  corvane::runtime::units().rewind(kUnitInput);
  for (std::int32_t n = 0; n < nlin; ++n) {
    g.reset();
    if (!read_next_group(group)) return;
    if (const std::int32_t i = IPOSIN(PIPNUM, nlin, g.PIPE); i != 0)
      use(i);
    else
      missing(g.PIPE);
  }
}

// The component list COMPNM in the character work area.
std::span<SpeciesName> component_names(WorkArea& w);

// Position (from 1) of `name` in the component list, appended after the
// last name when absent; 0 when the list is full.
std::int32_t component_position(std::string_view name, std::span<SpeciesName> COMPNM, std::int32_t& NCOMP);

}  // namespace vorcalc
