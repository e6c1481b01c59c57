#include "engine/results/exergy_tables.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "shared/formats/apparatus.h"
#include "shared/formats/medium.h"
#include "shared/formats/result_codes.h"
#include "engine/medium/medium_codes.h"
#include "engine/results/exergy_stage.h"
#include "engine/results/postpr.h"
#include "engine/results/reference_enthalpy.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/base/medium_names.h"
#include "engine/base/pipehelp.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::int32_t kDELM = item_slot(ty::kSinkSource, "DELM");
constexpr std::int32_t kEXFUEL = item_slot(ty::kBoiler, "EXFUEL");
constexpr std::int32_t kPOWER = item_slot(ty::kTurbine, "POWER");
constexpr double kFuelCode = ty::kFuel;
constexpr double kBalanceTolerance = corvane::runtime::f32(1e-6);


// The 10-character medium text of pipe k: a server fluid by its name and
// its running number, any other medium by its name.
std::array<char, 10> medium_text(double code, std::int32_t number) {
  std::array<char, 10> text;
  text.fill(' ');
  const auto name = MEDNAM(code);
  if (code > -13.0 && code < -12.0)
    corvane::runtime::write_internal(text, "(A,I2)", name.trim(), number);
  else
    corvane::runtime::write_internal(text, "(A)", name);
  return text;
}

namespace code = corvane::formats::code;

// A value in per cent of `whole`; not given without a positive whole.
double share_of(double v, double whole) { return whole > 0.0 ? 100.0 * v / whole : kNotGiven; }
// A fraction in per cent; not given where the fraction is not.
double in_percent(double f) { return ISDEF(f) ? 100.0 * f : kNotGiven; }

// Works out the table's rows. The shares are of the plant's exergy input;
// of its total loss where nothing brings exergy in; and of nothing (a
// dash) where that is not positive either.
class TableRows {
 public:
  TableRows(const ExergyTableData& d, Pipes pipes) : d_(d), pipes_(pipes) {
    if (d.XIN > 0.0) {
      t_.whole = scale_ = d.XIN;
    } else {
      t_.whole = d.XLOSS;
      scale_ = d.XLOSS == 0.0 ? 1.0 : d.XLOSS;
      t_.of_input = false;
    }
  }

  ExergyTableRows build() && {
    for_each_by_type([&](std::int32_t i, std::int32_t type) {
      if (!to_environment(i, type) || (is_fired(type) && fuel(i))) apparatus(i, type);
    });
    for (std::size_t c = 0; c < d_.compounds.size(); ++c) compound(c);
    for (std::int32_t k = 1; k <= pipes_.count(); ++k) {
      const PipeEnd start = pipes_.start(k), end = pipes_.finish(k);
      if (!(std::fabs(start.p() - end.p()) >= d_.EPS || std::fabs(start.T() - end.T()) >= d_.EPS)) continue;
      if (!inner_pipe(k)) pipe(k);
    }
    for_each_by_type([&](std::int32_t i, std::int32_t type) {
      if (to_environment(i, type)) exchange(i, type);
    });
    t_.share = t_.whole > 0.0 ? pct_ : kNotGiven;
    return std::move(t_);
  }

