#include "engine/solver/eqsetup.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/results/matrix_lines.h"
#include "platform/runtime/units.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::Item;
using corvane::runtime::write_fmt;
using corvane::runtime::write_formatted;

// Data slots this stage reads or fills.
constexpr int sDELE = item_slot(ty::kNodeWithEnergy, "DELE");
constexpr int sDELM = item_slot(ty::kSinkSource, "DELM");
constexpr int sDELV = item_slot(ty::kSinkSource, "DELV");
constexpr int sDELVN = item_slot(ty::kSinkSource, "DELVN");
constexpr int sPIPE = item_slot(ty::kValve, "PIPE");
constexpr int sIMEQ = item_slot(ty::kValve, "IMEQ");
constexpr int sIMEQ2 = item_slot(ty::kCombustor, "IMEQ2");
constexpr int sLAMBDA = item_slot(ty::kCombustor, "LAMBDA");
constexpr int sCGRATI = item_slot(ty::kMoistureSeparator, "CGRATI");
constexpr int sIEEQ = item_slot(ty::kFuelCell, "IEEQ");
constexpr int sUOX = item_slot(ty::kFuelCell, "UOX");
constexpr int sPOWER = item_slot(ty::kFuelCell, "POWER");
// SFRATI: the same slot for the reformer and the gasifier.
constexpr int sSFRATI = item_slot(ty::kGasifier, "SFRATI");
static_assert(sSFRATI == item_slot(ty::kReformer, "SFRATI"));
constexpr int sESTOFR = item_slot(ty::kGasifier, "ESTOFR");
constexpr int sOFRATI = item_slot(ty::kGasifier, "OFRATI");
constexpr int sAFRATI = item_slot(ty::kGasifier, "AFRATI");
enum class Role { Outlet, Inlet };
// A fuel-cell POWER of this value stands for "not given".
constexpr double kPowerNotGiven = 1.111e14;
// Ratio slots of a valve per ratio pipe r = 1..4: RMASS(r), RVOL(r), RVOLN(r).
constexpr int kValveRatios = 4;
constexpr int kRmassSlot = item_slot(ty::kValve, "RMASS(1)") - 1;
constexpr int kRvolSlot = item_slot(ty::kValve, "RVOL(1)") - 1;
constexpr int kRvolnSlot = item_slot(ty::kValve, "RVOLN(1)") - 1;
constexpr std::size_t kPipesPerLine = 30;

class EquationSetup {
 public:
  EquationSetup()
      : c_(CYCCOM), eqmat_(WORKAR.equation_store()), napp_(c_.NAPP), nlin_(c_.NLIN), columns_(eqmat_.equations()),
        print_(c_.NPRINT < 2 && PRTFLG[kINCMTX]) {
    WorkArea& w = WORKAR;
    apnum_ = w.integers(cAPNUM);
    aptype_ = w.integers(cAPTYPE);
    apeqcd_ = w.integers(cAPEQCD);
    apmedn_ = w.integers(cAPMEDN);
    apmedl_ = w.integers(cAPMEDL);
    apnsid_ = w.integers(cAPNSID);
    apsid1_ = w.integers(cAPSID1);
    apeneq_ = w.integers(cAPENEQ);
    pipcyc_ = w.integers(cPIPCYC);
    pipcon_ = w.integers(cPIPCON);
    pipnum_ = w.integers(cPIPNUM);
    apdat_ = w.reals(cAPDAT);
    eqrhs_ = w.reals(cEQRHS);
  }

  void run() {
    if (print_)
      row_.append_lines(std::string(kLeadWidth, ' '), std::string(kLeadWidth, ' '), static_cast<std::size_t>(nlin_),
                        kPipesPerLine);
    const std::int32_t primary = number_mass_equations();
    equations_ = primary;
    for (std::int32_t a = 1; a <= napp_; ++a) add_secondary_equation(a);
    c_.NMASEQ = equations_;
    c_.NFIXEQ = 0;
    for (std::int32_t a = 1; a <= napp_; ++a) add_fixed_equations(a);
    c_.NFIXEQ = equations_ - c_.NMASEQ;
    c_.NENEQ = c_.NFIXEQ;
    for (std::int32_t a = 1; a <= napp_; ++a) add_energy_equation(a);
  }

