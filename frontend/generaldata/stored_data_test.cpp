// The general data the document streams and writes into the data set
// beyond the settings and the output control: environment, optimisation,
// production functions, auxiliary power, user subroutines and the user's
// own input, each in its stream layout, and the records they write.
#include <gtest/gtest.h>

#include "frontend/generaldata/aux_power.h"
#include "frontend/generaldata/environment.h"
#include "frontend/generaldata/optimization.h"
#include "frontend/generaldata/production_functions.h"
#include "frontend/generaldata/test_support.h"
#include "frontend/generaldata/user_defined_input.h"
#include "frontend/generaldata/user_subroutine.h"

namespace corvane::generaldata::stored_data_test {
namespace {

using namespace test;

std::unique_ptr<TRowNo> Row(const char* line) {
  auto row = std::make_unique<TRowNo>();
  EXPECT_TRUE(row->MakeSet(line)) << line;
  return row;
}

TEST(Environment, DefaultsReferenceEnvironmentsAndComparison) {
  const TEnvironment fresh;
  ASSERT_NE(fresh.Composition, nullptr);
  EXPECT_EQ(fresh.Composition->GetCount(), 0);
  EXPECT_EQ(fresh.Pressure, 1.01325);
  EXPECT_EQ(fresh.Temperature, 15.0);
  EXPECT_EQ(fresh.HeatingValueReference, 0);

  const TBaehr baehr;
  const TBaehr15C baehr15;
  const struct {
    const TEnvironment* env;
    double fractions[5];  // Ar, CO2, H2O, N2, O2
    double temperature;
  } cases[] = {{&baehr, {0.9, 0.03, 3.12, 75.65, 20.3}, 25.0}, {&baehr15, {0.91, 0.03, 1.68, 76.78, 20.6}, 15.0}};
  const char* const names[] = {"Ar", "CO2", "H2O", "N2", "O2"};
  for (const auto& c : cases) {
    ASSERT_EQ(c.env->Composition->GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ((*c.env->Composition)[i].GetName(), names[i]);
      EXPECT_EQ((*c.env->Composition)[i].GetFraction(), c.fractions[i]);
    }
    EXPECT_EQ(c.env->Composition->HeatingValue, -1);
    EXPECT_EQ(c.env->Pressure, 1.01325);
    EXPECT_EQ(c.env->Temperature, c.temperature);
  }
  EXPECT_FALSE(baehr == baehr15);

  // Temperatures within 0.01 K and pressures within 1e-6 bar count as equal;
  // the heating-value reference is not compared.
  TBaehr near;
  near.Temperature = 25.005;
  near.Pressure = 1.0132505;
  near.HeatingValueReference = 2;
  EXPECT_TRUE(near == baehr);
  near.Temperature = 25.02;
  EXPECT_FALSE(near == baehr);
  near.Temperature = 25.0;
  near.Pressure = 1.01326;
  EXPECT_FALSE(near == baehr);
}

TEST(Environment, StreamLayout) {
  TEnvironment env(std::make_unique<media::TComposition>(), 0.98, 22.5, 1);
  env.Composition->Add("N2", 79.0);
  env.Composition->Add("O2", 21.0);
  const auto bytes = Written(env);
  // The record: the composition's own record by pointer, then the three
  // fields; the composition's record is the media library's.
  pstream::omemstream composition;
  pstream::writePtr(composition, env.Composition.get());
  Bytes expected;
  expected.mark().record("TEnvironment", 1);
  expected.v.insert(expected.v.end(), composition.bytes().begin() + 4, composition.bytes().end());
  Double(expected, 0.98);
  Double(expected, 22.5);
  expected.word32(1).end();
  EXPECT_EQ(bytes, expected.v);

  const auto read = Read<TEnvironment>(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(*read == env);
  EXPECT_EQ(read->HeatingValueReference, 1);

  // An environment without a composition keeps none.
  Bytes none;
  none.mark().record("TEnvironment", 1).null();
  Double(none, NotGiven);
  Double(none, NotGiven);
  none.word32(2).end();
  const auto empty = Read<TEnvironment>(none.v);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Composition, nullptr);
  EXPECT_EQ(empty->Pressure, NotGiven);
}

// Apparatus 3, parameter typed "pout", starting value 12.5, no bounds.
TOptimization OneRow() {
  TOptimization o;
  o.Rows[0] = {3, "pout", 12.5f, TOptimization::NoValue, TOptimization::NoValue};
  return o;
}

TEST(Optimization, NamelistOfTheDefinedRows) {
  EXPECT_EQ(OneRow().Namelist(),
            " &OPTI\tNVAR = 1, BNDTYP = 0, NFUNCT = 0, NROUND = 14,\r\n"
            "\t\tAPNO = 3,\r\n"
            "\t\tDATVAR = 'POUT', \r\n"
            "\t\tSTVAL = 12.5,\r\n"
            "\t\tLOWBND = -8888.8,\r\n"
            "\t\tUPPBND = -8888.8,\r\n"
            "\tMETHOD = 0  &END\r\n");

  // Rows 1 and 3 of three, without bounds, with the user's function.
  TOptimization o;
  o.Rows[0] = {12, "Ethai", 0.85f, 0.7f, 0.9f};
  o.Rows[2] = {4, "tOut", -5.0f, TOptimization::NoValue, 100.0f};
  o.Bounds = false;
  o.UserFunction = true;
  o.Rounding = 6;
  o.Method = 3;
  EXPECT_EQ(o.Namelist(),
            " &OPTI\tNVAR = 2, BNDTYP = 1, NFUNCT = 1, NROUND = 6,\r\n"
            "\t\tAPNO = 12, 4,\r\n"
            "\t\tDATVAR = 'ETHAI', 'TOUT', \r\n"
            "\t\tSTVAL = 0.85, -5,\r\n"
            "\tMETHOD = 3  &END\r\n");

  EXPECT_EQ(TOptimization().Namelist(), "");
  TOptimization ignored = OneRow();
  ignored.Ignore = true;
  EXPECT_EQ(ignored.Namelist(), "");
}

// The record of a version: the two flags, the precision, ten rows (row 0
// as OneRow, the rest empty), then the method and the ignore flag as the
// version has them.
Bytes OptimizationRecord(std::uint32_t version) {
  Bytes b;
  b.mark().record("TOptimization", version).word32(1).word32(0).word32(14);
  for (int r = 0; r < 10; ++r) {
    b.word32(static_cast<std::uint32_t>(r == 0 ? 3 : -8888)).text(r == 0 ? "pout" : "");
    Float(b, r == 0 ? 12.5f : -8888.8f);
    Float(b, -8888.8f);
    Float(b, -8888.8f);
  }
  if (version >= 2) b.word32(2);
  if (version >= 3) b.word32(1);
  return b.end();
}

TEST(Optimization, StreamLayoutAndOlderVersions) {
  TOptimization o = OneRow();
  o.Method = 2;
  o.Ignore = true;
  EXPECT_EQ(Written(o), OptimizationRecord(3).v);
  const struct {
    std::uint32_t version;
    int method;
    bool ignore;
  } cases[] = {{1, 0, false}, {2, 2, false}, {3, 2, true}};
  for (const auto& c : cases) {
    const auto read = Read<TOptimization>(OptimizationRecord(c.version).v);
    ASSERT_NE(read, nullptr) << c.version;
    EXPECT_EQ(read->Method, c.method);
    EXPECT_EQ(read->Ignore, c.ignore);
    EXPECT_TRUE(read->Bounds);
    EXPECT_FALSE(read->UserFunction);
    EXPECT_EQ(read->Rows[0].Parameter, "pout");
    EXPECT_FALSE(read->Rows[1].IsDefined());
    EXPECT_EQ(read->Rows[0].Start, 12.5f);
    EXPECT_EQ(read->Rows[0].Upper, TOptimization::NoValue);
  }
}

TEST(ProductionFunctions, PowerTextAndStreamInSetOrder) {
  const struct {
    float power;
    const char* text;
  } powers[] = {{12.5f, "12.5"}, {100.0f, "100"}, {0.25f, "0.25"}, {1234567.0f, "1234567"}, {-3.5f, "-3.5"}};
  for (const auto& p : powers) EXPECT_EQ(TProFun(std::make_unique<TRowNo>(), p.power).PowerpStr(), p.text);

  TProFunSet set;
  set.Add(std::make_unique<TProFun>(Row("3,7"), 12.5f));
  set.Add(std::make_unique<TProFun>(Row("5"), 100.0f));
  Bytes expected;
  expected.mark().record("TProFunSet", 1).word32(2).word32(2).word32(7).word32(3);
  Float(expected, 12.5f).word32(1).word32(5);
  Float(expected, 100.0f).end();
  EXPECT_EQ(Written(set), expected.v);

  const auto read = Read<TProFunSet>(expected.v);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetItemsInContainer(), 2);
  EXPECT_EQ((*read)[0].GetApparatus().String(), "3,7");
  EXPECT_EQ((*read)[0].GetPower(), 12.5f);
  EXPECT_EQ((*read)[1].GetApparatus().String(), "5");
  EXPECT_FALSE((*read)[0] == (*read)[1]);
}

TEST(AuxiliaryPower, PowerTextNamesAndStreamInSetOrder) {
  const struct {
    double power;
    const char* text;
  } powers[] = {{1500.25, "1500.25"}, {0.1, "0.1"}, {40.0, "40"}, {12345678.0, "1.234568e+07"}};
  for (const auto& p : powers) EXPECT_EQ(TAuxPow("FANS", p.power).PowerStr(), p.text);
  EXPECT_EQ(TAuxPow("LIGHTING AND HEATING", 1).GetName(), "LIGHTING AND HEA");

  TAuxPowSet set;
  set.Add(std::make_unique<TAuxPow>("  FANS", 2.5));
  set.Add(std::make_unique<TAuxPow>("", 40.0));
  Bytes expected;
  expected.mark().record("TAuxPowSet", 1).word32(2).text("  FANS");
  Double(expected, 2.5).text("");
  Double(expected, 40.0).end();
  EXPECT_EQ(Written(set), expected.v);

  const auto read = Read<TAuxPowSet>(expected.v);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetItemsInContainer(), 2);
  EXPECT_EQ((*read)[0].GetName(), "  FANS");
  EXPECT_EQ((*read)[0].GetPower(), 2.5);
  EXPECT_EQ((*read)[1].GetName(), "");
  EXPECT_EQ((*read)[1].GetPower(), 40.0);
}

