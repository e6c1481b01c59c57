// &TDP: turbine-driven pumps and compressors. Each record ties turbines to
// the pumps and compressors they drive. The drive trains go to TDPTUR and
// TDPPMP (apparatus positions, by record), where the efficiency, motor and
// export stages find them; a record with a surplus power SURPMW also gets
// an energy equation: the turbines' shaft power (balance times ETHAM) less
// what the machines take (balance over ETHAM) equals the surplus, or, when
// the first turbine also drives a generator, the surplus before the
// generator's losses.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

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

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::int32_t kListLength = 10;
constexpr std::int32_t kGeneratorDrivers = 10;
constexpr std::int32_t kEtham = item_slot(ty::kTurbine, "ETHAM");

using List = std::array<std::int32_t, kListLength>;

constexpr const char* kTwice =
    "(/'  1.096 ERROR ---> NAMELIST &TDP'/19X,'APPARATUS ',I3,' APPEARS MORE THAN ONCE !'/)";

enum class Kind { Turbines, Machines };

void tdp_error(const char* format, std::int32_t number) {
  write_fmt(kUnitMessages, format, number);
  CNTERR();
}

// One list of a record checked entry by entry: it names apparatus of the
// right type, each once in the list and once over all records read before
// (`table`, NTDP rows, each read up to its first not-given entry).
void check_list(Kind kind, const List& list, std::int32_t NAPP, std::span<const std::int32_t> APNUM,
                std::span<const std::int32_t> APTYPE, std::int32_t NTDP, std::span<const std::int32_t> table) {
  const bool turbines = kind == Kind::Turbines;
  if (!ISDEFI(list[0])) {
    write_fmt(kUnitMessages,
              turbines ? "(/'  1.091 ERROR ---> NAMELIST &TDP'/19X,'NO TURBINE FOUND. SPECIFY \"ITURBP\" !'/)"
                       : "(/'  1.092 ERROR ---> NAMELIST &TDP'/"
                         "19X,'NO PUMP OR COMPRESSOR FOUND. SPECIFY \"IPUMP\" !'/)");
    CNTERR();
    return;
  }
  const auto m = static_cast<std::int32_t>(std::find(list.begin(), list.end(), kNotGivenInt) - list.begin());
  std::int32_t reported = kNotGivenInt;
  for (std::int32_t j = 0; j < m; ++j) {
    const std::int32_t no = list[static_cast<std::size_t>(j)];
    if (!HASINT(APNUM, NAPP, no)) {
      tdp_error("(/'  1.093 ERROR ---> NAMELIST &TDP'/19X,'APPARATUS ',I3,' DOESN''T EXIST !'/)", no);
      continue;
    }
    const std::int32_t p = IPOSIN(APNUM, NAPP, no), type = at(APTYPE, p);
    if (turbines && shaft_of(type) != Shaft::Gives) {
      tdp_error("(/'  1.094 ERROR ---> NAMELIST &TDP'/19X,'APPARATUSNUMBER ',I3,' IS NOT A TURBINE (TYPE 3) !'/)", no);
      continue;
    }
    if (!turbines && shaft_of(type) != Shaft::Takes) {
      tdp_error("(/'  1.095 ERROR ---> NAMELIST &TDP'/19X,'APPARATUSNUMBER ',I3,' IS NOT A PUMP (TYPE 8) OR'/"
                "19X,'A COMPRESSOR (TYPE 29) !'/)",
                no);
      continue;
    }
    // Within the list a number used twice is reported once, at its first
    // place; the comparison with the last entry decides whether the entry
    // is compared with the records before.
    bool unique = true;
    for (std::int32_t k = 0; k < m; ++k) {
      unique = true;
      if (k != j && list[static_cast<std::size_t>(k)] == no && no != reported) {
        tdp_error(kTwice, no);
        reported = no;
        unique = false;
      }
    }
    if (!unique) continue;
    for (std::int32_t r = 1; r <= NTDP; ++r)
      for (std::int32_t k = 1; k <= kListLength && at(table, NTDP, r, k) != kNotGivenInt; ++k)
        if (at(table, NTDP, r, k) == p)
          tdp_error(kTwice, no);
  }
}

