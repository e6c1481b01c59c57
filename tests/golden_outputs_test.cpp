// Every bundled example through the engine program, its four output files
// compared byte for byte with the ones kept under fixtures/golden: a change
// of structure must not change a single byte a user or the front end reads.
//
// The program runs in a process of its own, so its clock cannot be fixed
// from here: the two fields of the listing's header that carry the run's
// time and date are masked, in the kept files and in the compared output
// alike. Every other byte counts.
//
// The listing and the export of every example hold no overflow field
// ("****"), NaN or infinity, and the run leaves no file beside its named
// ones.
//
// After an intended change of the outputs, CORVANE_WRITE_GOLDEN=1 makes the
// test write the kept files from the run instead of comparing them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine_run.h"

namespace {

using corvane::end_to_end::bundled_examples;
using corvane::end_to_end::Engine;
namespace fs = std::filesystem;

struct MaskedField {
  std::string_view label;
  std::string_view mask;
};
constexpr MaskedField kClockFields[] = {
    {"                    System time         :  ", "hh:mm:ss"},
    {"                    System date         :  ", "dd/mm/yyyy"},
};

// The files of a run's folder: its input and its output units.
const std::vector<std::string> kNamedFiles = {"INFILE1", "INFILE2", "INFILE3", "OUTFIL1",
                                              "OUTFIL2", "OUTFIL3", "OUTFIL4", "stderr.txt"};

std::string masked_listing(std::string text) {
  for (const MaskedField& field : kClockFields) {
    const std::size_t at = text.find(field.label);
    if (at != std::string::npos) text.replace(at + field.label.size(), field.mask.size(), field.mask);
  }
  return text;
}

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(Engine, EveryExampleWritesItsKeptOutputs) {
  const bool write_golden = std::getenv("CORVANE_WRITE_GOLDEN") != nullptr;
  const auto examples = bundled_examples();
  ASSERT_FALSE(examples.empty());
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    start_over_with(example);
    ASSERT_EQ(run("-s"), 0);
    // No result of a valid plant overflows its field, nor is it no number.
    for (const char* name : {"OUTFIL1", "OUTFIL4"})
      for (const char* flaw : {"****", "NaN", "Inf"}) EXPECT_EQ(text(name).find(flaw), std::string::npos) << name << flaw;
    // A run writes its named files and no other: nothing is left beside
    // them (the test's own stderr.txt apart).
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename().string());
    std::ranges::sort(files);
    EXPECT_EQ(files, kNamedFiles);
    const fs::path kept = fs::path(GOLDEN_DIR) / example;
    for (const char* name : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(fs::exists(dir / name));
      const std::string output = std::string(name) == "OUTFIL1" ? masked_listing(text(name)) : text(name);
      if (write_golden) {
        fs::create_directories(kept);
        std::ofstream(kept / name, std::ios::binary) << output;
        continue;
      }
      ASSERT_TRUE(fs::exists(kept / name)) << "no kept output for this example";
      EXPECT_EQ(output, file_text(kept / name));
    }
  }
}

}  // namespace
