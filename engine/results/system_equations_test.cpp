#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/results/prints.h"
#include "engine/results/matrix_lines.h"
#include "engine/base/marker.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::system_equations_test {
namespace {

using corvane::runtime::Text;
using corvane::runtime::write_fmt;
class Prints : public testing_support::SolverFiles {
 protected:
  void fresh_listing() {
    std::filesystem::remove(dir_ / "OUTFIL1");
    open_units();
  }
};

std::string expected(const char* name) {
  std::ifstream in(std::filesystem::path(RESULTS_TESTDATA_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t count(const std::string& text, const std::string& what) {
  std::int32_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The system of testdata/prints.f90: each pipe flows into the next, the
// last column grows with the row, and one coefficient is too wide for its
// field.
struct System {
  std::int32_t n;
  SparseRows A;
  std::vector<double> b;
  std::vector<std::int32_t> pipnum;
  explicit System(std::int32_t pipes) : n(pipes), A(pipes) {
    for (std::int32_t i = 1; i <= n; ++i) {
      pipnum.push_back(100 + i);
      a(i, i) = 1.0;
      a(i, i % n + 1) = -1.0;
      a(i, n) += 0.001 * i;
      b.push_back(10.5 * i * (i % 2 == 0 ? 1 : -1));
    }
    a(3, 7) = 12345678.9;
  }
  double& a(std::int32_t i, std::int32_t j) { return A.at(i, j); }
};

TEST_F(Prints, EquationSystemWithItsPageBreaks) {
  struct Case {
    std::int32_t pipes;
    const char* file;
  };
  // 25 pipes: blocks of four lines, the page breaks before equation 9 and
  // then every eighth; 10 pipes: a single coefficient line.
  for (const Case& c : {Case{25, "equations_25.txt"}, Case{10, "equations_10.txt"}}) {
    SCOPED_TRACE(c.file);
    System s(c.pipes);
    PRTEQS(s.A, s.b, s.pipnum);
    const std::string text = listing();
    EXPECT_EQ(text, expected(c.file));
    fresh_listing();
  }
  const std::string text = expected("equations_25.txt");
  EXPECT_EQ(count(text, "\r\n1\r\n"), 3);
  EXPECT_LT(text.find("\r\n1\r\n"), text.find("\r\n     9       0.000"));
  EXPECT_GT(text.find("\r\n1\r\n"), text.find("\r\n     8       0.000"));
}

// A plant's system is mostly zeros, which the print copies rather than
// edits: the lines must be those of the equation's format all the same,
// for signed zeros, values without a number or too wide for their field,
// and beyond 110 pipes, where the format starts over with an empty line.
TEST_F(Prints, EquationLinesAreThoseOfTheirFormat) {
  for (std::int32_t pipes : {7, 9, 10, 11, 20, 110, 111, 120, 125, 210, 231}) {
    SCOPED_TRACE(pipes);
    System s(pipes);
    s.a(1, 1) = -0.0;
    s.a(pipes, 1) = std::nan("");
    s.a(1, pipes) = -123456789.0;
    s.b[0] = 0.0;
    PRTEQS(s.A, s.b, s.pipnum);
    const std::string fast = listing();
    fresh_listing();
    // The same system through the general formatter, line count and all.
    write_fmt(kUnitListing, "(/' SYSTEM-EQUATIONS'/1X,16('='),92X,'MASS/POWER'/108X,'[kg/s]/[kJ/s]')");
    write_fmt(kUnitListing, "(' EQUATION     PIPE NO''S  --->'/'    NO   ',10(I7,3X),10(/9X,10(I7,3X)))", s.pipnum);
    const std::int32_t block = pipes / 10 + (pipes % 10 != 0 ? 1 : 0) + 1;
    std::int32_t lines = 13;
    std::vector<double> row(static_cast<std::size_t>(pipes));
    for (std::int32_t i = 1; i <= pipes; ++i) {
      lines += block;
      if (lines > 47) {
        write_fmt(kUnitListing, "('1')");
        write_fmt(kUnitListing, "(/' SYSTEM-EQUATIONS'/1X,16('='),92X,'MASS/POWER'/108X,'[kg/s]/[kJ/s]')");
        write_fmt(kUnitListing, "(' EQUATION     PIPE NO''S  --->'/'    NO   ',10(I7,3X),10(/9X,10(I7,3X)))",
                  s.pipnum);
        lines = 13 + block;
      }
      for (std::int32_t j = 1; j <= pipes; ++j) row[static_cast<std::size_t>(j - 1)] = s.A.value(i, j);
      write_fmt(kUnitListing, "(/I6,102X,1PE12.3,T9,0P10F10.3,10(/8X,10F10.3))", i,
                s.b[static_cast<std::size_t>(i - 1)], row);
    }
    EXPECT_EQ(fast, listing());
    fresh_listing();
  }
}

// The equation set-up's rows: thirty F4.0 fields a line, a coefficient
// the models fill in as " var", zeros from the row's layout; the same
// lines as the general formatter writes, and the next row's zeros where
// this row had its coefficients.
TEST_F(Prints, CoefficientLinesAreThoseOfTheirFormat) {
  const CoefficientField field(4, 0, " var");
  // The lines of the general formatter: the lead (I5,I4,2X) or 11 blanks.
  const auto general = [&](const std::vector<double>& values, bool numbered) {
    std::string format = numbered ? "(I5,I4,2X" : "(11X";
    std::vector<corvane::runtime::Item> items;
    if (numbered) items = {7, 4};
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0 && i % 30 == 0) format += ",/11X";
      if (ISDEF(values[i])) {
        format += ",F4.0";
        items.emplace_back(values[i]);
      } else {
        format += ",A4";
        items.emplace_back(" var");
      }
    }
    corvane::runtime::write_formatted(kUnitListing, format + ")", items);
    const std::string text = listing();
    fresh_listing();
    return text;
  };
  for (std::size_t pipes : {1u, 29u, 30u, 31u, 61u, 100u}) {
    SCOPED_TRACE(pipes);
    std::vector<double> values(pipes, 0.0);
    values[0] = -1.0;
    values[pipes / 2] = kNotGiven;
    values[pipes - 1] = pipes > 1 ? 12345.0 : 1.0;
    if (pipes > 2) values[1] = -0.0;
    RowText row(field);
    row.append_lines(std::string(11, ' '), std::string(11, ' '), pipes, 30);
    row.put(0, "    7   4  ");
    for (std::size_t i = 0; i < pipes; ++i) row.put_coefficient(static_cast<std::int32_t>(i + 1), values[i]);
    row.write(kUnitListing);
    const std::string fast = listing();
    fresh_listing();
    EXPECT_EQ(fast, general(values, true));
    // The next row starts from zeros again.
    row.put(0, std::string(11, ' '));
    row.write(kUnitListing);
    const std::string next = listing();
    fresh_listing();
    EXPECT_EQ(next, general(std::vector<double>(pipes, 0.0), false));
  }
}

TEST_F(Prints, EmptyEquationSystemHasItsHeadingsOnly) {
  PRTEQS(SparseRows{}, {}, {});
  EXPECT_EQ(listing(),
            "\r\n SYSTEM-EQUATIONS\r\n ================" + std::string(92, ' ') + "MASS/POWER\r\n" +
                std::string(108, ' ') + "[kg/s]/[kJ/s]\r\n EQUATION     PIPE NO'S  --->\r\n    NO   \r\n");
}

// Zeros print as "0." and eight blanks; the eleventh column goes to a page
// of its own.
TEST_F(Prints, MatrixInBlocksOfTenColumns) {
  std::vector<double> m(3 * 11);
  for (std::int32_t j = 1; j <= 11; ++j)
    for (std::int32_t i = 1; i <= 3; ++i)
      m[static_cast<std::size_t>(3 * (j - 1) + i - 1)] = (i - 2) * std::pow(1.5, 3 * j) / 7.0;
  m[0] = 0.0;                  // (1, 1)
  m[3 * 9 + 2] = 0.0;          // (3, 10)
  m[3 * 10 + 1] = 12.3456789;  // (2, 11)
  PRTMAT(m, 3, 11);
  EXPECT_EQ(listing(), expected("matrix_3x11.txt"));
}

TEST_F(Prints, MatrixPagesOfFiftyRows) {
  std::vector<double> m(52 * 2, 1.0);
  PRTMAT(m, 52, 2);
  const std::string text = listing();
  EXPECT_EQ(count(text, "1 M A T R I X  =A=\r\n           1           2\r\n\r\n"), 2);
  const std::size_t second = text.rfind("1 M A T R I X");
  EXPECT_LT(text.find("\r\n   50  1.0000      1.0000    \r\n"), second);
  EXPECT_EQ(text.substr(second), "1 M A T R I X  =A=\r\n           1           2\r\n\r\n"
                                 "   51  1.0000      1.0000    \r\n   52  1.0000      1.0000    \r\n");

  fresh_listing();
  PRTMAT(m, 0, 2);
  PRTMAT(m, 2, 0);
  EXPECT_EQ(listing(), "");
}

// Three apparatus, four pipes: pipe 4 leaves and enters apparatus 2.
TEST_F(Prints, IncidenceMatrix) {
  const std::vector<std::int32_t> pipnum = {11, 12, 13, 14}, no = {1, 2, 3}, codes = {10, 91, 30};
  const std::vector<std::int32_t> pipcon = {1, 3, 2, 2, 2, 2, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1};
  const std::string names = "SOURCE      NODE        TURBINE     ";
  std::vector<Text<2>> row(4);
  PRTINC(4, 3, pipnum, no, codes, names, pipcon, row);
  EXPECT_EQ(listing(), "1\r\n"
                       " INCIDENCE MATRIX\r\n"
                       " ================\r\n"
                       "\r\n"
                       "\r\n"
                       " " + std::string(22, '*') + "   PIPES  -->\r\n" +
                       std::string(22, ' ') + "*\r\n" +
                       std::string(22, ' ') + "* 11 14\r\n"
                       "  NO APPARATUS   TYPE *  12\r\n" +
                       std::string(22, ' ') + "*   13\r\n"
                       "   1 SOURCE        1  *  O+++\r\n"
                       "   2 NODE          9  *  IIOO\r\n"
                       "   3 TURBINE       3  *  +OI+\r\n");
  EXPECT_EQ(row[3].view(), "+ ");
}

// Past 105 pipes the headings and rows go on below in the pipes' columns
// rather than ending the run.
TEST_F(Prints, IncidenceMatrixOfManyPipes) {
  constexpr std::int32_t nlin = 107;
  std::vector<std::int32_t> pipnum(nlin), pipcon(4 * nlin, 1);
  for (std::int32_t k = 0; k < nlin; ++k) pipnum[static_cast<std::size_t>(k)] = k + 1;
  std::vector<Text<2>> row(nlin);
  PRTINC(nlin, 1, pipnum, std::vector<std::int32_t>{5}, std::vector<std::int32_t>{90}, "NODE        ", pipcon,
         row);
  const std::string text = listing();
  EXPECT_NE(text.find("\r\n" + std::string(23, ' ') + "106\r\n  NO APPARATUS"), std::string::npos);
  EXPECT_NE(text.find("\r\n" + std::string(24, ' ') + "107\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n   5 NODE          9  *  " + std::string(105, 'O') + "\r\n" + std::string(25, ' ') +
                      "OO\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vorcalc::system_equations_test
