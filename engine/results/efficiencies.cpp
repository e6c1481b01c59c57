#include "engine/results/efficiencies.h"

#include <array>
#include <string>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "engine/results/drive_efficiency.h"
#include "engine/results/plant_totals.h"
#include "platform/runtime/format.h"
#include "engine/base/auxpow.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/base/node_class.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::Text;
using corvane::runtime::write_fmt;

constexpr std::int32_t kETHAM = item_slot(ty::kTurbine, "ETHAM");
constexpr std::int32_t kDELM = item_slot(ty::kSinkSource, "DELM");
constexpr std::int32_t kEXFUEL = item_slot(ty::kBoiler, "EXFUEL");
constexpr std::int32_t kETHATT = item_slot(ty::kPump, "ETHATT");
constexpr std::int32_t kPOWER = item_slot(ty::kTurbine, "POWER");

// A block of rows labelled down the first column by two words.
class Block {
 public:
  Block(std::string_view first, std::string_view second) : first_(first), second_(second) {}
  Text<11> next() { return rows_++ == 0 ? first_ : rows_ == 2 ? second_ : Text<11>(); }
  Text<11> total() const { return rows_ == 1 ? second_ : Text<11>(); }
  std::int32_t rows() const { return rows_; }

 private:
  Text<11> first_, second_;
  std::int32_t rows_ = 0;
};

class Table {
 public:
  explicit Table(const EfficiencyData& d) : d_(d), wide_(d.EXGFLG) {}

  void rule() const { write_fmt(kUnitListing, wide_ ? "(6X,100('-'))" : "(6X,71('-'))"); }
  void double_rule() const { write_fmt(kUnitListing, wide_ ? "(6X,'|',98('='),'|')" : "(6X,'|',69('='),'|')"); }
  void separator() const { write_fmt(kUnitListing, wide_ ? "(6X,'|',98('-'),'|')" : "(6X,'|',69('-'),'|')"); }
  void header() const {
    write_fmt(kUnitListing, "(6X,'SYSTEM EFFICIENCIES, POWER INPUT AND OUTPUT'/6X,"
                            "'==========================================='/)");
    rule();
    if (wide_) {
      write_fmt(kUnitListing, "(6X,'|             ||  NO  APPARATUS     TYPE |','   ENERGY        TOTALS     |',"
                              "'    EXERGY        TOTALS    |')");
      write_fmt(kUnitListing, "(6X,'|             ||                         |','    [kW]          [kW]      |',"
                              "'     [kW]          [kW]     |')");
    } else {
      write_fmt(kUnitListing, "(6X,'|             ||  NO  APPARATUS     TYPE |','   ENERGY        TOTALS     |')");
      write_fmt(kUnitListing, "(6X,'|             ||                         |','    [kW]          [kW]      |')");
    }
    double_rule();
  }
  // An apparatus row; `x` is the exergy column of the wide layout.
  void row(const Text<11>& label, std::int32_t no, std::string_view name, std::int32_t type, double v,
           double x) {
    any = true;
    if (wide_)
      write_fmt(kUnitListing, "(6X,'| ',A11,' ||',I4,2X,A12,2X,I3,'  | ',F12.2,14X,' | ',F12.2,14X,' |')", label,
                no, name, type, v, x);
    else
      write_fmt(kUnitListing, "(6X,'| ',A11,' ||',I4,2X,A12,2X,I3,'  | ',F12.2,14X,' | ')", label, no, name,
                type, v);
  }
  void generator_row(const Text<11>& label, std::int32_t no, double v) {
    any = true;
    // A number beyond 99 takes the two blanks before its field.
    const std::string number = no > 99 ? "(6X,'| ',A11,' ||',I4" : "(6X,'| ',A11,' ||  ',I2";
    if (wide_)
      write_fmt(kUnitListing, number + ",2X,A12,5X,'  | ',F12.2,14X,' | ',F12.2,14X,' |')", label, no, "GENERATOR",
                v, v);
    else
      write_fmt(kUnitListing, number + ",2X,A12,5X,'  | ',F12.2,14X,' | ')", label, no, "GENERATOR", v);
  }
  void total(const Text<11>& label, double v, double x) const {
    if (wide_)
      write_fmt(kUnitListing, "(6X,'| ',A11,' ||',25X,'| ',14X,F12.2,' | ',14X,F12.2,' |')", label, v, x);
    else
      write_fmt(kUnitListing, "(6X,'| ',A11,' ||',25X,'| ',14X,F12.2,' | ')", label, v);
  }
  void label_line(const Text<11>& label) const {
    if (wide_)
      write_fmt(kUnitListing, "(6X,'| ',A11,' ||',25X,'| ',26X,' | ',26X,' |')", label);
    else
      write_fmt(kUnitListing, "(6X,'| ',A11,' ||',25X,'| ',26X,' | ')", label);
  }
  // An efficiency row in per cent; the exergy efficiency is "   -   " when
  // no exergy was absorbed, or when it would exceed what was absorbed: no
  // plant delivers more exergy than it takes in, so the absorbed exergy
  // then lacks a part (a fuel whose elements the environment does not hold
  // counts with no chemical exergy).
  void efficiency(const Text<12>& label, const Text<8>& what, double energy, double exergy) const {
    if (!wide_) {
      write_fmt(kUnitListing, "(6X,'| ',A12,'||',6X,A8,11X,'|',7X,F7.3,' %',12X,'|')", label, what,
                energy * 100.0);
      return;
    }
    Text<7> x("   -   ");
    if (xin > d_.EPS && exergy <= 1.0) corvane::runtime::write_internal(x.span(), "(F7.3)", exergy * 100.0);
    write_fmt(kUnitListing, "(6X,'| ',A12,'||',6X,A8,11X,'|',7X,F7.3,' %',12X,'|',7X,A7,' %',12X,'|')", label, what,
              energy * 100.0, x);
  }

