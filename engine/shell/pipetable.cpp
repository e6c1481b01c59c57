// The pipe connection table: the pipe lines that follow the &APDATA
// groups, turned into apparatus positions, the mass balances of the
// apparatus and the pipes per cycle, and checked against &CYCLE.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/runtime/format.h"
#include "platform/runtime/input.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/pipehelp.h"
#include "engine/shell/rdapda.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// Offset into a column-major array with 1-based row and column and leading dimension ld: with ld
// 4, row 2 and column 3 give 2*4 + 1 = 9.
std::size_t at(std::int32_t ld, std::int32_t row, std::int32_t column) {
  return static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(ld) + static_cast<std::size_t>(row - 1);
}

// Error 1.17, written when a pipe line after the first cannot be read, so fewer than NLIN lines
// were given.
void write_nlin_mismatch(std::int32_t nlin) {
  write_fmt(kUnitMessages,
            "(/' 1.17 ERROR ---> NAMELIST &CYCLE'/17X,'NLIN = ',I3,', THIS IS NOT EQUAL WITH',"
            "' REAL NUMBER OF PIPES.'/17X,'SPECIFY THE CORRECT NUMBER OF PIPES !'/)",
            nlin);
  CNTERR();
}

// The positions (1-based, ascending) of the apparatus by number, found
// without a search of every apparatus for each pipe.
class Positions {
 public:
  // Positions are pushed in increasing j, so each list is ascending. An apparatus number given
  // twice collects both of its positions.
  explicit Positions(std::span<const std::int32_t> apnum) {
    for (std::size_t j = 0; j < apnum.size(); ++j) by_number_[apnum[j]].push_back(static_cast<std::int32_t>(j + 1));
  }
  // An unknown number yields the shared empty list, whose reference lives as long as this object.
  const std::vector<std::int32_t>& of(std::int32_t number) const {
    const auto it = by_number_.find(number);
    return it == by_number_.end() ? none_ : it->second;
  }

 private:
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> by_number_;
  std::vector<std::int32_t> none_;
};


}  // namespace

