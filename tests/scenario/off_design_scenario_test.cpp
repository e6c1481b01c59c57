// Off design as a user does it: the steam plant's design run, the
// low-pressure turbine's off-design page pasted from the run's file, and a
// part-load run of the same plant whose turbine follows the cone law.

#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/turbine_dialog.h"
#include "platform/outside/kadro/base_dialog.h"
#include "tests/scenario/plants/plants.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

namespace Id = apparatus::ApparatusDlgIds;

// The edit of the dialog's page whose label is the slot's key.
QLineEdit* EditOf(gui::TDialog& dialog, const QString& key) {
  for (int row = 0; row < Id::BigRows; ++row) {
    QWidget* label = dialog.Item(Id::Label + row);
    if (label && label->property("text").toString() == key) return qobject_cast<QLineEdit*>(dialog.Item(Id::Edit + row));
  }
  return nullptr;
}

// The numbers of a turbine's record in an off-design file after the key
// ("PBLEED=", "VBLEED=", "MBLEED="), in the record's order of pipes.
std::vector<double> RecordValues(const std::string& records, int turbine, const std::string& key) {
  char head[24];
  std::snprintf(head, sizeof head, "PARTLD NO=%3d,", turbine);
  const std::size_t record = records.find(head);
  if (record == std::string::npos) return {};
  const std::size_t at = records.find(key, record);
  if (at == std::string::npos) return {};
  std::istringstream line(records.substr(at + key.size(), records.find('\n', at) - at - key.size()));
  std::vector<double> values;
  double value = 0;
  char comma = 0;
  while (line >> value) {
    values.push_back(value);
    line >> comma;
  }
  return values;
}

// The state at the start of a pipe in the pipe table of a listing: its
// pressure (bar), specific volume (m3/kg, its volume flow over its mass
// flow) and mass flow (kg/s); zeros where the listing has none.
struct PipeStart {
  double p = 0, v = 0, m = 0;
};
PipeStart PipeRow(const std::string& listing, int pipe) {
  const std::size_t table = listing.find("DATA FOR ALL PIPES");
  if (table == std::string::npos) return {};
  std::istringstream lines(listing.substr(table));
  for (std::string line; std::getline(lines, line);) {
    int number = 0;
    double m = 0, moles = 0, volume = 0, p = 0;
    if (std::sscanf(line.c_str(), "%d WATERSTM | %lf %lf %lf | %lf", &number, &m, &moles, &volume, &p) == 5 &&
        number == pipe && m > 0)
      return {p, volume / m, m};
  }
  return {};
}