TEST(UserSubroutine, NamelistOfTheRowsThatHoldNumbers) {
  const struct {
    const char* apparatus;
    const char* pipes;
    const char* record;
  } cases[] = {
      {"3,7", "", " &USUBRT\tIAPSUB=3,7  &END\r\n"},
      {"", "12, 4", " &USUBRT\tIPISUB=12,4  &END\r\n"},
      {"1", "2,3", " &USUBRT\tIAPSUB=1, IPISUB=2,3  &END\r\n"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const TUserSubroutine u(Row(c.apparatus), Row(c.pipes), "myvorcalc");
    EXPECT_EQ(u.Namelist(), c.record) << c.apparatus << " / " << c.pipes;
  }
  // Texts are whole however long the rows are.
  std::string many;
  for (int n = 100; n < 160; ++n) many += (many.empty() ? "" : ",") + std::to_string(n);
  const TUserSubroutine big(Row(many.c_str()), Row(many.c_str()), "");
  EXPECT_EQ(big.Namelist(), " &USUBRT\tIAPSUB=" + many + ", IPISUB=" + many + "  &END\r\n");
}

TEST(UserSubroutine, StreamLayout) {
  const TUserSubroutine u(Row("3,7"), Row(""), "bin/own engine");
  Bytes expected;
  expected.mark().record("TUserSubroutine", 1);
  expected.record("TRowNo", 1).word32(2).word32(7).word32(3).end();
  expected.record("TRowNo", 1).word32(0).end();
  expected.text("bin/own engine").end();
  EXPECT_EQ(Written(u), expected.v);
  const auto read = Read<TUserSubroutine>(expected.v);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Apparatus->String(), "3,7");
  EXPECT_TRUE(read->Pipes->IsEmpty());
  EXPECT_EQ(read->Executable, "bin/own engine");
  EXPECT_EQ(read->Namelist(), u.Namelist());

  // A path beyond 259 characters keeps its first 259.
  const TUserSubroutine longer(Row(""), Row(""), std::string(300, 'x'));
  const auto cut = Read<TUserSubroutine>(Written(longer));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Executable, std::string(259, 'x'));
}

