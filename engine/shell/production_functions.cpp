// &PROFUN: production functions. Each record says that a group of
// apparatus delivers a given power (or heat flow, MW); it becomes one extra
// energy equation of the mass-flow system, the sum of the listed apparatus'
// mass equations weighted by their efficiency factors, with the power in kW
// as its right-hand side. A heat exchanger with energy equation (type 12)
// gets its energy balance this way (POWER 0).
#include <array>
#include <span>

#include "shared/formats/apparatus.h"
#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/shell/energy_columns.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/lists.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

// IPAPP holds up to 15 apparatus numbers, and the first zero ends the list.
constexpr std::size_t kListLength = 15;
// Each generator lists up to 10 driving apparatus numbers in GENAPP.
constexpr std::int32_t kGeneratorDrivers = 10;
// Data slots: ETHAM of turbines, pumps and compressors; DELEP and DCAC of
// a fuel cell.
constexpr std::int32_t kEtham = item_slot(ty::kTurbine, "ETHAM");
constexpr std::int32_t kDelep = item_slot(ty::kFuelCell, "DELEP");
constexpr std::int32_t kDcac = item_slot(ty::kFuelCell, "DCAC");

// Writes a message with no values and counts it as an error.
void profun_error(const char* text) {
  write_fmt(kUnitMessages, text);
  CNTERR();
}

// Reads NPRODF &PROFUN groups. For each listed apparatus it adds the weighted mass equation to the
// group's energy column, then sets that column's right-hand side from POWER. hexe_ counts the
// type-12 apparatus still lacking a production function and is lowered for each one listed.
class ProductionFunctions {
 public:
  explicit ProductionFunctions(std::int32_t& hexe)
      : c_(CYCCOM),
        hexe_(hexe),
        apnum_(WORKAR.integers(cAPNUM)),
        aptype_(WORKAR.integers(cAPTYPE)),
        pipcon_(WORKAR.integers(cPIPCON)),
        apeneq_(WORKAR.integers(cAPENEQ)),
        genint_(WORKAR.integers(cGENINT)),
        genapp_(WORKAR.integers(cGENAPP)),
        apdat_(WORKAR.reals(cAPDAT)),
        genrea_(WORKAR.reals(cGENREA)),
        print_(c_.NPRINT < 2) {}

  void read_all() {
    // Rewinds so that the &PROFUN groups are read from the start of the input.
    corvane::runtime::units().rewind(kUnitInput);
    if (print_)
      write_fmt(kUnitListing,
                "(//' POWER (OR HEAT) PRODUCTION FUNCTION(S)'/' ======================================')");
    // Bound to the group, so a record without POWER keeps the previous record's value.
    double power = 0.0;  // kept from one record to the next
    std::array<std::int32_t, kListLength> ipapp{};
    corvane::runtime::NamelistGroup group(ty::group::kProductionFunction);
    group.bind("POWER", power).bind("IPAPP", std::span(ipapp));
    // Set by each apparatus that is found, so the right-hand side uses the last found apparatus's
    // generator factor. If none is found in a record, the previous record's factor is kept.
    double factor = 0.0;  // the generator factor, carried from record to record
    for (std::int32_t r = 1; r <= c_.NPRODF; ++r) {
      // Cleared so that a shorter IPAPP list does not keep numbers from the record before.
      ipapp.fill(0);
      if (!read_next_group(group)) stop_with_error(" Error: namelist group &" + group.name() + ": fewer groups than NPRODF");
      check_physical_range(group.name(), "", "POWER", Quantity::Power, power, c_.EPS);
      // Column 0 means no energy column; the apparatus are still checked, but nothing is added and
      // no right-hand side is set.
      const std::int32_t column = next_energy_column(group.name());
      std::int32_t listed = 0, idle = 0;
      for (const std::int32_t no : ipapp) {
        if (no == 0) break;
        ++listed;
        add_apparatus(no, column, factor, idle);
      }
      if (listed == 0)
        profun_error("(/' 1.52 ERROR ---> NAMELIST &PROFUN'/"
                     "17X,'NO APPARATUS NUMBER SPECIFIED FOR POWER PRODUCTION IN ONE'/"
                     "17X,'OR MORE NAMELISTS &PROFUN !'/)");
      if (print_)
        write_fmt(kUnitListing,
                  "(/' POWER/HEAT PRODUCTION IS TO BE',F10.4,' MW, PRODUCED BY THE FOLLOWING APPARATI:',10I4/"
                  "(81X,10I4))",
                  power, std::span<const std::int32_t>(ipapp).first(static_cast<std::size_t>(listed)));
      // Counts only apparatus that were found. An empty list gives 0 <= 0, so it draws 1.53 as
      // well as 1.52.
      if (listed <= idle)
        profun_error("(/' 1.53 ERROR ---> NAMELIST &PROFUN'/"
                     "17X,'AT LEAST ONE APPARATUS SHOULD BE'/17X,'OF TYPE : 1, 2, 3, 4, 8, 10, 12, 17 OR 18.'/)");
      if (column == 0) continue;
      // MW times 1000 gives kW, divided by the generator factor: 50 MW at factor 0.98 gives 50000
      // / 0.98 = 51020.4. A factor of zero or less skips the division.
      const double rhs = factor > 0.0 ? power * 1000.0 / factor : power * 1000.0;
      energy_rhs(column) = rhs;
      if (print_) {
        write_fmt(kUnitListing, "(/' RIGHTHANDSIDE OF ENERGY EQUATION NR',I3,' SET TO',E10.4/"
                  "' LEFTHANDSIDE OF THE ENERGY EQUATION :')", c_.NENEQ, rhs);
        write_fmt(kUnitListing, "(8X,30F4.0)", WORKAR.equation_store().column(column));
      }
    }
    // Any nonzero count left after all records is reported as type-12 apparatus without a
    // production function.
    if (hexe_ != 0) {
      write_fmt(kUnitMessages,
                "(/' 1.54 ERROR ---> FOR ',I2,' APPARATUS OF TYPE 12, NO PRODUCTION FUNCTION SPECIFIED.'/"
                "17X,'FOR EVERY APPARATUS OF TYPE 12 SHOULD BE SPECIFIED A NAMELIST'/17X,'&PROFUN !')",
                hexe_);
      CNTERR();
    }
  }