  std::string_view name(std::int32_t i) const {
    return {d_.APNAMS.data() + static_cast<std::size_t>(i - 1) * 12, 12};
  }
  std::int32_t type(std::int32_t i) const { return at(d_.APTYPE, i) / 10; }
  double item(std::int32_t i, std::int32_t k) const { return at(d_.APDAT, d_.NAPP, i, k); }
  double e(std::int32_t i) const { return at(d_.e, i); }
  // e(j) over the machine's ETHAM, e(j) when it is not given.
  double driven(std::int32_t j) const { return ISDEF(item(j, kETHAM)) ? e(j) / item(j, kETHAM) : e(j); }

  const EfficiencyData& d_;
  bool wide_;
  bool any = false;
  double qin = 0.0, xin = 0.0, g = 0.0, c = 0.0;
};

void EFFABS(Table& t) {
  const EfficiencyData& d = t.d_;
  Block b("ABSORBED", "POWER");
  for (std::int32_t i = 1; i <= d.NAPP; ++i) {
    const double q = absorbed_heat(i, d.NAPP, d.NLIN, d.e, d.PIPCON, d.APDAT, d.APTYPE, d.APSID1, d.PIPMFL, d.PIPLHV);
    if (!(q > 0.0)) continue;
    double x = -at(d.AX, i);
    const std::int32_t type = t.type(i);
    if (is_fired(type) && ISDEF(t.item(i, kEXFUEL)) && ISDEF(t.item(i, kDELM)))
      x = t.item(i, kEXFUEL) * t.item(i, kDELM);
    t.qin += q;
    t.xin += x;
    t.row(b.next(), at(d.APNUM, i), t.name(i), type, q, x);
  }
  if (t.qin > 0.0) t.total(b.total(), t.qin, t.xin);
}

// The first &TDP record holding `pos` among its turbines; 0 when none.
std::int32_t drive_train(const EfficiencyData& d, std::int32_t pos) {
  for (std::int32_t r = 1; r <= d.NTDP; ++r)
    for (std::int32_t k = 1; k <= d.ndim10; ++k)
      if (at(d.TDPTUR, d.NTDP, r, k) == pos) return r;
  return 0;
}

bool is_position(const EfficiencyData& d, std::int32_t pos) { return pos >= 1 && pos <= d.NAPP; }

