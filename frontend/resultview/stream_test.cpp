// Result boxes and legends saved as the children of their scheme, as a
// document saves them, and read back; older legends and cut streams.

#include <gtest/gtest.h>

#include "platform/outside/ovista/main_doc.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/test_support.h"

namespace corvane::resultview {
namespace {

std::vector<std::uint8_t> SchemeBytes(std::uint8_t format) {
  testing::TFakeSystem system;
  auto* scheme = new ovista::TMainDoc("Scheme", &system, 0, 0);
  auto* legend = new TPipeLegend(scheme, {400, 10}, 10, 1);
  legend->DeregistrateDefaults();
  legend->SetDefault(1, -2);
  legend->RegistrateDefaults();
  legend->RegistrateShownResult(471);
  mensa::TSymbol* temperature = legend->GetSymbolOf(305);
  temperature->SetSymbol("h_1|");
  temperature->SetDescription("Enthalpy at the inlet");
  legend->LineSpacing = 3;
  legend->Changed = true;

  auto* box = new TShowApparatusResult(scheme, 12, legend, 3);
  const int shown[] = {471, 413}, drawable[] = {471, 413, 414};
  box->InitShownResults(2, shown);
  box->InitDrawableResults(3, drawable);
  box->InitDefaultResults(2, shown);
  box->Connection().SetRefPoint({300, 300});
  box->SetRefPoint({250, 200});
  box->SetRegion(190, 180, 310, 220);
  box->SetPenColor(gui::RGB(0, 128, 0));
  box->SetOrder(5);
  box->ShowDescription = true;
  box->ShowUnit = false;
  box->Show();

  pstream::omemstream os(format);
  pstream::writeRef(os, *scheme);
  EXPECT_TRUE(os.good()) << static_cast<int>(os.error());
  scheme->SetParent(nullptr);
  delete scheme;
  return os.bytes();
}

TEST(ResultStreams, BoxesAndLegendsComeBackWithWhatTheyShow) {
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    pstream::imemstream is(SchemeBytes(format));
    testing::TFakeSystem system;
    auto* scheme = new ovista::TMainDoc(pstream::streamableInit);
    pstream::readRef(is, *scheme);
    ASSERT_TRUE(is.good()) << int(format) << " error " << static_cast<int>(is.error());
    EXPECT_EQ(is.remaining(), 0u);
    scheme->SetParent(&system);
    ASSERT_EQ(scheme->Children().size(), 2u);
    auto* legend = dynamic_cast<TPipeLegend*>(scheme->Children()[0]);
    auto* box = dynamic_cast<TShowApparatusResult*>(scheme->Children()[1]);
    ASSERT_TRUE(legend && box) << int(format);

    EXPECT_TRUE(legend->IsVisible());
    EXPECT_FALSE(legend->Changed);
    EXPECT_EQ(legend->GetId(), 10);
    EXPECT_EQ(legend->GetRefPoint(), (POINT{400, 10}));
    EXPECT_EQ(legend->LineSpacing, 3);
    EXPECT_EQ(legend->Defaults(), (std::array<int, 4>{303, -2, 305, 300}));
    // A read legend lists its four defaults; the boxes register theirs.
    EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, -2, 305, 300}));
    mensa::TSymbol* enthalpy = nullptr;
    ASSERT_TRUE(legend->Symbols().SymbolOf(305, enthalpy));
    EXPECT_EQ(enthalpy->symbol, "h_1|");
    EXPECT_EQ(enthalpy->description, "Enthalpy at the inlet");
    EXPECT_EQ(enthalpy->useCount, 1);

    EXPECT_EQ(box->GetId(), 3);
    EXPECT_EQ(box->GetNumber(), 12);
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ(box->ShownResults(), (std::vector<int>{471, 413}));
    EXPECT_TRUE(box->DrawableResults().empty());
    EXPECT_TRUE(box->DefaultResults().empty());
    EXPECT_EQ(box->GetOrder(), -1);
    EXPECT_EQ(box->GetPenColor(), gui::RGB(0, 128, 0));
    EXPECT_EQ(box->GetFont().Weight, 0);  // as saved: the default weight
    EXPECT_EQ(box->GetFont().FaceName, "Arial");
    EXPECT_EQ(box->GetExtentX(), 120);
    EXPECT_EQ(box->GetExtentY(), 40);
    EXPECT_TRUE(box->ShowFrame && box->ShowConnector && box->ShowDescription && box->ShowSymbol);
    EXPECT_FALSE(box->ShowUnit);
    EXPECT_EQ(box->Connection().GetRefPoint(), (POINT{300, 300}));
    EXPECT_EQ(box->Connection().GetNumber(), 12);
    EXPECT_EQ(box->GetResult(), nullptr);
    EXPECT_EQ(box->GetLegend(), nullptr);

    // Linked again, the box registers its codes and the legend lists them
    // with the document's units.
    box->SetLegend(legend);
    box->RegistrateResults();
    box->SetResult(testing::Apparatus(12));
    TCanvasStatus status;
    testing::Recorded(*box, status);
    testing::Recorded(*legend, status);
    EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, -2, 305, 300, 471, 413}));
    EXPECT_EQ(box->LineTexts(), (std::vector<QString>{"Power P| = 12127.5", "Isentropic efficiency @h_is|| = 87"}));
    EXPECT_EQ(legend->Line(303)->GetText(), "p| = Pressure| [bar|]");
    EXPECT_EQ(legend->Line(305)->GetText(), "h_1|| = Enthalpy at the inlet| [kJ/kg|]");
  }
}

