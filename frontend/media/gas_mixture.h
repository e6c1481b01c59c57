// Gas mixtures (mole percent) and solid fuels (mass percent with their lower
// heating value): media that carry a composition, which their records write
// species by species or by a standard's name, and their data pages, whose
// one action opens the composition editor.
#pragma once

#include <memory>

#include "platform/gui/controls.h"
#include "frontend/media/composition.h"
#include "frontend/media/medium.h"

namespace corvane::media {

class TGasMixture : public TMedium {
 public:
  TGasMixture() : Composition(std::make_unique<TComposition>()) {}
  // Takes the composition as its own.
  TGasMixture(bool estimate, TComposition* composition) : Composition(composition), Estimate(estimate) {}
  explicit TGasMixture(pstream::StreamableInit) : Composition(std::make_unique<TComposition>()) {}
  TGasMixture(const TGasMixture& other) : TMedium(), Composition(std::make_unique<TComposition>()) { Copy(&other); }

  // From any gas mixture or solid fuel: the flags and the composition.
  void Copy(const TMedium* other) override;
  std::string TypeName() const override;
  std::string VaneName() const override { return "'GASMIX'"; }
  // The frame, ", ESTCM=.TRUE." for an estimate, then the composition's
  // species part on a line of its own.
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;
  bool TooFewData() const override { return Composition->GetCount() == 0; }

  TComposition& GetComposition() const { return *Composition; }
  // The composition's sum away from 100, which a plant opens with and the
  // engine refuses: "Gas mixture: the mole percentages add up to 99, not
  // 100"; empty when it is whole.
  std::string SumFault() const;
  bool IsEstimate() const { return Estimate; }
  void SetEstimate(bool estimate) { Estimate = estimate; }

  // The medium part, the estimate flag, the composition by pointer.
  class Streamer : public pstream::Streamer<TGasMixture> {
   public:
    using pstream::Streamer<TGasMixture>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  // "Gas mixture: " or "Solid fuel: ", before what is said of the
  // composition.
  std::string Named(const std::string& fault) const;

  std::unique_ptr<TComposition> Composition;
  bool Estimate = false;
};

class TSolidFuel : public TGasMixture {
 public:
  TSolidFuel() = default;
  TSolidFuel(bool estimate, TComposition* composition) : TGasMixture(estimate, composition) {}
  explicit TSolidFuel(pstream::StreamableInit init) : TGasMixture(init) {}
  TSolidFuel(const TSolidFuel& other) : TGasMixture(other) {}

  std::string TypeName() const override;
  std::string VaneName() const override { return "'FUEL'"; }
  // The gas mixture's record with "LHV=" and the heating value when given.
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;

  // Written exactly as a gas mixture.
  class Streamer : public pstream::Streamer<TSolidFuel> {
   public:
    using pstream::Streamer<TSolidFuel>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { TGasMixture::Streamer(GetObject()).Write(os); }
    void Read(pstream::ipstream& is, std::uint32_t version) { TGasMixture::Streamer(GetObject()).Read(is, version); }
  };
};

inline constexpr int IdMixtureEstimate = 576;
inline constexpr int IdCompositionButton = 578;
inline constexpr int IdCompositionLabel = 580;

// The page of a gas mixture; the fuel's page opens the editor's fuel form.
class TGasMixtureDlg : public TMediumDialog {
 public:
  TGasMixtureDlg(gui::TWindow* parent, gui::TResId name, TGasMixture* medium);
  void SetupWindow() override;
  void SaveData() override;

  virtual void ShowCompositionGroupBox();
  virtual void HideCompositionGroupBox();
  virtual void EnableCompositionButton();
  virtual void DisableCompositionButton();
  // Runs the composition editor on the medium's own composition.
  virtual void CompositionButtonMsg();
  // "Edit &composition" and the estimate box enabled once the composition
  // has components, "Add &composition" and the box disabled before.
  virtual void SetCompositionButtonText();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  void RunEditor(bool fuelForm);
  TGasMixture* Medium;

 private:
  gui::TCheckButton* Estimate;
  gui::TPushButton* Button;
  gui::TStaticText* Label;
};

class TFuelDlg : public TGasMixtureDlg {
 public:
  using TGasMixtureDlg::TGasMixtureDlg;
  std::string Name() const override { return "FuelDataDlg"; }
  void CompositionButtonMsg() override { RunEditor(true); }
};

}  // namespace corvane::media
