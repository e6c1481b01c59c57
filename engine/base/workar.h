// WORKAR: the one work array of 4-byte words that holds every
// problem-sized array, partitioned after &CYCLE into 104 slices whose
// 1-based start words stand in PARTIX; CWORK: the character work area,
// partitioned into 5 slices (CPARTIX). Stages receive their slices as
// typed views.
//
// PARTIX follows the packed layout (its numbers are printed and checked
// against the words the run may take); in memory every slice starts on an 8-byte boundary so
// that a slice of reals can be viewed as doubles.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/equation_columns.h"
#include "engine/base/pipe_marks.h"
#include "engine/base/sparse_rows.h"

namespace vorcalc {

inline constexpr int kSlices = 104;
inline constexpr int kCharSlices = 5;

// The sizes the partition depends on: the &CYCLE counts, E = max(NEXCO, 1),
// T the traced-apparatus count and MAXITM as read (with a 1000 added for
// the old fuel-cell model still in it).
struct WorkDims {
  std::int64_t NAPP = 0, NLIN = 0, NCYCLE = 1, NTURB = 0, NTDP = 0, NUMGEN = 0, NUMGEO = 0,
               NUMCNT = 0, MAXCOM = 25, NUMCEC = 10, NMTERL = 5, E = 5, T = 10, MAXITM = 25;
};

// Named PARTIX cells of the work array's slices, every one a stage reads
// by number.
enum Cell : int {
  cAPDAT = 1,
  cAPMEDN = 2,
  cAPTYPE = 3,
  cAPNSID = 4,
  cAPMEDL = 5,
  cAPSID1 = 6,
  cPIPP = 7,
  cPIPH = 8,
  cPIPT = 9,
  cPIPX = 10,
  cPIPXI = 11,
  cPIPMFL = 12,
  cKNWP = 13,
  cKNWH = 14,
  cKNWT = 15,
  cKNWX = 16,
  cXISTA = 17,
  cPIPMRK = 18,
  cPIPCYC = 19,
  cTURBLP = 20,
  cTURPBL = 21,
  cTURVBL = 22,
  cTURMBL = 23,
  cTURAUX = 24,
  cTURHRT = 25,
  cCMPSTA = 26,
  cTURDVL = 27,
  cEQBASE = 28,
  cEQBRHS = 29,
  cEQMAT = 30,
  cEQRHS = 31,
  cQTOTAL = 32,
  cPIPCON = 33,
  cCYCREM = 34,
  cTDPTUR = 35,
  cGENREA = 36,
  cGENINT = 37,
  cGENAPP = 38,
  cGENNO = 39,
  cAPNUM = 40,
  cPIPNUM = 41,
  cAPSTAT = 42,
  cEQWORK = 43,
  cMFLNEW = 44,
  cTDPPMP = 45,
  cQSIDE1 = 46,
  cTTD = 47,
  cVARXP = 48,
  cVARXC = 49,
  cVARMP = 50,
  cVARML = 51,
  cMFLOLD = 52,
  cHXODAT = 53,
  cEXMFL = 54,
  cTRCAPP = 55,
  cEXVAR = 56,
  cMEDCOD = 57,
  cPIPCMP = 58,
  cPIPMM = 59,
  cCMPIDX = 60,
  cPIPLHV = 61,
  cPIPHHV = 62,
  cNCSEP = 63,
  cNCBYP = 64,
  cCMPWK1 = 65,
  cCMPOLD = 66,
  cCMPWK2 = 67,
  cAPEQCD = 68,
  cREACLS = 69,
  cREACMP = 70,
  cREACT1 = 71,
  cREACT2 = 72,
  cREACT3 = 73,
  cAPENEQ = 74,
  cTERTAB = 75,
  cGEOREA = 76,
  cGEOINT = 77,
  cGEONO = 78,
  cENVMF = 79,
  cENVINV = 80,
  cCNTREA = 81,
  cCNTINT = 82,
  cCONVRC = 83,
  cCMPH = 84,
  cCMPS = 85,
  cPIPEX = 86,
  cPIPEXC = 87,
  cPIPEXL = 88,
  cAPEXL = 89,
  cAPEXEF = 90,
  cH0 = 91,
  cCMPTAB = 92,
  cCMPMM = 93,
  cCMPNUM = 94,
  cAPAUX = 95,
  cAPCLAS = 96,
  cAPGRP = 97,
  cPDFDAT = 98,
  cPIPODD = 99,
  cCMPWK3 = 100,
  cCMPWK4 = 101,
  cCMPWK5 = 102,
  cODFLAG = 104,
};
enum CharCell : int { cAPNAMS = 1, cCOMPNM = 2, cENVSPC = 3, cENVELM = 4, cCNTNAM = 5 };

// Columns of the equation store EQMAT, one per equation: the pipes and
// 100 more, or, in a plant of still more apparatus, one per apparatus,
// each of which starts with its mass balance.
inline std::int64_t equation_columns(std::int64_t nlin, std::int64_t napp) {
  return nlin + 100 > napp ? nlin + 100 : napp;
}

// The words of 4 bytes this process can hold: the machine's memory, or
// less where the process's address space or data are limited. The work
// array is sized to what the problem needs; only a problem beyond this is
// refused.
std::int64_t work_array_limit();

// Start words (1-based) by cell, index 0 unused; likewise the characters.
extern std::array<std::int64_t, kSlices + 1> PARTIX;
extern std::array<std::int64_t, kCharSlices + 1> CPARTIX;

class WorkArea {
 public:
  // Lays the slices out for `dims` (PARTIX, CPARTIX) and returns the
  // storage needed in words: the start of the last slice plus its size.
  // Negative counts give empty slices. Drops any earlier storage.
  std::int64_t partition(const WorkDims& dims);
  // Provides zeroed storage for the current partition; false when the
  // system has no memory for it.
  bool allocate();
  bool allocated() const { return words_ != nullptr; }

