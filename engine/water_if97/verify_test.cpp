// The verification printers write exactly the committed tables (the
// values checked against the releases' check values), and their key
// numbers are the published ones.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/units.h"
#include "engine/water_if97/verify.h"

namespace vorcalc {
namespace {

constexpr int kUnit = 61;

// What `print` writes on a unit of its own, with LF line ends.
std::string printed(const char* name, const std::function<void(int)>& print) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "if97_printers";
  std::filesystem::create_directories(folder);
  const auto file = folder / name;
  std::filesystem::remove(file);
  EXPECT_EQ(corvane::runtime::units().open(kUnit, file.string(), corvane::runtime::OpenStatus::Unknown), 0);
  print(kUnit);
  corvane::runtime::units().close(kUnit);
  std::ifstream in(file, std::ios::binary);
  std::string text, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += line + "\n";
  }
  return text;
}

std::string golden(const char* name) {
  std::ifstream in(std::filesystem::path(WATER_IF97_TESTDATA) / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(If97Printers, VerificationTablesAsCommitted) {
  const std::string text = printed("if97vrfy.txt", [](int unit) { IF97VRFY(unit); });
  EXPECT_EQ(text, golden("if97vrfy.txt"));
  // Spot checks against the release, as printed in D18.9 and D16.10.
  for (const char* digits : {"0.115331273D+03", "0.353658941D-02", "0.1000000000D+03", "0.255837018D+02",
                             "0.917071933D+03", "0.391798509D+03", "0.565899909D+03", "0.623150000D+03"}) {
    EXPECT_NE(text.find(digits), std::string::npos) << digits;
  }
  EXPECT_NE(text.find("\n 300.              0.353658941D-02\n"), std::string::npos);
}

TEST(If97Printers, TransportTablesAsCommitted) {
  const std::string text = printed("prttra.txt", [](int unit) { PRTTRA(unit); });
  EXPECT_EQ(text, golden("prttra.txt"));
  // The leading digits of the published values.
  for (const char* digits : {"0.999843", "0.280459", "0.528195", "0.179153", "0.2857465", "0.6606206", "0.5610759",
                             "0.6697886", "0.394700", "0.7168596", "0.3147197", "0.837561", "0.100094",
                             "0.261720", "0.3781318", "0.7811227", "0.112721", "0.498289", "0.1394527",
                             "0.100010", "0.119828", "0.133434", "0.100008", "0.1170205"}) {
    EXPECT_NE(text.find(digits), std::string::npos) << digits;
  }
}

TEST(If97Printers, EachTableAloneAsWithinTheWhole) {
  const std::string whole = printed("whole.txt", [](int unit) { IF97VRFY(unit); });
  const std::string region4 = printed("region4.txt", [](int unit) { VRFYR4(unit); });
  EXPECT_NE(whole.find(region4), std::string::npos);
  const std::string all = printed("all.txt", [](int unit) { PRTTRA(unit); });
  const std::string refractive = printed("refractive.txt", [](int unit) { PRTREF(unit); });
  EXPECT_EQ(all.substr(all.size() - refractive.size()), refractive);
}

}  // namespace
}  // namespace vorcalc
