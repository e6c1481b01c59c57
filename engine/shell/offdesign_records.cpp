#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/apparatus/turbine_design.h"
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

namespace fmt = corvane::formats;
using corvane::runtime::NamelistGroup;
using corvane::runtime::write_fmt;

constexpr std::int32_t kTrue = -1;
constexpr std::size_t kEntries = kDesignEntries;

// Compressor items that take its design data.
constexpr std::int32_t kEthaid = item_slot(fmt::kCompressor, "ETHAID");
constexpr std::int32_t kVolfld = item_slot(fmt::kCompressor, "VOLFLD");
constexpr std::int32_t kPratid = item_slot(fmt::kCompressor, "PRATID");
constexpr std::int32_t kPctrpm = item_slot(fmt::kCompressor, "PCTRPM");

struct PartLoadRecord {
  std::int32_t no = 0;  // kept from one record to the next
  double ka = 0.0, a = 0.0, etha = 0.0, desvol = 0.0, houtrt = 0.0;
  std::array<double, 2> desmas{};
  std::array<std::int32_t, kEntries> lbleed{};
  std::array<double, kEntries> pbleed{}, vbleed{}, mbleed{};
  double cstr = 0.0, tp = 0.0, esttfu = 0.0, pratid = 0.0, ethaid = 0.0, pctrpm = 0.0;

  void preset() {
    ka = etha = desvol = houtrt = 0.0;
    desmas.fill(0.0);
    lbleed.fill(-1);
    pbleed.fill(0.0);
    vbleed.fill(0.0);
    mbleed.fill(0.0);
    a = cstr = tp = esttfu = pratid = ethaid = pctrpm = kNotGivenPreset;
  }
  NamelistGroup group() {
    NamelistGroup g(fmt::group::kPartLoad);
    g.bind("NO", no).bind("KA", ka).bind("A", a).bind("DESMAS", std::span(desmas)).bind("ETHA", etha);
    g.bind("DESVOL", desvol).bind("HOUTRT", houtrt).bind("LBLEED", std::span(lbleed));
    g.bind("PBLEED", std::span(pbleed)).bind("VBLEED", std::span(vbleed)).bind("MBLEED", std::span(mbleed));
    g.bind("CSTR", cstr).bind("TP", tp).bind("ESTTFU", esttfu).bind("PRATID", pratid).bind("ETHAID", ethaid);
    g.bind("PCTRPM", pctrpm);
    return g;
  }
};

namespace items = corvane::formats::items;

// The ranges of the record's own keys. Sizes and flows are not negative (0
// is their preset: not given); the heat transfer of a part load grows at
// most in proportion with its flow; the compressor's map divides by its
// design pressure rise.
constexpr KeyRange kCapacity{0.0, items::kLargestOther, false, "A CAPACITY FROM 0 TO 1.0E+10 KW/K"};
constexpr KeyRange kArea{0.0, items::kLargestOther, false, "AN AREA FROM 0 TO 1.0E+10 M2"};
constexpr KeyRange kFlow{0.0, items::kLargestFlow, false, "A FLOW FROM 0 TO 1.0E+06 (KG/S OR M3/S)"};
constexpr KeyRange kExponent{0.0, 1.0, false, "AN EXPONENT FROM 0 TO 1"};
constexpr KeyRange kRadiation{0.0, items::kLargestOther, false, "A RADIATION CONSTANT FROM 0 TO 1.0E+10 KW/K4"};
constexpr KeyRange kPressureRatio{1.0, items::kLargestOther, true, "A PRESSURE RATIO ABOVE 1 AND UP TO 1.0E+10"};
constexpr KeyRange kSpeed{0.0, items::kLargestOther, true, "A PERCENTAGE ABOVE 0 AND UP TO 1.0E+10"};

// The ranges of a pipe's design data. The off-design loss is DESDPF scaled
// by the square of the flow over DESMAS and by the volume over DESSV: a
// design flow or volume not above 0 leaves no loss to scale, and a
// negative loss would raise the pressure along the pipe.
struct DesignValue {
  std::string_view key;
  KeyRange range;
};
constexpr DesignValue kPipeDesign[] = {
    {"DESMAS", {0.0, items::kLargestFlow, true, "A FLOW ABOVE 0 AND UP TO 1.0E+06 KG/S"}},
    {"DESSV", {0.0, items::kLargestOther, true, "A SPECIFIC VOLUME ABOVE 0 AND UP TO 1.0E+10 M3/KG"}},
    {"DESDPF", {0.0, items::kLargestDifference, false, "A PRESSURE LOSS FROM 0 TO 1.0E+04 BAR"}},
};

