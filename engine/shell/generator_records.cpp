#include "engine/shell/generator_records.h"

#include <array>
#include <string>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/medium_records.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr std::int32_t kDrivers = 10;

struct Record {
  std::int32_t no = 0;
  std::array<std::int32_t, kDrivers> igapp{};
  double etagen = kNotGivenPreset, cosphi = kNotGivenPreset, genmva = kNotGivenPreset, cprati = kNotGivenPreset;
  std::int32_t kturb = kNotGivenInt, kgen = kNotGivenInt;

  void bind(corvane::runtime::NamelistGroup& g) {
    g.bind("NO", no).bind("IGAPP", std::span(igapp)).bind("ETAGEN", etagen).bind("COSPHI", cosphi);
    g.bind("GENMVA", genmva).bind("KTURB", kturb).bind("KGEN", kgen).bind("CPRATI", cprati);
  }
};

// The numbered message 1.15, on the message file and the listing.
[[noreturn]] void too_few_records(std::int32_t numgen) {
  for (const int unit : {kUnitMessages, kUnitListing})
    write_fmt(unit,
              "(/' 1.15 ERROR ---> NAMELIST &CYCLE'/17X,'NUMGEN = ',I3,"
              "', THIS IS NOT EQUAL WITH REAL NUMBER OF GENERATORS.'/"
              "17X,'SPECIFY THE CORRECT NUMBER OF GENERATORS !'/)",
              numgen);
  CNTERR();
  corvane::runtime::stop_run("1.15");
}

void check_drivers(const Record& r, std::int32_t no, std::int32_t NAPP, std::span<const std::int32_t> APNUM,
                   std::span<const std::int32_t> APTYPE) {
  if (r.igapp[0] == 0) {
    write_fmt(kUnitMessages,
              "(/' 1.101 ERROR ---> GENERATOR'/18X,'NO APPARATUS ARE SPECIFIED THAT ARE DRIVING GENERATOR'/"
              "18X,'WITH NUMBER ',I3,' .'/)",
              no);
    CNTERR();
  }
  for (const std::int32_t number : r.igapp) {
    if (number == 0) break;
    const std::int32_t position = IPOSIN(APNUM, NAPP, number);
    if (position == 0) {
      write_fmt(kUnitMessages,
                "(/' 1.103 ERROR ---> GENERATOR'/18X,'APPARATUS NUMBER ',I3,' (GENERATOR NUMBER ',I3,') IS NOT'/"
                "18X,'SPECIFIED IN NAMELIST &APDATA !'/)",
                number, no);
      CNTERR();
    } else if (shaft_of(at(APTYPE, position)) != Shaft::Gives) {
      write_fmt(kUnitMessages,
                "(/' 1.102 ERROR ---> GENERATOR'/18X,'APPARATUS NUMBER ',I3,' (GENERATOR NUMBER ',I3,') IS NOT A'/"
                "18X,'TURBINE. ONLY A TURBINE CAN DRIVE A GENERATOR.'/"
                "18X,'CHECK THE CORRECTNESS OF THE APPARATUS NUMBER !'/)",
                number, no);
      CNTERR();
    }
  }
}

void check_data(Record& r, std::int32_t no) {
  const bool kturb = ISDEFI(r.kturb), kgen = ISDEFI(r.kgen);
  if (given_above_marker(r.etagen)) {
    if (r.etagen < 0.0 || r.etagen > 1.0) {
      write_fmt(kUnitMessages,
                "(/' 1.104 WARNING ---> GENERATOR'/21X,'THE SPECIFIED GENERATOR EFFIENCY MUST BE BETWEEN 0 AND 1'/"
                "21X,'FOR GENERATOR NUMBER ',I3,', BUT ETAGEN IS SPECIFIED ',F5.2,' .'/"
                "21X,'PROGRAM CONTINUES WITH ETAGEN=1 !'/)",
                no, r.etagen);
      r.etagen = 1.0;
    }
    if (given_above_marker(r.cosphi) || given_above_marker(r.genmva) || kturb || kgen || given_above_marker(r.cprati)) {
      write_fmt(kUnitMessages,
                "(/' 1.105 WARNING ---> GENERATOR'/21X,'FOR GENERATOR NUMBER ',I3,"
                "', ETAGEN IS SPECIFIED, SO ALL OTHER'/' DATA WILL BE IGNORED !'/)",
                no);
    }
    return;
  }
  if (!given_above_marker(r.cosphi) || !given_above_marker(r.genmva) || !kturb || !kgen) {
    write_fmt(kUnitMessages,
              "(/' 1.106 ERROR ---> GENERATOR'/18X,'FOR GENERATOR NUMBER ',I3,' ETAGEN IS NOT SPECIFIED, SO COSPHI'/"
              "18X,'GENMVA, KTURB AND KGEN MUST BE SPECIFIED !'/)",
              no);
    CNTERR();
  }
  if (kturb && (r.kturb < 1 || r.kturb > 5)) {
    write_fmt(kUnitMessages,
              "(/' 1.107 ERROR ---> GENERATOR'/18X,'FOR GENERATOR NUMBER ',I3,' KTURB IS SPECIFIED ',I2,"
              "', BUT MUST BE'/18X,'1,2,3,4 OR 5 !'/)",
              no, r.kturb);
    CNTERR();
  }
  if (kgen && (r.kgen < 1 || r.kgen > 4)) {
    write_fmt(kUnitMessages,
              "(/' 1.108 ERROR ---> GENERATOR'/18X,'FOR GENERATOR NUMBER ',I3,' KGEN IS SPECIFIED ',I2,"
              "', BUT MUST BE'/18X,'1,2,3 OR 4 !'/)",
              no, r.kgen);
    CNTERR();
  }
}

