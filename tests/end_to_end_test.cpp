// The engine program run as the front end runs it: in a directory of its
// own holding INFILE1 to INFILE3.
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine_run.h"

namespace {

using corvane::end_to_end::Engine;
namespace fs = std::filesystem;

TEST_F(Engine, CycleOnlyExample) {
  copy_example("cycle-only");
  ASSERT_EQ(run("-s"), 0);
  const std::string listing = text("OUTFIL1");
  for (const char* start : {"                    Problem name        :  Cycle-only example\r\n",
                            "                    Problem description :  Smallest plant: a source of water",
                            "                    System time         :  ",
                            "                    System date         :  "})
    EXPECT_NE(listing.find(start), std::string::npos) << start;
  for (const char* line : {" CONFIGURATION OF THE INSTALLATION", " NUMBER OF APPARATUS               NAPP =   2",
                           " NUMBER OF PIPES (LINKS)           NLIN =   1",
                           " STORAGE USED FOR GENERAL COMMON AREA   =   4019 WORDS OF 4 BYTES",
                           "   IAPWS Industrial Formulation 1997 (IAPWS-IF97)", "          = DESIGN-LOAD RUN  ="})
    EXPECT_TRUE(has_line("OUTFIL1", line)) << line;
  // The one pipe is calculated: the main iteration converges at once.
  EXPECT_TRUE(has_line("OUTFIL3", " Convergence reached in   1 iterations."));
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_TRUE(fs::exists(dir / "OUTFIL2"));
  EXPECT_EQ(text("stderr.txt"), "");
}

// The work array is sized to the problem: one that the former fixed
// 1,200,000 words could not hold goes on to its other records (here
// missing, so the run still fails, but not for its size).
TEST_F(Engine, ProblemBeyondTheFormerWorkArray) {
  copy_example("cycle-only");
  write("INFILE1", "Too large once\r\n &CYCLE NAPP=10, NLIN=500 &END\r\n");
  ASSERT_EQ(run("-s"), 1);
  EXPECT_FALSE(has_line("OUTFIL3", "                    ARE NECESSARY."));
  EXPECT_TRUE(has_line("OUTFIL1", " STORAGE USED FOR GENERAL COMMON AREA   =1774625 WORDS OF 4 BYTES"));
  const auto out = lines("OUTFIL3");
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[out.size() - 3], " Execution inhibited due to error count .....");
}

// OUTFIL4 exists exactly after a run that succeeded: an error counted by
// the export itself (an invalid target) leaves none, nor does it let an
// earlier run's file pass for this run's; the exit status tells the verdict.
TEST_F(Engine, AFailedRunLeavesNoExportFile) {
  struct Case { const char* export_record; int status; bool exported; };
  const Case cases[] = {{"", 0, true}, {" &EXPORT TARGET='NOWHERE' &END\r\n", 1, false}};
  for (const Case& c : cases) {
    copy_example("cycle-only");
    std::string data = text("INFILE1");
    data.insert(data.find(" @ EOF DS"), c.export_record);
    write("INFILE1", data);
    write("OUTFIL4", "left by an earlier run\r\n");
    EXPECT_EQ(run("-s"), c.status) << c.export_record;
    EXPECT_EQ(fs::exists(dir / "OUTFIL4"), c.exported) << c.export_record;
    EXPECT_EQ(text("OUTFIL4").find("earlier run"), std::string::npos);
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) fs::remove(dir / file);
  }
}

