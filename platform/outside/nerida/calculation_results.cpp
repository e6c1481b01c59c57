/*
 * Parses a calculation export text file into a tree of result combinations, and renumbers and
 * looks up entries in that tree. ExportReader loads every line first, then reads in a fixed order:
 * an optional header holding the formulation, then counted sections of compositions, fluids, pipes
 * and apparatus, then one system section. Any break in the structure throws Damaged, which read
 * catches and answers by resetting the results, so a partly read file leaves nothing behind. Pipes
 * are also kept in pipes_ in file order, so Get can reach them by position. Renumber later maps
 * the stored pipe, apparatus and generator numbers through a TNumbering.
 */
#include "platform/outside/nerida/calculation_results.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/outside/nerida/numbers.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/apparatus_catalogue.h"
#include "shared/formats/export.h"

namespace corvane::nerida {

namespace {

namespace xa = formats::exportfile::apparatus;
namespace xp = formats::exportfile::pipe;
namespace xs = formats::exportfile::system_section;

// Largest point count accepted for one side of a heat exchange profile; HeatExchange treats a
// larger count as damage.
constexpr int kMaxProfilePoints = 18;

// Splits at every comma with no quoting, so n commas give n + 1 fields and an empty line gives one
// empty field. For example "7, ,2.5," gives "7", " ", "2.5" and "". The views point into the line,
// so the line's storage must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    out.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

// Thrown where the file's structure breaks; the reader then drops all.
struct Damaged {};

}  // namespace

class ExportReader {
 public:
  // Every line is loaded before parsing, with one trailing carriage return dropped so CR LF files
  // parse the same way. lines_ is not changed afterwards, which keeps the views handed out by Peek
  // and Next valid for the whole read.
  ExportReader(std::istream& in, TCalculationResults& r) : results_(r) {
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
    }
  }

  // True for a file with no lines at all, which read rejects without parsing.
  bool Empty() const { return lines_.empty(); }

  void Read() {
    // The header line is optional. Without it, the formulation keeps the zero that Reset gave it,
    // and the first line is read as the composition count. Each section starts where the previous
    // one left the cursor.
    if (Trimmed(Peek()) == formats::exportfile::kHeaderText) {
      Next();
      results_.formulation_ = Count();
    }
    results_.composition_count_ = ReadSection([&](int) { Composition(); });
    results_.fluid_count_ = ReadSection([&](int) { Fluid(); });
    results_.pipe_count_ = ReadSection([&](int) { Pipe(); });
    results_.apparatus_count_ = ReadSection([&](int) { Apparatus(); });
    System();
  }

 private:
  TCalculationResults& results_;
  std::vector<std::string> lines_;
  // Index of the next unread line. It only advances after Peek has found a line, so it never
  // passes lines_.size(), and lines_.size() - line_ cannot wrap.
  std::size_t line_ = 0;
  // Fields of the current record line that are not yet taken.
  std::vector<std::string_view> tokens_;
  // Position of the next unread entry in tokens_.
  std::size_t token_ = 0;

  std::string_view Peek() const {
    // Running out of lines anywhere is damage, so the readers below call Peek and Next without
    // checking for the end.
    if (line_ >= lines_.size()) throw Damaged{};
    return lines_[line_];
  }
  std::string_view Next() {
    std::string_view l = Peek();
    ++line_;
    return l;
  }
  int Count() {
    const auto n = ParseInteger(Next());
    // A count line must hold a non-negative integer; unparsable text and negative values both
    // throw.
    if (!n || *n < 0) throw Damaged{};
    return *n;
  }
  template <class F>
  int ReadSection(F record) {
    const int n = Count();
    // Every record takes at least one line.
    if (static_cast<std::size_t>(n) > lines_.size() - line_) throw Damaged{};
    for (int i = 0; i < n; ++i) record(i);
    return n;
  }