 private:
  double item(std::int32_t i, std::int32_t k) const { return at(d_.APDAT, d_.NAPP, i, k); }
  bool fuel(std::int32_t i) const { return ISDEF(item(i, kEXFUEL)) && ISDEF(item(i, kDELM)); }
  BorderBooking border(std::int32_t i) const {
    return static_cast<std::size_t>(i) <= d_.border.size() ? d_.border[static_cast<std::size_t>(i - 1)]
                                                           : BorderBooking::None;
  }
  std::string_view name(std::int32_t i) const {
    return {d_.APNAMS.data() + static_cast<std::size_t>(i - 1) * ty::kApparatusNameLength,
            ty::kApparatusNameLength};
  }
  // Fired apparatus and the sinks and sources of one pipe exchange medium
  // with the environment.
  bool to_environment(std::int32_t i, std::int32_t type) const {
    if (is_fired(type)) return true;
    if (!at_plant_edge(type)) return false;
    const SidePipes s = side_pipes(i, 2, pipes_);
    return s.nin + s.nout == 1;
  }
  // The apparatus by TYPE, in input order; a compound's parts stand in
  // its row.
  template <class F>
  void for_each_by_type(F f) const {
    for (std::int32_t type = 1; type <= kLastType; ++type)
      for (std::int32_t i = 1; i <= d_.NAPP; ++i)
        if (at(d_.APTYPE, i) / 10 == type && compound_holding(i) == 0) f(i, type);
  }
  std::int32_t compound_holding(std::int32_t i) const { return compound_of(d_.compounds, i); }
  // A pipe between two parts of one compound: its loss is the compound's.
  bool inner_pipe(std::int32_t k) const {
    const std::int32_t c = compound_holding(pipes_.from(k));
    return c != 0 && compound_holding(pipes_.to(k)) == c;
  }

  // Per cent of the whole the shares are taken of; 0 towards the TOTAL
  // line where there is none.
  double percent(double v) const { return t_.whole <= 0.0 ? 0.0 : 100.0 * v / t_.whole; }

  // Adds the row, its loss's share and its part of the TOTAL line.
  void add(ExergyRow row, double pct) {
    row.share = t_.whole > 0.0 ? pct : kNotGiven;
    t_.total += row.total, t_.power += row.power, t_.loss += row.loss, pct_ += pct;
    t_.rows.push_back(row);
  }

  void apparatus(std::int32_t i, std::int32_t type) {
    double tot = at(d_.AX, d_.NAPP, i, 1), tot2 = at(d_.AX, d_.NAPP, i, 2);
    if (is_fired(type)) {
      tot += item(i, kEXFUEL) * item(i, kDELM);
      tot2 += item(i, kEXFUEL) * item(i, kDELM);
    }
    const std::int32_t code = at(d_.APTYPE, i);
    double w = 0.0;
    if (power_of(type) != Shaft::None)
      w = item(i, kPOWER);
    else if (code == 103 || code == 104)
      w = at(d_.AX, d_.NAPP, i, 1);
    else if (const double heat = supplied_heat_exergy(pipes_, d_.APDAT, i, type, d_.T0); heat != 0.0)
      w = -heat;  // taken in: transmitted to the apparatus, not from it
    row({at(d_.APNUM, i), name(i), type, tot, tot2, w, at(d_.AEF, d_.NAPP, i, 1), at(d_.AEF, d_.NAPP, i, 2)});
  }

  // Compound c (from 0): what crosses its border, its shaft power and its
  // loss, the sum of its parts'.
  void compound(std::size_t c) {
    const CompoundExergy& x = d_.compound_exergy[c];
    row({d_.compounds[c].number, d_.compounds[c].name.view(), corvane::formats::kCompoundApparatusType, x.total,
         x.balance, x.power, x.efficiency1, x.efficiency2});
  }

  // An apparatus row: TOTAL from the exergy flows (and `balance` from the
  // states), POWER/HEAT, efficiencies as fractions.
  struct Flows {
    std::int32_t number;
    std::string_view name;
    std::int32_t type;
    double total, balance, power, efficiency1, efficiency2;
  };
  // The row, with the balance's TOTAL where the two differ.
  void row(const Flows& r) {
    const double loss = r.total - r.power;
    const bool apart = std::fabs((loss - (r.balance - r.power)) / scale_) > kBalanceTolerance;
    add({code::kApparatusRows, r.number, r.name, r.type, r.total, r.power, loss, 0.0, in_percent(r.efficiency1),
         in_percent(r.efficiency2), apart ? r.balance : kNotGiven},
        percent(loss));
  }

