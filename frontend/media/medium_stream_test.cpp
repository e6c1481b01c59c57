// Media and compositions in the document stream: their layouts, older
// versions and damaged records.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/media/module.h"
#include "platform/pstream/test_support.h"

namespace corvane::media::medium_stream_test {
namespace {

using pstream::test::Bytes;

std::vector<std::uint8_t> Written(const pstream::TStreamableBase& object) {
  pstream::omemstream os;
  pstream::writePtr(os, &object);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

// Reads one object as a T; none when the stream failed or has bytes left.
template <class T>
std::unique_ptr<T> Read(const std::vector<std::uint8_t>& bytes, pstream::StreamError* error = nullptr) {
  pstream::imemstream is(bytes);
  T* object = nullptr;
  pstream::readPtr(is, object);
  std::unique_ptr<T> owner(object);
  if (error) *error = is.error();
  if (!is.good() || is.remaining() != 0) owner.reset();
  return owner;
}

Bytes& Double(Bytes& b, double v) { return b.word64(std::bit_cast<std::uint64_t>(v)); }
Bytes& Float(Bytes& b, float v) { return b.word32(std::bit_cast<std::uint32_t>(v)); }

class MediumStreams : public ::testing::Test {
 protected:
  void SetUp() override { MediumLibrary(); }  // registers the classes
};

TEST_F(MediumStreams, KindsWithoutDataAreTheirVersionAndFlag) {
  TIFCWaterSteam water;
  water.SetAutoDetect(false);
  Bytes expected;
  expected.mark().record("TIFCWaterSteam", 1).word32(0).end();
  EXPECT_EQ(Written(water), expected.v);
  const auto read = Read<TIFCWaterSteam>(expected.v);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->IsAutoDetect());

  // Any flag word but 0 is true, and the stored version is not looked at.
  Bytes potassium;
  potassium.mark().record("TPotassium", 7).word32(5).end();
  const auto p = Read<TPotassium>(potassium.v);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->IsAutoDetect());
}

TEST_F(MediumStreams, AmmoniaWaterVersionsTwoAndOne) {
  TAmmoniaWater m;
  m.Fraction = 0.45F;
  m.Estimate = true;
  m.SetAutoDetect(false);
  Bytes v2;
  Float(v2.mark().record("TAmmoniaWater", 2).word32(1).word32(0), 0.45F).word32(1).end();
  EXPECT_EQ(Written(m), v2.v);
  const auto back = Read<TAmmoniaWater>(v2.v);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Namelist(4), m.Namelist(4));
  EXPECT_FALSE(back->IsAutoDetect());

  Bytes v1;
  Float(v1.mark().record("TAmmoniaWater", 1).word32(1).word32(1), 0.3F).end();
  const auto old = Read<TAmmoniaWater>(v1.v);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->Fraction, 0.3F);
  EXPECT_FALSE(old->Estimate);
  EXPECT_TRUE(old->IsAutoDetect());
}

TEST_F(MediumStreams, LiquidsAndAPositionOutsideTheList) {
  TLiquids m;
  m.Liquid = 10;
  m.Concentration = 0.2;
  Bytes v1;
  Double(v1.mark().record("TLiquids", 1).word32(1).word32(1).word32(10), 0.2).end();
  EXPECT_EQ(Written(m), v1.v);
  const auto back = Read<TLiquids>(v1.v);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Namelist(2), " &MEDIUM\tPIPE=2, TYPE='NaCl/H2O', SOURCE='LIQUIDS', C=20  &END\r\n");

  for (std::uint32_t stored : {14u, 0xFFFFFFFFu, 0x7FFFFFFFu}) {
    Bytes b;
    Double(b.mark().record("TLiquids", 1).word32(1).word32(1).word32(stored), 0.2).end();
    const auto odd = Read<TLiquids>(b.v);
    ASSERT_NE(odd, nullptr) << stored;
    EXPECT_EQ(odd->VaneName(), "'Unknown'") << stored;
    EXPECT_TRUE(odd->TooFewData()) << stored;
  }
}

// Positions are stored as they are: the lists' order is the format.
TEST_F(MediumStreams, RefrigerantsAreTheirPositionsAfterTheBasePart) {
  TNistRefrigerant nist;
  nist.Refrigerant = 38;
  nist.Reference = 3;
  nist.Model = 3;
  Bytes n;
  n.mark().record("TNistRefrigerant", 1).word32(1).word32(1).word32(38).word32(3).word32(3).end();
  EXPECT_EQ(Written(nist), n.v);
  const auto nistBack = Read<TNistRefrigerant>(n.v);
  ASSERT_NE(nistBack, nullptr);
  EXPECT_EQ(nistBack->Namelist(1), nist.Namelist(1));

  TDuPontRefrigerant duPont;
  duPont.Refrigerant = 4;
  Bytes d;
  d.mark().record("TDuPontRefrigerant", 1).word32(1).word32(1).word32(4).end();
  EXPECT_EQ(Written(duPont), d.v);
  const auto duPontBack = Read<TDuPontRefrigerant>(d.v);
  ASSERT_NE(duPontBack, nullptr);
  EXPECT_EQ(duPontBack->VaneName(), "'R22'");
}