  // A record whose fields are all on one line, with exactly `count` fields.
  std::vector<std::string_view> Record(std::size_t count) {
    std::vector<std::string_view> f = Fields(Next());
    // The field count must match exactly, so a missing or extra comma throws.
    if (f.size() != count) throw Damaged{};
    return f;
  }
  static int Integer(std::string_view field) {
    const auto v = ParseInteger(field);
    if (!v) throw Damaged{};
    return *v;
  }
  // A count inside a record, checked against what the record can hold.
  static int FieldCount(std::string_view field, std::size_t fields_left, std::size_t per_item) {
    const int n = Integer(field);
    // Rejects counts whose items could not fit in the line. With per_item 2 and a line of 9
    // fields, 4 passes (8 fields) but 5 throws (10 fields), so the exact-size Record that follows
    // is sized from a plausible count.
    if (n < 0 || static_cast<std::size_t>(n) * per_item > fields_left) throw Damaged{};
    return n;
  }
  // A float entry, left out when its field holds no number.
  static void Value(TAResultCombination& to, int code, int index, std::string_view field) {
    // An empty or unparsable field, or a value beyond what a float can hold, adds no entry, so a
    // later lookup of that code finds nothing rather than a zero.
    if (const auto v = ParseReal(field); v && *v <= 3.4028234663852886e38 && *v >= -3.4028234663852886e38)
      to.AddFloat(code, index, static_cast<float>(*v));
  }

  // Fields that may run over several lines, each continuation line
  // beginning with its comma.
  void StartTokens(std::vector<std::string_view> rest) {
    // Seeds the tokens with what is left of the record's first line; Token moves on to further
    // lines only after these are used up.
    tokens_ = std::move(rest);
    token_ = 0;
  }
  std::string_view Token() {
    while (token_ >= tokens_.size()) {
      std::vector<std::string_view> f = Fields(Next());
      // A continuation line must start with an empty field, as in ",1.5,2.0", and carry at least
      // one more field; the fields after that leading blank become the new tokens.
      if (f.size() < 2 || !Trimmed(f.front()).empty()) throw Damaged{};
      tokens_.assign(f.begin() + 1, f.end());
      token_ = 0;
    }
    return tokens_[token_++];
  }
  // Called after a record's last expected field: anything left on the current line means the
  // record has more fields than its type allows.
  bool TokensLeft() const { return token_ < tokens_.size(); }

  void Composition() {
    // Peeks without consuming the line to learn the species count, so Record can then take the
    // whole line with the exact field count this implies.
    const std::vector<std::string_view> head = Fields(Peek());
    if (head.size() < 2) throw Damaged{};
    const int k = Integer(head[0]);
    const int species = FieldCount(head[1], head.size(), 2);
    // Layout: number, species count, a name and fraction pair per species, then five heating
    // values. Two species give 2 + 4 + 5 = 11 fields, with the pairs at 2 to 5 and the values from
    // 6.
    const std::vector<std::string_view> f = Record(2 + 2 * static_cast<std::size_t>(species) + 5);
    auto c = std::make_unique<TAResultCombination>(lookup::kComposition, k);
    c->SetName("Composition " + std::to_string(k));
    c->AddInt(code::kSpeciesCount, 0, species);
    for (int j = 0; j < species; ++j) {
      auto s = std::make_unique<TAResultCombination>(code::kSpecies, j);
      const auto i = static_cast<std::size_t>(2 + 2 * j);
      s->AddText(code::kName, 0, std::string(Trimmed(f[i])));
      Value(*s, code::kFraction, 0, f[i + 1]);
      c->Add(std::move(s));
    }
    const std::size_t tail = 2 + 2 * static_cast<std::size_t>(species);
    const int codes[] = {code::kMolarMass, code::kLowerHeatingValue, code::kHigherHeatingValue,
                         code::kLowerHeatingValueDry, code::kHigherHeatingValueDry};
    for (std::size_t i = 0; i < 5; ++i) Value(*c, codes[i], 0, f[tail + i]);
    results_.Add(std::move(c));
  }

  void Fluid() {
    const std::vector<std::string_view> head = Fields(Peek());
    if (head.size() < 3) throw Damaged{};
    const int k = Integer(head[0]);
    const int components = FieldCount(head[2], head.size(), 2);
    // Layout: number, model, component count, then a name and fraction pair per component; one
    // component gives 3 + 2 = 5 fields.
    const std::vector<std::string_view> f = Record(3 + 2 * static_cast<std::size_t>(components));
    auto r = std::make_unique<TAResultCombination>(lookup::kFluid, k);
    r->SetName("Fluid " + std::to_string(k));
    r->AddText(code::kModel, 0, std::string(Trimmed(f[1])));
    r->AddInt(code::kComponentCount, 0, components);
    for (int j = 0; j < components; ++j) {
      auto c = std::make_unique<TAResultCombination>(code::kComponent, j);
      const auto i = static_cast<std::size_t>(3 + 2 * j);
      c->AddText(code::kName, 0, std::string(Trimmed(f[i])));
      Value(*c, code::kFraction, 0, f[i + 1]);
      r->Add(std::move(c));
    }
    results_.Add(std::move(r));
  }