  void pipe(std::int32_t k) {
    const double pl1 = at(d_.PL, pipes_.count(), k, 1), pl2 = at(d_.PL, pipes_.count(), k, 2);
    const bool apart = std::fabs(pl1 - pl2) / scale_ > 1e-6;
    add({code::kPipeRows, pipes_.number(k), "PIPE", 0, pl1, 0.0, pl1, 0.0, kNotGiven, kNotGiven,
         apart ? pl2 : kNotGiven},
        percent(pl1));
  }

  void exchange(std::int32_t i, std::int32_t type) {
    const double ax = at(d_.AX, d_.NAPP, i, 1);
    double tot = ax, w = ax, loss = 0.0, pct = 0.0;
    // A stream at the plant's border is lost, brought in or delivered as
    // the exergy stage booked it; fuel is brought in.
    if (border(i) == BorderBooking::Lost) {
      w = 0.0, loss = ax, pct = percent(ax);
    } else if (!at_plant_edge(type) && fuel(i)) {
      tot = w = -(item(i, kEXFUEL) * item(i, kDELM));
    }
    add({code::kEnvironmentRows, at(d_.APNUM, i), name(i), type, tot, w, loss, 0.0, kNotGiven, kNotGiven, kNotGiven,
         border(i)},
        pct);
  }

  const ExergyTableData& d_;
  Pipes pipes_;
  double scale_ = 1.0, pct_ = 0.0;
  ExergyTableRows t_;
};

// Prints the table from its rows.
class TablePrinter {
 public:
  TablePrinter(const ExergyTableData& d, const ExergyTableRows& t)
      : d_(d), t_(t), label_(t.of_input ? "TOT.EX.INPUT" : "TOT.EX.LOSS ") {}

  void write() const {
    environment();
    heads();
    bool remark = false, piped = false, first = true;
    for (const ExergyRow& r : t_.rows) {
      if (r.section == code::kPipeRows && !piped) {
        write_fmt(kUnitListing, "(6X,'|',29('-'),'|',15X,'|',15X,'|',15X,'|',14X,'|',17('-'),'|')");
        piped = true;
      }
      if (r.section == code::kEnvironmentRows && first) {
        if (piped)
          write_fmt(kUnitListing, "(6X,'|',29('='),'|',15X,'|',15X,'|',15X,'|',14X,'|')");
        else
          write_fmt(kUnitListing, "(6X,'|',29('='),'|',15X,'|',15X,'|',15X,'|',14X,'|',18('-'))");
        write_fmt(kUnitListing, "(6X,'| MEDIUM TO/FROM ENVIRONMENT  |',15X,'|',15X,'|',15X,'|',14X,'|')");
        write_fmt(kUnitListing, "(6X,'|',29('-'),'|',15X,'|',15X,'|',15X,'|',14X,'|')");
        first = false;
      }
      row(r);
      remark |= ISDEF(r.balance);
    }
    write_fmt(kUnitListing, "(6X,'|',92('='),'|')");
    write_fmt(kUnitListing,
              "(6X,'|',17X,'TOTAL:      |  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |',A9,4X,' |')",
              t_.total, t_.power, t_.loss, share(t_.share));
    write_fmt(kUnitListing, "(6X,94('-'))");
    whole();
    if (remark)
      write_fmt(kUnitListing,
                "(/6X,'1) Remark: Calculated with exergy balance. ','Relative deviation with respect to total losses "
                "more ','than 1e-6'/9X,'Check for warning ',A,' (during main iteration process)')",
                kUndefinedElementWarning);
  }