// A run in a folder holding a longer listing and messages of an earlier
// run writes over them and leaves none of their text, however it ends:
// normally, stopped by its error count, or stopped at once by an error.
TEST_F(Engine, ARunOverAnEarlierRunsOutputsLeavesNoneOfTheirText) {
  struct Case { const char* what; const char* given; const char* replaced; int status; const char* last; };
  const Case cases[] = {
      {"normal end", "", "", 0, " Calculation finished normally"},
      {"error count", "IF=97", "IF=97, EPS=NaN", 1, " Number of errors:            1"},
      {"stop at once", "", "", 1, " Number of errors:            1"}};
  const std::string earlier = [] {
    std::string t;
    for (int i = 0; i < 20'000; ++i) t += " left by an earlier run, line " + std::to_string(i) + "\r\n";
    return t;
  }();
  for (const Case& c : cases) {
    copy_example("cycle-only");
    std::string data = text("INFILE1");
    if (*c.given != '\0') data.replace(data.find(c.given), std::string(c.given).size(), c.replaced);
    write("INFILE1", data);
    if (std::string(c.what) == "stop at once") write("INFILE3", "");  // no problem name
    for (const char* file : {"OUTFIL1", "OUTFIL3"}) write(file, earlier);
    EXPECT_EQ(run("-s"), c.status) << c.what;
    for (const char* file : {"OUTFIL1", "OUTFIL3"})
      EXPECT_EQ(text(file).find("earlier run"), std::string::npos) << c.what << ", " << file;
    const std::string messages = text("OUTFIL3");
    EXPECT_NE(messages.find(std::string(c.last) + "\r\n"), std::string::npos) << c.what << ":\n" << messages;
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) fs::remove(dir / file);
  }
}