  void Pipe() {
    // Record A and its closing " ,"; record B.
    const std::vector<std::string_view> a = Record(std::size(xp::kRecordA) + 1);
    const std::vector<std::string_view> b = Record(std::size(xp::kRecordB));
    // The extra field that closes record A must be blank; text there means the line does not have
    // record A's shape.
    if (!Trimmed(a.back()).empty()) throw Damaged{};
    auto p = std::make_unique<TPipeResult>(Integer(a[0]));
    PipeFields(*p, xp::kRecordA, a);
    PipeFields(*p, xp::kRecordB, b);
    // Besides being stored under the results, the pipe's address is appended to pipes_ in file
    // order, which is what Get with lookup::kPipeAt indexes.
    results_.pipes_.push_back(&results_.Add(std::move(p)));
  }

  // Each field of a pipe record under its code, at the end it belongs to.
  static void PipeFields(TPipeResult& p, std::span<const xp::Field> record, const std::vector<std::string_view>& f) {
    // Fields are matched to the record's columns by position, so the kRecordA and kRecordB tables
    // must list them in the order the export writes them.
    for (std::size_t i = 0; i < record.size(); ++i) {
      const xp::Field& field = record[i];
      const std::string_view text = f[i];
      for (const int index : {0, 1}) {
        // A field marked Start is filed only under index 0, and one marked End only under index 1;
        // any other field is filed under both ends from the same text.
        if ((field.at == xp::At::Start && index == 1) || (field.at == xp::At::End && index == 0)) continue;
        switch (field.holds) {
          case xp::Holds::Integer:
            // An unparsable integer throws, while an unparsable real only leaves its entry out.
            p.AddInt(field.code, index, Integer(text));
            break;
          case xp::Holds::Real:
            Value(p, field.code, index, text);
            break;
          case xp::Holds::Text:
            p.AddText(field.code, index, std::string(Trimmed(text)));
            break;
          case xp::Holds::Change:
            // The export writes the change E2 - E1; the energy the pipe loses
            // is its negative, the sign the apparatus balances have.
            if (const auto change = ParseReal(text)) p.AddFloat(field.code, index, static_cast<float>(-*change));
            break;
        }
      }
    }
  }

  void Apparatus() {
    // First line: number, name, type, the common fields, then the type's own fields. With heat
    // exchange data these may continue on following lines that begin with a comma.
    const std::vector<std::string_view> f = Fields(Next());
    if (f.size() < 3 + std::size(xa::kCommonFields)) throw Damaged{};
    const int number = Integer(f[0]), type = Integer(f[2]);
    const std::string name(Trimmed(f[1]));
    // A type the catalogue does not know has no type part.
    static constexpr xa::TypeExport kNoPart{};
    const xa::TypeExport* part = xa::type_export(type);
    // Falling back to a default part instead of null lets the steps below read part->fields and
    // part->computed without checks.
    if (!part) part = &kNoPart;
    const bool exchanges_heat = part->heat_profile;
    // Types whose part has a heat profile get a THeatExResult; every other type gets a plain
    // TApparatusResult.
    std::unique_ptr<TApparatusResult> r = exchanges_heat ? std::make_unique<THeatExResult>(number, name, type)
                                                         : std::make_unique<TApparatusResult>(number, name, type);
    // Index of the first type-specific field: three leading fields plus the common ones. The
    // common fields are read straight from the first line, and the rest through Token.
    const std::size_t types = 3 + std::size(xa::kCommonFields);
    for (std::size_t i = 3; i < types; ++i) Value(*r, xa::kCommonFields[i - 3].code, 0, f[i]);
    StartTokens({f.begin() + static_cast<std::ptrdiff_t>(types), f.end()});
    for (const xa::Field& field : part->fields) Value(*r, field.code, 0, Token());
    if (exchanges_heat) HeatExchange(*r);
    // After the type's fields and any heat exchange data, nothing may remain on the current line.
    if (TokensLeft()) throw Damaged{};
    // Each computed code of the type that the file did not fill, for example because its field was
    // empty, still gets an entry holding kNotGiven.
    for (const int c : part->computed)
      if (!r->Get(c, 0)) r->AddFloat(c, 0, kNotGiven);
    results_.Add(std::move(r));
  }

