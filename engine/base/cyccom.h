// CYCCOM: the control block of a run, the &CYCLE values, the fixed
// dimensions and the counts later readers set. Written once by the shell,
// read by every stage. PRTFLG: the listing switches of &PRINT. NEWFCM:
// the new fuel-cell model is in use.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/marker.h"

namespace vorcalc {

struct CycleControl {
  std::int32_t NAPP = 0;
  std::int32_t NLIN = 0;
  std::int32_t NCYCLE = 1;
  std::int32_t NTURB = 0;
  std::int32_t NTDP = 0;
  std::int32_t NABSOR = 0;
  std::int32_t NUMGEN = 0;
  std::int32_t NUMGEO = 0;
  std::int32_t NUMCNT = 0;
  std::int32_t NPRODF = 0;
  std::int32_t NDLOAD = 0;
  double DFACTR = 1.0;
  std::int32_t NEXCO = 5;
  std::int32_t NPRINT = 0;
  std::int32_t NXXX = 0;
  std::int32_t NTRACE = -1;
  std::int32_t MINITM = 0;
  std::int32_t MAXITM = 25;
  std::int32_t MORITM = 0;
  std::int32_t MAXUR = -1;
  double EPS = 9.999999747378752e-05;  // 1E-4 held in single precision
  std::int32_t NCOMP = 0;
  std::int32_t MAXCOM = 25;
  std::int32_t NDIM25 = 25;
  std::int32_t NMASEQ = 0;
  std::int32_t NFIXEQ = 0;
  std::int32_t NENEQ = 0;
  std::int32_t NUMCEC = 10;
  std::int32_t NSINKW = 0;
  std::int32_t NMTERL = 5;
  std::int32_t NDIM10 = 10;
  double PENV = kNotGiven;
  double TENV = kNotGiven;
  std::int32_t NENVSP = 0;
  bool EXGON = false;
  std::int32_t HEAVAL = 0;
  bool ODPFLG = false;
};

extern CycleControl CYCCOM;

// The listing switches, one per key of &PRINT in its order.
enum PrintFlag : std::size_t {
  kPIPCOM, kPIPDAT, kPIPLOS, kAPPDAT, kINCMTX, kSYSEQU, kEFFICI, kISOEFF, kAPPOUT, kFCDATA,
  kCLDATA, kTTDIFF, kPREXER, kDATPAR, kMAINIT, kCONFIG, kTHEDAT, kNUMEQU, kPRECHO, kPRTITP,
  kPrintFlags
};
extern std::array<bool, kPrintFlags> PRTFLG;

extern bool NEWFCM;

}  // namespace vorcalc
