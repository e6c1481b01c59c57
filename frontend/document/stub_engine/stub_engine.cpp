// A stand-in for the engine in the tests of the engine run. Like the
// engine it reads its fixed input files in its working folder and writes
// its four output files there; what it writes is chosen by the variable
// CORVANE_STUB_ENGINE: "results" (or unset) a listing, off-design records,
// messages and the small plant's export file, exit status 0; "inhibited"
// only the messages of a run that found errors, exit status 1, as the
// engine ends such a run. It keeps a copy of INFILE1, INFILE3 and INFILE4
// as "seen.INFILE1", "seen.INFILE3" and "seen.INFILE4" for the tests to
// compare.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

int main() {
  const char* mode = std::getenv("CORVANE_STUB_ENGINE");
  const std::string kind = mode ? mode : "results";
  std::string title, note;
  {
    std::ifstream problem("INFILE3", std::ios::binary);
    std::getline(problem, title);
    std::getline(problem, note);
  }
  const bool inputs = fs::is_regular_file("INFILE1") && fs::is_regular_file("INFILE2") &&
                      note == "Doesn't matter nowadays\r";
  if (!inputs) {
    std::ofstream("OUTFIL3", std::ios::binary) << " 1.001 ERROR ---> INPUT FILES MISSING\r\n";
    return 2;
  }
  fs::copy_file("INFILE1", "seen.INFILE1", fs::copy_options::overwrite_existing);
  fs::copy_file("INFILE3", "seen.INFILE3", fs::copy_options::overwrite_existing);
  if (fs::is_regular_file("INFILE4")) fs::copy_file("INFILE4", "seen.INFILE4", fs::copy_options::overwrite_existing);
  if (kind == "inhibited") {
    std::ofstream("OUTFIL3", std::ios::binary) << " 1.27 ERROR ---> APPARATUS NUMBER TOO LARGE\r\n"
                                               << " Execution inhibited\r\n";
    return 1;
  }
  std::ofstream("OUTFIL1", std::ios::binary) << "1 CORVANE LISTING\r\n0 PIPE DATA\r\n PIPE 1\r\n+          OK\r\n";
  std::ofstream("OUTFIL2", std::ios::binary) << "OFF-DESIGN RECORDS\r\n";
  std::ofstream("OUTFIL3", std::ios::binary) << " Calculation finished normally\r\n";
  fs::copy_file(EXPORT_FIXTURE, "OUTFIL4", fs::copy_options::overwrite_existing);
  return 0;
}
