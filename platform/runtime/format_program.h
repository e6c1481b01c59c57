// A FORMAT text parsed into the list of edit operations the writer
// interprets. Parsed once per distinct text and kept in a small cache.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace corvane::runtime {

enum class EditCode : std::uint8_t {
  Integer,     // Iw, Iw.m (d holds m, -1 without it)
  Fixed,       // Fw.d
  Exponent,    // Ew.d, Ew.dEe (e is 0 without Ee)
  Double,      // Dw.d
  General,     // Gw.d, Gw.dEe
  Alpha,       // Aw, A (w is -1 without a width)
  Logical,     // Lw
  Literal,     // a quoted text: `text` holds its start in the literal pool, w its length
  Skip,        // nX, TRn: w positions on
  Tab,         // Tn: to column w
  TabLeft,     // TLn: w positions back
  NewRecord,   // "/"
  Colon,       // ":" ends the output when no item remains
  Scale,       // kP: d holds k
  SignPlus,    // SP
  SignDefault, // S, SS
  GroupBegin,  // "(" of a repeated group: `match` is the index of its end
  GroupEnd,    // ")": `match` is the index of its begin
};

struct EditOp {
  EditCode code;
  int repeat = 1;
  int w = 0;
  int d = 0;
  int e = 0;
  int match = 0;
  std::uint32_t text = 0;

  bool is_data() const { return code <= EditCode::Logical; }
};

// A parsed program views room the cache keeps for it: it stays valid until
// the cache starts over (after 1024 distinct texts), so a writer holds it
// for one statement only.
struct FormatProgram {
  std::span<const EditOp> ops;  // the list inside the outermost parentheses
  std::string_view literals;    // the texts of the quoted literals, one after another
  int reversion = 0;            // where output resumes when the format ends and items remain
  bool has_data = false;        // whether any data descriptor exists
};

// The parsed program of `format`, from the cache when this text was parsed
// before. A faulty format ends the run through `stop_run`.
const FormatProgram& format_program(std::string_view format);

}  // namespace corvane::runtime