 private:
  void add_apparatus(std::int32_t no, std::int32_t column, double& factor, std::int32_t& idle) {
    // Position 0 means the number is not in APNUM. Such an apparatus is reported and skipped, so
    // it adds to no count and no column.
    const std::int32_t p = IPOSIN(apnum_, c_.NAPP, no);
    if (p == 0) {
      write_fmt(kUnitMessages,
                "(/' 1.51 ERROR ---> NAMELIST &PROFUN'/"
                "17X,'APPARATUS NUMBER ',I3,' IS NOT SPECIFIED IN NAMELIST &APDATA !'/)",
                no);
      CNTERR();
      return;
    }
    factor = generator_factor(no);
    RUNST.producers.push_back(p);
    const std::int32_t type = aptype_[static_cast<std::size_t>(p - 1)];
    // An apparatus at the plant edge with exactly one pipe cannot take part in a production
    // function (error 1.55).
    if (at_plant_edge(type) && pipes_at(p) == 1) {
      write_fmt(kUnitMessages,
                "(/' 1.55 ERROR ---> NAMELIST &PROFUN'/17X,'TYPE 10 WITH ONE PIPE (APPARATUS NUMBER ',I3,')'/"
                "17X,'NOT POSSIBLE IN NAMELIST &PROFUN')",
                no);
      CNTERR();
    }
    if (trait_of(type, &ApparatusTypeRow::production_idle)) ++idle;
    if (trait_of(type, &ApparatusTypeRow::needs_production_function)) --hexe_;
    const double w = efficiency_factor(p, type);
    const std::int32_t own = apeneq_[static_cast<std::size_t>(p - 1)];
    // The apparatus is still counted as listed, idle or needing a function even when no column is
    // added.
    if (column == 0 || own == 0) return;
    EquationColumns& eqmat = WORKAR.equation_store();
    // For every pipe touching p, adds w times that pipe's entry in p's own equation column: an
    // entry of +1 with w 0.9 adds 0.9.
    for (std::int32_t i = 1; i <= c_.NLIN; ++i)
      if (at(pipcon_, c_.NLIN, i, 1) == p || at(pipcon_, c_.NLIN, i, 2) == p)
        eqmat.at(i, column) += w * eqmat.value(i, own);
  }

  // The efficiency of the first generator that lists the apparatus (which
  // then refers to this equation), else 1.
  double generator_factor(std::int32_t no) {
    // The first generator that lists the apparatus wins. Its GENINT column 3 is set to the current
    // equation count NENEQ, and its GENREA column 1 is returned.
    for (std::int32_t g = 1; g <= c_.NUMGEN; ++g)
      for (std::int32_t k = 1; k <= kGeneratorDrivers; ++k)
        if (at(genapp_, c_.NUMGEN, g, k) == no) {
          at(genint_, c_.NUMGEN, g, 3) = c_.NENEQ;
          return at(genrea_, c_.NUMGEN, g, 1);
        }
    return 1.0;
  }

  double efficiency_factor(std::int32_t p, std::int32_t type) {
    // Returns a reference, so the defaults set below are written back into APDAT.
    const auto item = [&](std::int32_t slot) -> double& { return at(apdat_, c_.NAPP, p, slot); };
    if (exchange_of(type) == Exchange::PowerAndHeat) {
      // A fuel cell with DELEP below EPS takes 0 and DCAC below EPS takes 1. DCAC 0.95 with DELEP
      // 0.05 gives 0.95 / 1.05 = 0.905.
      if (item(kDelep) < c_.EPS) item(kDelep) = 0.0;
      if (item(kDcac) < c_.EPS) item(kDcac) = 1.0;
      return item(kDcac) / (item(kDelep) + 1.0);
    }
    switch (shaft_of(type)) {
      // A shaft giver is weighted by ETHAM and a taker by its inverse: ETHAM 0.9 gives 0.9 or
      // 1.111. An ETHAM below EPS counts as 1.
      case Shaft::Gives: return item(kEtham) >= c_.EPS ? item(kEtham) : 1.0;
      case Shaft::Takes: return item(kEtham) >= c_.EPS ? 1.0 / item(kEtham) : 1.0;
      case Shaft::None: break;
    }
    return 1.0;
  }

  // Counts the pipes whose start or end position is p.
  std::int32_t pipes_at(std::int32_t p) const {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= c_.NLIN; ++i)
      if (at(pipcon_, c_.NLIN, i, 1) == p || at(pipcon_, c_.NLIN, i, 2) == p) ++n;
    return n;
  }

  CycleControl& c_;
  std::int32_t& hexe_;
  std::span<std::int32_t> apnum_, aptype_, pipcon_, apeneq_, genint_, genapp_;
  std::span<double> apdat_, genrea_;
  bool print_;
};

}  // namespace

// The count is taken by value, and read_all lowers this local copy through hexe_.
void RDPROF(std::int32_t heat_exchangers_with_energy) {
  ProductionFunctions(heat_exchangers_with_energy).read_all();
}

}  // namespace vorcalc
