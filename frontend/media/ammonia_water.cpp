#include "frontend/media/ammonia_water.h"

#include "frontend/media/page_input.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::media {

void TAmmoniaWater::Copy(const TMedium* other) {
  const auto* same = dynamic_cast<const TAmmoniaWater*>(other);
  if (!same) return;
  TMedium::Copy(other);
  Fraction = same->Fraction;
  Estimate = same->Estimate;
}

std::string TAmmoniaWater::TypeName() const { return TMediumLibrary()[kAmmoniaWater]; }

std::string TAmmoniaWater::Namelist(int pipe) const {
  std::string record = TMedium::Namelist(pipe);
  if (!IsGiven(Fraction)) return record;
  record = InsertBeforeEnd(std::move(record), ", XI=" + GeneralNumber(Fraction, 6));
  if (Estimate) record = InsertBeforeEnd(std::move(record), ", ESTCM=.TRUE.");
  return record;
}

std::string TAmmoniaWater::InputSummary(int pipe) const {
  std::string text = TMedium::InputSummary(pipe);
  if (IsGiven(Fraction)) {
    text += "\t\t\tMass % ammonia = " + GeneralNumber(static_cast<double>(Fraction) * 100, 6);
    text += Estimate ? ", Estimation\r\n\r\n" : "\r\n\r\n";
  }
  return text;
}

void TAmmoniaWater::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  os.writeFloat(GetObject().Fraction);
  os.writeBool(GetObject().Estimate);
}

void TAmmoniaWater::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  pstream::readBase<TMedium>(is, GetObject());
  GetObject().Fraction = is.readFiniteFloat("the ammonia fraction");
  GetObject().Estimate = version >= 2 ? is.readBool() : false;
}

TAmmoniaWaterDlg::TAmmoniaWaterDlg(gui::TWindow* parent, gui::TResId name, TAmmoniaWater* medium)
    : TMediumDialog(parent, std::move(name)),
      Medium(medium),
      Percent(new gui::TEdit(this, IdAmmoniaPercent)),
      Estimate(new gui::TCheckButton(this, IdAmmoniaEstimate)) {}

void TAmmoniaWaterDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  Percent->SetText(PercentText(Medium->Fraction));
  Estimate->SetCheck(Medium->Estimate ? gui::Checked : gui::Unchecked);
}

bool TAmmoniaWaterDlg::CanClose() {
  return TMediumDialog::CanClose() && CheckPercentBox(this, Percent->GetText(), QStringLiteral("ammonia mass percentage"));
}

void TAmmoniaWaterDlg::SaveData() {
  Medium->Fraction = static_cast<float>(FractionOfPercent(Percent->GetText(), Medium->Fraction));
  Medium->Estimate = Estimate->GetCheck() == gui::Checked;
}

}  // namespace corvane::media