 private:
  void environment() const {
    WRBLNK();
    write_fmt(kUnitListing,
              "(6X,'ENVIRONMENTAL CONDITIONS FOR THE CALCULATION OF ','EXERGY VALUES'/6X,"
              "'================================================','============='/)");
    write_fmt(kUnitListing,
              "(6X,' COMPONENTS',3X,'CONCENTRATIONS ;','  TEMPERATURE = ',F10.2,' \xB0" "C ;','  PRESSURE = ',F13.5,"
              "' bar')",
              d_.T0, d_.p0);
    for (std::int32_t s = 1; s <= d_.NENV; ++s)
      write_fmt(kUnitListing, "(9X,A8,2X,F8.4)",
                std::string_view(d_.ENVSPC.data() + static_cast<std::size_t>(s - 1) * 8, 8), at(d_.ENVMF, s));
  }
  void heads() const {
    write_fmt(kUnitListing,
              "(//6X,'TRANSMITTED EXERGY, EXERGY LOSSES AND',' EXERGY EFFICIENCIES'/6X,"
              "'=====================================','===================='/)");
    write_fmt(kUnitListing,
              "(6X,'   Definition of exergy efficiencies:',' (see manual for exact definitions for each apparatus)'/9X,"
              "'exergy efficiency 1: practical value based on use','ful exergy flows: delivered exergy/absorbed "
              "exergy'/9X,'exergy efficiency 2: theoretical value: ','outcoming exergy/incoming exergy'/)");
    write_fmt(kUnitListing, "(6X,112('-'))");
    write_fmt(kUnitListing,
              "(6X,'| NO.  APPARATUS    TYPE      |','         EXERGY TRANSMITTED FROM SYSTEM [kJ/s] |','   EX.LOSS    "
              "|    EXERGY       |')");
    write_fmt(kUnitListing,
              "(6X,'|                             |','-----------------------------------------------|','   _______ "
              "[%]|  EFFICIENCY [%] |')");
    write_fmt(kUnitListing,
              "(6X,'|                             |','     TOTAL     |  POWER/HEAT   |     LOSSES    | ',A12,' |   1    "
              "|    2   |')",
              label_);
    write_fmt(kUnitListing, "(6X,112('-'))");
  }

  // An efficiency in per cent, or a dash when it is not defined; one that
  // F6.2 cannot hold (a flow of next to no exergy in) without decimals, or
  // in E form when positive and beyond 99999.
  static std::array<char, 6> efficiency(double pct) {
    std::array<char, 6> text{' ', ' ', ' ', '-', ' ', ' '};
    if (!ISDEF(pct)) return text;
    const char* form = fits_f6_2(pct) ? "(F6.2)" : pct < 99999.5 ? "(F6.0)" : "(1PE6.0)";
    corvane::runtime::write_internal(text, form, pct);
    return text;
  }

  // Whether F6.2 holds the value.
  static bool fits_f6_2(double v) { return v < 999.995 && v > -99.995; }

  // The share of a row in per cent after its three blanks; one that F6.2
  // cannot hold (a plant whose exergy input is a sliver of its flows) in E
  // form in the same nine columns; a dash where the plant has no positive
  // whole to take it of.
  static std::string share(double pct) {
    std::array<char, 9> text{' ', ' ', ' ', ' ', ' ', '-', ' ', ' ', ' '};
    if (ISDEF(pct)) corvane::runtime::write_internal(text, fits_f6_2(pct) ? "(3X,F6.2)" : "(1PE9.2)", pct);
    return std::string(text.data(), text.size());
  }

  // What the shares are of, in one line.
  void whole() const {
    if (t_.whole <= 0.0) {
      write_fmt(kUnitListing,
                "(/6X,'EX.LOSS [%] is no share: nothing brings exergy in and the total loss is not positive')");
      return;
    }
    write_fmt(kUnitListing, "(/6X,'EX.LOSS [%] is a share of ',A12,' =',F12.2,' kJ/s: ',A)", label_, t_.whole,
              t_.of_input ? "the exergy brought in by streams, fuel, heat and drives" : "nothing brings exergy in");
  }