// A value that cannot be read, in any group the engine reads, stops the
// run with one counted error naming the group, the key and the text (or
// the group's own numbered message, &SYSTEM's 1.301, &ODPIPE's 1.130); it
// never reads as "not given" nor calculates. Each group is given in an
// example that reads it (where none has it, added to one); "@" stands for
// the value: "NaN", "Inf", a number beyond the type's range, a text where
// a number belongs (a number where a text belongs, for groups of texts).
TEST_F(Engine, ValuesThatCannotBeReadStopTheRunInEveryGroup) {
  struct Case { const char* group; const char* example; const char* given; const char* replaced; const char* key; };
  const char* const kEnd = " @ EOF DS";
  const Case cases[] = {
      {"CYCLE", "cycle-only", "IF=97", "IF=97, EPS=@", "EPS"},
      {"PRINT", "cycle-only", "NPRINT=0, IF=97 &END", "NPRINT=99, IF=97 &END\r\n &PRINT PIPDAT=@ &END", "PIPDAT"},
      {"SYSTEM", "cycle-only", "SYSTYP='OPEN'", "SYSTYP=@", "SYSTYP"},
      {"APDATA", "cycle-only", "TOUT=50.0", "TOUT=@", "TOUT"},
      {"TRACE", "cycle-only", kEnd, " &TRACE APNO=@ &END\r\n @ EOF DS", "APNO"},
      {"PROFUN", "absorption-chiller", "POWER=0.0, IPAPP=1", "POWER=@, IPAPP=1", "POWER"},
      {"EXCOND", "prescribed-flow", "MASFLO=100.0", "MASFLO=@", "MASFLO"},
      {"GEODAT", "sofc-plant", "ACELL=1000.0", "ACELL=@", "ACELL"},
      {"TERLIN", "radiation-furnace", "&TERLIN NO=2", "&TERLIN NO=2, TP=@", "TP"},
      {"TDP", "feed-pump-turbine", "SURPMW=0.0", "SURPMW=@", "SURPMW"},
      {"PAVOLI", "control-loop", "ETAGEN=0.98", "ETAGEN=@", "ETAGEN"},
      {"PARTLD", "cycle-only", "NPRINT=0, IF=97 &END", "NDLOAD=1, NPRINT=0, IF=97 &END\r\n &PARTLD NO=1, DESMAS=@ &END",
       "DESMAS"},
      {"ODPIPE", "cycle-only", kEnd, " &ODPIPE PIPE=1, DESMAS=@ &END\r\n @ EOF DS", "DESMAS"},
      {"AUXPOW", "cycle-only", kEnd, " &AUXPOW NAME='FANS', POWER=@ &END\r\n @ EOF DS", "POWER"},
      {"MEDIUM", "cycle-only", "PIPE=1, TYPE='WATERSTM'", "PIPE=@, TYPE='WATERSTM'", "PIPE"},
      {"NONCEC", "coal-gasification", "MLFR6=0.99", "MLFR6=@", "MLFR6"},
      {"ENVIRN", "exergy", "HEAVAL=1", "HEAVAL=@", "HEAVAL"},
      {"USUBRT", "cycle-only", kEnd, " &USUBRT IAPSUB=@ &END\r\n @ EOF DS", "IAPSUB"},
      {"OPTI", "optimise-bleed", "STVAL=5.0", "STVAL=@", "STVAL"},
      {"CNTRL", "control-loop", "XSET=100.0", "XSET=@", "XSET"},
      {"EXPORT", "cycle-only", kEnd, " &EXPORT TARGET=@ &END\r\n @ EOF DS", "TARGET"},
  };
  const std::set<std::string> texts = {"SYSTEM", "EXPORT"};
  for (const Case& c : cases) {
    const std::vector<std::string> values =
        texts.contains(c.group) ? std::vector<std::string>{"NaN", "Inf", "1.5"}
                                : std::vector<std::string>{"NaN", "Inf", "-1E309", "'12.5'"};
    for (const std::string& value : values) {
      const std::string what = std::string("&") + c.group + " " + c.key + "=" + value;
      start_over_with(c.example);
      std::string data = text("INFILE1");
      const auto at = data.find(c.given);
      ASSERT_NE(at, std::string::npos) << what;
      std::string replaced = c.replaced;
      replaced.replace(replaced.find('@'), 1, value);
      data.replace(at, std::string(c.given).size(), replaced);
      write("INFILE1", data);
      EXPECT_EQ(run("-s"), 1) << what;
      const std::string messages = text("OUTFIL3");
      const std::string quoted = value.front() == '\'' ? value.substr(1, value.size() - 2) : value;
      // Two groups have a numbered message of their own for it.
      const std::string told = c.group == std::string("SYSTEM")   ? " 1.301  ERROR  ---> NAMELIST &SYSTEM:"
                               : c.group == std::string("ODPIPE") ? " 1.130 ERROR   ---> NAMELIST &ODPIPE"
                                                                  : std::string(" Error: namelist group &") + c.group +
                                                                        ": bad value for " + c.key + ": " + quoted;
      EXPECT_NE(messages.find(told + "\r\n"), std::string::npos) << what << "\n" << messages;
      EXPECT_EQ(last_line("OUTFIL3"), " Number of errors:            1") << what;
      EXPECT_FALSE(fs::exists(dir / "OUTFIL4")) << what;
    }
  }
}