 private:
  // --- access --------------------------------------------------------
  std::size_t at(std::int32_t ld, std::int32_t row, std::int32_t column) const {
    return static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(ld) + static_cast<std::size_t>(row - 1);
  }
  double& item(std::int32_t a, int slot) { return apdat_[at(napp_, a, slot)]; }
  std::int32_t& per_app(std::span<std::int32_t> s, std::int32_t a, int column = 1) { return s[at(napp_, a, column)]; }
  std::int32_t type(std::int32_t a) const { return aptype_[static_cast<std::size_t>(a - 1)]; }
  std::int32_t number(std::int32_t a) const { return apnum_[static_cast<std::size_t>(a - 1)]; }
  double& coef(std::int32_t pipe, std::int32_t e) { return eqmat_.at(pipe, e); }
  double coef_value(std::int32_t pipe, std::int32_t e) const { return eqmat_.value(pipe, e); }
  bool is(std::int32_t k, Role role, std::int32_t a) const {
    const std::int32_t s = pipcon_[at(nlin_, k, 1)];
    return role == Role::Outlet ? s == a : s != a && pipcon_[at(nlin_, k, 2)] == a;
  }
  // The link code of pipe k at the apparatus it leaves or enters.
  std::int32_t code(std::int32_t k, Role role) const { return pipcon_[at(nlin_, k, role == Role::Outlet ? 3 : 4)]; }
  std::int32_t cycle(std::int32_t k) const { return pipcyc_[static_cast<std::size_t>(k - 1)]; }

  struct Pipe {
    std::int32_t k;
    Role role;
  };
  // The pipes that start or end at apparatus a, in pipe order.
  std::vector<std::int32_t> own(std::int32_t a) const { return pipes_of_apparatus(a, nlin_, napp_, pipcon_); }
  // The pipes of apparatus a: its outlets, then its inlets, each in pipe order.
  std::vector<Pipe> pipes_of(std::int32_t a) const {
    std::vector<Pipe> pipes;
    const std::vector<std::int32_t> at_a = own(a);
    for (Role role : {Role::Outlet, Role::Inlet})
      for (std::int32_t k : at_a)
        if (is(k, role, a)) pipes.push_back({k, role});
    return pipes;
  }
  // coefficient v on every pipe of apparatus a in `role` with link code `c`.
  void put(std::int32_t e, std::int32_t a, Role role, std::int32_t c, double v) {
    for (std::int32_t k : own(a))
      if (is(k, role, a) && code(k, role) == c) coef(k, e) = v;
  }
  // The coefficients of apparatus a's pipes in equation `from` to equation
  // `to`: a mass balance has none on other pipes, and `to` none yet.
  void copy_balance(std::int32_t a, std::int32_t from, std::int32_t to) {
    for (std::int32_t k : own(a)) coef(k, to) = coef_value(k, from);
  }

  // --- the store -----------------------------------------------------
  // The next equation's column, 0 when the store has no room for it (a
  // counted error). Fixed and energy equations also need a right-hand side.
  std::int32_t next_equation(std::int32_t a, std::int32_t rhs_index = 0) {
    const std::int32_t e = equations_ + 1;
    if (e <= columns_ && rhs_index <= static_cast<std::int32_t>(eqrhs_.size())) {
      equations_ = e;
      return e;
    }
    write_fmt(kUnitMessages,
              "(/' 2.06 ERROR ---> NO ROOM FOR A FURTHER EQUATION OF APPARATUS NUMBER ',I3,' .'/"
              "17X,'THE EQUATION STORE HOLDS',I5,' EQUATIONS AND',I5,' RIGHT-HAND SIDES.')",
              number(a), columns_, static_cast<std::int32_t>(eqrhs_.size()));
    CNTERR();
    return 0;
  }
  // A fixed mass equation: its column with the right-hand side rhs.
  std::int32_t next_fixed_equation(std::int32_t a, double rhs) {
    const std::int32_t k = equations_ - c_.NMASEQ + 1;
    const std::int32_t e = next_equation(a, k);
    if (e != 0) eqrhs_[static_cast<std::size_t>(k - 1)] = rhs;
    return e;
  }