template <class T>
T& cell(std::span<T> m, std::int32_t ld, std::int32_t i, std::int32_t j) {
  return m[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(ld) + static_cast<std::size_t>(i - 1)];
}

class PartLoadReader {
 public:
  PartLoadReader()
      : c_(CYCCOM),
        apnum_(WORKAR.integers(cAPNUM)),
        aptype_(WORKAR.integers(cAPTYPE)),
        pipnum_(WORKAR.integers(cPIPNUM)),
        pipcon_(WORKAR.integers(cPIPCON)),
        odflag_(WORKAR.integers(cODFLAG)),
        turblp_(WORKAR.integers(cTURBLP)),
        turpbl_(WORKAR.reals(cTURPBL)),
        turvbl_(WORKAR.reals(cTURVBL)),
        turmbl_(WORKAR.reals(cTURMBL)),
        turdvl_(WORKAR.reals(cTURDVL)),
        turhrt_(WORKAR.reals(cTURHRT)),
        hxodat_(WORKAR.reals(cHXODAT)),
        tertab_(WORKAR.reals(cTERTAB)),
        apdat_(WORKAR.reals(cAPDAT)) {}

  void read_all() {
    corvane::runtime::units().rewind(kUnitInput);
    write_fmt(kUnitListing, "(//' DESIGN DATA FOR OFF-DESIGN CALCULATIONS'/' =======================================')");
    std::ranges::fill(tertab_, kNotGivenPreset);
    PartLoadRecord r;
    NamelistGroup group = r.group();
    for (std::int32_t n = 1; n <= c_.NDLOAD; ++n) {
      r.preset();
      if (!read_next_group(group)) return;
      // A record with a value outside its range is not taken.
      if (!in_range(r)) continue;
      for (std::int32_t p = 1; p <= c_.NAPP; ++p)
        if (cell(apnum_, c_.NAPP, p, 1) == r.no) store(p, r);
    }
  }

 private:
  // Every given value of the record within its range; each that is not is
  // refused by name.
  bool in_range(const PartLoadRecord& r) const {
    const std::string place = "APPARATUS NUMBER " + std::to_string(r.no);
    bool ok = true;
    const auto own = [&](std::string_view key, const KeyRange& range, double v) {
      ok = check_key_range("PARTLD", place, key, range, v) && ok;
    };
    const auto quantity = [&](std::string_view key, Quantity q, double v) {
      ok = check_physical_range("PARTLD", place, key, q, v, c_.EPS) && ok;
    };
    const auto element = [](std::string_view key, std::size_t i) {
      return std::string(key) + "(" + std::to_string(i + 1) + ")";
    };
    own("KA", kCapacity, r.ka);
    own("A", kArea, r.a);
    for (std::size_t i = 0; i < r.desmas.size(); ++i) own(element("DESMAS", i), kFlow, r.desmas[i]);
    own("ETHA", kExponent, r.etha);
    own("DESVOL", kFlow, r.desvol);
    quantity("HOUTRT", Quantity::Energy, r.houtrt);
    for (std::size_t i = 0; i < kEntries; ++i) {
      quantity(element("PBLEED", i), Quantity::Pressure, r.pbleed[i]);
      own(element("VBLEED", i), kFlow, r.vbleed[i]);
      own(element("MBLEED", i), kFlow, r.mbleed[i]);
    }
    own("CSTR", kRadiation, r.cstr);
    quantity("TP", Quantity::Temperature, r.tp);
    quantity("ESTTFU", Quantity::Temperature, r.esttfu);
    own("PRATID", kPressureRatio, r.pratid);
    quantity("ETHAID", Quantity::Efficiency, r.ethaid);
    own("PCTRPM", kSpeed, r.pctrpm);
    return ok;
  }

