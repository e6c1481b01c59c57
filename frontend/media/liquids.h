// Secondary-coolant liquids: a water solution chosen from a fixed list,
// with its concentration, and the data page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/controls.h"
#include "frontend/media/medium.h"

namespace corvane::media {

struct TLiquidName {
  std::string_view Long;   // as the list shows it, padded to 27 characters
  std::string_view Short;  // the engine's TYPE
};
// Position 0 is no liquid; the engine knows it by no name.
extern const std::array<TLiquidName, 14> kLiquidNames;

// The long names by position.
class TLiquidsLibrary {
 public:
  TLiquidsLibrary();
  int GetItemsInContainer() const { return static_cast<int>(Names.size()); }
  const std::string& operator[](int index) const { return Names.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<std::string> Names;
};

class TLiquids : public TMedium {
 public:
  TLiquids() = default;
  explicit TLiquids(pstream::StreamableInit) {}
  TLiquids(const TLiquids& other) : TMedium() { Copy(&other); }

  void Copy(const TMedium* other) override;
  std::string TypeName() const override;
  // The short name between apostrophes; 'Unknown' for no liquid.
  std::string VaneName() const override;
  // The frame, ", SOURCE='LIQUIDS'", then ", C=" and the mass percent when
  // the concentration is given.
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;
  // The engine refuses a record without a liquid, and takes a missing
  // concentration for a value: both are lacking data.
  bool TooFewData() const override;

  // The long name of the liquid; "Unknown" for a position outside the list.
  std::string LiquidsName() const;

  // Position in TLiquidsLibrary, 0 for none.
  std::int32_t Liquid = 0;
  // Mass fraction of the solution, 0 to 1; -8888.8 when not given.
  double Concentration = -8888.8;

  // A position outside the list reads as no liquid.
  class Streamer : public pstream::Streamer<TLiquids> {
   public:
    using pstream::Streamer<TLiquids>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  bool Known() const { return Liquid > 0 && Liquid < static_cast<std::int32_t>(kLiquidNames.size()); }
};

inline constexpr int IdLiquidType = 596;
inline constexpr int IdLiquidConcentration = 597;

class TLiquidsDlg : public TMediumDialog {
 public:
  TLiquidsDlg(gui::TWindow* parent, gui::TResId name, TLiquids* medium);
  void SetupWindow() override;
  // Refuses a concentration that is no number.
  bool CanClose() override;
  void SaveData() override;

 private:
  TLiquids* Medium;
  gui::TComboBox* Type;
  gui::TEdit* Concentration;
};

}  // namespace corvane::media