  // --- listing -------------------------------------------------------
  void write_pipe_numbers(const char* head) {
    if (head != nullptr) write_fmt(kUnitListing, head);
    write_fmt(kUnitListing, "('   NO TYPE',30I4/(10X,30I4))", pipnum_.first(static_cast<std::size_t>(nlin_)));
  }
  // The coefficients of equation e after `lead` (kLeadWidth characters).
  // Thirty coefficients a line, the further lines after 11 blanks; a
  // coefficient that the models fill in shows " var".
  void write_coefficients(std::string_view lead, std::int32_t e) {
    row_.put(0, lead);
    eqmat_.for_each_written(e, [&](std::int32_t k, double c) { row_.put_coefficient(k, c); });
    row_.write(kUnitListing);
  }
  void write_row(std::int32_t a, std::int32_t e) {
    corvane::runtime::units().write_record(kUnitListing, "");
    write_coefficients(corvane::runtime::format_records("(I5,I4)", number(a), type(a))[0] + "  ", e);
  }
  void write_fixed(std::int32_t a, std::int32_t e) {
    if (!print_) return;
    if (!fixed_head_written_) {
      write_pipe_numbers("(/' FIXED MASS EQUATIONS'/' --------------------'/)");
      fixed_head_written_ = true;
    }
    write_fmt(kUnitListing, "(/I5,I4,'  RIGHTHANDSIDE = ',F10.3/)", number(a), type(a),
              eqrhs_[static_cast<std::size_t>(e - c_.NMASEQ - 1)]);
    write_coefficients(std::string(kLeadWidth, ' '), e);
  }

  // --- step 1: free sinks and the mass equations ------------------------
  std::int32_t number_mass_equations() {
    c_.NSINKW = 0;
    std::int32_t n = 0;
    for (std::int32_t a = 1; a <= napp_; ++a) {
      if (at_plant_edge(type(a))) {
        std::int32_t connected = 0;
        for (std::int32_t k : own(a)) {
          if (is(k, Role::Outlet, a))  // a source: what leaves is counted negative
            for (int s : {sDELM, sDELV, sDELVN})
              if (item(a, s) > 0.0) item(a, s) = -item(a, s);
          if (is(k, Role::Outlet, a) || is(k, Role::Inlet, a)) ++connected;
        }
        if (connected == 1 && !ISDEF(item(a, sDELM))) {
          ++c_.NSINKW;
          per_app(apeneq_, a) = 0;
          for (std::int32_t k : own(a)) coef(k, a) = 0.0;
          continue;
        }
      }
      per_app(apeneq_, a) = ++n;
      if (n != a) {
        // The balance moves up: the column it leaves and the one it takes
        // differ in its own pipes only.
        copy_balance(a, a, n);
        for (std::int32_t k : own(a)) coef(k, a) = 0.0;
      }
    }
    if (print_) {
      write_fmt(kUnitListing,
                "(/' INCIDENCE MATRIX'/' ================'//' ----> PIPES'/' |'/' |'/' V APPARATUS'/)");
      write_pipe_numbers(nullptr);
      for (std::int32_t a = 1; a <= napp_; ++a)
        if (per_app(apeneq_, a) != 0) write_row(a, per_app(apeneq_, a));
    }
    return n;
  }