  std::int64_t words(int cell) const { return size_[static_cast<std::size_t>(cell)]; }
  // A slice of reals (two words each) or of 32-bit integers; empty before
  // the storage is allocated.
  std::span<double> reals(int cell);
  std::span<std::int32_t> integers(int cell);
  std::span<char> chars(int char_cell);
  // The matrix of the mass-flow system (EQBASE), NLIN x NLIN: kept by its
  // written coefficients beside the array, whose slice of that name is laid
  // out (and its size printed) but never touched.
  SparseRows& system_matrix() { return system_matrix_; }
  // The equation store (EQMAT), NLIN x equation_columns(NLIN, NAPP): kept
  // by its written coefficients beside the array in the same way.
  EquationColumns& equation_store() { return equation_store_; }
  // The pipe marks (PIPMRK) with the list of those set since their last
  // clearing.
  PipeMarks pipe_marks() { return PipeMarks(integers(cPIPMRK), &pipe_mark_log_); }

 private:
  // The storage is mapped from the system, not taken from the heap: see
  // allocate().
  struct Unmap {
    std::size_t bytes;  // value-initialised (0) with the pointer
    void operator()(std::int32_t* p) const;
  };
  std::array<std::int64_t, kSlices + 1> size_{};
  std::array<std::int64_t, kSlices + 1> offset_{};  // in words, even
  std::array<std::int64_t, kCharSlices + 1> char_size_{};
  std::int64_t padded_words_ = 0;
  std::unique_ptr<std::int32_t, Unmap> words_;
  std::vector<char> cwork_;
  std::int64_t nlin_ = 0, napp_ = 0;
  SparseRows system_matrix_;
  EquationColumns equation_store_;
  PipeMarkLog pipe_mark_log_;
};

extern WorkArea WORKAR;

}  // namespace vorcalc
