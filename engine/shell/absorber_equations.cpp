// The mass-fraction equations of the absorbers (type 17): one per absorber,
// after the energy equations, balancing the solute over the pipes where
// the working pair enters or leaves with a code other than 1.
#include <span>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr std::int32_t kAbsorber = 17;

}  // namespace

void MFRACEQ() {
  CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  const auto aptype = w.integers(cAPTYPE), apeneq = w.integers(cAPENEQ), pipcon = w.integers(cPIPCON),
             pipnum = w.integers(cPIPNUM);
  EquationColumns& eqmat = w.equation_store();
  const auto n = static_cast<std::size_t>(c.NLIN);
  const auto link = [&](std::int32_t i, std::int32_t j) { return pipcon[static_cast<std::size_t>(j - 1) * n + i - 1]; };
  const std::int32_t columns = eqmat.equations();

  write_fmt(kUnitListing, "(/' MASSFRACTION EQUATIONS'//' NO TYPE',30I4/(8X,30I4))", pipnum.first(n));
  std::int32_t k = 0;
  for (std::int32_t p = 1; p <= c.NAPP; ++p) {
    if (aptype[static_cast<std::size_t>(p - 1)] != kAbsorber) continue;
    ++k;
    const std::int32_t e = c.NMASEQ + c.NENEQ + k;
    if (e > columns) {
      write_fmt(kUnitMessages,
                "(/' 2.20 ERROR ---> NO ROOM FOR THE MASSFRACTION EQUATION OF ABSORBER',I3,' .'/"
                "17X,'THE EQUATION STORE HOLDS',I5,' EQUATIONS.')",
                k, columns);
      CNTERR();
      continue;
    }
    // The absorber's mass equation is where the set-up numbered it (free
    // sinks before it move it below its position).
    const std::int32_t own = apeneq[static_cast<std::size_t>(p - 1)];
    for (std::int32_t i = 1; i <= c.NLIN; ++i)
      if ((link(i, 1) == p && link(i, 3) != 1) || (link(i, 2) == p && link(i, 4) != 1))
        eqmat.at(i, e) = eqmat.value(i, own);
    write_fmt(kUnitListing, "(2I4,30F4.0/(8X,30F4.0))", k, kAbsorber, eqmat.column(e));
  }
  if (k != c.NABSOR) {
    write_fmt(kUnitMessages,
              "(/' 1.14 ERROR ---> NAMELIST &CYCLE'/"
              "17X,'NABSOR = ',I3,', IS GIVEN WHILE THE NUMBER OF ABSORBERS = ',I3,' .'/"
              "17X,'SPECIFY THE CORRECT NUMBER OF ABSORBERS !'/)",
              c.NABSOR, k);
    CNTERR();
  }
}

}  // namespace vorcalc