TEST_F(MediumStreams, UserDefinedVersionsTwoAndOneWithoutBasePart) {
  TUserDefMedType m;
  m.SetUserType("LIBR-H2O");
  m.SetExtraInput("XI=0.55");
  m.SetAutoDetect(false);
  Bytes v2;
  v2.mark().record("TUserDefMedType", 2).word32(1).word32(0).text("LIBR-H2O").text("XI=0.55").end();
  EXPECT_EQ(Written(m), v2.v);
  const auto back = Read<TUserDefMedType>(v2.v);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Namelist(1), m.Namelist(1));
  EXPECT_FALSE(back->IsAutoDetect());

  Bytes v1;
  v1.mark().record("TUserDefMedType", 1).text("MX03").text("XI=0.5").end();
  const auto old = Read<TUserDefMedType>(v1.v);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->GetUserType(), "MX03");
  EXPECT_EQ(old->GetExtraInput(), "XI=0.5");
  EXPECT_TRUE(old->IsAutoDetect());
}

TEST_F(MediumStreams, UserTextsBeyondTheirLimitsFailTheRead) {
  struct Case {
    std::string type, extra;
    bool reads;
  };
  const Case cases[] = {
      {std::string(14, 'T'), std::string(255, 'x'), true},
      {std::string(15, 'T'), "", false},
      {"T", std::string(256, 'x'), false},
  };
  for (const Case& c : cases) {
    Bytes b;
    b.mark().record("TUserDefMedType", 2).word32(1).word32(1).text(c.type).text(c.extra).end();
    pstream::StreamError error{};
    const auto m = Read<TUserDefMedType>(b.v, &error);
    EXPECT_EQ(m != nullptr, c.reads) << c.type.size() << " " << c.extra.size();
    if (!c.reads) {
      EXPECT_EQ(error, pstream::StreamError::bad_value);
    }
  }
}

Bytes& Component(Bytes& b, std::string_view name, double fraction) {
  return Double(b.record("TComponent", 1).text(name), fraction).end();
}

TEST_F(MediumStreams, CompositionVersionsThreeTwoAndOne) {
  TComposition c;
  c.Add("N2", 79);
  c.Add("O2", 21);
  c.Humidity = 10;
  c.RelativeHumidity = false;
  c.Pressure = 2;
  c.Temperature = 30;
  Bytes v3;
  v3.mark().record("TComposition", 3).word32(2);
  Component(v3, "N2", 79);
  Component(v3, "O2", 21);
  Double(Double(Double(Double(v3, -1), 10).word32(0), 2), 30).end();
  EXPECT_EQ(Written(c), v3.v);
  const auto back = Read<TComposition>(v3.v);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(*back == c);
  EXPECT_FALSE(back->RelativeHumidity);
  EXPECT_EQ(back->Humidity, 10);
  EXPECT_EQ(back->Pressure, 2);
  EXPECT_EQ(back->Temperature, 30);

  Bytes v2;
  v2.mark().record("TComposition", 2).word32(1);
  Component(v2, "CH4", 100);
  Double(Double(Double(Double(v2, 50000), 10), 2), 30).end();
  const auto two = Read<TComposition>(v2.v);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->HeatingValue, 50000);
  EXPECT_EQ(two->Humidity, 10);
  EXPECT_TRUE(two->RelativeHumidity);
  EXPECT_EQ(two->Pressure, 2);
  EXPECT_EQ(two->Temperature, 30);

  Bytes v1;
  v1.mark().record("TComposition", 1).word32(1);
  Component(v1, "CH4", 100);
  Double(v1, -1).end();
  const auto one = Read<TComposition>(v1.v);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->GetCount(), 1);
  EXPECT_EQ((*one)[0].GetName(), "CH4");
  EXPECT_EQ(one->Humidity, -8888.8);
  EXPECT_TRUE(one->RelativeHumidity);
  EXPECT_EQ(one->Pressure, -8888.8);
  EXPECT_EQ(one->Temperature, -8888.8);
}

TEST_F(MediumStreams, DamagedCompositionsFailCleanly) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> body;  // after the record head
  };
  const Case cases[] = {
      {"absurd count", [](Bytes& b) { b.word32(0x7FFFFFFF); }},
      {"cut after the count", [](Bytes& b) { b.word32(2); }},
      {"a shared component", [](Bytes& b) { Component(b.word32(2), "N2", 50).ref(1); }},
      {"a component of another class", [](Bytes& b) { b.word32(1).record("TLiquids", 1); }},
  };
  for (const Case& c : cases) {
    Bytes b;
    b.mark().record("TComposition", 3);
    c.body(b);
    pstream::imemstream is(b.v);
    TComposition* read = nullptr;
    pstream::readPtr(is, read);
    EXPECT_FALSE(is.good()) << c.what;
    EXPECT_EQ(read, nullptr) << c.what;
    delete read;
  }
}

TEST_F(MediumStreams, CompositionHeldByPointerIsWrittenOnceAndReferencedAfter) {
  TComposition c = TAirComposition();
  pstream::omemstream os;
  TComposition::writePtr(os, &c);
  TComposition::writePtr(os, &c);
  pstream::imemstream is(os.bytes());
  TComposition* first = nullptr;
  TComposition* second = nullptr;
  TComposition::readPtr(is, first);
  TComposition::readPtr(is, second);
  std::unique_ptr<TComposition> owner(first);
  ASSERT_TRUE(is.good());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Namelist(), "DEFAUL = 'STANDAIR'");
}

}  // namespace
}  // namespace corvane::media::medium_stream_test