  // --- step 3: media and secondary mass equations --------------------
  const ApparatusTypeRow* row(std::int32_t a) const { return apparatus_type(type(a)); }

  bool two_media(std::int32_t a) const {
    switch (row(a) != nullptr ? row(a)->media : Media::One) {
      case Media::One: return false;
      case Media::Two: return true;
      case Media::TwoWhenSixPipes: {
        return own(a).size() == 6;
      }
    }
    return false;
  }

  void add_secondary_equation(std::int32_t a) {
    if (!two_media(a)) {
      per_app(apnsid_, a) = 1;
      if (const std::vector<std::int32_t> at_a = own(a); !at_a.empty()) {
        per_app(apmedl_, a) = cycle(at_a.front());
        return;
      }
      write_fmt(kUnitMessages,
                "(/' 2.03 ERROR ---> APPARATUS NUMBER ',I3,' IS NOT CONNECTED WITH PIPES.'/"
                "17X,'CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS'/17X,'NUMBER !')",
                number(a));
      CNTERR();
      return;
    }
    const std::vector<Pipe> pipes = pipes_of(a);
    const std::int32_t mednr1 = per_app(apmedn_, a);
    // The media: the distinct cycles of the pipes (room for two).
    std::int32_t media = 0;
    std::vector<std::int32_t> cycles;
    std::vector<Pipe> side;
    for (const Pipe& p : pipes) {
      if (std::ranges::find(cycles, cycle(p.k)) == cycles.end()) {
        cycles.push_back(cycle(p.k));
        if (++media <= 2) per_app(apmedl_, a, media) = cycle(p.k);
      }
      if (cycle(p.k) == mednr1) side.push_back(p);
    }
    per_app(apnsid_, a) = media;
    // Without two media told apart by MEDNR1 the side is found by its link codes.
    if (side.size() < 2 || media != 2) {
      bool two_sides = false;
      side = side_by_link_codes(pipes, mednr1, two_sides);
      if (side.empty() && two_sides) {
        // Taking either side would make the result hang on the order of
        // the pipe table. Where both sides lie in one cycle its number
        // names neither, and only a link code can.
        write_fmt(kUnitMessages, "(/' 2.07 ERROR ---> APPARATUS NUMBER ',I3,': MEDNR1 =',I3,' NAMES NEITHER OF ITS SIDES.')",
                  number(a), mednr1);
        if (media == 2) {
          write_fmt(kUnitMessages,
                    "(17X,'MEDNR1 IS THE CYCLE NUMBER OR THE LINK CODE OF THE SIDE THAT GETS THE EXTRA MASS'/"
                    "17X,'EQUATION; GIVE ONE OF THEM !')");
        } else {
          write_fmt(kUnitMessages,
                    "(17X,'BOTH SIDES LIE IN ONE CYCLE: MEDNR1 MUST BE THE LINK CODE OF THE SIDE THAT GETS THE'/"
                    "17X,'EXTRA MASS EQUATION; GIVE ONE OF THE CODES BELOW !')");
        }
        write_link_codes(pipes, mednr1);
        CNTERR();
        return;
      }
    }
    if (side.empty()) {
      write_fmt(kUnitMessages,
                "(/' 2.02 ERROR ---> FOR APPARATUS NUMBER ',I3,' NO EXTRA MASS EQUATIONS CAN BE ADDED'/"
                "17X,'DUE TO INCORRECT LINK CODES.'/"
                "17X,'CHECK LINK CODE OF THE PIPES THAT ARE CONNECTED WITH THE'/"
                "17X,'APPARATUS WITH \"MEDNR\" !')",
                number(a));
      write_link_codes(pipes, mednr1);
      CNTERR();
      return;
    }
    const std::int32_t e = next_equation(a);
    if (e == 0) return;
    const std::int32_t mass = per_app(apeneq_, a);
    for (const Pipe& p : side) {
      coef(p.k, e) = coef_value(p.k, mass);
      per_app(apsid1_, a, p.role == Role::Outlet ? 1 : 2) = p.k;
    }
    if (media > 2) {
      write_fmt(kUnitMessages,
                "(/' 2.01 ERROR ---> NUMBER OF MEDIA FOR APPARATUS NUMBER = ',I2,' IS TOO LARGE,'/"
                "17X,'NUMBER OF MEDIA MUST BE EQUAL TO',I2,' .')",
                number(a), 2);
      CNTERR();
    }
    if (print_) {
      if (!secondary_head_written_) {
        write_pipe_numbers("(/' EXTRA MASS EQUATIONS'/' --------------------'/)");
        secondary_head_written_ = true;
      }
      write_row(a, e);
    }
  }

