// The refrigerant-mixture library's entry: everything a caller needs to set
// up one to five fluids of the library's table and compute their states
// and properties. The README beside this header gives the calling order,
// the units, the status values, a worked example and the models each
// fluid supports.
//
// Calling order:
//   1. set_up_mixture (or SETMIX after placing the inputs in REFMIX.SETUP):
//      model kind, reference-state choice, FIN0/FIN1, XMIX, fluid list.
//   2. TRNSET with the mixture's mole fractions, when viscosity and thermal
//      conductivity are wanted (again whenever the components present
//      change).
//   3. Any state routine, in any order.
//
// Interface units: T in K, p in kPa, molar volume in m3/kmol, molar
// enthalpy in kJ/kmol, molar entropy and heat capacities in kJ/(kmol K),
// compositions as mole fractions in arrays of five; fluids by their number
// 1..38 (kFluidNames). There is no unit conversion and no lookup by name.
//
// Entries and where they are declared:
//   SETMIX, set_up_mixture                  setmix.h
//   TRNSET, TRNPRP                          transport.h
//   BUBLP, BUBLT                            bubble_dew.h
//   HPIN, PHFLSH, SPIN, SPSTAT, TPXW, PTXW,
//   FLH2PT                                  phase_states.h
//   CRITX                                   pseudo_critical.h
//   VOLTP, HCVCPW, SVTMIX                   properties.h
//   DCST                                    ecs.h
//   ERRWRN                                  numerics.h
// with the helpers a caller needs beside them: KIJEST (interaction
// parameters for FIN0 and FIN1, interaction.h) and XMOLM (molar mass and
// mass fractions, mixture_functions.h).
#pragma once

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/constants.h"
#include "engine/refmix/ecs.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/interaction.h"
#include "engine/refmix/mixture_functions.h"
#include "engine/refmix/numerics.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/pseudo_critical.h"
#include "engine/refmix/setmix.h"
#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