// The numbers of a list on the listing up to its last given entry; a gap
// shows as asterisks, so that every given number is seen where it stands.
void list_line(const char* head, const List& list) {
  const auto last = std::find_if(list.rbegin(), list.rend(), [](std::int32_t v) { return ISDEFI(v); });
  const auto n = static_cast<std::size_t>(list.rend() - last);
  if (n == 0) return;
  write_fmt(kUnitListing, std::string("('") + head + "'," + std::to_string(n) + "(I3,','))",
            std::span<const std::int32_t>(list).first(n));
}

class DrivenMachines {
 public:
  DrivenMachines()
      : c_(CYCCOM),
        apnum_(WORKAR.integers(cAPNUM)),
        aptype_(WORKAR.integers(cAPTYPE)),
        pipcon_(WORKAR.integers(cPIPCON)),
        apeneq_(WORKAR.integers(cAPENEQ)),
        genno_(WORKAR.integers(cGENNO)),
        genint_(WORKAR.integers(cGENINT)),
        genapp_(WORKAR.integers(cGENAPP)),
        tdptur_(WORKAR.integers(cTDPTUR)),
        tdppmp_(WORKAR.integers(cTDPPMP)),
        apdat_(WORKAR.reals(cAPDAT)),
        genrea_(WORKAR.reals(cGENREA)),
        print_(c_.NPRINT < 2) {}

  void read_all() {
    corvane::runtime::units().rewind(kUnitInput);
    std::fill(tdptur_.begin(), tdptur_.end(), kNotGivenInt);
    std::fill(tdppmp_.begin(), tdppmp_.end(), kNotGivenInt);
    const std::int32_t errors_before = NERRS();
    double surpmw = kNotGivenPreset;
    List iturbp{}, ipump{};
    corvane::runtime::NamelistGroup group(ty::group::kTurbineDrivenPump);
    group.bind("SURPMW", surpmw).bind("ITURBP", std::span(iturbp)).bind("IPUMP", std::span(ipump));
    for (std::int32_t r = 1;; ++r) {
      surpmw = kNotGivenPreset;
      iturbp.fill(kNotGivenInt);
      ipump.fill(kNotGivenInt);
      if (!read_next_group(group)) break;
      if (r > c_.NTDP) {
        write_fmt(kUnitMessages,
                  "(/'  1.018 ERROR ---> NAMELIST &CYCLE: NTDP = ',I2/"
                  "19X,'MORE NAMELISTS &TDP FOUND THAN SPECIFIED !'/)",
                  c_.NTDP);
        CNTERR();
        break;
      }
      check_physical_range(group.name(), "", "SURPMW", Quantity::Power, surpmw, c_.EPS);
      check_list(Kind::Turbines, iturbp, c_.NAPP, apnum_, aptype_, c_.NTDP, tdptur_);
      check_list(Kind::Machines, ipump, c_.NAPP, apnum_, aptype_, c_.NTDP, tdppmp_);
      const bool surplus = ISDEF(surpmw);
      if (surplus && surpmw < 0.0) {
        write_fmt(kUnitMessages,
                  "(/'  1.090 ERROR ---> NAMELIST &TDP'/19X,'SURPMW = ',F8.2,' MW'/"
                  "19X,'SURPMW SHOULD BE GREATER THAN OR EQUAL WITH 0 !'/)",
                  surpmw);
        CNTERR();
      }
      for (std::int32_t j = 1; j <= kListLength; ++j) {
        store_position(tdptur_, r, j, iturbp);
        store_position(tdppmp_, r, j, ipump);
      }
      if (print_) {
        if (r == 1)
          write_fmt(kUnitListing,
                    "(//' TURBINE DRIVEN PUMP/COMPRESSOR COMBINATIONS'/"
                    "' ===========================================')");
        if (std::any_of(iturbp.begin(), iturbp.end(), ISDEFI)) write_fmt(kUnitListing, "()");
        list_line(" NUMBER(S) OF TURBINE(S)        : ITURBP = ", iturbp);
        list_line(" NUMBER(S) OF PUMP/COMPRESSOR(S): IPUMP  = ", ipump);
      }
      if (surplus)
        surplus_equation(r, surpmw, iturbp[0]);
      else if (print_)
        write_fmt(kUnitListing, "()");
    }
    if (const std::int32_t n = NERRS() - errors_before; n > 0)
      write_fmt(kUnitMessages, "(' There are ',I0,' errors found in &TDP')", n);
  }

