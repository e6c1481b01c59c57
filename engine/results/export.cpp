/*
 * Builds and writes the export file of a run. EXPDRV reads the target from the first &EXPORT
 * group, removes any earlier file and opens a fresh one. It then writes the header for the targets
 * that take one, followed by the composition, fluid, pipe, apparatus and system sections in file
 * order. work_area_export_data gathers everything those sections read: views into the work array,
 * CYCCOM scalars and the exergy booking held in RUNST.
 */
#include "engine/results/export.h"

#include <filesystem>
#include <system_error>

#include "shared/formats/export.h"
#include "shared/formats/files.h"
#include "engine/results/export_record.h"
#include "engine/results/fluid_export.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/workar.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

namespace {

namespace xf = corvane::formats::exportfile;
using corvane::runtime::Text;

// Section writers receive this value as their `target` argument: 1 writes the header, 2 omits it,
// and 0 stops the export before any section is written.
enum Target : std::int32_t { kInvalid = 0, kWithHeader = 1, kWithoutHeader = 2 };

// Any spelling other than the two accepted targets, or the default, yields kInvalid.
Target read_target() {
  // The engine runs once per process, so the default is the value every
  // run starts with.
  Text<12> target(xf::kTargetDefault);
  corvane::runtime::NamelistGroup group(xf::kTargetGroup);
  group.bind("TARGET", target);
  // Rewinding first makes the read start at the top of the input, so the first &EXPORT group is
  // the one that counts, whatever earlier reads consumed.
  corvane::runtime::units().rewind(kUnitInput);
  read_next_group(group);
  // Upper and lower case differ.
  if (target == xf::kTargetCirra || target == xf::kTargetDefault) return kWithHeader;
  if (target == xf::kTargetRud) return kWithoutHeader;
  return kInvalid;
}

}  // namespace

void EXPDRV(ExportData& x) {
  const Target target = read_target();
  auto& u = corvane::runtime::units();
  // A file left by an earlier run must not pass for this run's results.
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(corvane::formats::kExportFile), ignored);
  if (u.open(kUnitExport, corvane::formats::kExportFile, corvane::runtime::OpenStatus::Unknown) != 0) {
    write_text_line(kUnitMessages, " ===> ERROR --> The export file cannot be written");
    CNTERR();
    return;
  }
  u.set_buffered(kUnitExport);
  // The target is checked only after the open, so an invalid target still leaves a freshly
  // created, empty file where the old one was.
  if (target == kInvalid) {
    u.close(kUnitExport);
    write_text_line(kUnitMessages, " ===> ERROR --> Specified exporttarget is invalid");
    CNTERR();
    return;
  }
  // Other programs read the numbers back: an exponent beyond 99 keeps its letter.
  corvane::runtime::set_exponent_form(kUnitExport, corvane::runtime::ExponentForm::Lettered);
  if (target == kWithHeader) {
    write_text_line(kUnitExport, xf::kHeaderText);
    write_count_line(kUnitExport, USEF67() ? 67 : 97);
  }
  // EXPCMP runs before the pipe section and gets `x` non-const because it fills CMPTAB, CMPMM and
  // CMPNUM.
  EXPCMP(kUnitExport, target, x);
  EXPFLD(kUnitExport, x.d.NLIN, x.d.MEDCOD);
  EXPPIP(kUnitExport, target, x);
  EXPAPP(kUnitExport, x);
  EXPSYS(kUnitExport, target, x);
  u.close(kUnitExport);
}

ExportData work_area_export_data() {
  WorkArea& w = WORKAR;
  ExportData x;
  x.d = work_area_pass_data();
  x.NSPEC = CYCCOM.NCOMP;
  x.PIPEX = w.reals(cPIPEX);
  x.PIPEXC = w.reals(cPIPEXC);
  x.PIPEXL = w.reals(cPIPEXL);
  x.H0 = w.reals(cH0);
  x.exergy_input = RUNST.exergy_input;
  x.exergy_loss = RUNST.exergy_loss;
  x.exergy_product = RUNST.exergy_product;
  x.exergy_rows = RUNST.exergy_rows;
  x.CMPTAB = w.reals(cCMPTAB);
  x.CMPMM = w.reals(cCMPMM);
  x.CMPNUM = w.integers(cCMPNUM);
  x.APNAMS = w.chars(cAPNAMS);
  x.e = w.reals(cQTOTAL);
  x.QAPP = w.reals(cQSIDE1);
  x.TTD = w.reals(cTTD);
  x.AX = w.reals(cAPEXL);
  x.AEF = w.reals(cAPEXEF);
  const CycleControl& c = CYCCOM;
  x.NUMGEN = c.NUMGEN;
  x.ndim10 = c.NDIM10;
  x.GENNO = w.integers(cGENNO);
  x.GENAPP = w.integers(cGENAPP);
  x.GENREA = w.reals(cGENREA);
  x.NENV = c.NENVSP;
  const std::span<char> env = w.chars(cENVSPC);
  // ENVSPC holds names of 8 characters packed end to end and is viewed in place. For example, 16
  // characters give 2 names, and a trailing remainder shorter than 8 is dropped.
  x.ENVNAM = {reinterpret_cast<const Text<8>*>(env.data()), env.size() / 8};
  x.ENVMF = w.reals(cENVMF);
  x.PENV = c.PENV;
  x.TENV = c.TENV;
  x.APCLAS = w.integers(cAPCLAS);
  x.APGRP = w.integers(cAPGRP);
  return x;
}

}  // namespace vorcalc
