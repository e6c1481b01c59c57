// The export file OUTFIL4 that the front end loads after a run: the
// driver that picks the target from &EXPORT and writes the header, and the
// section writers in the order the file holds them (layout in
// formats/export.h).
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"
#include "engine/medium/properties.h"
#include "engine/base/marker.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

// What the sections read beyond the pass data: the exergy results
// (PIPEX NLIN x 2, PIPEXC, PIPEXL NLIN x 2, zeros when no exergy stage
// ran), the reference enthalpies H0 (NLIN x 2) and the composition
// section's work slices: the distinct compositions (NLIN x NSPEC), their
// molar masses and each pipe's composition number.
//
// The apparatus and system sections read the apparatus results: names (12
// characters each), the energy balance e (kW), the terminal temperature
// differences (DTH, DTL per position after the turbines), the exergy
// results AX (NAPP x 2) and efficiencies AEF (NAPP x 3), and QAPP, the heat
// of each apparatus (kW), which the heat-temperature profiles leave in MW.
// The system section adds the generators (numbers, IGAPP turbine numbers
// NUMGEN x 10, values NUMGEN x 6), the environment of the exergy stage
// (NENV names and mole fractions, PENV and TENV, which the stack profile
// fills in when they were not given) and its two work arrays, the class
// of every apparatus and the drive-train group of every apparatus and
// generator; the exergy table's booking and rows close the section.
struct ExportData {
  PassData d;
  std::int32_t NSPEC = 0;
  std::span<const double> PIPEX, PIPEXC, PIPEXL, H0;
  std::span<double> CMPTAB, CMPMM;
  std::span<std::int32_t> CMPNUM;

  std::span<const char> APNAMS;
  std::span<const double> e, TTD, AX, AEF;
  std::span<double> QAPP;
  std::int32_t NUMGEN = 0, ndim10 = 10;
  std::span<const std::int32_t> GENNO, GENAPP;
  std::span<const double> GENREA;
  std::int32_t NENV = 0;
  std::span<const corvane::runtime::Text<8>> ENVNAM;
  std::span<const double> ENVMF;
  double PENV = kNotGiven, TENV = kNotGiven;
  std::span<std::int32_t> APCLAS, APGRP;
  // The exergy table's booking (RUNST): exergy brought in and lost, kW,
  // and by position from 0 the sinks that take the product out.
  double exergy_input = 0.0, exergy_loss = 0.0;
  std::vector<bool> exergy_product;
  // The exergy table's rows as the listing prints them (RUNST).
  std::vector<ExergyRow> exergy_rows;
};

// The export data of the run: the views of the work array and CYCCOM.
ExportData work_area_export_data();

// Writes OUTFIL4 afresh: rereads TARGET from the first &EXPORT group;
// "CIRRA" and the default write the header, "RUD" none; any other target
// leaves OUTFIL4 empty, writes " ===> ERROR --> Specified exporttarget is
// invalid" and counts an error, so that the run does not report success
// without its results. A file that cannot be opened is a counted error as
// well.
void EXPDRV(ExportData& x);

// Composition section: every distinct gas or fuel composition once (mole
// fractions within 1e-6), CMPNUM of each pipe (0 for other media).
void EXPCMP(int unit, std::int32_t target, ExportData& x);

// Pipe section: NLIN, then records A and B of every pipe.
void EXPPIP(int unit, std::int32_t target, const ExportData& x);

// Apparatus section: NAPP, then by type and position one record per
// apparatus, each heat-exchanging one followed by the points of its
// heat-temperature diagram. Rewrites QAPP of those apparatus in MW and
// stores a combustor's computed LAMBDA in its data.
void EXPAPP(int unit, ExportData& x);

// System section: environment, heat and fuel suppliers, other sources,
// sinks, drive trains with their shaft powers, gross power, heat
// consumers, auxiliary drives and consumers, auxiliary power, and the
// energy and exergy efficiencies of the plant; with exergy values, the
// exergy table's booking and its rows.
void EXPSYS(int unit, std::int32_t target, ExportData& x);

// The export stage of the run: OUTFIL4 from the run's work array.
void EXPDRV();

}  // namespace vorcalc