// The design run writes the design data of its apparatus to "steam-plant.pl#";
// the user pastes the low-pressure turbine's record (apparatus 4: inlet
// pipe 6 from the reheater, bleeds 7 to the deaerator and 8 to the
// low-pressure heater, exhaust 9) into its off-design page and sets GDCODE 1,
// so that its inlet pressure follows the cone law; the reheater's inlet
// pressure and the deaerator's are taken out (the cone law sets both now:
// a deaerator held at 5 bar would take steam from a bleed below that), and
// the cooling water is cut from 500 to 400 kg/s, which cuts the steam the
// condenser takes.
//
// Hand calculation of the cone law over the turbine's first section (inlet
// 6, first bleed 7 to the deaerator), K = m sqrt(p v) / sqrt(p^2 - p7^2),
// p in bar, v in m3/kg, m in kg/s:
//   design (record of turbine 4): p6 = 20 bar, v6 = 0.17568, m6 = 10.43183,
//   p7 = 5 bar
//     K = 10.43183 * sqrt(20 * 0.17568) / sqrt(400 - 25)
//       = 10.43183 * 1.87446 / 19.36492 = 1.00977
//   part load (the part-load listing's pipe table): p6 = 15.569 bar,
//   m6 = 8.0767 kg/s, its volume flow 1.8291 m3/s, v6 = 0.226466;
//   p7 = 4.0682 bar
//     K = 8.0767 * sqrt(15.569 * 0.226466) / sqrt(15.569^2 - 4.0682^2)
//       = 8.0767 * 1.87773 / 15.02809 = 1.00917,
//   0.05 % below the design's. The engine's cone law is the polytropic form
//   of each section, which may leave the plain ellipse a little; 0.5 % is
//   the tolerance. Without the cone law the inlet would have stayed at
//   20 bar: K would be 0.79 of the design's.
TEST_F(Scenario, APartLoadRunWithThePastedTurbinePageFollowsTheConeLaw) {
  User->NewPlant();
  ASSERT_NO_THROW(DrawSteamPlant(*User));
  const fs::path file = Folder / "steam-plant.cir";
  User->SaveAs(file);
  Calculate();
  ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  const fs::path pld = Folder / "steam-plant.pl#";
  const std::string records = Bytes(pld);
  Script().Answer(gui::IdYes);
  User->Close();
  User->Open(file);

  TApparatus& lp = ApparatusNumbered(User->Plant(), 4);
  User->EditInDialog(lp, [&](gui::TDialog& dialog) {
    QLineEdit* gdcode = EditOf(dialog, "GDCODE");
    ASSERT_NE(gdcode, nullptr);
    QTest::keyClicks(gdcode, "1");
    QTest::mouseClick(dialog.Item(Id::OffDesignButton), Qt::LeftButton);
    auto* owner = dynamic_cast<apparatus::TTurbineDialog*>(&dialog);
    ASSERT_NE(owner, nullptr);
    gui::TDialog& page = *owner->GetOffDesignChild();
    Script().AnswerFile(QString::fromStdString(pld.string()));
    QTest::mouseClick(page.Item(kadro::IdPaste), Qt::LeftButton);
    QTest::mouseClick(dialog.Item(gui::IdOk), Qt::LeftButton);
  });
  // The reheater's inlet and the deaerator's pressure are taken out: the
  // cone law sets both now.
  for (const auto& [apparatus, key] : {std::pair{3, "PIN"}, std::pair{7, "POUT"}})
    User->EditInDialog(ApparatusNumbered(User->Plant(), apparatus), [&](gui::TDialog& dialog) {
      QLineEdit* field = EditOf(dialog, key);
      ASSERT_NE(field, nullptr) << key;
      field->selectAll();
      QTest::keyClick(field, Qt::Key_Delete);
      QTest::mouseClick(dialog.Item(gui::IdOk), Qt::LeftButton);
    });
  EXPECT_TRUE(Script().AllAnswered());
  User->EnterValues(ApparatusNumbered(User->Plant(), 11), {{"DELM", 400.0}});
  Calculate();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  // An off-design run with the pasted record.
  const std::string dataSet = Bytes(Folder / "steam-plant.in#");
  EXPECT_NE(dataSet.find("NDLOAD=1"), std::string::npos) << dataSet;
  EXPECT_NE(dataSet.find("&PARTLD\tNO=4, DESVOL="), std::string::npos) << dataSet;

  const std::vector<double> pd = RecordValues(records, 4, "PBLEED="), vd = RecordValues(records, 4, "VBLEED="),
                            md = RecordValues(records, 4, "MBLEED=");
  ASSERT_EQ(pd.size(), 4u) << records;
  ASSERT_EQ(vd.size(), 4u) << records;
  ASSERT_EQ(md.size(), 4u) << records;
  // Pipes 9, 8, 7, 6: the inlet last, the deaerator's bleed before it.
  const double p7 = pd[2];
  EXPECT_EQ(p7, 5.0);
  const double atDesign = md[3] * std::sqrt(pd[3] * vd[3]) / std::sqrt(pd[3] * pd[3] - p7 * p7);
  EXPECT_NEAR(atDesign, 1.00977, 1e-4);

  // The part load from the pipe table of the part-load listing: the
  // turbine's inlet 6 and its first bleed 7, which the deaerator now follows.
  const PipeStart in6 = PipeRow(Listing, 6), bleed7 = PipeRow(Listing, 7);
  ASSERT_GT(in6.m, 0.0) << Listing;
  ASSERT_GT(bleed7.p, 0.0) << Listing;
  EXPECT_LT(in6.m, 0.85 * md[3]);
  EXPECT_LT(in6.p, 0.85 * pd[3]);
  EXPECT_LT(bleed7.p, p7);
  const double offDesign =
      in6.m * std::sqrt(in6.p * in6.v) / std::sqrt(in6.p * in6.p - bleed7.p * bleed7.p);
  EXPECT_NEAR(offDesign / atDesign, 1.0, 0.005)
      << "p6 " << in6.p << " bar, m6 " << in6.m << " kg/s, p7 " << bleed7.p << " bar";
}

}  // namespace
}  // namespace corvane::scenario::testing