void list_record(const Record& r, std::int32_t no, std::int32_t numgen) {
  // Two columns for the number, more for a plant of a hundred generators.
  if (numgen > 1)
    write_fmt(kUnitListing, no > 99 ? "(' GENERATOR NO. ',I5/' ----------------')" : "(' GENERATOR NO. ',I2/' ----------------')",
              no);
  if (given_above_marker(r.etagen)) {
    write_fmt(kUnitListing, "(' EFFICIENCY     : ETAGEN = ',F9.3/)", r.etagen);
    return;
  }
  write_fmt(kUnitListing,
            "(' COSINUS        : COSPHI = ',F9.3/' CAPACITY       : GENMVA = ',F9.3/"
            "' TURBINE CODE   : KTURB  = ',I5/' GENERATOR CODE : KGEN   = ',I5)",
            r.cosphi, r.genmva, r.kturb, r.kgen);
  if (given_above_marker(r.cprati)) write_fmt(kUnitListing, "(' CAPACITY/POWER : CPRATI = ',F9.3/)", r.cprati);
}

}  // namespace

void RDGEND(std::int32_t NAPP, std::int32_t NUMGEN, std::span<const std::int32_t> APNUM,
            std::span<const std::int32_t> APTYPE, std::int32_t NPRINT, std::span<std::int32_t> GENNO,
            std::span<double> GENREA, std::span<std::int32_t> GENINT, std::span<std::int32_t> GENAPP) {
  corvane::runtime::units().rewind(kUnitInput);
  if (NPRINT < 2) write_fmt(kUnitListing, "(//' GENERATOR'/' ========='/)");
  Record r;
  corvane::runtime::NamelistGroup group(corvane::formats::group::kGenerator);
  r.bind(group);
  for (std::int32_t g = 1; g <= NUMGEN; ++g) {
    r = Record{};
    if (!read_next_group(group)) too_few_records(NUMGEN);
    const std::int32_t no = r.no != 0 ? r.no : g;
    at(GENNO, g) = no;
    check_drivers(r, no, NAPP, APNUM, APTYPE);
    check_data(r, no);
    // The power of the generator's drivers is divided by ETAGEN; a value
    // outside 0 to 1 is taken as 1 (1.104), one within EPS above 0 would
    // make a power beyond any plant.
    if (ISDEF(r.etagen) && r.etagen > 0.0 && r.etagen <= CYCCOM.EPS)
      report_physical_range(group.name(), "GENERATOR NUMBER " + std::to_string(no), "ETAGEN", Quantity::Efficiency, r.etagen);
    at(GENREA, NUMGEN, g, 1) = r.etagen;
    at(GENREA, NUMGEN, g, 2) = r.cosphi;
    at(GENREA, NUMGEN, g, 3) = r.genmva * 1000.0;
    at(GENREA, NUMGEN, g, 4) = r.cprati;
    at(GENINT, NUMGEN, g, 1) = r.kturb;
    at(GENINT, NUMGEN, g, 2) = r.kgen;
    at(GENINT, NUMGEN, g, 3) = kNotGivenInt;
    for (std::int32_t k = 1; k <= kDrivers; ++k) at(GENAPP, NUMGEN, g, k) = r.igapp[static_cast<std::size_t>(k - 1)];
    if (NPRINT < 2) list_record(r, no, NUMGEN);
  }
}

void RDGEND() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  RDGEND(c.NAPP, c.NUMGEN, w.integers(cAPNUM), w.integers(cAPTYPE), c.NPRINT, w.integers(cGENNO),
         w.reals(cGENREA), w.integers(cGENINT), w.integers(cGENAPP));
}

}  // namespace vorcalc