void EFFGEN(Table& t) {
  const EfficiencyData& d = t.d_;
  Block b("DELIVERED", "GROSS POWER");
  const auto add = [&](double v) {
    if (b.rows() == 0) t.separator();
    t.g += v;
  };
  const PositionIndex position(d.APNUM, d.NAPP);
  for (std::int32_t gen = 1; gen <= d.NUMGEN; ++gen) {
    double p = 0.0;
    for (std::int32_t k = 1; k <= 10; ++k) {
      const std::int32_t j = position(at(d.GENAPP, d.NUMGEN, gen, k));
      if (at(d.GENAPP, d.NUMGEN, gen, k) > 0 && j > 0) p += t.e(j) * t.item(j, kETHAM);
    }
    const std::int32_t first = at(d.GENAPP, d.NUMGEN, gen, 1);
    std::int32_t train = 0;
    for (std::int32_t r = 1; r <= d.NTDP && train == 0; ++r)
      for (std::int32_t k = 1; k <= d.ndim10 && train == 0; ++k) {
        const std::int32_t pos = at(d.TDPTUR, d.NTDP, r, k);
        if (is_position(d, pos) && at(d.APNUM, pos) == first) train = r;
      }
    for (std::int32_t k = 1; train > 0 && k <= d.ndim10; ++k) {
      const std::int32_t j = at(d.TDPPMP, d.NTDP, train, k);
      if (is_position(d, j)) p += t.driven(j);
    }
    p *= at(d.GENREA, d.NUMGEN, gen, 1);
    add(p);
    t.generator_row(b.next(), at(d.GENNO, gen), p);
  }
  for (std::int32_t i = 1; i <= d.NAPP; ++i) {
    if (shaft_of(t.type(i)) != Shaft::Gives) continue;
    bool coupled = false;
    for (std::int32_t gen = 1; gen <= d.NUMGEN && !coupled; ++gen)
      for (std::int32_t k = 1; k <= 10 && !coupled; ++k) coupled = at(d.GENAPP, d.NUMGEN, gen, k) == at(d.APNUM, i);
    if (coupled) continue;
    if (const std::int32_t train = drive_train(d, i); train > 0) {
      for (std::int32_t k = 1; k <= d.ndim10; ++k) {
        const std::int32_t j = at(d.TDPPMP, d.NTDP, train, k);
        if (!is_position(d, j)) continue;
        const double r = t.driven(j);
        add(r);
        t.row(b.next(), at(d.APNUM, j), t.name(j), t.type(j), r, r);
      }
    }
    const double r = t.item(i, kETHAM) * t.e(i);
    add(r);
    t.row(b.next(), at(d.APNUM, i), t.name(i), 3, r, r);
  }
  for (std::int32_t i = 1; i <= d.NAPP; ++i) {
    if (exchange_of(t.type(i)) != Exchange::PowerAndHeat) continue;
    const double r = t.item(i, kPOWER);
    add(r);
    t.row(b.next(), at(d.APNUM, i), t.name(i), t.type(i), r, r);
  }
  if (t.g > 0.0) t.total(b.total(), t.g, t.g);
}

void EFFAUX(Table& t) {
  const EfficiencyData& d = t.d_;
  Block b("AUX.POWER", "CONSUMPTION");
  const auto add = [&](double v) {
    if (b.rows() == 0) t.separator();
    t.c += v;
  };
  for (std::int32_t i = 1; i <= d.NAPP; ++i) {
    const std::int32_t type = t.type(i);
    if (shaft_of(type) != Shaft::Takes || is_turbine_driven(d.TDPPMP, d.NTDP, d.ndim10, i))
      continue;
    const double r = -t.e(i) / t.item(i, kETHATT);
    add(r);
    t.row(b.next(), at(d.APNUM, i), t.name(i), type, r, r);
  }
  std::array<double, kAuxSlots> power{};
  std::array<AuxName, kAuxSlots> name{};
  RDAUXP(d.NLIN, d.PIPNUM, d.PIPMFL, kAuxSlots, power, name);
  for (std::size_t k = 0; k < kAuxSlots; ++k) {
    if (!ISDEF(power[k])) continue;
    add(power[k]);
    t.row(b.next(), 0, name[k].view().substr(0, 12), 0, power[k], power[k]);
  }
  if (t.c > 0.0) t.total(b.total(), t.c, t.c);
}

