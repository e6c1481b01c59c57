// The calculation settings of a plant: net frequency, off-design factor,
// accuracy and iteration counts of the main iteration, and the water and
// steam formulation; with their dialog.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/outside/kadro/base_dialog.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::gui {
class TCheckButton;
class TEdit;
}  // namespace corvane::gui

namespace corvane::generaldata {

class TCalcSettings : public pstream::TStreamableBase {
 public:
  TCalcSettings() = default;
  explicit TCalcSettings(pstream::StreamableInit) {}

  bool FrequencyIs50Hz() const { return Frequency == 50; }
  void SetFrequency(bool is50Hz) { Frequency = is50Hz ? 50 : 60; }
  // True: the 1967 formulation (67); false: IAPWS-IF97 (97).
  void SetWaterSteamVersion(bool ifc67) { WaterSteam = ifc67 ? 67 : 97; }

  int GetFrequency() const { return Frequency; }
  double GetOffDesFactor() const { return OffDesFactor; }
  double GetRelAccurracy() const { return RelAccurracy; }
  int GetMinIterations() const { return MinIterations; }
  int GetMaxIterations() const { return MaxIterations; }
  int GetMorIterations() const { return MorIterations; }
  int GetMaxIterURelax() const { return MaxIterURelax; }
  int GetWaterSteamVersion() const { return WaterSteam; }

  // The texts of the dialog, the data set and the summary: "%3.0f" ("100",
  // " 50"), "%7.1e" ("1.0e-04") and the counts as whole numbers.
  std::string StrOffDesFactor() const;
  std::string StrRelAccurracy() const;
  std::string StrMinIterations() const;
  std::string StrMaxIterations() const;
  std::string StrMorIterations() const;
  std::string StrMaxIterURelax() const;

  // A blank text gives the default; otherwise a value above 0 is stored
  // and anything else ignored.
  void SetOffDesFactor(std::string_view text);
  void SetRelAccurracy(std::string_view text);
  // A blank text gives the default; otherwise a count of 1 or more is
  // stored, and 0 only when typed as exactly "0".
  void SetMinIterations(std::string_view text);
  void SetMaxIterations(std::string_view text);
  void SetMorIterations(std::string_view text);
  void SetMaxIterURelax(std::string_view text);

  // The block of the printed input.
  void Print(std::ostream& os) const;

  static void writePtr(pstream::opstream& os, const TCalcSettings* s) { pstream::writePtr(os, s); }
  static void readPtr(pstream::ipstream& is, TCalcSettings*& s) { pstream::readPtr(is, s); }
  static void writeRef(pstream::opstream& os, const TCalcSettings& s) { pstream::writeRef(os, s); }
  static void readRef(pstream::ipstream& is, TCalcSettings& s) { pstream::readRef(is, s); }

  // Version 1 lacks the formulation, which was then always the 1967 one,
  // and held the off-design factor as a fraction (1.0 for 100 %).
  class Streamer : public pstream::Streamer<TCalcSettings> {
   public:
    using pstream::Streamer<TCalcSettings>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::int32_t Frequency = 50;  // Hz
  double OffDesFactor = 100.0;  // per cent
  double RelAccurracy = 1.0e-4;
  std::int32_t MinIterations = 0;
  std::int32_t MaxIterations = 25;
  std::int32_t MorIterations = 0;
  std::int32_t MaxIterURelax = 25;
  std::int32_t WaterSteam = 97;
};

// Control ids of the template "CalculationSettings".
namespace CalcSetId {
inline constexpr int FrequencyGroup = 351;
inline constexpr int Hz50 = 352;
inline constexpr int Hz60 = 353;
inline constexpr int OffDesFactor = 354;
inline constexpr int RelAccurracy = 355;
inline constexpr int MinIterations = 356;
inline constexpr int MaxIterations = 357;
inline constexpr int MorIterations = 358;
inline constexpr int MaxIterURelax = 359;
inline constexpr int WaterSteamGroup = 360;
inline constexpr int IF97 = 361;
inline constexpr int IFC67 = 362;
}  // namespace CalcSetId

// The help context of the dialog.
inline constexpr long CalcSettingsHelpContext = 47;

// Edits the settings in place on OK; Default shows the defaults without
// storing them. The caller owns the settings and keeps them alive.
class TCalcSetDlg : public kadro::TBaseDialog {
 public:
  TCalcSetDlg(gui::TWindow* parent, gui::TResId resId, TCalcSettings* settings);

  void SetupWindow() override;
  bool CanClose() override;
  void Default() override;
  void Help() override;

 private:
  void Show(const TCalcSettings& settings);

  TCalcSettings* Settings;
  gui::TCheckButton* Hz50;
  gui::TCheckButton* Hz60;
  gui::TCheckButton* IF97;
  gui::TCheckButton* IFC67;
  gui::TEdit* OffDesFactor;
  gui::TEdit* RelAccurracy;
  gui::TEdit* MinIterations;
  gui::TEdit* MaxIterations;
  gui::TEdit* MorIterations;
  gui::TEdit* MaxIterURelax;
};

}  // namespace corvane::generaldata