  // The pipes, heat, terminal differences and flow sense that end the
  // record, then the profile points of both sides on the lines after it.
  void HeatExchange(TApparatusResult& r) {
    // The file writes the outlet pipe before the inlet. They are filed the other way round: inlet
    // under index 0, outlet under index 1.
    const int outlet = Integer(Token()), inlet = Integer(Token());
    r.AddInt(code::kPrimaryPipes, 0, inlet);
    r.AddInt(code::kPrimaryPipes, 1, outlet);
    for (int c : {code::kHeat, code::kHighTerminalDifference, code::kLowTerminalDifference}) Value(r, c, 0, Token());
    r.AddInt(code::kCounterCurrent, 0, Integer(Token()));
    // The record must end at the flow sense, so each side's profile starts on a fresh continuation
    // line.
    if (TokensLeft()) throw Damaged{};
    int counts[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      // Each side opens with its point count, followed by 4 * n values filed under indexes 0 to 4n
      // - 1 of that side's code; three points on side 1 give indexes 0 to 11.
      const int n = Integer(Token());
      // Bounding the count also bounds how many tokens the loop below may pull.
      if (n < 0 || n > kMaxProfilePoints) throw Damaged{};
      counts[side] = n;
      for (int i = 0; i < 4 * n; ++i) Value(r, side == 0 ? code::kPointsSide1 : code::kPointsSide2, i, Token());
    }
    r.AddInt(code::kPointCounts, 0, counts[0]);
    r.AddInt(code::kPointCounts, 1, counts[1]);
    // After a point line of side 2 the record's own closing write leaves
    // an empty line.
    if (counts[1] > 0 && !Trimmed(Next()).empty()) throw Damaged{};
    // Empties the tokens, so the TokensLeft check that Apparatus runs next finds none.
    tokens_.clear();
    token_ = 0;
  }

  // Files `fields` from the record's fields that start at `first`.
  static void Values(TAResultCombination& to, std::span<const xs::Field> fields,
                     const std::vector<std::string_view>& f, std::size_t first) {
    // The caller has checked that f holds first + fields.size() fields; nothing is checked here.
    for (std::size_t i = 0; i < fields.size(); ++i) Value(to, fields[i].code, 0, f[first + i]);
  }

  // A line that lists apparatus: its count and that many apparatus
  // numbers, which become entries of the system, then its totals.
  void Listing(TAResultCombination& system, const xs::Listing& line) {
    const std::vector<std::string_view> f = Fields(Next());
    // Fields never returns an empty vector, so front is safe even on a blank line, which then
    // fails as a non-integer count.
    const int n = FieldCount(f.front(), f.size(), 1);
    const std::size_t totals = 1 + static_cast<std::size_t>(n);
    // The line must hold exactly the count, n numbers and the totals. Two members and one total
    // give 4 fields, with the totals starting at f[3].
    if (f.size() != totals + line.totals.size()) throw Damaged{};
    for (int i = 0; i < n; ++i) system.AddInt(line.members, i, Integer(f[1 + static_cast<std::size_t>(i)]));
    Values(system, line.totals, f, totals);
  }

  // A line of one total.
  void Total(TAResultCombination& system, const xs::Field& line) { Value(system, line.code, 0, Record(1)[0]); }

