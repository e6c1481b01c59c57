// The figures an example's README states of its results against the kept
// listing of its run: each figure, as the README prints it, is the
// listing's value rounded to the README's digits. The kept listings are
// the engine's own output (the golden outputs test holds them to the run),
// so a change of results that leaves a README behind fails here.
//
// Figures a README derives (sums, ratios, a conversion from mole
// fractions) or takes from another run (the IFC-67 variants) are not in
// the listing and are not listed here.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace readme_figures_test {
namespace {

namespace fs = std::filesystem;

struct Figure {
  std::string_view example;
  // The README's words around the figure, blanks and line ends taken as
  // one blank.
  std::string_view stated;
  std::string_view figure;  // the number in `stated`, as printed
  // A listing line's pattern whose first group is the listing's value;
  // the first line that matches counts (a heat exchanger's heat is the
  // row of the heat-exchanging equipment, the one ending in its flow
  // direction).
  std::string_view listing;
  // The README's unit over the listing's (MW in the README of kW there),
  // negative where the listing counts the flow into the plant.
  double scale = 1.0;
};

constexpr std::string_view kNetEfficiency = R"(\|\s+NET\s+\|\s+([-\d.]+) %)";

constexpr Figure kFigures[] = {
    {"steam-plant", "is about 38.18 %", "38.18", kNetEfficiency},
    {"rankine", "efficiency of about 33.35 %", "33.35", kNetEfficiency},
    {"rankine-condenser", "efficiency of about 33.35 %", "33.35", kNetEfficiency},
    {"feed-pump-turbine", "about 38.11 %", "38.11", kNetEfficiency},
    {"optimise-bleed", "efficiency of about 35.059 %", "35.059", kNetEfficiency},
    {"sofc-plant", "reports POWER = 2375.88 kW", "2375.88", R"(POWER\s+=\s+([-\d.]+),)"},
    {"absorption-chiller", "evaporator takes 209.8 kW", "209.8", R"(^\s+5\s+EVAPORATOR\s+12\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"absorption-chiller", "the generator 288.0 kW", "288.0", R"(^\s+1\s+GENERATOR\s+12\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"refrigeration-r22", "evaporator takes 159.35 kW", "159.35", R"(^\s+4\s+HEAT EXCHR\+E\s+12\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"refrigeration-r22", "compressor needs 38.55 kW", "38.55", R"(COMPRESSOR\s+29\s+\|\s+([-\d.]+))"},
    {"refrigeration-r22", "condenser gives 197.90 kW", "197.90", R"(^\s+2\s+CONDENSER\s+4\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"refrigeration-r134a", "evaporator takes 147.38 kW", "147.38", R"(^\s+4\s+HEAT EXCHR\+E\s+12\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"refrigeration-r134a", "compressor needs 34.17 kW", "34.17", R"(COMPRESSOR\s+29\s+\|\s+([-\d.]+))"},
    {"refrigeration-r134a", "condenser gives 181.55 kW", "181.55", R"(^\s+2\s+CONDENSER\s+4\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"refrigeration-r410a", "evaporator takes 178.44 kW", "178.44", R"(^\s+4\s+HEAT EXCHR\+E\s+12\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"refrigeration-r410a", "compressor needs 32.07 kW", "32.07", R"(COMPRESSOR\s+29\s+\|\s+([-\d.]+))"},
    {"refrigeration-r410a", "condenser gives 210.51 kW", "210.51", R"(^\s+2\s+CONDENSER\s+4\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"ammonia-water-loop", "the generator 5070 kW", "5070", R"(DELIVERED\s+\|\|\s+1\s+GENERATOR\s+\|\s+([-\d.]+))"},
    {"ammonia-water-loop", "the pump takes 61 kW", "61", R"(AUX.POWER\s+\|\|\s+1\s+PUMP\s+8\s+\|\s+([-\d.]+))"},
    {"ammonia-water-loop", "net power is about 5010 kW", "5010", R"(NET POWER\s+\|\|\s+\|\s+([-\d.]+))"},
    {"brine-loop", "exchanger 2 moves 627 kW", "627", R"(^\s+2\s+HEAT EXCHR\+E\s+12\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"brine-loop", "exchanger 3 629 kW", "629", R"(^\s+3\s+HEAT EXCHR\+E\s+12\s+([-\d.]+)(?:\s+[-\d.]+){2}\s+[A-Z][a-z]+\s*$)"},
    {"brine-loop", "pump's 2.3 kW", "2.3", R"(AUX.POWER\s+\|\|\s+1\s+PUMP\s+8\s+\|\s+([-\d.]+))"},
    {"exergy", "the fuel's 51.8 MW of exergy", "51.8", R"(^\s+\|\s+1\s+SINK/SOURCE\s+10\s+\|\s+([-\d.]+))", -1e-3},
    {"exergy", "flame destroys 16.2 MW", "16.2", R"(^\s+\|\s+3\s+COMBUSTOR\s+13\s+\|\s+([-\d.]+))", 1e-3},
    {"exergy", "heat exchanger 13.9 MW", "13.9", R"(^\s+\|\s+5\s+HEAT EXCHR\+E\s+12\s+\|\s+([-\d.]+))", 1e-3},
    {"combined-cycle", "The results: 20.28 kg/s of steam", "20.28", R"(^\s+10\s+WATERSTM\s+\|\s+([-\d.]+))"},
    {"combined-cycle", "the stack at 144.3 °C", "144.3", R"(^\s+4\s+GASMIX\s+\|(?:\s+\S+){3}\s+\|\s+\S+\s+([-\d.]+))"},
    {"combined-cycle", "steam turbine gives 20202 kW", "20202", R"(GROSS POWER \|\|\s+1\s+GENERATOR\s+\|\s+([-\d.]+))"},
    {"combined-cycle", "plant delivers 61985 kW net", "61985", R"(NET POWER\s+\|\|\s+\|\s+([-\d.]+))"},
    {"combined-cycle", "net efficiency of 47.34 %", "47.34", kNetEfficiency},
};

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The README as running text: every run of blanks and line ends one blank.
std::string running_text(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (!blank) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  return out;
}

// The first group of the first listing line that matches, or "".
std::string listing_value(const std::string& listing, std::string_view pattern) {
  const std::regex re{std::string(pattern)};
  std::istringstream lines(listing);
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::regex_search(line, m, re)) return m[1].str();
  }
  return {};
}

// The value printed with as many decimals as the figure has.
std::string rounded_like(double value, std::string_view figure) {
  const std::size_t point = figure.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(figure.size() - point - 1);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

TEST(ExampleReadmes, StateTheFiguresOfTheirListings) {
  for (const Figure& f : kFigures) {
    SCOPED_TRACE(std::string(f.example) + ": " + std::string(f.stated));
    const std::string readme = running_text(file_text(fs::path(EXAMPLES_DIR) / f.example / "README.md"));
    EXPECT_NE(readme.find(f.stated), std::string::npos) << "the README no longer says it";
    ASSERT_NE(f.stated.find(f.figure), std::string_view::npos);
    const std::string value = listing_value(file_text(fs::path(GOLDEN_DIR) / f.example / "OUTFIL1"), f.listing);
    ASSERT_FALSE(value.empty()) << "no listing line matches " << f.listing;
    EXPECT_EQ(rounded_like(std::stod(value) * f.scale, f.figure), f.figure) << "listing " << value;
  }
}

}  // namespace
}  // namespace readme_figures_test