  void store(std::int32_t p, const PartLoadRecord& r) {
    cell(odflag_, c_.NAPP, p, 1) = kTrue;
    // What a design run leaves for the type is what its record gives back.
    const std::int32_t type = cell(aptype_, c_.NAPP, p, 1);
    switch (design_point_of(type)) {
      case DesignPoint::Turbine: turbine(p, r); return;
      case DesignPoint::Compressor: compressor(p, r); return;
      case DesignPoint::Exchanger:
        // Whether the furnace's hot side can radiate shows once every pipe
        // has its medium, before the first main iteration.
        if (is_radiation_furnace(type) && ISDEF(r.cstr))
          furnace(r);
        else
          heat_exchanger(p, type, r);
        return;
      case DesignPoint::None: break;
    }
    write_fmt(kUnitMessages,
              "(/' 1.72 ERROR ---> NAMELIST &PARTLD'/"
              "17X,'APPARATUS NUMBER ',I3,' IS NOT A TURBINE, COMPRESSOR OR HEATEXCHANGER.'/"
              "17X,'OFF-DESIGN DATA ONLY POSSIBLE FOR TURBINES, COMPRESSORS AND HEATEXCHANGERS !'/)",
              r.no);
    CNTERR();
  }

  void turbine(std::int32_t p, const PartLoadRecord& r) {
    // The turbine tables have rows for the first NTURB positions only.
    if (p > c_.NTURB) {
      write_fmt(kUnitMessages,
                "(/' ERROR ---> NAMELIST &PARTLD: TURBINE NO=',I3,' LIES BEYOND THE',I3,"
                "' TURBINES OF &CYCLE;'/12X,'ITS DESIGN DATA ARE IGNORED !'/)",
                r.no, c_.NTURB);
      CNTERR();
      return;
    }
    const std::int32_t rows = c_.NTURB;
    cell(turdvl_, rows, p, 1) = r.desvol;
    cell(turhrt_, rows, p, 1) = r.houtrt;
    std::int32_t b = 0;
    for (std::int32_t k = 1; k <= kDesignEntries; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      cell(turblp_, rows, p, k) = r.lbleed[i];
      cell(turpbl_, rows, p, k) = r.pbleed[i];
      cell(turvbl_, rows, p, k) = r.vbleed[i];
      cell(turmbl_, rows, p, k) = r.mbleed[i];
      if (r.lbleed[i] >= 0) b = k;
    }
    write_fmt(kUnitListing,
              "(/' TURBINE NO=',I3,'  DESIGN VOLUME FLOW  DESVOL=',F9.5,', ENTHALPY OUT GOVERNING-STAGE  HOUTRT=',F8.2/"
              "/17X,'BLEEDER PIPE DATA',3X,'PIPE  PRESSURE  VOLUMEFLOW   MASSFLOW'/)",
              r.no, r.desvol, r.houtrt);
    for (std::size_t i = 0; i < static_cast<std::size_t>(b); ++i)
      write_fmt(kUnitListing, "(37X,I3,F10.2,F13.4,F11.4)", r.lbleed[i], r.pbleed[i], r.vbleed[i], r.mbleed[i]);
    write_fmt(kUnitListing, "(A)", "");
    for (std::int32_t k = 1; k <= b; ++k) {
      const std::int32_t number = r.lbleed[static_cast<std::size_t>(k - 1)];
      const std::int32_t m = IPOSIN(pipnum_, c_.NLIN, number);
      // An entry that names no pipe (the governing stage's 0 among them)
      // keeps 0, which the turbine never takes for a pipe.
      cell(turblp_, rows, p, k) = m;
      if (m == 0) continue;
      if (cell(pipcon_, c_.NLIN, m, 1) != p && cell(pipcon_, c_.NLIN, m, 2) != p) {
        write_fmt(kUnitMessages,
                  "(/' 1.71 ERROR ---> PIPE',I3,' NOT CONNECTED TO TURBINE',I3,' .'/17X,'CHECK OFF-DESIGN DATA !')",
                  number, r.no);
        CNTERR();
      }
    }
  }

  void furnace(const PartLoadRecord& r) {
    ++furnace_rows_;
    if (furnace_rows_ > c_.NMTERL) {
      write_fmt(kUnitMessages,
                "(/' ERROR ---> NAMELIST &PARTLD: HEAT EXCHANGER NO=',I3,' IS A RADIATION FURNACE BEYOND THE',I3,"
                "' OF &CYCLE NMTERL;'/12X,'ITS DESIGN DATA ARE IGNORED !'/)",
                r.no, c_.NMTERL);
      CNTERR();
      return;
    }
    const double row[] = {static_cast<double>(r.no), r.cstr, r.tp, r.esttfu};
    for (std::int32_t j = 1; j <= 4; ++j) cell(tertab_, c_.NMTERL, furnace_rows_, j) = row[j - 1];
    write_fmt(kUnitListing, "(/' HEAT EXCHANGER NO=',I3,'  RADIATION CONSTANT             CRAD=',G10.5)", r.no, r.cstr);
    if (ISDEF(r.tp))
      write_fmt(kUnitListing, "(23X,' AVERAGE PIPEWALL TEMPERATURE     TP=',F10.2/)", r.tp);
    else
      write_fmt(kUnitListing, "(23X,' EST. FURNACE OUTLETTEMP.     ESTTFU=',F10.2/)", r.esttfu);
  }

