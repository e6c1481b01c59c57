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
// How Ew.d and Dw.d write an exponent beyond 99. The run-time library
// drops the letter ("-.5644212631+177"), which a program reading the field
// back may take for two numbers; a file written for other programs keeps
// the letter in the same width by giving up the last digit, Ew.(d-1)E3
// ("-.564421263E+177").
enum class ExponentForm : std::uint8_t { Standard, Lettered };

// Ew.d, Ew.dEe, Dw.d (e 0: two exponent digits, three without the letter
// beyond 99 in the standard form) with scale factor k.
void edit_exponent(std::string& out, double x, int w, int d, int e, int k, char letter, bool plus,
                   ExponentForm form = ExponentForm::Standard);
// Gw.d, Gw.dEe for a real.
void edit_general(std::string& out, double x, int w, int d, int e, int k, bool plus,
                  ExponentForm form = ExponentForm::Standard);
// Lw.
void edit_logical(std::string& out, bool v, int w);
// Aw (w < 0: the whole text): a longer text keeps its leftmost w characters,
// a shorter one is right-justified.
void edit_alpha(std::string& out, std::string_view text, int w);

// Which conversion gives the fields their digits, for this thread: the
// exact product of the value with a power of ten in 128-bit integers where
// the digits fit it and the general decimal conversion elsewhere (Fast, the
// default), or the general conversion alone, against which tests hold the
// first. Both give the same digits.
enum class DigitPath : std::uint8_t { Fast, General };
void set_digit_path(DigitPath path);

// List-directed forms of a REAL*8 (`single` false) or REAL*4 value.
void edit_list_real(std::string& out, double x, bool single);

// The number fields of this thread, from the start, that show no value:
// those given NaN or an infinity, and those whose value does not fit
// (asterisks).
struct NumberFaults {
  std::int64_t nonfinite = 0;
  std::int64_t overflow = 0;

  NumberFaults& operator+=(const NumberFaults& o) {
    nonfinite += o.nonfinite;
    overflow += o.overflow;
    return *this;
  }
  friend NumberFaults operator-(NumberFaults a, const NumberFaults& b) {
    return {a.nonfinite - b.nonfinite, a.overflow - b.overflow};
  }
  friend bool operator==(const NumberFaults&, const NumberFaults&) = default;
};
NumberFaults number_faults_edited();

}  // namespace corvane::runtime
