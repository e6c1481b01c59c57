#include "engine/results/postpr.h"

#include <span>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "engine/results/composition_tables.h"
#include "engine/results/compound_losses.h"
#include "engine/results/efficiencies.h"
#include "engine/results/exergy_stage.h"
#include "engine/results/exergy_tables.h"
#include "engine/results/fluid_tables.h"
#include "engine/results/postprocessing.h"
#include "engine/results/prints.h"
#include "platform/runtime/format.h"
#include "engine/base/apecho.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/node_class.h"
#include "engine/base/status.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/pass_data.h"

namespace vorcalc {

namespace {

constexpr std::size_t kNameLength = 12;

// The table of a type's own results, as its row names it.
void print_type_results(std::int32_t type) {
  const ApparatusTypeRow* row = apparatus_type(type);
  if (row != nullptr && row->results != nullptr) row->results(type);
}

// The data of every apparatus, a new page with its header after more
// than 40 lines.
void apparatus_data(WorkArea& w, const CycleControl& c) {
  const auto header = [] {
    WRBLNK();
    corvane::runtime::write_fmt(kUnitListing, "(/' DATA OF APPARATUS'/' ================='/)");
  };
  const std::span<char> names = w.chars(cAPNAMS);
  const auto apnum = w.integers(cAPNUM), aptype = w.integers(cAPTYPE);
  header();
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= c.NAPP; ++i) {
    const auto p = static_cast<std::size_t>(i - 1);
    std::int32_t lines = 0;
    TYPVAR(apnum[p], aptype[p] / 10, std::string_view(names.data() + p * kNameLength, kNameLength), c.NAPP, i,
           w.integers(cAPMEDN), w.reals(cAPDAT), lines);
    count += lines;
    if (count > 40 && i < c.NAPP) {
      header();
      count = 0;
    }
  }
}

EfficiencyData efficiency_data(WorkArea& w, const CycleControl& c) {
  EfficiencyData d;
  d.NAPP = c.NAPP, d.NLIN = c.NLIN, d.NUMGEN = c.NUMGEN, d.NTDP = c.NTDP, d.ndim10 = c.NDIM10;
  d.EPS = c.EPS, d.EXGFLG = c.EXGON;
  d.APNUM = w.integers(cAPNUM), d.APTYPE = w.integers(cAPTYPE), d.PIPCON = w.integers(cPIPCON);
  d.APSID1 = w.integers(cAPSID1), d.PIPNUM = w.integers(cPIPNUM), d.GENNO = w.integers(cGENNO);
  d.GENAPP = w.integers(cGENAPP), d.TDPTUR = w.integers(cTDPTUR), d.TDPPMP = w.integers(cTDPPMP);
  d.APNAMS = w.chars(cAPNAMS);
  d.APDAT = w.reals(cAPDAT), d.e = w.reals(cQTOTAL), d.AX = w.reals(cAPEXL), d.PIPMFL = w.reals(cPIPMFL);
  d.PIPH = w.reals(cPIPH), d.PIPLHV = w.reals(cPIPLHV), d.H0 = w.reals(cH0), d.GENREA = w.reals(cGENREA);
  return d;
}

// Runs `table` under `flag` after showing `text` in the second status line.
template <class F>
void stage(bool on, std::string_view text, F table) {
  if (!on) return;
  STATL2(text);
  table();
}

}  // namespace

void POSTPR(WorkArea& w, const CycleControl& c) {
  const auto aptype = w.integers(cAPTYPE);
  const auto& f = PRTFLG;
  NODCLS(c.NLIN, c.NAPP, w.integers(cAPNUM), w.reals(cQTOTAL), w.integers(cPIPCON), aptype, w.chars(cAPNAMS),
         w.reals(cAPDAT), w.reals(cPIPLHV));
  APDERV(c.NAPP, w.reals(cQTOTAL), aptype, w.reals(cAPDAT), w.integers(cTDPPMP), c.NTDP, c.NDIM10);
  ExergyBalance exergy;
  stage(c.EXGON, "Calculating exergy .....", [&] { ENVCMP(w, c, exergy); });
  HWATCD(w, c);
  PRTSEL(c.NPRINT, c.NCOMP, c.EXGON, aptype, c.NAPP, c.NUMGEN, c.NDLOAD, c.NTDP);
  stage(f[kSYSEQU], "Writing system equations .....", [&] {
    WRBLNK();
    PRTEQS(w.system_matrix(), w.reals(cEQBRHS), w.integers(cPIPNUM));
  });
  stage(f[kAPPOUT], "Writing system efficiencies .....", [&] { EFFTAB(efficiency_data(w, c)); });
  stage(f[kISOEFF], "Writing energy balance .....", [&] { ENBTAB(w, c); });
  stage(f[kPIPCOM], "Writing concentrations .....", [&] {
    const std::span<char> names = w.chars(cCOMPNM);
    CMPTAB(false, c.NLIN, w.integers(cPIPNUM), w.reals(cMEDCOD),
           {reinterpret_cast<const corvane::runtime::Text<8>*>(names.data()), names.size() / 8},
           w.reals(cPIPCMP), w.reals(cPIPMM), c.NCOMP, w.reals(cPIPLHV), w.reals(cPIPHHV), w.reals(cPIPP),
           w.reals(cPIPT), w.integers(cCMPIDX));
  });
  stage(f[kPIPDAT], "Writing heating values .....", [&] { HVTAB(w, c); });
  stage(true, "Writing applied fluids table.....", [&] { APFLTB(c.NLIN, w.reals(cMEDCOD)); });
  stage(f[kPIPLOS], "Writing thermodynamic data .....", [&] {
    const PassData d = work_area_pass_data(c, w);
    PIPTAB(false, d, d.EPS, w.reals(cPIPEX), c.EXGON);
  });
  stage(f[kAPPDAT], "Writing losses in the pipes .....", [&] { LOSTAB(w, c); });
  stage(f[kINCMTX], "Writing exergy flows .....", [&] { EXFTAB(w, c); });
  // The exergy table's rows, worked out once: the listing prints them and
  // the export carries them.
  ExergyTableRows table;
  if (c.EXGON) {
    table = exergy_table_rows(w, c, exergy);
    RUNST.exergy_rows = exported_rows(table);
  }
  stage(f[kFCDATA], "Writing exergy data for apparatus .....", [&] { EXGTAB(w, c, table); });
  if (c.EXGON) check_compound_losses(RUNST.compounds, exergy.compounds);
  stage(f[kCLDATA], "Writing general data for apparatus .....", [&] { apparatus_data(w, c); });
  stage(f[kTTDIFF], "Writing data for rotating equipment .....", [&] { OUTROT(w, c); });
  stage(f[kPREXER], "Writing data for motors and generators .....", [&] { MOTTAB(w, c); });
  stage(f[kDATPAR], "Writing data for heat exch. equipment .....", [&] { HXTAB(w, c); });
  stage(f[kMAINIT], "Writing data for fuelcells .....", [] { print_type_results(corvane::formats::kFuelCell); });
  stage(true, "Writing data for off-design calculations .....", [&] { DSGDAT(w, c); });
  FEASCHK(work_area_pass_data(c, w), w.integers(cAPNUM), aptype, w.reals(cQTOTAL), w.reals(cAPDAT));
  NODUNC(c.NAPP, aptype);
}

}  // namespace vorcalc