// Records that were read and then calculated or lost without a word are
// refused, each naming its record, and the run ends with the errors
// counted and no export: a heating value not above 0 (the combustor's row
// went negative), a quote opened where a number is due (it took in the
// records after it and the run ended normally), a pipe's design value that
// leaves no loss to scale or raises the pressure along the pipe. The
// records after a broken &ODPIPE record are still read and told.
TEST_F(Engine, RecordsThatNoPlantCanHaveAreRefusedByName) {
  const std::string methane = " &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='CH4', MOLFR=1.0 &END";
  const std::string end = " @ EOF DS";
  const std::string open_quote = " &ODPIPE PIPE=2, DESMAS='1.0, DESSV=0.01, DESDPF=0.1 &END\r\n";
  const auto pipe5 = [&](const std::string& values) { return " &ODPIPE PIPE=5, " + values + " &END\r\n" + end; };
  struct Case {
    const char* example;
    std::string from, to;
    std::vector<std::string> told;  // the message file's records that say ERROR
  };
  const Case cases[] = {
      {"exergy", methane, " &MEDIUM PIPE=1, TYPE='FUEL', SPECIE='CH4', MOLFR=1.0, LHV=-50000.0 &END",
       {" 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 1: LHV = -5.00000E+04"}},
      {"exergy", methane, " &MEDIUM PIPE=1, TYPE='FUEL', SPECIE='CH4', MOLFR=1.0, LHV=0.0 &END",
       {" 1.011 ERROR ---> NAMELIST &MEDIUM: PIPE 1: LHV =  0.00000E+00"}},
      {"exergy", end, open_quote + end, {" 1.130 ERROR   ---> NAMELIST &ODPIPE"}},
      {"exergy", end, open_quote + " &ODPIPE PIPE=99, DESMAS=1.0, DESSV=0.01, DESDPF=0.1 &END\r\n" + end,
       {" 1.130 ERROR   ---> NAMELIST &ODPIPE", " 1.133 ERROR   ---> NAMELIST &ODPIPE PIPE =  99"}},
      {"exergy", end, pipe5("DESMAS=1.0, DESSV=0.001, DESDPF=-0.5"),
       {" 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 5: DESDPF = -5.00000E-01"}},
      {"exergy", end, pipe5("DESMAS=1.0, DESSV=-0.01, DESDPF=0.1"),
       {" 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 5: DESSV = -1.00000E-02"}},
      {"exergy", end, pipe5("DESMAS=0.0, DESSV=0.001, DESDPF=0.1"),
       {" 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 5: DESMAS =  0.00000E+00"}},
      // A text whose quote the end of the file finds open.
      {"cycle-only", end, " &EXPORT TARGET='OUT &END\r\n" + end,
       {" Error: namelist group &EXPORT: bad value for TARGET: 'OUT &END"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    start_over_with(c.example);
    std::string data = text("INFILE1");
    const std::size_t at = data.find(c.from);
    ASSERT_NE(at, std::string::npos);
    write("INFILE1", data.replace(at, c.from.size(), c.to));
    EXPECT_EQ(run("-s"), 1);
    std::vector<std::string> told;
    for (const std::string& l : lines("OUTFIL3"))
      if (l.find("ERROR") != std::string::npos || l.starts_with(" Error:")) told.push_back(l);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(last_line("OUTFIL3"), " Number of errors:            " + std::to_string(c.told.size()));
    EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  }
}

// The standard coal's heating value follows from its water: another given
// beside it is named as not taken (the coal's own, as the front end writes
// it, is not), and the run is the run without it, its export byte for
// byte.
TEST_F(Engine, AHeatingValueBesideTheStandardCoalIsNamedAndNotTaken) {
  const std::string methane = " &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='CH4', MOLFR=1.0 &END";
  const std::string coal = " &MEDIUM PIPE=1, TYPE='FUEL', DEFAUL='STANCOAL'";
  struct Case {
    std::string given;
    bool named;
  };
  std::vector<std::string> exports;
  for (const Case& c : {Case{"", false}, Case{"\r\n\t\tLHV=24610", false}, Case{", LHV=30000.0", true}}) {
    SCOPED_TRACE(c.given);
    start_over_with("exergy");
    std::string data = text("INFILE1");
    write("INFILE1", data.replace(data.find(methane), methane.size(), coal + c.given + " &END"));
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(has_line("OUTFIL3", " 1.49 WARNING ---> NAMELIST &MEDIUM: PIPE =    1"), c.named);
    EXPECT_EQ(has_line("OUTFIL3", "                 THE STANDARD COAL'S HEATING VALUE OF  24610.00 KJ/KG IS USED."),
              c.named);
    exports.push_back(text("OUTFIL4"));
    EXPECT_FALSE(exports.back().empty());
    EXPECT_EQ(exports.back(), exports.front());
  }
}

TEST_F(Engine, MissingDataSetEndsThroughTheNormalEnd) {
  copy_example("cycle-only");
  fs::remove(dir / "INFILE1");
  ASSERT_EQ(run("-s"), 1);
  EXPECT_NE(text("OUTFIL3").find(" Error: cannot open the file INFILE1"), std::string::npos);
  EXPECT_EQ(last_line("OUTFIL3"), " Number of errors:            1");
}

// Without a display (or with one that cannot be reached) the status lines
// go to standard error and the program does not wait for a button.
TEST_F(Engine, WindowedRunWithoutDisplay) {
  for (const char* environment : {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                                  "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97"}) {
    copy_example("cycle-only");
    ASSERT_EQ(run("", environment), 0) << environment;
    const std::string status = text("stderr.txt");
    EXPECT_NE(status.find("File: Cycle-only example\n"), std::string::npos) << status;
    EXPECT_NE(status.find("Post-processing......\n"), std::string::npos);
    EXPECT_NE(status.find("Success\nWarnings:   0  Errors:   0\n"), std::string::npos) << status;
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) fs::remove(dir / file);
  }
}

// On a display nobody can see, the window reaches its end and the program
// ends without waiting.
TEST_F(Engine, WindowedRunOffscreen) {
  copy_example("cycle-only");
  ASSERT_EQ(run("", "QT_QPA_PLATFORM=offscreen"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
}

// A silent run loads no GUI library, even with a display at hand; a run
// with a window loads the window's library from beside the program, and Qt
// with it. The dynamic loader lists every library it maps, at start and
// when opened later, on standard error.
TEST_F(Engine, OnlyAWindowedRunLoadsQt) {
  const fs::path window_library = fs::path(VORCALC_PROGRAM).parent_path() / "libvorcalc_statuswin.so";
  const auto loaded = [&](const std::string& arguments, const std::string& environment) {
    copy_example("cycle-only");
    EXPECT_EQ(run(arguments, environment + " LD_DEBUG=files"), 0) << arguments;
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    const std::string mapped = text("stderr.txt");
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) fs::remove(dir / file);
    return mapped;
  };
  const std::string silent = loaded("-s", "QT_QPA_PLATFORM=offscreen");
  EXPECT_NE(silent.find("file="), std::string::npos) << "the loader wrote no list";
  EXPECT_EQ(silent.find("Qt6"), std::string::npos) << silent;
  EXPECT_EQ(silent.find("statuswin"), std::string::npos) << silent;

  const std::string windowed = loaded("", "QT_QPA_PLATFORM=offscreen");
  EXPECT_NE(windowed.find("file=" + window_library.string()), std::string::npos) << windowed;
  EXPECT_NE(windowed.find("file=libQt6Widgets"), std::string::npos) << windowed;
}

}  // namespace

// A pump given no drive efficiency drives with all its power: the export
// carries 100 % for ETHAM and ETHAE (fields 12 and 13 of its record),
// whether or not the other one is given.
TEST_F(Engine, PumpWithoutDriveEfficiencyExportsAHundredPercent) {
  struct Case { const char* etham; const char* ethae; };
  const Case cases[] = {{"", " 0.10000000E+03"}, {", ETHAE=0.9", " 0.90000000E+02"}};
  for (const Case& c : cases) {
    copy_example("rankine");
    std::string data = text("INFILE1");
    data.replace(data.find(", ETHAM=0.95"), std::string_view(", ETHAM=0.95").size(), c.etham);
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0) << c.etham;
    std::string pump;
    for (const std::string& l : lines("OUTFIL4"))
      if (l.starts_with("    5,PUMP ")) pump = l;
    std::vector<std::string> fields;
    std::stringstream s(pump);
    for (std::string f; std::getline(s, f, ',');) fields.push_back(f);
    ASSERT_GE(fields.size(), 13u) << pump;
    EXPECT_EQ(fields[11], " 0.10000000E+03") << c.etham;
    EXPECT_EQ(fields[12], c.ethae) << c.etham;
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3"}) fs::remove(dir / file);
  }
}