  // A row, and its "1)" row from the states where that differs.
  void row(const ExergyRow& r) const {
    if (r.section == code::kPipeRows) {
      write_fmt(kUnitListing, "(6X,'|',I4,'  PIPE',19X,'|  ',F12.2,' |  ',12X,' |  ',F12.2,' |',A9,4X,' |')",
                r.number, r.total, r.loss, share(r.share));
      if (ISDEF(r.balance))
        write_fmt(kUnitListing, "(6X,'|',4X,'      ',19X,'|  ',F12.2,' |  ',12X,' |  ',F12.2,' |',A9,'  1)',' |')",
                  r.balance, r.balance, share(share_of(r.balance, t_.whole)));
      return;
    }
    if (r.section == code::kEnvironmentRows) {
      write_fmt(kUnitListing, "(6X,'|',I4,2X,A12,2X,I3,6X,'|  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |',A9,4X,' |')",
                r.number, r.name.view(), r.type, r.total, r.power, r.loss, share(r.share));
      return;
    }
    const std::array<char, 6> e1 = efficiency(r.efficiency1), e2 = efficiency(r.efficiency2);
    write_fmt(kUnitListing,
              "(6X,'|',I4,2X,A12,2X,I3,6X,'|  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |',A9,4X,' | ',A6,' | ',A6,' |')",
              r.number, r.name.view(), r.type, r.total, r.power, r.loss, share(r.share), std::string_view(e1.data(), 6),
              std::string_view(e2.data(), 6));
    if (ISDEF(r.balance))
      write_fmt(kUnitListing,
                "(6X,'|',4X,2X,12X,2X,3X,6X,'|  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |',A9,'  1)',' | ',6X,' | ',6X,' |')",
                r.balance, r.power, r.balance - r.power, share(share_of(r.balance - r.power, t_.whole)));
  }

  const ExergyTableData& d_;
  const ExergyTableRows& t_;
  std::string_view label_;
};

}  // namespace

ExergyTableRows exergy_table_rows(const ExergyTableData& d, Pipes pipes) { return TableRows(d, pipes).build(); }

void EXGTAB(const ExergyTableData& d, const ExergyTableRows& table) { TablePrinter(d, table).write(); }

namespace {

// A figure as the listing's F editing prints it, to two decimals; the
// not-given marker as it is, and one that prints as 0.00 or -0.00 as it
// is too, so that its sign shows as the listing shows it.
double as_printed(double v) {
  if (!ISDEF(v)) return v;
  std::array<char, 32> text;
  corvane::runtime::write_internal(text, "(F32.2)", v);
  const double printed = std::strtod(std::string(text.data(), text.size()).c_str(), nullptr);
  return printed == 0.0 ? v : printed;
}

}  // namespace

std::vector<ExergyRow> exported_rows(const ExergyTableRows& table) {
  std::vector<ExergyRow> rows = table.rows;
  rows.push_back({code::kTotalRow, 0, std::string_view("TOTAL"), 0, table.total, table.power, table.loss, table.share,
                  kNotGiven, kNotGiven, kNotGiven});
  for (ExergyRow& r : rows)
    for (double* v : {&r.total, &r.power, &r.loss, &r.share, &r.efficiency1, &r.efficiency2, &r.balance})
      *v = as_printed(*v);
  return rows;
}