  // The pipes of a two-media apparatus grouped by link code, so that the
  // side whose code is wrong shows: a side is two pipes of one code.
  void write_link_codes(const std::vector<Pipe>& pipes, std::int32_t mednr1) const {
    write_fmt(kUnitMessages, "(/17X,'MEDNR1 =',I3,'; ITS PIPES BY LINK CODE (A SIDE IS TWO PIPES OF ONE CODE):')",
              mednr1);
    std::vector<std::int32_t> codes;
    for (const Pipe& p : pipes)
      if (std::ranges::find(codes, code(p.k, p.role)) == codes.end()) codes.push_back(code(p.k, p.role));
    for (const std::int32_t c : codes) {
      std::string text;
      std::int32_t count = 0;
      for (const Pipe& p : pipes) {
        if (code(p.k, p.role) != c) continue;
        ++count;
        text += corvane::runtime::format_records("(' PIPE',I4,1X,A)", pipnum_[static_cast<std::size_t>(p.k - 1)],
                                                 p.role == Role::Outlet ? "(OUT)" : "(IN)")[0];
      }
      write_fmt(kUnitMessages, "(17X,'LINK CODE',I3,':',A,A)", c, text,
                count == 2 ? "" : (count < 2 ? "  <- ONE PIPE ONLY" : "  <- MORE THAN TWO PIPES"));
    }
  }

  // The two pipes of one link code: the group with MEDNR1's code; none
  // when it is not there. `two_sides` tells whether the pipes make
  // exactly two groups of two, two sides that MEDNR1 should have named.
  std::vector<Pipe> side_by_link_codes(const std::vector<Pipe>& pipes, std::int32_t mednr1, bool& two_sides) const {
    struct Group {
      std::int32_t code;
      std::vector<Pipe> pipes;
    };
    std::vector<Group> groups;
    for (const Pipe& p : pipes) {
      const std::int32_t c = code(p.k, p.role);
      auto g = std::ranges::find(groups, c, &Group::code);
      if (g == groups.end()) {
        groups.push_back({c, {}});
        g = groups.end() - 1;
      }
      g->pipes.push_back(p);
    }
    for (const Group& g : groups)
      if (g.pipes.size() == 2 && g.code == mednr1) return g.pipes;
    two_sides = groups.size() == 2 && groups[0].pipes.size() == 2 && groups[1].pipes.size() == 2;
    return {};
  }

  // --- step 4: fixed mass equations ------------------------------------
  void add_fixed_equations(std::int32_t a) {
    const std::int32_t first = equations_ + 1;
    switch (row(a) != nullptr ? row(a)->fixed : FixedEquations::None) {
      case FixedEquations::None: break;
      case FixedEquations::Combustor: combustor(a); break;
      case FixedEquations::Valve: valve(a); break;
      case FixedEquations::Reformer: reformer_or_gasifier(a, false); break;
      case FixedEquations::Gasifier: reformer_or_gasifier(a, true); break;
      case FixedEquations::FuelCell: fuel_cell(a); break;
      case FixedEquations::OneUnlessCgrati:
        if (!ISDEF(item(a, sCGRATI))) item(a, sIMEQ) = next_fixed_equation(a, 0.0);
        break;
      case FixedEquations::One: item(a, sIMEQ) = next_fixed_equation(a, 0.0); break;
    }
    for (std::int32_t e = first; e <= equations_; ++e) write_fixed(a, e);
  }

