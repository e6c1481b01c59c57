// Namelist group names of the input data set and the keys of the groups
// that both programs write and read.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace corvane::formats {

namespace group {
inline constexpr std::string_view kCycle = "CYCLE";
inline constexpr std::string_view kPrint = "PRINT";
inline constexpr std::string_view kSystem = "SYSTEM";
inline constexpr std::string_view kApparatusData = "APDATA";
inline constexpr std::string_view kTrace = "TRACE";
inline constexpr std::string_view kProductionFunction = "PROFUN";
inline constexpr std::string_view kExtraCondition = "EXCOND";
inline constexpr std::string_view kGeometry = "GEODAT";
inline constexpr std::string_view kTerLinden = "TERLIN";
inline constexpr std::string_view kTurbineDrivenPump = "TDP";
inline constexpr std::string_view kGenerator = "PAVOLI";
inline constexpr std::string_view kPartLoad = "PARTLD";
inline constexpr std::string_view kOffDesignPipe = "ODPIPE";
inline constexpr std::string_view kAuxiliaryPower = "AUXPOW";
inline constexpr std::string_view kMedium = "MEDIUM";
inline constexpr std::string_view kNonCondensable = "NONCEC";
inline constexpr std::string_view kEnvironment = "ENVIRN";
inline constexpr std::string_view kUserRoutines = "USUBRT";
inline constexpr std::string_view kOptimisation = "OPTI";
inline constexpr std::string_view kControlLoop = "CNTRL";
inline constexpr std::string_view kCompound = "COMPND";
}  // namespace group

// A text as the value of a key: between apostrophes, an apostrophe inside
// doubled, which the engine's reader takes back as one. Undoubled, a name
// with an apostrophe would end the text there and put the rest of it into
// the record as keys.
inline std::string QuotedText(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

// The line that ends the data set after the user's own text.
inline constexpr std::string_view kEndOfDataSet = " @ EOF DS";

// &CYCLE: the sizes and controls of the whole problem.
namespace cycle {
inline constexpr std::string_view kNAPP = "NAPP", kNLIN = "NLIN", kNCYCLE = "NCYCLE",
    kNTURB = "NTURB", kNTDP = "NTDP", kNEXCO = "NEXCO", kNPRODF = "NPRODF",
    kNUMGEN = "NUMGEN", kNDLOAD = "NDLOAD", kDFACTR = "DFACTR", kNPRINT = "NPRINT",
    kNXXX = "NXXX", kNTRACE = "NTRACE", kNABSOR = "NABSOR", kMINITM = "MINITM",
    kMAXITM = "MAXITM", kMORITM = "MORITM", kMAXUR = "MAXUR", kEPS = "EPS",
    kFREQ = "FREQ", kNSINKW = "NSINKW", kMAXCOM = "MAXCOM", kNUMCEC = "NUMCEC",
    kNMTERL = "NMTERL", kNUMGEO = "NUMGEO", kNUMCNT = "NUMCNT", kIF = "IF";
// NPRINT value that makes the engine read &PRINT.
inline constexpr int kReadPrintGroup = 99;
}  // namespace cycle

// &PRINT: the listing switches, in the order of their flags.
inline constexpr std::array<std::string_view, 20> kPrintKeys = {
    "PIPCOM", "PIPDAT", "PIPLOS", "APPDAT", "INCMTX", "SYSEQU", "EFFICI",
    "ISOEFF", "APPOUT", "FCDATA", "CLDATA", "TTDIFF", "PREXER", "DATPAR",
    "MAINIT", "CONFIG", "THEDAT", "NUMEQU", "PRECHO", "PRTITP"};

// &TRACE: the apparatus numbers to trace.
namespace trace {
inline constexpr std::string_view kAPNO = "APNO";
inline constexpr int kMaxApparatus = 16;
}  // namespace trace

// &SYSTEM: the type of each cycle, "OPEN" or "CLOSED".
namespace system {
inline constexpr std::string_view kSYSTYP = "SYSTYP";
inline constexpr std::string_view kOpen = "OPEN", kClosed = "CLOSED";
inline constexpr int kMaxCycles = 100;
}  // namespace system

// Water and steam formulation (&CYCLE IF): 67 the 1967 IFC formulation,
// any other value IAPWS-IF97.
inline constexpr int kFormulationIFC67 = 67;
inline constexpr int kFormulationIF97 = 97;

}  // namespace corvane::formats
