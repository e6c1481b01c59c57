// The reformer (TYPE 20): a fuel gas, usually with steam, is brought to
// chemical equilibrium at the given reaction pressure and temperature and
// leaves as reformed gas; a heating stream passes through the apparatus
// and supplies the heat of reaction through its energy balance.
//
// Pipes by their link code at the reformer: the fuel inlet 2 (required),
// the steam inlet 3, the reformed-gas outlet 4 (required); these are side
// 1, the process side. Every other inlet and outlet is the heating side,
// side 2. Where several pipes take the same role, the last in pipe order
// counts.
#pragma once

#include <cstdint>

#include <span>

#include "platform/runtime/text.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The reformer's energy balance decides the one open state of its pass
// unless the record says otherwise.
inline constexpr std::int32_t kReformerEnergyCode = 2;

// Defaults of a reformer record: energy-equation code 2 and the name
// "REFORMER". The reaction pressure PREACT and temperature TREACT have no
// default: one not given is an input error (1.030, counted), since no
// equilibrium can be worked out without it.
void DEFREFO(std::span<double, 50> data, std::int32_t& eeqcod, corvane::runtime::Text<12>& apname, std::int32_t no);

// The composition stage, at the reformed-gas outlet: in the first main
// iteration the reformer's 13 species join the component list (1.019 and
// a counted error when MAXCOM is too small); then the feed of fuel and
// steam, by the steam-to-fuel ratio, is brought to equilibrium at PREACT
// and TREACT, which becomes the reformed gas. A reformer without its fuel
// inlet or reformed-gas outlet stops the run (3.062); one without a heating
// inlet or outlet is a counted error (3.063).
void CMREFO(std::int32_t position, StageLists& s, PassData& d);

// The pass: pressures and given temperatures of both sides, then the one
// state left open from the apparatus energy balance with the heat loss
// DELE (unless the energy equation is the system's, EEQCOD 1). In the first
// main iteration the mass flows start from the ratios per unit fuel: steam
// SFRATI, reformed gas 1 + SFRATI, heating stream (1 + SFRATI) RPSM.
void CALREFO(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