  void combustor(std::int32_t a) {
    const std::int32_t eeqcod = per_app(apeqcd_, a);
    if (eeqcod == 1 || (eeqcod == 2 && ISDEF(item(a, sLAMBDA)))) {
      const std::int32_t e = next_fixed_equation(a, 0.0);
      if (e != 0) {
        for (std::int32_t k : own(a))
          if (is(k, Role::Inlet, a)) coef(k, e) = code(k, Role::Inlet) == 2 ? kNotGiven : -1.0;
        item(a, sIMEQ2) = e;
      }
    }
    for (std::int32_t k : own(a)) {
      if (!is(k, Role::Outlet, a) || code(k, Role::Outlet) != 6) continue;
      const std::int32_t e = next_fixed_equation(a, 0.0);
      if (e == 0) return;
      put(e, a, Role::Inlet, 2, kNotGiven);
      coef(k, e) = -1.0;
      item(a, sIMEQ) = e;
    }
  }

  void valve(std::int32_t a) {
    std::int32_t reference = 0;
    if (ISDEF(item(a, sPIPE))) {
      const std::int32_t given = corvane::runtime::NINT(item(a, sPIPE));
      for (std::int32_t k = 1; k <= nlin_ && reference == 0; ++k)
        if (pipnum_[static_cast<std::size_t>(k - 1)] == given) reference = k;
      if (reference == 0) {
        write_fmt(kUnitMessages,
                  "(/' 2.05 ERROR ---> THE PIPE (PIPE NUMBER ',I3,') SPECIFIED AT THE VALVE'/"
                  "17X,'(APPARATUS NUMBER ',I3,') DOES NOT EXIST !')",
                  given, number(a));
        CNTERR();
      }
    }
    item(a, sPIPE) = -reference;
    const std::vector<std::int32_t> at_a = own(a);
    const auto inlets = std::ranges::count_if(at_a, [&](std::int32_t k) { return is(k, Role::Inlet, a); });
    const Role ratio_role = inlets == 1 ? Role::Outlet : Role::Inlet;
    int r = 0;
    for (std::int32_t k : at_a) {
      if (r >= kValveRatios) break;
      if (!is(k, ratio_role, a)) continue;
      ++r;
      double ratio = kNotGiven;
      for (int slot : {kRvolnSlot + r, kRvolSlot + r, kRmassSlot + r})
        if (!ISDEF(ratio) && ISDEF(item(a, slot))) ratio = item(a, slot);
      if (!ISDEF(ratio)) continue;
      const std::int32_t e = next_fixed_equation(a, reference == 0 ? ratio : 0.0);
      if (e == 0) return;
      coef(k, e) = 1.0;
      if (reference != 0) coef(reference, e) = -ratio;
      item(a, sIMEQ) = e;
      return;
    }
    write_fmt(kUnitMessages,
              "(/' 2.04 ERROR ---> FOR APPARATUS NUMBER ',I3,' NO EXTRA MASS EQUATIONS CAN BE ADDED'/"
              "17X,'FOR THIS VALVE AS NO RMASS, RVOL OR RVOLN HAS BEEN GIVEN.'/"
              "17X,'SPECIFY EXACTLY ONE RMASS, RVOL OR RVOLN PARAMETER !')",
              number(a));
    CNTERR();
  }

  // A ratio equation: v on the inlets of code 2 and -1 on the inlets of `other`.
  std::int32_t inlet_ratio(std::int32_t a, double v, std::int32_t other) {
    const std::int32_t e = next_fixed_equation(a, 0.0);
    if (e != 0) {
      put(e, a, Role::Inlet, 2, v);
      put(e, a, Role::Inlet, other, -1.0);
    }
    return e;
  }