  void System() {
    // The system result joins the results only after its whole section has parsed; on damage it is
    // destroyed with the rest.
    auto system = std::make_unique<TAResultCombination>(lookup::kSystem, 0);
    system->SetName("System");
    Environment(*system);
    Listing(*system, xs::kSuppliers);
    Listing(*system, xs::kOtherSources);
    Listing(*system, xs::kSinks);
    // The drive-train line holds exactly two fields, the first being the number of trains.
    const std::vector<std::string_view> groups = Record(2);
    const int G = Integer(groups[0]);
    // Each train takes a line, so more trains than lines left is damage.
    if (G < 0 || static_cast<std::size_t>(G) > lines_.size() - line_) throw Damaged{};
    for (int g = 0; g < G; ++g) DriveTrain(*system, g);
    Total(*system, xs::kGrossPower);
    Listing(*system, xs::kHeatConsumers);
    Listing(*system, xs::kAuxiliaryDrives);
    // Auxiliary consumers: a count, then one line per consumer with its name and power, each
    // stored as a child of the system under its position.
    const int auxiliary = Count();
    if (static_cast<std::size_t>(auxiliary) > lines_.size() - line_) throw Damaged{};
    for (int i = 0; i < auxiliary; ++i) {
      const std::vector<std::string_view> f = Record(2);
      auto consumer = std::make_unique<TAResultCombination>(code::kAuxiliaryConsumer, i);
      consumer->AddText(code::kName, 0, std::string(Trimmed(f[0])));
      Value(*consumer, code::kAuxiliaryConsumerPower, 0, f[1]);
      system->Add(std::move(consumer));
    }
    Total(*system, xs::kAuxiliaryPower);
    for (const int c : xs::kEfficiencyLines) {
      // Each efficiency line holds exactly kEfficiencyValues fields, filed from index 0 up under
      // that line's code.
      const std::vector<std::string_view> f = Record(xs::kEfficiencyValues);
      for (int i = 0; i < xs::kEfficiencyValues; ++i) Value(*system, c, i, f[static_cast<std::size_t>(i)]);
    }
    // The exergy table's booking and its rows, in a run with exergy
    // values; a file written before the booking was added ends here, one
    // written before the rows after the booking.
    if (More()) Listing(*system, xs::kExergyBooking);
    if (More()) ExergyRows(*system);
    results_.Add(std::move(system));
  }

  // A blank line counts as the end, so trailing empty lines do not start an optional part.
  bool More() const { return line_ < lines_.size() && !Trimmed(lines_[line_]).empty(); }

  // The exergy table's rows as the listing prints them, row r a result of
  // the system under code::kExergyRow with index r, and how the table books
  // each at the plant's border, which a file written before the rows
  // carried it leaves out: of every row, or of none.
  void ExergyRows(TAResultCombination& system) {
    const int n = Count();
    if (static_cast<std::size_t>(n) > lines_.size() - line_) throw Damaged{};
    const std::size_t values = 4 + std::size(xs::kExergyRowValues);
    std::size_t fields = 0;
    for (int r = 0; r < n; ++r) {
      const std::vector<std::string_view> f = Fields(Next());
      // The first row fixes the field count for the whole table, so either every row carries the
      // booking field or none does.
      if (r == 0) fields = f.size();
      if (f.size() != fields || (fields != values && fields != values + 1)) throw Damaged{};
      const int section = Integer(f[0]);
      // The section later decides whether RenumberExergyRow maps the row's number as a pipe or as
      // an apparatus.
      if (section < code::kApparatusRows || section > code::kTotalRow) throw Damaged{};
      auto row = std::make_unique<TAResultCombination>(code::kExergyRow, r);
      row->AddInt(code::kExergySection, 0, section);
      row->AddInt(code::kNumber, 0, Integer(f[1]));
      row->AddText(code::kName, 0, std::string(Trimmed(f[2])));
      row->AddInt(code::kApparatusType, 0, Integer(f[3]));
      Values(*row, xs::kExergyRowValues, f, 4);
      if (f.size() > values) {
        const int booking = Integer(f[values]);
        // The booking must be a formats::BorderBooking value from 0 through Inner.
        if (booking < 0 || booking > static_cast<int>(formats::BorderBooking::Inner)) throw Damaged{};
        row->AddInt(code::kExergyBooking, 0, booking);
      }
      system.Add(std::move(row));
    }
  }