void EXFTAB(Pipes pipes, std::span<const double> PIPEX, std::span<const double> H0, std::span<const double> PIPEXC) {
  const std::int32_t NLIN = pipes.count();
  WRBLNK();
  write_fmt(kUnitListing,
            "(/' ENERGY AND EXERGY FLOWS FOR ALL PIPES; ','SUBSEQUENTLY INLET AND OUTLET'/"
            "'=======================================','=============================='/)");
  write_fmt(kUnitListing,
            "(/'  PIPE  MEDIUM    |        TOTAL     THERMO-MECH.',' CHEMICAL     |        TOTAL     THERMO-MECH.',"
            "' CHEMICAL     |'/'    NO  TYPE      |        ENERGY       ENERGY   ',' ENERGY (',A3,') |        EXERGY "
            "      EXERGY   ',' EXERGY       |'/'                  |         [kW]         [kW]    ','  [kW]        |"
            "         [kW]         [kW]    ','  [kW]        |'//)",
            "HHV");
  std::vector<std::int32_t> fluid(static_cast<std::size_t>(NLIN > 0 ? NLIN : 0));
  FLDNUM(NLIN, pipes.states().MEDCOD, fluid);
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    const double flow = pipes.flow(k), h0 = at(H0, NLIN, k, 1), exch = at(PIPEXC, k);
    const double ec = flow * pipes.hhv(k);
    const double et1 = flow * std::fabs(pipes.start(k).h() - h0), et2 = flow * std::fabs(pipes.finish(k).h() - h0);
    const double ex1 = at(PIPEX, NLIN, k, 1), ex2 = at(PIPEX, NLIN, k, 2);
    const std::array<char, 10> medium = medium_text(pipes.medium(k), at(std::span<const std::int32_t>(fluid), k));
    write_fmt(kUnitListing, "(I5,2X,A10,A3,2F13.2,F13.2,3X,A3,2F13.2,F13.2,A5)", pipes.number(k),
              std::string_view(medium.data(), medium.size()), " | ", ec + et1, et1, ec, " | ", flow * ex1,
              flow * (ex1 - exch), flow * exch, "   |");
    write_fmt(kUnitListing, "(5X,2X,10X,A3,2F13.2,13X,3X,A3,2F13.2,13X,A5)", " | ", ec + et2, et2, " | ",
              flow * ex2, flow * (ex2 - exch), "   |");
    if (k % 3 == 0) write_fmt(kUnitListing, "()");
  }
  // A fuel without a heating value holds its species' exergy: no estimate.
  for (std::int32_t k = 1; k <= NLIN; ++k)
    if (pipes.medium(k) == kFuelCode && ISDEF(pipes.lhv(k)))
      write_fmt(kUnitListing, "(//' MAXIMUM FAULT OF CALCULATED EXERGY OF FUEL: ',F12.3,' (kJ/kg) FOR PIPE ',I4//)",
                FUELEF(pipes.lhv(k)), pipes.number(k));
}

void EXFTAB(WorkArea& w, const CycleControl& c) {
  EXFTAB(work_area_pass_data(c, w), w.reals(cPIPEX), w.reals(cH0), w.reals(cPIPEXC));
}

namespace {

// The table's data from the work array, without the exergy balance's part.
ExergyTableData exergy_table_data(WorkArea& w, const CycleControl& c) {
  ExergyTableData d;
  d.NAPP = c.NAPP, d.NENV = c.NENVSP;
  d.APNUM = w.integers(cAPNUM), d.APTYPE = w.integers(cAPTYPE);
  d.APNAMS = w.chars(cAPNAMS), d.ENVSPC = w.chars(cENVSPC);
  d.APDAT = w.reals(cAPDAT), d.AX = w.reals(cAPEXL), d.AEF = w.reals(cAPEXEF), d.PL = w.reals(cPIPEXL);
  d.ENVMF = w.reals(cENVMF);
  d.T0 = c.TENV, d.p0 = c.PENV, d.EPS = c.EPS;
  return d;
}

}  // namespace

ExergyTableRows exergy_table_rows(WorkArea& w, const CycleControl& c, const ExergyBalance& balance) {
  ExergyTableData d = exergy_table_data(w, c);
  d.XIN = balance.input, d.XLOSS = balance.loss;
  d.border = balance.border;
  d.compounds = RUNST.compounds, d.compound_exergy = balance.compounds;
  return exergy_table_rows(d, work_area_pass_data(c, w));
}

void EXGTAB(WorkArea& w, const CycleControl& c, const ExergyTableRows& table) {
  EXGTAB(exergy_table_data(w, c), table);
}

}  // namespace vorcalc