  void reformer_or_gasifier(std::int32_t a, bool gasifier) {
    std::int32_t last = 0;
    if (ISDEF(item(a, sSFRATI))) last = inlet_ratio(a, item(a, sSFRATI), 3);
    if (!gasifier) return;
    if (ISDEF(item(a, sESTOFR)) || ISDEF(item(a, sOFRATI))) last = inlet_ratio(a, item(a, sOFRATI), 4);
    for (std::int32_t k : own(a)) {
      if (!is(k, Role::Outlet, a) || code(k, Role::Outlet) != 6) continue;
      const std::int32_t e = next_fixed_equation(a, 0.0);
      if (e == 0) break;
      put(e, a, Role::Inlet, 2, item(a, sAFRATI));
      coef(k, e) = -1.0;
      last = e;
    }
    // A gasifier without any fixed equation has no equation number.
    item(a, sIMEQ) = last != 0 ? last : kNotGiven;
  }

  void fuel_cell(std::int32_t a) {
    // The flows of the fuel (code 2) and, with UOX, of the oxidant (code 3)
    // through the cell.
    for (std::int32_t c : {2, 3}) {
      if (c == 3 && !ISDEF(item(a, sUOX))) continue;
      const std::int32_t e = next_fixed_equation(a, 0.0);
      if (e == 0) return;
      put(e, a, Role::Inlet, c, kNotGiven);
      put(e, a, Role::Outlet, c, -1.0);
      if (c == 2) item(a, sIMEQ) = e;
    }
    if (ISDEF(item(a, sPOWER))) {
      const std::int32_t e = next_fixed_equation(a, kNotGiven);
      if (e == 0) return;
      put(e, a, Role::Inlet, 2, 1.0);
      if (item(a, sPOWER) == kPowerNotGiven) item(a, sPOWER) = kNotGiven;
    }
  }

  // --- step 5: automatic energy equations ------------------------------
  void add_energy_equation(std::int32_t a) {
    if (!automatic_energy_equation(row(a), per_app(apeqcd_, a))) return;
    const std::int32_t k = c_.NENEQ + 1;
    const std::int32_t e = next_equation(a, k);
    if (e == 0) return;
    c_.NENEQ = k;
    copy_balance(a, per_app(apeneq_, a), e);
    eqrhs_[static_cast<std::size_t>(k - 1)] = ISDEF(item(a, sDELE)) ? item(a, sDELE) : 0.0;
    // A type with the item IEEQ (the fuel cell) keeps its energy equation's number there.
    if (item_table::slot_in(type(a), "IEEQ") == sIEEQ) item(a, sIEEQ) = k;
    if (print_) {
      if (!energy_head_written_) {
        write_pipe_numbers("(/' ENERGY EQUATIONS'/' ----------------')");
        energy_head_written_ = true;
      }
      write_row(a, e);
    }
  }

  CycleControl& c_;
  EquationColumns& eqmat_;
  std::int32_t napp_, nlin_, columns_;
  bool print_;
  std::span<std::int32_t> apnum_, aptype_, apeqcd_, apmedn_, apmedl_, apnsid_, apsid1_, apeneq_, pipcyc_,
      pipcon_, pipnum_;
  std::span<double> apdat_, eqrhs_;
  // The listing's row of an equation: apparatus number and type (I5,I4) and
  // two blanks, or as many blanks, before the coefficients.
  static constexpr std::size_t kLeadWidth = 11;
  const CoefficientField field_{4, 0, " var"};
  RowText row_{field_};
  std::int32_t equations_ = 0;
  bool secondary_head_written_ = false, fixed_head_written_ = false, energy_head_written_ = false;
};

}  // namespace

void EQSETUP() { EquationSetup().run(); }

}  // namespace vorcalc
