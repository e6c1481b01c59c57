// Refrigerants whose properties the engine evaluates itself: one of the
// NIST list, with its reference state and thermodynamic model, or one of
// the Du Pont list. Each writes its name as the engine's TYPE and names
// its data set as SOURCE.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/media/medium.h"
#include "platform/gui/controls.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::media {

// The lists by position; position 0 is no refrigerant. The positions are
// stored in documents, so the order is part of the document format.
extern const std::array<std::string_view, 79> kNistRefrigerantNames;
extern const std::array<std::string_view, 9> kDuPontRefrigerantNames;

// An indexed list of the names, built afresh at every use.
template <std::size_t N>
class TRefrigerantLibrary {
 public:
  explicit TRefrigerantLibrary(const std::array<std::string_view, N>& names) : Names(names.begin(), names.end()) {}
  int GetItemsInContainer() const { return static_cast<int>(Names.size()); }
  const std::string& operator[](int index) const { return Names.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<std::string> Names;
};
struct TNistRefrigerantLibrary : TRefrigerantLibrary<79> {
  TNistRefrigerantLibrary() : TRefrigerantLibrary(kNistRefrigerantNames) {}
};
struct TDuPontRefrigerantLibrary : TRefrigerantLibrary<9> {
  TDuPontRefrigerantLibrary() : TRefrigerantLibrary(kDuPontRefrigerantNames) {}
};

// Reference states of enthalpy and entropy, and thermodynamic models.
namespace ReferenceState {
inline constexpr std::int32_t NormalBoilingPoint = 1;
inline constexpr std::int32_t Ashrae = 2;
inline constexpr std::int32_t Iir = 3;
}  // namespace ReferenceState
namespace RefrigerantModel {
inline constexpr std::int32_t Csd = 1;
inline constexpr std::int32_t Mbwr = 2;
inline constexpr std::int32_t Ammonia = 3;
}  // namespace RefrigerantModel

class TNistRefrigerant : public TMedium {
 public:
  TNistRefrigerant() = default;
  explicit TNistRefrigerant(pstream::StreamableInit) {}
  TNistRefrigerant(const TNistRefrigerant& other) : TMedium() { Copy(&other); }

  void Copy(const TMedium* other) override;
  std::string TypeName() const override;
  // The name up to the blank before a bracket, in quotes: 'R290' for
  // "R290 (propane)".
  std::string VaneName() const override;
  // The frame, ", SOURCE='REFPROP', NREFST=" state and ", IEQN=" model.
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;
  bool TooFewData() const override { return Refrigerant == 0; }

  // The list's name at the position; "Unknown" below it, empty beyond it.
  std::string RefrigerantName() const;

  std::int32_t Refrigerant = 0;
  std::int32_t Reference = ReferenceState::NormalBoilingPoint;
  std::int32_t Model = RefrigerantModel::Csd;

  class Streamer : public pstream::Streamer<TNistRefrigerant> {
   public:
    using pstream::Streamer<TNistRefrigerant>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

class TDuPontRefrigerant : public TMedium {
 public:
  TDuPontRefrigerant() = default;
  explicit TDuPontRefrigerant(pstream::StreamableInit) {}
  TDuPontRefrigerant(const TDuPontRefrigerant& other) : TMedium() { Copy(&other); }

  void Copy(const TMedium* other) override;
  std::string TypeName() const override;
  std::string VaneName() const override { return "'" + RefrigerantName() + "'"; }
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;
  bool TooFewData() const override { return Refrigerant == 0; }

  // The list's name at the position; "Unknown" for a position outside it.
  std::string RefrigerantName() const;

  std::int32_t Refrigerant = 0;

  class Streamer : public pstream::Streamer<TDuPontRefrigerant> {
   public:
    using pstream::Streamer<TDuPontRefrigerant>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

// Control ids of the pages and of the NIST dialog.
inline constexpr int IdDuPontType = 106;
inline constexpr int IdNistAddEdit = 585;
inline constexpr int IdNistType = 587;
inline constexpr int IdNistReferenceGroup = 588;
inline constexpr int IdNistBoilingPoint = 589;
inline constexpr int IdNistAshrae = 590;
inline constexpr int IdNistIir = 591;
inline constexpr int IdNistModelGroup = 592;
inline constexpr int IdNistCsd = 593;
inline constexpr int IdNistMbwr = 594;
inline constexpr int IdNistAmmonia = 595;
inline constexpr long NistRefrigerantHelpContext = 38;

class TDuPontRefrigerantDlg : public TMediumDialog {
 public:
  TDuPontRefrigerantDlg(gui::TWindow* parent, gui::TResId name, TDuPontRefrigerant* medium);
  void SetupWindow() override;
  void SaveData() override;

 private:
  TDuPontRefrigerant* Medium;
  gui::TComboBox* Type;
};

// The page: a button that opens the NIST dialog on the medium, which
// writes into it; "&Add" until a refrigerant is chosen, "&Edit" after.
class TNistRefrigerantDataDlg : public TMediumDialog {
 public:
  TNistRefrigerantDataDlg(gui::TWindow* parent, gui::TResId name, TNistRefrigerant* medium);
  void SetupWindow() override;
  void SaveData() override {}

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void AddEditButtonMsg();
  void ShowButtonText();
  TNistRefrigerant* Medium;
};

class TNistRefrigerantDlg : public kadro::TBaseDialog {
 public:
  TNistRefrigerantDlg(gui::TWindow* parent, TNistRefrigerant* medium);
  void SetupWindow() override;
  // OK: the list's choice, the reference state and the model into the medium.
  bool CanClose() override;
  void Help() override;

 private:
  TNistRefrigerant* Medium;
  gui::TItemList* Type;
  std::array<gui::TCheckButton*, 3> References;
  std::array<gui::TCheckButton*, 3> Models;
};

// "DUPONTREFRIGERANTDATADLG", "NISTREFRIGERANTDATADLG" and "NistRefrigerantDlg".
void AddRefrigerantTemplates(gui::TModule& module);

}  // namespace corvane::media