// Reads NLIN pipe lines of five integers (number, start, end, code, cycle). It fills PIPNUM,
// PIPCYC and PIPCON columns 1 to 4, and puts -1 at the start apparatus and +1 at the end apparatus
// of each pipe's row in the equation store. It then reports duplicate pipe numbers and cycles
// without pipes.
void CYCCHK() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  EquationColumns& eqmat = w.equation_store();
  const std::span<std::int32_t> pipcon = w.integers(cPIPCON);
  const std::span<const std::int32_t> apnum = w.integers(cAPNUM);
  const std::span<std::int32_t> pipnum = w.integers(cPIPNUM);
  const std::span<std::int32_t> pipcyc = w.integers(cPIPCYC);
  const std::int32_t nlin = c.NLIN;
  // A negative NAPP is clamped to zero, which gives an empty span and therefore no positions.
  const Positions positions(apnum.first(static_cast<std::size_t>(std::max(c.NAPP, 0))));
  const bool print = c.NPRINT < 3;
  // Counts only pipes with a valid cycle number, for error 1.84 below.
  std::vector<std::int32_t> pipes_in_cycle(static_cast<std::size_t>(std::max(c.NCYCLE, 0)));
  drop_apparatus_pipes();

  if (print)
    write_fmt(kUnitListing,
              "(//' DATA FOR THE PIPES'/' =================='/"
              "/' PIPE  S   E  KOD KOD MED     INTERNAL PIPE NR.'/)");

  for (std::int32_t i = 1; i <= nlin; ++i) {
    std::array<std::int32_t, 5> line{};
    // A failed read of the first line is reported as the NAPP mismatch, and of a later line as
    // error 1.17. Either way the remaining lines, the apparatus pipe index and the duplicate and
    // cycle checks are all skipped.
    if (corvane::runtime::read_list(kUnitInput, line) != corvane::runtime::InputStatus::Ok) {
      if (i == 1)
        write_napp_mismatch(c.NAPP, true);
      else
        write_nlin_mismatch(nlin);
      return;
    }
    const auto [number, s, e, code, cycle] = line;
    pipnum[at(nlin, i, 1)] = number;
    pipcyc[at(nlin, i, 1)] = cycle;
    // Two digits split into one code per end, so 12 gives 1 at the start and 2 at the end. One
    // digit applies to both ends, so 3 gives 3 and 3. Out-of-range codes are stored as they are
    // and reported at 1.88.
    pipcon[at(nlin, i, 3)] = code >= 10 ? code / 10 : code;
    pipcon[at(nlin, i, 4)] = code >= 10 ? code % 10 : code;

    // The pipe table shows pipe numbers in four columns; a connection code
    // is two digits, one for each end.
    if (number < 1 || number > 9999) {
      write_fmt(kUnitMessages,
                "(/' 1.87 ERROR ---> PIPE NUMBER',I12,' IS OUT OF RANGE.'/"
                "17X,'PIPE NUMBERS GO FROM 1 TO 9999 !'/)",
                number);
      CNTERR();
    }
    if (code < 0 || code > 99) {
      write_fmt(kUnitMessages,
                "(/' 1.88 ERROR ---> PIPE ',I4,': CONNECTION CODE',I12,' IS OUT OF RANGE.'/"
                "17X,'A CONNECTION CODE HAS ONE DIGIT FOR BOTH ENDS OR ONE FOR EACH !'/)",
                number, code);
      CNTERR();
    }
    // When start equals end, of_e below stays empty, so only the start number's positions are
    // used.
    if (s == e) {
      write_fmt(kUnitMessages,
                "(/' 1.81 ERROR ---> PIPE ',I3,': START JOINT ',I3,' EQUALS END JOINT NUMBER.'/"
                "17X,'CHECK DATA OF CONCERNED PIPE !'/)",
                number, s);
      CNTERR();
    }
    // The first two positions that carry the start or end number, merged
    // from the two ascending lists (no position carries both numbers).
    const std::span<const std::int32_t> of_s = positions.of(s);
    const std::span<const std::int32_t> of_e = e != s ? positions.of(e) : std::span<const std::int32_t>{};
    std::array<std::int32_t, 2> first_two{};
    int hits = 0;
    // Merges the two ascending lists until two positions are found. For of_s {2,5} and of_e {3}
    // this gives {2,3}. A start number held by two apparatus with no end match gives {2,5}, both
    // taken as starts.
    for (std::size_t a = 0, b = 0; hits < 2 && (a < of_s.size() || b < of_e.size()); ++hits)
      first_two[static_cast<std::size_t>(hits)] =
          b == of_e.size() || (a < of_s.size() && of_s[a] < of_e[b]) ? of_s[a++] : of_e[b++];
    for (const std::int32_t j : std::span(first_two).first(static_cast<std::size_t>(hits))) {
      // Whether a position is the start or the end is decided by its apparatus number, which is
      // why the merge keeps no side tag.
      const bool start = apnum[static_cast<std::size_t>(j - 1)] == s;
      pipcon[at(nlin, i, start ? 1 : 2)] = j;
      eqmat.at(i, j) = start ? -1.0 : 1.0;
    }
    // Fewer than two hits means that at least one end number is not among the apparatus.
    if (hits < 2) {
      write_fmt(kUnitMessages,
                "(/' 1.82 ERROR ---> PIPE ',I3,': START JOINT ',I3,' OR END JOINT ',I3,' NOT FOUND.'/"
                "17X,'CHECK PRESENCE OF APPARATUS NUMBER AND CONNECTION OF THE PIPE !'/)",
                number, s, e);
      CNTERR();
    }
    // Only a cycle from 1 to NCYCLE is counted, which keeps the index into pipes_in_cycle in
    // range.
    if (cycle > c.NCYCLE) {
      write_fmt(kUnitMessages,
                "(/' 1.83 ERROR ---> PIPE ',I3,': MEDIUM NUMBER SPECIFIED ',I2,' LARGER THAN NUMBER'/"
                "17X,'OF CYCLES ',I3,'.'/"
                "17X,'CHECK \"NCYCLE\" IN NAMELIST &CYCLE AND DATA OF CONCERNED PIPE !'/)",
                number, cycle, c.NCYCLE);
      CNTERR();
    } else if (cycle < 1) {
      // The later stages know cycles 1 to NCYCLE only.
      write_fmt(kUnitMessages,
                "(/' 1.86 ERROR ---> PIPE ',I3,': MEDIUM NUMBER SPECIFIED ',I2,' IS NOT A CYCLE NUMBER.'/"
                "17X,'CYCLES ARE NUMBERED FROM 1 TO \"NCYCLE\" OF NAMELIST &CYCLE !'/)",
                number, cycle);
      CNTERR();
    } else {
      ++pipes_in_cycle[static_cast<std::size_t>(cycle - 1)];
    }
    // One listing row per pipe: the number, both joints, both end codes, the cycle, and the
    // internal row i.
    if (print)
      write_fmt(kUnitListing, "(6I4,8X,I4)", number, s, e, pipcon[at(nlin, i, 3)], pipcon[at(nlin, i, 4)],
                cycle, i);
  }

  // Runs only after every line was read, with PIPCON columns 1 and 2 complete.
  index_apparatus_pipes(pipcon, nlin, c.NAPP);

  // Every pair of pipes with one number is an error, reported in the
  // order of the pair's first and then its second pipe.
  for (const auto& [i, j] : same_number_pairs(pipnum.first(static_cast<std::size_t>(std::max(nlin, 0))))) {
    write_fmt(kUnitMessages,
              "(/' 1.70 ERROR ---> MORE THAN ONE PIPE NUMBER ',I3,' .'/"
              "17X,'DOUBLE PIPENUMBERS ARE NOT ALLOWED !'/)",
              pipnum[static_cast<std::size_t>(i - 1)]);
    CNTERR();
  }

  for (std::int32_t k = 1; k <= c.NCYCLE; ++k) {
    const std::int32_t count = pipes_in_cycle[static_cast<std::size_t>(k - 1)];
    // A reported cycle always has count 0, because any cycle with one or more pipes continues
    // here.
    if (count >= 1) continue;
    write_fmt(kUnitMessages,
              "(/' 1.84 ERROR ---> CYCLE NUMBER ',I2,' CONSISTS OF  ONLY ',I3,' PIPES.'/"
              "17X,'CHECK \"NCYCLE\" IN NAMELIST &CYCLE AND CYCLE NUMBER DATA'/17X,'CONCERNED PIPE !'/)",
              k, count);
    CNTERR();
  }
}

}  // namespace vorcalc
