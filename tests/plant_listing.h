// Test fixture: a plant run through the engine program, with the rows of
// its listing's pipe table, its table of system efficiencies, the rows of
// its other tables and its numbered messages read back.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine_run.h"

namespace corvane::end_to_end {

// One row of the listing's pipe table (the start of the pipe).
struct PipeRow {
  double m = 0.0, p = 0.0, t = 0.0, h = 0.0, s = 0.0;
  std::string medium;   // as listed; a liquid's name may hold a blank ("E G/H2O")
  double mole = 0.0;    // kmol/s
  double p_end = 0.0, t_end = 0.0, h_end = 0.0, s_end = 0.0;  // the row below: the pipe's exit
};

// The last `count` words of a listing line, read as numbers.
inline std::vector<double> last_numbers(const std::string& line, std::size_t count) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  std::vector<double> out;
  for (std::size_t k = words.size() >= count ? words.size() - count : 0; k < words.size(); ++k)
    out.push_back(std::stod(words[k]));
  return out;
}

struct Plant : Engine {
  // The rows of the pipe table by pipe number, from 1, whatever the medium.
  std::vector<PipeRow> pipes() const {
    std::vector<PipeRow> out(1);
    bool end_next = false;  // the exit's row follows its pipe's row at once
    for (const std::string& l : lines("OUTFIL1")) {
      const bool end_row = std::exchange(end_next, false);
      // number and medium | mass, mole and volume flow | pressure, temperature, enthalpy, entropy, ...
      const std::size_t bar1 = l.find('|'), bar2 = bar1 == std::string::npos ? bar1 : l.find('|', bar1 + 1);
      if (bar2 == std::string::npos) continue;
      std::istringstream head(l.substr(0, bar1)), flows(l.substr(bar1 + 1)), state(l.substr(bar2 + 1));
      int no = 0;
      PipeRow r;
      double volume = 0.0;
      if (std::string word; end_row && !(head >> word) && flows >> volume) {
        state >> out.back().p_end >> out.back().t_end >> out.back().h_end >> out.back().s_end;
        continue;
      }
      head.clear();
      head.seekg(0);
      if (!(head >> no >> r.medium) || no != static_cast<int>(out.size())) continue;
      for (std::string word; head >> word;) r.medium += " " + word;
      if (flows >> r.m >> r.mole >> volume && state >> r.p >> r.t >> r.h) {
        state >> r.s;
        out.push_back(r);
        end_next = true;
      }
    }
    return out;
  }
  // The last number of the first line that starts with `label` and holds a
  // number, in the listing's table of system efficiencies.
  double table_value(const std::string& label) const {
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.find("SYSTEM EFFICIENCIES, POWER INPUT AND OUTPUT") != std::string::npos) table = true;
      if (!table || !l.starts_with(label)) continue;
      std::string s = l;
      for (char& c : s)
        if (c == '|' || c == '%') c = ' ';
      const std::size_t end = s.find_last_of("0123456789");
      if (end == std::string::npos) continue;
      const std::size_t start = s.find_last_of(' ', end) + 1;
      return std::stod(s.substr(start, end + 1 - start));
    }
    ADD_FAILURE() << "no line " << label;
    return NAN;
  }
  // The first line after the listing's line `title` that starts with
  // `start`; empty when there is none.
  std::string row_after(const std::string& title, const std::string& start) const {
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l == title) table = true;
      else if (table && l.starts_with(start)) return l;
    }
    return {};
  }
  // The three numbers of apparatus `no`'s row in the last energy-balance
  // table: enthalpy flows and total energy flows by definitions 1 and 2, MW.
  std::vector<double> energy_balance(int no) const {
    std::vector<double> out;
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.starts_with(" ENERGY BALANCE OF THE SYSTEM")) table = true;
      if (l.starts_with("       TOTAL TRANSMITTED :")) table = false;
      std::istringstream in(l);
      int first = 0;
      std::string word;
      if (table && in >> first >> word && first == no && word != "PIPE") out = last_numbers(l, 3);
    }
    return out;
  }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const std::string& l : lines("OUTFIL3"))
      if (l.find("ERROR") != std::string::npos || l.find("WARNING") != std::string::npos) out.push_back(l);
    return out;
  }
};

}  // namespace corvane::end_to_end
