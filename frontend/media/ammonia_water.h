// Ammonia-water, the working pair of absorption cycles, given by its
// ammonia mass fraction, and its data page.
#pragma once

#include <memory>

#include "platform/gui/controls.h"
#include "frontend/media/medium.h"

namespace corvane::media {

class TAmmoniaWater : public TMedium {
 public:
  TAmmoniaWater() = default;
  explicit TAmmoniaWater(pstream::StreamableInit) {}
  TAmmoniaWater(const TAmmoniaWater& other) : TMedium() { Copy(&other); }

  void Copy(const TMedium* other) override;
  std::string TypeName() const override;
  std::string VaneName() const override { return "'NH3-H2O'"; }
  // The frame, then ", XI=" and the fraction when it is given, and then
  // ", ESTCM=.TRUE." when it is an estimate.
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;
  bool TooFewData() const override { return !IsGiven(Fraction); }

  // Mass fraction of ammonia, 0 to 1; -8888.8 when not given.
  float Fraction = -8888.8F;
  bool Estimate = false;

  // Version 1 lacks the estimate flag.
  class Streamer : public pstream::Streamer<TAmmoniaWater> {
   public:
    using pstream::Streamer<TAmmoniaWater>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

inline constexpr int IdAmmoniaPercent = 601;
inline constexpr int IdAmmoniaEstimate = 576;

class TAmmoniaWaterDlg : public TMediumDialog {
 public:
  TAmmoniaWaterDlg(gui::TWindow* parent, gui::TResId name, TAmmoniaWater* medium);
  void SetupWindow() override;
  // Refuses a percentage that is no number.
  bool CanClose() override;
  void SaveData() override;

 private:
  TAmmoniaWater* Medium;
  gui::TEdit* Percent;
  gui::TCheckButton* Estimate;
};

}  // namespace corvane::media