// A loaded plant saved again keeps its bytes from then on: nothing read is
// rewritten differently (the font weight was, 0 coming back as 400).
std::vector<std::uint8_t> ReadAndSave(const std::vector<std::uint8_t>& bytes, std::uint8_t format) {
  pstream::imemstream is(bytes);
  auto* scheme = new ovista::TMainDoc(pstream::streamableInit);
  pstream::readRef(is, *scheme);
  EXPECT_TRUE(is.good()) << int(format);
  pstream::omemstream os(format);
  pstream::writeRef(os, *scheme);
  EXPECT_TRUE(os.good()) << int(format);
  delete scheme;
  return os.bytes();
}

TEST(ResultStreams, AReloadedSchemeSavesByteForByte) {
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    const std::vector<std::uint8_t> once = ReadAndSave(SchemeBytes(format), format);
    EXPECT_EQ(ReadAndSave(once, format), once) << int(format);
  }
}

TEST(ResultStreams, AVersionOneLegendReadsItsRegion) {
  testing::TFakeSystem system;
  TLegend source(&system, {20, 30}, 10, 1);
  source.RegistrateShownResult(304);
  pstream::omemstream os;
  os.writeByte('[');
  os.writeString("TLegend");
  os.writeWord32(1);
  pstream::writeBase<draw::TMovableObject>(os, source);
  os.writeBool(true);
  os.writeRect({5, 6, 70, 80});
  mensa::writeRef(os, source.Symbols());
  os.writeInt32(4);
  os.writeByte(']');
  ASSERT_TRUE(os.good());

  pstream::imemstream is(os.bytes());
  TLegend legend(pstream::streamableInit);
  pstream::readRef(is, legend);
  ASSERT_TRUE(is.good()) << static_cast<int>(is.error());
  EXPECT_EQ(is.remaining(), 0u);
  EXPECT_EQ(legend.Region(), (TRect{5, 6, 70, 80}));
  EXPECT_TRUE(legend.IsVisible());
  EXPECT_EQ(legend.LineSpacing, 4);
  EXPECT_EQ(legend.GetRefPoint(), (POINT{20, 30}));
  mensa::TSymbol* temperature = nullptr;
  EXPECT_TRUE(legend.Symbols().SymbolOf(304, temperature));
  EXPECT_TRUE(legend.LineCodes().empty());
}

TEST(ResultStreams, ACutAnywhereFailsCleanly) {
  const std::vector<std::uint8_t> bytes = SchemeBytes(pstream::kFormatVersion);
  for (std::size_t cut = 4; cut < bytes.size(); ++cut) {
    pstream::imemstream is(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    ovista::TMainDoc scheme(pstream::streamableInit);
    pstream::readRef(is, scheme);
    EXPECT_FALSE(is.good()) << cut;
  }
}

TEST(ResultStreams, AShownCountBeyondTheStreamIsRefused) {
  testing::TFakeSystem system;
  auto* box = new TShowApparatusResult(&system, 2, nullptr, 3);
  const int shown[] = {471};
  box->InitShownResults(1, shown);
  pstream::omemstream os;
  pstream::writeRef(os, *box);
  std::vector<std::uint8_t> bytes = os.bytes();
  // The count stands just before the one code: make it two billion.
  const std::uint8_t one[] = {1, 0, 0, 0, 0xD7, 1, 0, 0};  // count 1, code 471
  const auto at = std::search(bytes.begin(), bytes.end(), std::begin(one), std::end(one));
  ASSERT_NE(at, bytes.end());
  at[3] = 0x77;
  pstream::imemstream is(bytes);
  TShowApparatusResult read(pstream::streamableInit);
  pstream::readRef(is, read);
  EXPECT_FALSE(is.good());
}

}  // namespace
}  // namespace corvane::resultview
