// How much the engine writes into its listing: the level of the normal
// output (NPRINT) and of the intermediate results during the iteration
// (NXXX); with their dialog.
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/outside/kadro/base_dialog.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::gui {
class TCheckButton;
}  // namespace corvane::gui

namespace corvane::generaldata {

class TOutputControl : public pstream::TStreamableBase {
 public:
  TOutputControl() = default;
  explicit TOutputControl(pstream::StreamableInit) {}

  // 1 maximum output, 2 the same without matrices, 3 reduced, 4 summary.
  int GetNormalOutput() const { return NormalOutput; }
  // 0 none; the flows in the pipes after each main iteration (2), after
  // each pass over all apparatus (3), after each apparatus (4).
  int GetIntermedOutput() const { return IntermedOutput; }
  void SetNormalOutput(int level) { NormalOutput = level; }
  void SetIntermedOutput(int level) { IntermedOutput = level; }

  // The block of the printed input; a level of no meaning prints "???".
  void Print(std::ostream& os) const;

  static void writePtr(pstream::opstream& os, const TOutputControl* o) { pstream::writePtr(os, o); }
  static void readPtr(pstream::ipstream& is, TOutputControl*& o) { pstream::readPtr(is, o); }
  static void writeRef(pstream::opstream& os, const TOutputControl& o) { pstream::writeRef(os, o); }
  static void readRef(pstream::ipstream& is, TOutputControl& o) { pstream::readRef(is, o); }

  class Streamer : public pstream::Streamer<TOutputControl> {
   public:
    using pstream::Streamer<TOutputControl>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::int32_t NormalOutput = 4;
  std::int32_t IntermedOutput = 0;
};

// Control ids of the template "OutputControlDialog": the four normal
// levels 1 to 4 on 361 to 364, the intermediate levels 0, 2, 3 and 4 on
// 366 to 369.
namespace OutputId {
inline constexpr int NormalGroup = 360;
inline constexpr int Normal1 = 361;
inline constexpr int IntermedGroup = 365;
inline constexpr int Intermed0 = 366;
}  // namespace OutputId

// The help context of the dialog.
inline constexpr long OutputControlHelpContext = 48;

// Edits the levels in place on OK; a group without a choice keeps its
// level. The caller owns the object and keeps it alive.
class TOutputControlDlg : public kadro::TBaseDialog {
 public:
  TOutputControlDlg(gui::TWindow* parent, gui::TResId resId, TOutputControl* output);

  void SetupWindow() override;
  bool CanClose() override;
  void Default() override;
  void Help() override;

 private:
  TOutputControl* Output;
  gui::TCheckButton* Normal[4];
  gui::TCheckButton* Intermed[4];
};

}  // namespace corvane::generaldata