  // The environment of the exergy values: its components, then its
  // pressure and temperature when it has any.
  void Environment(TAResultCombination& system) {
    const std::vector<std::string_view> env = Fields(Next());
    const int components = FieldCount(env.front(), env.size(), 2);
    const std::size_t state = 1 + 2 * static_cast<std::size_t>(components);
    // Layout: component count, a name and fraction pair per component, then the state fields only
    // when there is at least one component. Zero components make a one-field line; two make 5
    // fields plus the state.
    if (env.size() != state + (components > 0 ? std::size(xs::kEnvState) : 0)) throw Damaged{};
    system.AddInt(code::kEnvironmentCount, 0, components);
    for (int j = 0; j < components; ++j) {
      auto c = std::make_unique<TAResultCombination>(code::kEnvironmentComponent, j);
      const auto i = static_cast<std::size_t>(1 + 2 * j);
      c->AddText(code::kName, 0, std::string(Trimmed(env[i])));
      Value(*c, code::kFraction, 0, env[i + 1]);
      system.Add(std::move(c));
    }
    if (components > 0) Values(system, xs::kEnvState, env, state);
  }

  // A drive train: its members, its generator's values or ", 0", its power.
  void DriveTrain(TAResultCombination& system, int g) {
    const std::vector<std::string_view> f = Fields(Next());
    const int members = FieldCount(f.front(), f.size(), 1);
    const std::size_t at = 1 + static_cast<std::size_t>(members);
    // The generator field after the members must exist.
    if (at >= f.size()) throw Damaged{};
    auto train = std::make_unique<TAResultCombination>(code::kDriveTrain, g);
    for (std::size_t i = 1; i < at; ++i) train->AddInt(code::kMember, static_cast<int>(i - 1), Integer(f[i]));
    const int generator = Integer(f[at]);
    // The sign of the generator field is dropped, so the train stores the generator's magnitude,
    // and 0 means no generator.
    train->AddInt(code::kTrainGenerator, 0, generator < 0 ? -generator : generator);
    // The generator's values, if it has one, and the train's power.
    const std::size_t values = generator == 0 ? 0 : std::size(xs::kGeneratorValues);
    const std::size_t power = at + 1 + values;
    // Layout: member count, members, generator, the generator's values when it is not 0, then the
    // power last. Two members and no generator give five fields, with the power at f[4].
    if (f.size() != power + 1) throw Damaged{};
    Value(*train, xs::kTrainPower.code, 0, f[power]);
    system.Add(std::move(train));
    if (generator == 0) return;
    // A train with a generator also adds a top-level generator result, numbered by the magnitude.
    // It holds the generator's values and the train's power, with both efficiencies filed as
    // kNotGiven.
    auto r = std::make_unique<TGeneratorResults>(generator < 0 ? -generator : generator);
    Values(*r, xs::kGeneratorValues, f, at + 1);
    Value(*r, code::kGeneratorPower, 0, f[power]);
    for (int c : {code::kTotalEfficiency, code::kMechanicalEfficiency}) r->AddFloat(c, 0, kNotGiven);
    results_.Add(std::move(r));
  }
};

// The root combination, with code -1 and index 0, under which everything read is stored.
TCalculationResults::TCalculationResults() : TAResultCombination(-1, 0) { SetName("Calculation results"); }

void TCalculationResults::Reset() {
  Clear();
  // pipes_ holds addresses of pipes stored under this combination, so it is cleared together with
  // them.
  pipes_.clear();
  valid_ = false;
  pipe_count_ = fluid_count_ = composition_count_ = apparatus_count_ = formulation_ = 0;
}

bool TCalculationResults::read(std::istream& in) {
  // Resetting first means any failure, including an empty file, leaves no results from an earlier
  // read.
  Reset();
  ExportReader reader(in, *this);
  if (reader.Empty()) return false;
  try {
    reader.Read();
    valid_ = true;
  } catch (const Damaged&) {
    Reset();
  }
  return valid_;
}

bool TCalculationResults::ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps carriage returns, which the reader strips itself, so line ends are handled
  // the same way whatever the platform.
  std::ifstream in(file, std::ios::binary);
  if (in) return read(in);
  // A file that cannot be opened also clears the previous results.
  Reset();
  return false;
}

