#include "engine/shell/geometry_records.h"

#include <algorithm>
#include <array>
#include <string>
#include <span>

#include "engine/apparatus/condenser.h"
#include "engine/electrochem/fuel_cell_defaults.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

using corvane::runtime::NamelistGroup;
using corvane::runtime::write_fmt;

constexpr std::int32_t kPowerItem = item_slot(corvane::formats::kFuelCell, "POWER");

// One record. Each apparatus kind names the shared slots its own way; a
// later key of a record overwrites an earlier one to the same slot.
struct GeometryRecord {
  std::int32_t no = kNotGivenInt;
  // The keys of each real, by the kinds of apparatus that read it.
  static constexpr const char* kRealKeys[kGeometryReals][4] = {
      {"DIAIN", "RCELL", "ZEQ"}, {"DIAOUT", "VCELL", "VCEL", "VOLT"}, {"PITCH", "ELECTH"}, {"LAMBDW", "CDENS"},
      {"AIRFAC", "ACELL"},       {"RFOUL", "CD_DES"},                 {"ESTVLT"},          {"CD_IFC", "ESTCDN", "ESTCUR"},
      {"CD_EXC"},                {"CD_LIM"}};
  std::array<double, kGeometryReals> reals{};
  std::array<std::int32_t, kGeometryInts> ints{};
  corvane::runtime::Text<8> fctype{"XXXXXXXX"};

  void preset() {
    no = kNotGivenInt;
    reals.fill(kNotGivenPreset);
    ints.fill(kNotGivenInt);
    fctype.assign("XXXXXXXX");
  }
  NamelistGroup group() {
    NamelistGroup g(corvane::formats::group::kGeometry);
    g.bind("NO", no);
    for (std::size_t i = 0; i < reals.size(); ++i)
      for (const char* key : kRealKeys[i])
        if (key != nullptr) g.bind(key, reals[i]);
    // PRISEC, the condenser's side selector, shares the third integer with
    // NITER: the condenser reads it there.
    g.bind("NPIPES", ints[0]).bind("NEDGE", ints[1]).bind("FLOW", ints[1]).bind("NITER", ints[2]);
    g.bind("PRISEC", ints[2]).bind("NCELL", ints[3]).bind("FCTYPE", fctype);
    return g;
  }
};

template <class T>
T& cell(std::span<T> m, std::int32_t ld, std::int32_t i, std::int32_t j) {
  return m[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(ld) + static_cast<std::size_t>(i - 1)];
}

// The 50 data items of the apparatus at `position`, a column of APDAT.
struct ApparatusItems {
  std::int32_t position;
  std::array<double, 50> items;
  explicit ApparatusItems(std::int32_t p) : position(p) {
    for (std::int32_t k = 1; k <= 50; ++k) items[static_cast<std::size_t>(k - 1)] = at(k);
  }
  ~ApparatusItems() {
    for (std::int32_t k = 1; k <= 50; ++k) at(k) = items[static_cast<std::size_t>(k - 1)];
  }
  ApparatusItems(const ApparatusItems&) = delete;
  ApparatusItems& operator=(const ApparatusItems&) = delete;
  double& at(std::int32_t k) const {
    return WORKAR.reals(cAPDAT)[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(CYCCOM.NAPP) +
                                static_cast<std::size_t>(position - 1)];
  }
};

// Defaults and checks of one record by the type of its apparatus (at
// `position`).
void GEOTYP(std::int32_t no, std::int32_t type, std::int32_t position, GeometryRecord& r) {
  const GeometryData describes = geometry_of(type);
  if (describes == GeometryData::CondenserTubes)
    GEOCOND(no, std::span(r.reals).first<kGeoReals>(), std::span(r.ints).first<kGeoInts>());
  if (describes != GeometryData::FuelCell) return;
  if (NEWFCM) {
    ApparatusItems a(position);
    CHKFCT2(no, std::span(r.reals).first<kFuelCellGeoReals>(), std::span(r.ints).first<kFuelCellGeoInts>(),
            r.fctype, a.items);
  } else {
    CHKFCT(r.reals, r.ints, r.fctype, cell(WORKAR.reals(cAPDAT), CYCCOM.NAPP, position, kPowerItem));
  }
}

}  // namespace

void RDGEOD() {
  const CycleControl& c = CYCCOM;
  const auto apnum = WORKAR.integers(cAPNUM), aptype = WORKAR.integers(cAPTYPE);
  const auto geono = WORKAR.integers(cGEONO), geoint = WORKAR.integers(cGEOINT);
  const auto georea = WORKAR.reals(cGEOREA);
  corvane::runtime::units().rewind(kUnitInput);
  if (c.NPRINT < 2) write_fmt(kUnitListing, "(//' GEOMETRICAL DATA'/' ================'/)");

  GeometryRecord r;
  NamelistGroup group = r.group();
  for (std::int32_t g = 1; g <= c.NUMGEO; ++g) {
    r.preset();
    if (!read_next_group(group)) {
      write_fmt(kUnitMessages,
                "(/' 1.20  ERROR ---> NAMELIST &CYCLE'/18X,'NUMGEO = ',I3,"
                "', THIS IS NOT EQUAL WITH REAL NUMBER OF NAMELISTS WITH'/18X,'GEOMETRICAL DATA'/"
                "18X,'SPECIFY THE CORRECT NUMBER OF NAMELISTS !'/)",
                c.NUMGEO);
      CNTERR();
      return;
    }
    geono[static_cast<std::size_t>(g - 1)] = r.no;
    if (!ISDEFI(r.no)) {
      CNTERR();
      write_fmt(kUnitMessages,
                "(/' 1.120 ERROR ---> NAMELIST &GEODAT'/"
                "18X,'NO APPARATUS NUMBER SPECIFIED, GIVE THE NUMBER: NO = ?'/)");
    }
    // Geometry, cell data and estimates of no one unit: a finite magnitude.
    for (std::size_t k = 0; k < r.reals.size(); ++k)
      for (const char* key : GeometryRecord::kRealKeys[k])
        if (key != nullptr && std::ranges::find(group.given(), key) != group.given().end())
          check_physical_range(group.name(), "APPARATUS NUMBER " + std::to_string(r.no), key, Quantity::Other,
                               r.reals[k], c.EPS);
    // A record that names no apparatus is stored as read.
    const std::int32_t p = ISDEFI(r.no) ? IPOSIN(apnum, c.NAPP, r.no) : 0;
    if (p >= 1) GEOTYP(r.no, aptype[static_cast<std::size_t>(p - 1)], p, r);
    for (std::int32_t k = 1; k <= kGeometryInts; ++k) cell(geoint, c.NUMGEO, g, k) = r.ints[static_cast<std::size_t>(k - 1)];
    for (std::int32_t k = 1; k <= kGeometryReals; ++k)
      cell(georea, c.NUMGEO, g, k) = r.reals[static_cast<std::size_t>(k - 1)];
  }
}

}  // namespace vorcalc
