// Writes the species file VANEGAS from the species table species_nasa7.csv.
//
//   make_vanegas <table.csv> <VANEGAS>           writes the file
//   make_vanegas --check <table.csv> <VANEGAS>   fails unless the file is
//                                                exactly what it would write
//
// The species stand in the table's order, except those that must sit at
// fixed positions (kFixed below). Numbers are written so that reading them
// back gives the table's values exactly (the program refuses a value that
// would not survive its field), except the entropy constants of the gases,
// which are moved to the engine's reference pressure (kReferencePressure
// below) and rounded to their field.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Positions the engine relies on. The reactor's reactions address CO, CO2,
// CH4, H2 and H2O by position; sulphur must enter the element list before
// hydrogen (element order C AR B CL F BR O S H N HE NE SI AL FE, which the
// oxygen balance and the heating values rely on), and CH4 at 11 would bring
// hydrogen first, so S(S) takes position 10.
struct Fixed {
  int position;
  const char* name;
};
constexpr Fixed kFixed[] = {
    {7, "CO"}, {9, "CO2"}, {10, "S(S)"}, {11, "CH4"}, {24, "H2"}, {25, "H2O"},
};

constexpr int kCapacity = 100;

// The table's entropies hold at 1 bar, as published; the engine takes a
// species' entropy constant a7 at 1.01325 bar. An ideal gas has there
// ln(1.01325) less S/R (0.109 J/(mol K)); without the shift every gas
// entropy would be that much high and every equilibrium constant of a
// reaction that changes the number of gas moles off by 1.01325 per mole.
// Condensed phases hardly feel the pressure and keep their constants.
constexpr double kReferencePressure = 1.01325;  // bar; the table's is 1 bar
constexpr const char* kCoefficientForm = "%15.8E";

using Row = std::map<std::string, std::string>;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "make_vanegas: %s\n", what.c_str());
  std::exit(1);
}

std::vector<std::string> split_csv(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else if (c != '\r') {
      cells.back() += c;
    }
  }
  return cells;
}

std::vector<Row> read_table(const char* path) {
  std::ifstream in(path);
  if (!in) fail(std::string("cannot read ") + path);
  std::vector<std::string> header;
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells = split_csv(line);
    if (header.empty()) {
      header = cells;
      continue;
    }
    if (cells.size() != header.size()) fail("row of the wrong width: " + line.substr(0, 40));
    Row row;
    for (std::size_t i = 0; i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

std::vector<Row> file_order(const std::vector<Row>& table) {
  std::vector<Row> rest;
  std::map<std::string, Row> fixed;
  for (const Row& row : table) {
    bool is_fixed = false;
    for (const Fixed& f : kFixed) is_fixed = is_fixed || row.at("name") == f.name;
    if (is_fixed)
      fixed[row.at("name")] = row;
    else
      rest.push_back(row);
  }
  std::vector<Row> order;
  std::size_t next = 0;
  const std::size_t total = table.size();
  for (std::size_t position = 1; position <= total; ++position) {
    const char* name = nullptr;
    for (const Fixed& f : kFixed)
      if (static_cast<std::size_t>(f.position) == position) name = f.name;
    if (name == nullptr) {
      order.push_back(rest.at(next++));
    } else if (fixed.count(name) == 0) {
      fail(std::string("the table lacks ") + name);
    } else {
      order.push_back(fixed[name]);
    }
  }
  return order;
}

double number(const Row& row, const std::string& column) {
  const std::string& text = row.at(column);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') fail(row.at("name") + ": no number in " + column);
  return value;
}

// One field in the given printf form; it must fill exactly `width` columns
// and read back as `value`.
std::string formatted(const Row& row, const std::string& column, double value, const char* form, int width) {
  char text[64];
  std::snprintf(text, sizeof text, form, value);
  if (std::string(text).size() != static_cast<std::size_t>(width) || std::strtod(text, nullptr) != value)
    fail(row.at("name") + ": " + column + " does not fit its field");
  return text;
}

std::string field(const Row& row, const std::string& column, const char* form, int width) {
  return formatted(row, column, number(row, column), form, width);
}

bool is_condensed(const std::string& name) {
  return name.size() >= 3 && (name.ends_with("(S)") || name.ends_with("(L)"));
}

// Coefficient a<j> of a range ("r1_a" or "r2_a"); a gas's entropy constant
// at the engine's reference pressure, rounded to what its field holds. A
// range left all zero stays so.
std::string coefficient(const Row& row, const std::string& range, int j) {
  const std::string column = range + std::to_string(j);
  double value = number(row, column);
  if (j == 7 && !is_condensed(row.at("name")) && number(row, range + "1") != 0.0) {
    char text[64];
    std::snprintf(text, sizeof text, kCoefficientForm, value - std::log(kReferencePressure));
    value = std::strtod(text, nullptr);
  }
  return formatted(row, column, value, kCoefficientForm, 15);
}

std::string line_a(const Row& row) {
  const std::string& name = row.at("name");
  if (name.size() > 8) fail(name + ": name longer than 8 characters");
  std::string line = name + std::string(24 - name.size(), ' ');
  for (int s = 1; s <= 4; ++s) {
    const std::string symbol = row.at("el" + std::to_string(s));
    const std::string count = row.at("n" + std::to_string(s));
    if (symbol.empty() || symbol.size() > 2 || count.empty() || count.size() > 2)
      fail(name + ": element slot " + std::to_string(s) + " does not fit");
    line += symbol + std::string(2 - symbol.size(), ' ');
    line += std::string(2 - count.size(), ' ') + count + ' ';
  }
  line += std::string(21, ' ');
  return line + field(row, "molar_mass_kg_mol", "%12.8f", 12);
}

std::string species_lines(const Row& row) {
  std::vector<std::string> coefficients;
  for (const char* range : {"r1_a", "r2_a"})
    for (int j = 1; j <= 7; ++j) coefficients.push_back(coefficient(row, range, j));
  std::string b, c, d;
  for (std::size_t n = 0; n < 5; ++n) b += coefficients[n];
  for (std::size_t n = 5; n < 10; ++n) c += coefficients[n];
  for (std::size_t n = 10; n < 14; ++n) d += coefficients[n];
  d += field(row, "sigma_A", "%10.5f", 10) + field(row, "eps_over_k_K", "%10.5f", 10);
  return line_a(row) + "\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n";
}

std::string species_file(const std::vector<Row>& table) {
  if (table.empty() || table.size() > kCapacity) fail("the table must hold 1 to 100 species");
  std::string text = std::to_string(table.size()) + "\r\n";
  for (const Row& row : file_order(table)) text += species_lines(row);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 4 && std::string(argv[1]) == "--check";
  if (argc != 3 && !check) {
    std::fprintf(stderr, "usage: make_vanegas [--check] <table.csv> <VANEGAS>\n");
    return 2;
  }
  const char* table = argv[check ? 2 : 1];
  const char* target = argv[check ? 3 : 2];
  const std::string text = species_file(read_table(table));
  if (check) {
    std::ifstream in(target, std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (shipped != text) fail(std::string(target) + " differs from what the table gives");
    return 0;
  }
  std::ofstream out(target, std::ios::binary);
  out << text;
  if (!out) fail(std::string("cannot write ") + target);
  return 0;
}
