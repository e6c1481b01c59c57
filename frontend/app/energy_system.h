// The program's file commands work on the energy-system document of the
// document library: one per open file, with its scheme and the display
// flags that the oldest files carry after it.
#pragma once

#include "frontend/document/energy_system.h"

namespace corvane::app {

using document::TCanvasDoc2;
using document::TCanvasStatus;
using document::TEnergySystem;

}  // namespace corvane::app
