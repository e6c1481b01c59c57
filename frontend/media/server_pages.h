// The data pages of the server's fluids inside the pipe dialog: a mixture's
// page (its fluid from a sorted list, the percentages of its first three
// components) and a pure fluid's page (its fluid from the server's list).
#pragma once

#include <array>
#include <string>

#include "frontend/media/server_media.h"
#include "platform/gui/controls.h"

namespace corvane::media {

// Control ids of the pages.
namespace ServerPageIds {
inline constexpr int BlendaroFluid = 900;
inline constexpr int freeBlendaroFluid = 100;
inline constexpr int PureFluid = 106;
// Labels of the first three components, their percentage edits and the
// "mole %" labels beside them.
inline constexpr int FirstName = 101, FirstPercent = 104, FirstUnit = 107;
// freeBlendaro's list of a third fluid to mix with the pair.
inline constexpr int ThirdFluid = 110;
}  // namespace ServerPageIds

class TServerMixtureDlg : public TMediumDialog {
 public:
  TServerMixtureDlg(gui::TWindow* parent, gui::TResId name, TServerMixture* medium, int fluidId);
  // The list, the medium's fluid and its components' percentages.
  void SetupWindow() override;
  // The fluid by its name, the first three percentages from their edits,
  // shown or not.
  void SaveData() override;
  // Percentages above 100, or that do not add up to 100 over the mixture's
  // components, are refused with a message; so is a fluid the server cannot
  // set up as the page gives it, with the server's reply, which names it.
  bool CanClose() override;
  // Another fluid chosen: its components with the mixture's own
  // percentages; the medium does not change yet.
  void SelectFluidComboMsg();
  // The label, edit and unit of the first `components` lines, when there
  // are two or more; nothing for a pure fluid.
  void ShowEditArea(int components);
  // A positive number, else the not-given value.
  double StrToVal(gui::TEdit* edit) const;

 protected:
  // The fluid's name as the page gives it.
  virtual std::string ChosenName() const;

 private:
  // The names into the labels and the percentages into the edits.
  void ShowComponents(const TMixtureComponents& components, const std::array<double, 3>& percents);

  TServerMixture* Medium;
  gui::TComboBox* Fluid;
  std::array<gui::TStaticText*, 3> Names;
  std::array<gui::TEdit*, 3> Percents;
  std::array<gui::TStaticText*, 3> Units;
};

class TBlendaroDlg : public TServerMixtureDlg {
 public:
  TBlendaroDlg(gui::TWindow* parent, gui::TResId name, TBlendaro* medium)
      : TServerMixtureDlg(parent, std::move(name), medium, ServerPageIds::BlendaroFluid) {}
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};

// The pair from the server's list and, in a second list, "None" or a
// third fluid of those the pairs are made of.
class TfreeBlendaroDlg : public TServerMixtureDlg {
 public:
  TfreeBlendaroDlg(gui::TWindow* parent, gui::TResId name, TfreeBlendaro* medium);
  void SetupWindow() override;
  void SaveData() override;
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  std::string ChosenName() const override;

 private:
  TfreeBlendaro* Medium;
  gui::TComboBox* Third;
};

class TServerPureFluidDlg : public TMediumDialog {
 public:
  TServerPureFluidDlg(gui::TWindow* parent, gui::TResId name, TServerPureFluid* medium);
  void SetupWindow() override;
  // The chosen position in the server's list; -1 when none is chosen.
  void SaveData() override;
  // As the mixture page's.
  bool CanClose() override;

 private:
  TServerPureFluid* Medium;
  gui::TComboBox* Fluid;
};

class TRefPropDlg : public TServerPureFluidDlg {
 public:
  TRefPropDlg(gui::TWindow* parent, gui::TResId name, TRefProp* medium)
      : TServerPureFluidDlg(parent, std::move(name), medium) {}
};

class TZerlaDlg : public TServerPureFluidDlg {
 public:
  TZerlaDlg(gui::TWindow* parent, gui::TResId name, TZerla* medium)
      : TServerPureFluidDlg(parent, std::move(name), medium) {}
};

// "BLENDARO_DLG", "FREEBLENDARO_DLG", "REFPROP_DLG" and "Zerla_DLG".
void AddServerPageTemplates(gui::TModule& module);

}  // namespace corvane::media