  void heat_exchanger(std::int32_t p, std::int32_t type, const PartLoadRecord& r) {
    // The off-design triple of every apparatus position, as the passes read
    // it. A condenser's size is its area A, which its tubes' geometry turns
    // into kA.
    const bool area = geometry_of(type) == GeometryData::CondenserTubes;
    const std::int32_t side = r.desmas[1] > 0.0 ? 2 : 1;
    const double desmas = r.desmas[static_cast<std::size_t>(side - 1)];
    cell(hxodat_, c_.NAPP, p, 1) = area ? r.a : r.ka;
    cell(hxodat_, c_.NAPP, p, 2) = side == 2 ? -desmas : desmas;
    cell(hxodat_, c_.NAPP, p, 3) = r.etha;
    if (area) {
      write_fmt(kUnitListing, "(/' HEAT EXCHANGER NO=',I3,'  HEAT TRANSFER AREA                  A=',F12.5/)", r.no, r.a);
      return;
    }
    write_fmt(kUnitListing,
              "(/' HEAT EXCHANGER NO=',I3,'  HEAT TRANSFER COEFFICIENT * AREA   UA=',F10.5/"
              "24X,'DESIGN MASS FLOW RATE     DESMAS(',I1,')=',F10.5/24X,'MASSFLOW RATIO EXPONENT        ETHA=',F10.5/)",
              r.no, r.ka, side, desmas, r.etha);
  }

  void compressor(std::int32_t p, const PartLoadRecord& r) {
    cell(apdat_, c_.NAPP, p, kEthaid) = r.ethaid;
    cell(apdat_, c_.NAPP, p, kVolfld) = r.desvol;
    cell(apdat_, c_.NAPP, p, kPratid) = r.pratid;
    cell(apdat_, c_.NAPP, p, kPctrpm) = r.pctrpm;
    write_fmt(kUnitListing,
              "(/' COMPRESSOR NO=',I3,'  DESIGN ISENTROPIC EFFICIENCY ETHAID=',F10.3/"
              "19X,' DESIGN VOLUME FLOW RATE      DESVOL=',F10.3)",
              r.no, r.ethaid, r.desvol);
    if (ISDEF(r.pratid)) write_fmt(kUnitListing, "(19X,' DESIGN PRESSURE RATIO        PRATID=',F10.3)", r.pratid);
    if (ISDEF(r.pctrpm)) write_fmt(kUnitListing, "(19X,' PERCENTAGE RPM OFF-DESIGN    PCTRPM=',F10.3)", r.pctrpm);
    write_fmt(kUnitListing, "(A)", "");
  }

  const CycleControl& c_;
  std::span<std::int32_t> apnum_, aptype_, pipnum_, pipcon_, odflag_, turblp_;
  std::span<double> turpbl_, turvbl_, turmbl_, turdvl_, turhrt_, hxodat_, tertab_, apdat_;
  std::int32_t furnace_rows_ = 0;
};

}  // namespace

void RDPARL() { PartLoadReader().read_all(); }