void TCalculationResults::Renumber(const TNumbering& numbering) {
  // The integer entries that hold a number, by the map of what they name.
  const auto renumberInts = [&](TAResultCombination& r, const std::function<int(int)>& own) {
    for (std::size_t i = 0; i < r.Count(); ++i) {
      auto* value = dynamic_cast<TIntResult*>(&r.At(i));
      if (!value) continue;
      const int c = value->Code();
      if (c == code::kNumber) value->Set(own(value->value()));
      if (c == code::kFromApparatus || c == code::kToApparatus) value->Set(numbering.Apparatus(value->value()));
      if (c == code::kPrimaryPipes) value->Set(numbering.Pipe(value->value()));
    }
  };
  for (std::size_t i = 0; i < Count(); ++i) {
    auto* r = dynamic_cast<TAResultCombination*>(&At(i));
    if (!r) continue;
    // The system is not renumbered as a whole; only the numbers it refers to are mapped.
    if (r->Code() == lookup::kSystem) {
      RenumberSystem(*r, numbering);
      continue;
    }
    const std::function<int(int)>* own = nullptr;
    if (r->Code() == lookup::kPipe) own = &numbering.Pipe;
    if (r->Code() == lookup::kApparatus) own = &numbering.Apparatus;
    if (r->Code() == lookup::kGenerator) own = &numbering.Generator;
    // Results of any other code keep their numbers.
    if (!own) continue;
    // The index is the number a result is looked up under, so it is mapped too. Pipe and generator
    // names are rebuilt to match, while apparatus keep the names read from the file.
    const int number = (*own)(r->Index());
    r->SetIndex(number);
    if (r->Code() == lookup::kPipe) r->SetName("Pipe " + std::to_string(number));
    if (r->Code() == lookup::kGenerator) r->SetName("Generator " + std::to_string(number));
    renumberInts(*r, *own);
  }
}

// The apparatus the system section lists, the drive trains' members and
// generators, and the apparatus, compounds and pipes of the exergy table's
// rows.
void TCalculationResults::RenumberSystem(TAResultCombination& system, const TNumbering& numbering) {
  for (std::size_t i = 0; i < system.Count(); ++i) {
    if (auto* part = dynamic_cast<TAResultCombination*>(&system.At(i))) {
      // Drive trains hold their members and generator as plain entries, so the recursive call
      // handles them through the same switch.
      if (part->Code() == code::kDriveTrain) RenumberSystem(*part, numbering);
      if (part->Code() == code::kExergyRow) RenumberExergyRow(*part, numbering);
      continue;
    }
    auto* value = dynamic_cast<TIntResult*>(&system.At(i));
    if (!value) continue;
    switch (value->Code()) {
      case code::kSupplier: case code::kOtherSource: case code::kSink: case code::kHeatConsumer:
      case code::kAuxiliaryDrive: case code::kMember: case code::kExergyProduct:
        value->Set(numbering.Apparatus(value->value()));
        break;
      case code::kTrainGenerator:
        // A 0 marks a train without a generator and stays 0.
        if (value->value() != 0) value->Set(numbering.Generator(value->value()));
        break;
      default:
        break;
    }
  }
}

void TCalculationResults::RenumberExergyRow(TAResultCombination& row, const TNumbering& numbering) {
  auto* number = dynamic_cast<TIntResult*>(row.Get(code::kNumber, 0));
  const std::int32_t* section = row.IntOf(code::kExergySection, 0);
  // A row lacking its number or its section is left unchanged.
  if (!number || !section) return;
  // Pipe rows hold a pipe number; every other section holds an apparatus number.
  number->Set(*section == code::kPipeRows ? numbering.Pipe(number->value()) : numbering.Apparatus(number->value()));
}

TAResult* TCalculationResults::Get(int code, int index) {
  // kPipeAt selects a pipe by its position in the file, which Renumber does not change; an index
  // out of range gives null.
  if (code == lookup::kPipeAt) {
    if (index < 0 || static_cast<std::size_t>(index) >= pipes_.size()) return nullptr;
    return pipes_[static_cast<std::size_t>(index)];
  }
  return TAResultCombination::Get(code, index);
}

int TCalculationResults::ShownApparatus(int number) const {
  const TAResult* apparatus = Get(lookup::kApparatus, number);
  // An apparatus not shown to the user is reported under its owning compound; a shown one, or a
  // number with no apparatus, comes back unchanged.
  return apparatus && !apparatus->ShownToUser() ? apparatus->OwnerCompound() : number;
}

}  // namespace corvane::nerida