 private:
  void store_position(std::span<std::int32_t> table, std::int32_t r, std::int32_t j, const List& list) {
    const std::int32_t no = list[static_cast<std::size_t>(j - 1)];
    if (ISDEFI(no)) at(table, c_.NTDP, r, j) = IPOSIN(apnum_, c_.NAPP, no);
  }

  // The energy equation of record r: the surplus SURPMW (MW) at the shaft,
  // that is before the losses of every generator the first turbine drives.
  void surplus_equation(std::int32_t r, double surpmw, std::int32_t first_turbine) {
    double g = 1.0;
    std::vector<std::int32_t> generators;
    bool dead_generator = false;
    for (std::int32_t k = 1; k <= c_.NUMGEN; ++k) {
      bool drives = false;
      for (std::int32_t d = 1; d <= kGeneratorDrivers; ++d)
        drives = drives || at(genapp_, c_.NUMGEN, k, d) == first_turbine;
      if (!drives) continue;
      // A generator that lists the turbine twice still loses its share once.
      generators.push_back(k);
      const double etagen = at(genrea_, c_.NUMGEN, k, 1);
      if (!ISDEF(etagen)) continue;
      if (etagen <= 0.0) {
        write_fmt(kUnitMessages,
                  "(/'  1.097 ERROR ---> NAMELIST &TDP'/"
                  "19X,'GENERATOR ',I3,' DRIVEN BY TURBINE ',I3,' HAS ETAGEN = 0 :'/"
                  "19X,'NO SURPLUS POWER CAN REACH IT. CHECK NAMELIST &PAVOLI !'/)",
                  at(genno_, k), first_turbine);
        CNTERR();
        dead_generator = true;
        continue;
      }
      g *= etagen;
    }
    if (print_) {
      if (g != 1.0) write_fmt(kUnitListing, "(' EFFICIENCY OF GENERATOR(S)     : ETAGEN = ',F5.3)", g);
      write_fmt(kUnitListing, "(' SURPLUS POWER                  : SURPMW = ',F8.2,' MW'/)", surpmw);
    }
    if (dead_generator) return;
    const std::int32_t column = next_energy_column(ty::group::kTurbineDrivenPump);
    if (column == 0) return;
    for (const std::int32_t k : generators) at(genint_, c_.NUMGEN, k, 3) = c_.NENEQ;
    const double rhs = surpmw / g * 1000.0;
    energy_rhs(column) = rhs;
    // Every listed apparatus adds its balance once, however often it is
    // listed; a pipe between two of them carries both contributions.
    EquationColumns& eqmat = WORKAR.equation_store();
    std::vector<std::int32_t> added;
    for (std::int32_t j = 1; j <= kListLength; ++j)
      for (const bool turbine : {true, false}) {
        const std::int32_t p = at(turbine ? tdptur_ : tdppmp_, c_.NTDP, r, j);
        if (p <= 0 || std::find(added.begin(), added.end(), p) != added.end()) continue;
        added.push_back(p);
        double& etham = at(apdat_, c_.NAPP, p, kEtham);
        if (!ISDEF(etham)) etham = 1.0;
        const std::int32_t own = at(apeneq_, p);
        if (own == 0) continue;
        const double w = turbine ? etham : 1.0 / etham;
        for (std::int32_t i = 1; i <= c_.NLIN; ++i)
          if (at(pipcon_, c_.NLIN, i, 1) == p || at(pipcon_, c_.NLIN, i, 2) == p)
            eqmat.at(i, column) += w * eqmat.value(i, own);
      }
    if (print_) {
      write_fmt(kUnitListing,
                "(' RIGHTHANDSIDE OF ENERGY EQUATION NR',I3,' SET TO',E12.4/' LEFTHANDSIDE OF THE ENERGY EQUATION :')",
                c_.NENEQ, rhs);
      write_fmt(kUnitListing, "(8X,30F4.0)", eqmat.column(column));
    }
  }

  CycleControl& c_;
  std::span<std::int32_t> apnum_, aptype_, pipcon_, apeneq_, genno_, genint_, genapp_, tdptur_, tdppmp_;
  std::span<double> apdat_, genrea_;
  bool print_;
};

}  // namespace

void RDTDP() { DrivenMachines().read_all(); }

}  // namespace vorcalc