TEST(UserDefinedInput, StreamLayoutAndLineEnds) {
  TUserDefinedInput input;
  EXPECT_EQ(input.Capacity, 40000);
  input.Text = " &PRINT IPRT=1 &END\r\n";
  Bytes expected;
  expected.mark().record("TUserDefinedInput", 1).word32(21);
  for (const char c : input.Text) expected.byte(static_cast<std::uint8_t>(c));
  expected.end();
  EXPECT_EQ(Written(input), expected.v);
  auto read = Read<TUserDefinedInput>(expected.v);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Text, input.Text);

  // stored bytes -> text read
  const struct {
    std::string stored;
    std::string text;
  } cases[] = {
      {"a\nb\r\n", "a\r\nb\r\n"},
      {"\n", "\r\n"},
      {"a\r\rb\n", "a\r\rb\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) {
    Bytes b;
    b.mark().record("TUserDefinedInput", 1).word32(static_cast<std::uint32_t>(c.stored.size()));
    for (const char ch : c.stored) b.byte(static_cast<std::uint8_t>(ch));
    b.end();
    read = Read<TUserDefinedInput>(b.v);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Text, c.text);
  }

  // A text beyond the capacity is cut, and the stream goes on behind it.
  TUserSubroutine after(Row("9"), Row(""), "");
  TUserDefinedInput huge;
  huge.Text = std::string(40005, 'y');
  GetGeneralDataModule();
  pstream::omemstream os;
  pstream::writePtr(os, &huge);
  pstream::writePtr(os, &after);
  pstream::imemstream is(os.bytes());
  TUserDefinedInput* text = nullptr;
  TUserSubroutine* next = nullptr;
  pstream::readPtr(is, text);
  pstream::readPtr(is, next);
  std::unique_ptr<TUserDefinedInput> ownText(text);
  std::unique_ptr<TUserSubroutine> ownNext(next);
  ASSERT_TRUE(is.good());
  ASSERT_NE(text, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(text->Text, std::string(39999, 'y'));
  EXPECT_EQ(next->Apparatus->String(), "9");
}

}  // namespace
}  // namespace corvane::generaldata::stored_data_test