void RDODPI() {
  CycleControl& c = CYCCOM;
  const std::int32_t nlin = c.NLIN;
  const std::span<const std::int32_t> pipnum = WORKAR.integers(cPIPNUM);
  const std::span<double> pdfdat = WORKAR.reals(cPDFDAT), pipodd = WORKAR.reals(cPIPODD);
  std::ranges::fill(pipodd, kNotGivenPreset);
  corvane::runtime::units().rewind(kUnitInput);

  std::int32_t pipe = 0;
  std::array<double, std::size(kPipeDesign)> design{};  // DESMAS, DESSV, DESDPF
  NamelistGroup group(fmt::group::kOffDesignPipe);
  group.bind("PIPE", pipe);
  for (std::size_t k = 0; k < design.size(); ++k) group.bind(kPipeDesign[k].key, design[k]);
  std::int32_t n = 0;
  for (std::int32_t record = 1; record <= nlin; ++record) {
    pipe = kNotGivenInt;
    design.fill(kNotGivenPreset);
    const auto unreadable = [&] {
      write_fmt(kUnitMessages,
                "(/' 1.130 ERROR   ---> NAMELIST &ODPIPE'/"
                "20X,'AN ILLEGAL VARIABLE APPEARED IN THE ',I3,'th NAMELIST &ODPIPE !'/20X,'NAMELIST IGNORED.'/)",
                n + 1);
      CNTERR();
    };
    const RecordRead read = read_next_record(group, unreadable);
    if (read == RecordRead::EndOfFile) break;
    // Told and ignored; the records that follow are read and told as well.
    if (read == RecordRead::Unreadable) continue;
    ++n;
    if (!ISDEFI(pipe)) {
      write_fmt(kUnitMessages,
                "(/' 1.131 ERROR   ---> NAMELIST &ODPIPE'/"
                "20X,'IN THE ',I3,'th NAMELIST &ODPIPE THE PIPE NUMBER HAS NOT'/20X,'BEEN SPECIFIED !'/)",
                n);
      CNTERR();
      continue;
    }
    if (pipe < 1) {
      write_fmt(kUnitMessages,
                "(/' 1.132 ERROR   ---> NAMELIST &ODPIPE PIPE = ',I3/"
                "20X,'A WRONG PIPE NUMBER APPEARED, NUMBER MUST BE GREATER THAN 0!'/)",
                pipe);
      CNTERR();
      continue;
    }
    if (!INLIST(pipnum, nlin, pipe)) {
      write_fmt(kUnitMessages,
                "(/' 1.133 ERROR   ---> NAMELIST &ODPIPE PIPE = ',I3/"
                "20X,'A WRONG PIPE NUMBER APPEARED, PIPENUMBER DOES NOT EXIST !'/)",
                pipe);
      CNTERR();
      continue;
    }
    // Given values outside their ranges are named, and the record not taken.
    const std::string place = "PIPE " + std::to_string(pipe);
    bool in_range = true;
    for (std::size_t k = 0; k < design.size(); ++k) {
      const DesignValue& d = kPipeDesign[k];
      in_range = check_key_range(group.name(), place, d.key, d.range, design[k]) && in_range;
    }
    if (!in_range) continue;
    const std::int32_t i = LSTPOS(pipnum, nlin, pipe);
    if (ISDEF(cell(pdfdat, nlin, i, 1))) {
      write_fmt(kUnitMessages,
                "(/' 1.134 WARNING ---> NAMELIST &ODPIPE PIPE = ',I3/"
                "20X,'TOTAL PRESSURE LOSS IN PIPE ALREADY SPECIFIED IN &EXCOND!'/20X,'NAMELIST IGNORED.'/)",
                pipe);
    } else if (!std::ranges::all_of(design, ISDEF)) {
      write_fmt(kUnitMessages,
                "(/' 1.135 WARNING ---> NAMELIST &ODPIPE PIPE = ',I3/"
                "20X,'VARIABLES DESMAS, DESSV AND DESDPF MUST ALL BE SPECIFIED !'/20X,'NAMELIST IGNORED.'/)",
                pipe);
    } else if (ISDEF(cell(pipodd, nlin, i, 1))) {
      write_fmt(kUnitMessages,
                "(/' 1.136 WARNING ---> NAMELIST &ODPIPE PIPE = ',I3,' SPECIFIED MORE THAN ONCE !'/"
                "20X,'ONLY THE FIRST NAMELIST FOR THIS PIPE WILL BE USED.'/)",
                pipe);
    } else {
      for (std::size_t k = 0; k < design.size(); ++k)
        cell(pipodd, nlin, i, static_cast<std::int32_t>(k + 1)) = design[k];
      continue;
    }
  }
  c.ODPFLG = n > 0;
  if (n == 0) return;
  write_fmt(kUnitListing,
            "(//' DESIGN DATA OF PIPES FOR OFF-DESIGN CALCULATIONS'/' ================================================'/"
            "/' PIPE',9X,'MASS FLOW',10X,'SPECIFIC',10X,'PRESSURE LOSS'/'  NR.',10X,8X,10X,' VOLUME ',9X,"
            "'FLOW RESISTANCE'/'     ',10X,' [kg/s] ',10X,' [m3/kg]',10X,'    [bar]'/)");
  for (std::int32_t k = 1; k <= nlin; ++k)
    if (ISDEF(cell(pipodd, nlin, k, 1)))
      write_fmt(kUnitListing, "(I4,F19.4,2F18.5)", cell(pipnum, nlin, k, 1), cell(pipodd, nlin, k, 1),
                cell(pipodd, nlin, k, 2), cell(pipodd, nlin, k, 3));
}

}  // namespace vorcalc
