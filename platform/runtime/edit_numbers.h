// The fields of the edit descriptors: each routine appends one field of w
// characters to `out` (its natural width when w is 0), or w asterisks when
// the value does not fit. Digits are the correctly rounded decimal digits of
// the binary value, exact ties to even, as the run-time library writes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::runtime {

// Iw.m (m < 0: no minimum digit count).
void edit_integer(std::string& out, std::int64_t v, int w, int m, bool plus);
// Fw.d with scale factor k: the value times 10^k.
void edit_fixed(std::string& out, double x, int w, int d, int k, bool plus);
// Ew.d, Ew.dEe, Dw.d (e 0: two exponent digits, three without the letter
// beyond 99) with scale factor k.
void edit_exponent(std::string& out, double x, int w, int d, int e, int k, char letter, bool plus);
// Gw.d, Gw.dEe for a real.
void edit_general(std::string& out, double x, int w, int d, int e, int k, bool plus);
// Lw.
void edit_logical(std::string& out, bool v, int w);
// Aw (w < 0: the whole text): a longer text keeps its leftmost w characters,
// a shorter one is right-justified.
void edit_alpha(std::string& out, std::string_view text, int w);

// List-directed forms of a REAL*8 (`single` false) or REAL*4 value.
void edit_list_real(std::string& out, double x, bool single);

// How many number fields of this thread, from the start, were given NaN
// or an infinity.
std::int64_t nonfinite_number_fields();

}  // namespace corvane::runtime