// Heat a heat input or output delivers, from its side-2 pipes.
double delivered_heat(const EfficiencyData& d, std::int32_t i) {
  const SidePipes s = side_pipes(i, 2, d.NAPP, d.NLIN, d.PIPCON, d.APSID1);
  const auto h = [&](std::int32_t k, std::int32_t col) { return at(d.PIPH, d.NLIN, k, col); };
  const auto h0 = [&](std::int32_t k) { return at(d.H0, d.NLIN, k, 1); };
  if (!s.inlets().empty() && !s.outlets().empty()) {
    const std::int32_t pin = s.inlets().front(), pout = s.outlets().front();
    return (h(pin, 2) - h(pout, 1)) * at(d.PIPMFL, pin);
  }
  if (s.inlets().empty() && s.outlets().size() == 1) return -(h(s.outlets()[0], 1) - h0(s.outlets()[0])) * at(d.PIPMFL, s.outlets()[0]);
  if (s.outlets().empty() && s.inlets().size() == 1) return (h(s.inlets()[0], 2) - h0(s.inlets()[0])) * at(d.PIPMFL, s.inlets()[0]);
  // No pipe, or pipes on one side only: no heat can be told.
  return 0.0;
}

}  // namespace

void EFFTAB(const EfficiencyData& d) {
  Table t(d);
  WRBLNK();
  t.header();
  EFFABS(t);
  EFFGEN(t);
  EFFAUX(t);

  double n = 0.0;
  if (t.g > d.EPS) {
    n = t.g - t.c;
    t.separator();
    t.label_line(Text<11>("DELIVERED"));
    t.total(Text<11>("NET POWER"), n, n);
    t.any = true;
  }
  Block heat("DELIVERED", "HEAT");
  double h = 0.0, xh = 0.0;
  for (std::int32_t i = 1; i <= d.NAPP; ++i) {
    const std::int32_t code = at(d.APTYPE, i);
    if (code != kHeatInputCode && code != kHeatOutputCode) continue;
    if (heat.rows() == 0) t.separator();
    const double q = delivered_heat(d, i);
    h += q;
    xh += at(d.AX, i);
    t.row(heat.next(), at(d.APNUM, i), t.name(i), code / 10, q, at(d.AX, i));
  }
  if (heat.rows() > 0) t.total(heat.total(), h, xh);
  if (t.g > d.EPS && h > d.EPS) {
    t.separator();
    t.label_line(Text<11>("TOTAL"));
    t.total(Text<11>("DELIVERED"), n + h, n + xh);
  }

  const double eps = d.EPS;
  const bool gross = t.qin > eps && t.g > eps;
  if (gross) {
    t.double_rule();
    t.efficiency(Text<12>("EFFICIENCIES"), Text<8>("GROSS"), t.g / t.qin, t.g / t.xin);
  }
  const bool net = t.qin > eps && n > eps;
  if (net) t.efficiency(Text<12>(), Text<8>("NET"), n / t.qin, n / t.xin);
  if (t.qin > eps && h > eps) {
    const double heat_eff = h / t.qin, total_eff = (net ? n / t.qin : 0.0) + heat_eff;
    if (gross) {
      t.efficiency(Text<12>(), Text<8>("HEAT"), heat_eff, xh / t.xin);
      t.efficiency(Text<12>(), Text<8>("TOTAL"), total_eff, ((net ? n : 0.0) + xh) / t.xin);
    } else {
      t.double_rule();
      t.efficiency(Text<12>("EFFICIENCIES"), Text<8>("HEAT"), heat_eff, xh / t.xin);
    }
  }
  if (t.any) {
    t.rule();
  } else {
    write_fmt(kUnitListing, "(//26X,' === NO DATA AVAILABLE ===')");
  }
}

}  // namespace vorcalc
