#include "platform/runtime/namelist.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/testing/scratch_unit.h"

namespace corvane::runtime {
namespace {

constexpr double kMarker = -8888.7998046875;

class Namelist : public ScratchUnit {
 protected:
  std::string next_record() {
    std::string r;
    return units().read_record(kUnit, r) == ReadStatus::Ok ? r : "<end of file>";
  }
};

TEST_F(Namelist, ReadsMediumRecordsAsTheFrontEndWritesThem) {
  data_set(
      "Steam plant & more\r\n"
      " &CYCLE \tNAPP=2, NLIN=1, NCYCLE=1  &END\r\n"
      " &MEDIUM\tPIPE=5, TYPE='GASMIX', ESTCM=.TRUE., \r\n"
      "\t\tDEFAUL = 'STANDAIR'  &END\r\n"
      " &medium\tpipe=6, type='WATERSTM'  &END\r\n"
      "1\t1\t2\t12\t1\r\n"
      "Free text of the user\r\n"
      " @ EOF DS\r\n");
  std::int32_t pipe = 0, estcm = 0;
  Text<8> type, source, defaul;
  NamelistGroup medium("Medium");
  medium.bind("pipe", pipe).bind("TYPE", type).bind("SOURCE", source).bind("DEFAUL", defaul);
  medium.bind_logical("ESTCM", estcm);

  struct Expect { int pipe; const char* type; const char* defaul; std::int32_t estcm; };
  for (const Expect& e : {Expect{5, "GASMIX", "STANDAIR", -1}, Expect{6, "WATERSTM", "XXXXXXXX", 0}}) {
    source.assign("XXXXXXXX");
    defaul.assign("XXXXXXXX");
    estcm = 0;
    ASSERT_EQ(medium.read(kUnit), NamelistStatus::Found) << medium.error();
    EXPECT_EQ(pipe, e.pipe);
    EXPECT_EQ(type.view(), Text<8>(e.type).view());
    EXPECT_EQ(defaul.view(), Text<8>(e.defaul).view());
    EXPECT_EQ(source.view(), "XXXXXXXX");
    EXPECT_EQ(estcm, e.estcm);
  }
  EXPECT_EQ(medium.read(kUnit), NamelistStatus::EndOfFile);
  EXPECT_TRUE(medium.error().empty());
}

TEST_F(Namelist, ArraysElementsRepeatCountsAndNullValues) {
  struct Case { const char* items; std::array<std::int32_t, 5> n; };
  const Case cases[] = {
      {"N=1,2,3", {1, 2, 3, 0, 0}},
      {"N = 1 2\t3 ,4,", {1, 2, 3, 4, 0}},
      {"N(3)=7", {0, 0, 7, 0, 0}},
      {"N(2)=5,6, N(5)=9", {0, 5, 6, 0, 9}},
      {"n( 4 ) = -4", {0, 0, 0, -4, 0}},
      {"N=3*8", {8, 8, 8, 0, 0}},
      {"N=2*, 5", {0, 0, 5, 0, 0}},
      {"N=1,,3", {1, 0, 3, 0, 0}},
      {"N=,2", {0, 2, 0, 0, 0}},
      {"N=", {0, 0, 0, 0, 0}},
      {"N=1,2,\r\n\t\t3, 4,\r\n 5", {1, 2, 3, 4, 5}},
      {"N=1,2,3,4,5,,", {1, 2, 3, 4, 5}},
      {"N=5, N(1)=6", {6, 0, 0, 0, 0}},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(" &ARR ") + c.items + "  &END\r\n";
  data_set(text);
  std::array<std::int32_t, 5> n{};
  NamelistGroup group("ARR");
  group.bind("N", std::span(n));
  for (const Case& c : cases) {
    n.fill(0);
    ASSERT_EQ(group.read(kUnit), NamelistStatus::Found) << c.items << ": " << group.error();
    EXPECT_EQ(n, c.n) << c.items;
  }
}

TEST_F(Namelist, NumberLogicalAndTextForms) {
  struct Case { const char* items; double x; float f; std::int32_t l; const char* t; };
  const Case cases[] = {
      {"X=1.5", 1.5, 0, 0, ""},
      {"X=-2.5E3", -2500, 0, 0, ""},
      {"X=1.5D-3", 1.5e-3, 0, 0, ""},
      {"X=25", 25, 0, 0, ""},
      {"X=.5", 0.5, 0, 0, ""},
      {"X=1.e2", 100, 0, 0, ""},
      {"X=1.5+3", 1500, 0, 0, ""},
      {"X=1e-05", 1e-5, 0, 0, ""},
      {"X=-8888.8", -8888.8, 0, 0, ""},
      {"F=0.1", 0, 0.1f, 0, ""},
      {"F=-8888.8", 0, -8888.8f, 0, ""},
      {"L=.TRUE.", 0, 0, -1, ""},
      {"L=T", 0, 0, -1, ""},
      {"L=.t", 0, 0, -1, ""},
      {"L=.truth", 0, 0, -1, ""},
      {"L=.FALSE.", 0, 0, 0, ""},
      {"L=f", 0, 0, 0, ""},
      {"T='OPEN'", 0, 0, 0, "OPEN"},
      {"T=\"it's\"", 0, 0, 0, "it's"},
      {"T='it''s'", 0, 0, 0, "it's"},
      {"T='LONGER THAN EIGHT'", 0, 0, 0, "LONGER T"},
      {"T='AB\r\nCD'", 0, 0, 0, "ABCD"},
      {"T='X/Y&Z'", 0, 0, 0, "X/Y&Z"},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(" &VAL ") + c.items + "  &END\r\n";
  data_set(text);
  double x = 0;
  float f = 0;
  std::int32_t l = 0;
  Text<8> t;
  NamelistGroup group("VAL");
  group.bind("X", x).bind("F", f).bind("T", t).bind_logical("L", l);
  for (const Case& c : cases) {
    x = 0;
    f = 0;
    l = 0;
    t.assign("");
    ASSERT_EQ(group.read(kUnit), NamelistStatus::Found) << c.items << ": " << group.error();
    EXPECT_EQ(x, c.x) << c.items;
    EXPECT_EQ(f, c.f) << c.items;
    EXPECT_EQ(l, c.l) << c.items;
    EXPECT_EQ(t.view(), Text<8>(c.t).view()) << c.items;
  }
}

// The apparatus record: 50 item slots, each under several names, and
// arrays laid over runs of slots.
TEST_F(Namelist, SharedSlotsTakeTheLaterAssignment) {
  data_set(
      " &APDATA\tNO=3, TYPE=9, MEDNR=4, 5, PIN=10.0, PIN1=20.0, RMASS=1.0, 2.0,\r\n"
      "\t\tHOUT=7.5, RVOLN(1)=0.25, MEDNR2=6  &END\r\n");
  std::array<double, 50> slot;
  slot.fill(kMarker);
  std::int32_t no = 0, type = 0;
  std::array<std::int32_t, 2> mednr{1, -1};
  NamelistGroup apdata("APDATA");
  apdata.bind("NO", no).bind("TYPE", type).bind("MEDNR", std::span(mednr));
  apdata.bind("MEDNR1", mednr[0]).bind("MEDNR2", mednr[1]);
  for (const char* key : {"PIN", "PIN1", "PING"}) apdata.bind(key, slot[0]);
  for (const char* key : {"HOUT", "POUT2"}) apdata.bind(key, slot[9]);
  apdata.bind("RMASS", std::span(slot).subspan(9, 6));
  apdata.bind("RVOL", std::span(slot).subspan(15, 5));
  apdata.bind("RVOLN", std::span(slot).subspan(19, 5));
  ASSERT_EQ(apdata.read(kUnit), NamelistStatus::Found) << apdata.error();
  EXPECT_EQ(no, 3);
  EXPECT_EQ(type, 9);
  EXPECT_EQ(mednr, (std::array<std::int32_t, 2>{4, 6}));
  EXPECT_EQ(slot[0], 20.0);
  EXPECT_EQ(slot[9], 7.5);   // RMASS(1), then HOUT
  EXPECT_EQ(slot[10], 2.0);  // RMASS(2)
  EXPECT_EQ(slot[19], 0.25);
  EXPECT_EQ(slot[11], kMarker);
}

// The geometry record lays an 8-byte real over integer words 4 and 5.
TEST_F(Namelist, RealOverlaidOnTwoIntegerWords) {
  data_set(" &GEODAT\tNO=4, NCELL=12  &END\r\n &GEODAT\tNO=4, PRISEC=2.5  &END\r\n");
  std::int32_t no = 0;
  std::array<std::int32_t, 5> words;
  NamelistGroup geodat("GEODAT");
  geodat.bind("NO", no).bind("NCELL", words[3]);
  geodat.bind_raw("PRISEC", NamelistKind::Real8, &words[3], 1);

  words.fill(-8888);
  ASSERT_EQ(geodat.read(kUnit), NamelistStatus::Found) << geodat.error();
  EXPECT_EQ(words[3], 12);
  EXPECT_EQ(words[4], -8888);

  words.fill(-8888);
  double prisec = 0;
  std::memcpy(&prisec, &words[3], sizeof prisec);
  EXPECT_TRUE(std::isnan(prisec));  // both words -8888: not given
  ASSERT_EQ(geodat.read(kUnit), NamelistStatus::Found) << geodat.error();
  std::memcpy(&prisec, &words[3], sizeof prisec);
  EXPECT_EQ(prisec, 2.5);
  EXPECT_EQ(words[2], -8888);
}

TEST_F(Namelist, ErrorLeavesTheUnitAfterTheBrokenGroup) {
  struct Case { const char* items; const char* says; };
  const Case cases[] = {
      {"PIPE=5, COLOR=3", "unknown key COLOR"},
      {"PIPE=5.0", "bad value for PIPE"},
      {"PIPE=3000000000", "bad value for PIPE"},
      {"X=.TRUE.", "bad value for X"},
      {"X=1.5E", "bad value for X"},
      {"X=NaN", "bad value for X"},
      {"X=-Inf", "bad value for X"},
      {"X=1E309", "bad value for X"},
      {"TYPE=GASMIX", "bad value for TYPE"},
      {"TYPE='A'B", "bad value for TYPE"},
      {"N=1,2,3", "too many values for N"},
      {"N=1, N(2)=2*5", "too many values for N"},
      {"N(3)=1", "bad element N(3)"},
      {"N(0)=1", "bad element N(0)"},
      {"X (1)=1", "'=' expected after X"},
      {"PIPE=0*5", "bad value for PIPE"},
      {"PIPE=1 + 2", "too many values for PIPE"},
      {"PIPE=1, TYPE='A/B', COLOR=2", "unknown key COLOR"},
      {"=5, PIPE=1", "unexpected character '='"},
  };
  std::string text;
  for (const Case& c : cases) {
    text += std::string(" &GRP\t") + c.items + "  &END\r\n &GRP\tPIPE=77  &END\r\n";
  }
  data_set(text);
  std::int32_t pipe = 0;
  std::array<std::int32_t, 2> n{};
  double x = 0;
  Text<8> type;
  NamelistGroup group("GRP");
  group.bind("PIPE", pipe).bind("N", std::span(n)).bind("X", x).bind("TYPE", type);
  for (const Case& c : cases) {
    ASSERT_EQ(group.read(kUnit), NamelistStatus::Error) << c.items;
    EXPECT_NE(group.error().find(c.says), std::string::npos) << c.items << ": " << group.error();
    pipe = 0;
    ASSERT_EQ(group.read(kUnit), NamelistStatus::Found) << c.items << ": " << group.error();
    EXPECT_EQ(pipe, 77) << c.items;
  }
  EXPECT_EQ(group.read(kUnit), NamelistStatus::EndOfFile);
}

TEST_F(Namelist, GroupWithoutEndMarkEndsWhereTheNextBegins) {
  data_set(
      " &APDATA\tNO=1, TYPE=3\r\n"
      " &APDATA\tNO=2, TYPE=8  &END\r\n"
      " &APDATA NO=3 &APDATA NO=4 &END\r\n"
      " &APDATA\tNO=5\r\n");
  std::int32_t no = 0, type = 0;
  NamelistGroup apdata("APDATA");
  apdata.bind("NO", no).bind("TYPE", type);
  EXPECT_EQ(apdata.read(kUnit), NamelistStatus::Error);
  EXPECT_EQ(apdata.read(kUnit), NamelistStatus::Found);
  EXPECT_EQ(no, 2);
  EXPECT_EQ(type, 8);
  EXPECT_EQ(apdata.read(kUnit), NamelistStatus::Error);  // a group start inside a record
  EXPECT_EQ(no, 3);
  EXPECT_EQ(apdata.read(kUnit), NamelistStatus::EndOfFile);  // the file ends inside the group
  EXPECT_EQ(no, 5);
}

TEST_F(Namelist, GroupsInSequenceThenThePipeLines) {
  data_set(
      "Title line\r\n"
      " &CYCLE \tNAPP=2, NLIN=2  &END\r\n"
      " &APDATAX\tNO=9  &END\r\n"
      " &APDATA\tNO=1, TYPE=3, APNAME='HP/LP turbine'  &END\r\n"
      "$APDATA NO=2, TYPE=4 $END\r\n"
      "1\t1\t2\t12\t1\r\n"
      "2\t2\t1\t21\t1\r\n"
      " &MEDIUM\tPIPE=1, TYPE='WATERSTM'  &END\r\n"
      " @ EOF DS\r\n");
  std::int32_t no = 0, type = 0;
  Text<12> name;
  NamelistGroup apdata("APDATA");
  apdata.bind("NO", no).bind("TYPE", type).bind("APNAME", name);
  ASSERT_EQ(apdata.read(kUnit), NamelistStatus::Found) << apdata.error();
  EXPECT_EQ(no, 1);
  EXPECT_EQ(name.view(), "HP/LP turbin");
  ASSERT_EQ(apdata.read(kUnit), NamelistStatus::Found) << apdata.error();
  EXPECT_EQ(no, 2);
  EXPECT_EQ(type, 4);
  EXPECT_EQ(next_record(), "1\t1\t2\t12\t1");
  EXPECT_EQ(next_record(), "2\t2\t1\t21\t1");
  EXPECT_EQ(apdata.read(kUnit), NamelistStatus::EndOfFile);
  EXPECT_EQ(next_record(), "<end of file>");
}

// Before its group the reader passes any text: a group start after other
// text of a record counts, one after a "!" does not, nor one of a longer
// name.
TEST_F(Namelist, TextBeforeTheGroup) {
  struct Case {
    const char* data;
    std::int32_t no;
  };
  const Case cases[] = {
      {"text ! &GROUP NO=9 /\r\n &GROUP NO=1 /\r\n", 1},
      {"abc, 'x' &GROUP NO=2 /\r\n", 2},
      {"a$b&c &GROUPX NO=9 / &GROUP NO=3 /\r\n", 3},
      {"!\r\n\r\n    \r\n$GROUP NO=4 $END\r\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    data_set(c.data);
    std::int32_t no = 0;
    NamelistGroup group("GROUP");
    group.bind("NO", no);
    ASSERT_EQ(group.read(kUnit), NamelistStatus::Found) << group.error();
    EXPECT_EQ(no, c.no);
    EXPECT_EQ(group.read(kUnit), NamelistStatus::EndOfFile);
    units().close(kUnit);
  }
}

// Every group read of a data set starts where the last read left the unit:
// a group is the first of its name in a record from there on, an absent one
// leaves the unit after its last record, and a data set replaced between
// reads (by another file or by records written over it) is searched anew.
TEST_F(Namelist, GroupsFoundFromWhereTheUnitStands) {
  constexpr std::int32_t kEnd = -1;  // the read found no group
  std::int32_t x = 0;
  const auto read = [&](const char* name) {
    NamelistGroup group(name);
    group.bind("X", x);
    x = 0;
    const NamelistStatus status = group.read(kUnit);
    EXPECT_NE(status, NamelistStatus::Error) << name << ": " << group.error();
    return status == NamelistStatus::Found ? x : kEnd;
  };
  // The record the next read starts with; the unit stays where it was.
  const auto ahead = [&] {
    const std::string record = next_record();
    if (record != "<end of file>") units().backspace(kUnit);
    return record;
  };
  const std::string first =
      "Title ! &A X=9 /\r\n"
      " &A X=1 /\r\n"
      " &C X=3 &END\r\n"
      "1 2 3\r\n"
      " &AX X=8 /  &A X=2 /\r\n"
      " &B X=4 /\r\n"
      "last record\r\n";
  struct Step {
    bool rewind;
    const char* group;
    std::int32_t x;
    const char* ahead;
  };
  const Step steps[] = {
      {false, "B", 4, "last record"},
      {true, "A", 1, " &C X=3 &END"},
      {false, "a", 2, " &B X=4 /"},  // after another group in its record
      {false, "A", kEnd, "<end of file>"},
      {true, "D", kEnd, "<end of file>"},
      {true, "C", 3, "1 2 3"},
      {false, "C", kEnd, "<end of file>"},
  };
  data_set(first);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.group);
    if (s.rewind) units().rewind(kUnit);
    EXPECT_EQ(read(s.group), s.x);
    EXPECT_EQ(ahead(), s.ahead);
    if (s.x == kEnd) {
      // Stepping back over the record read last, as after any read to the end.
      units().backspace(kUnit);
      EXPECT_EQ(next_record(), "last record");
    }
  }

  // Another file of the same size, its groups moved.
  std::string second = first;
  second.replace(second.find(" &A X=1 /"), 9, " &B X=5 /");
  second.replace(second.find(" &B X=4 /"), 9, " &A X=6 /");
  data_set(second);
  EXPECT_EQ(read("A"), 2);
  EXPECT_EQ(read("A"), 6);
  EXPECT_EQ(read("B"), kEnd);
  units().rewind(kUnit);
  EXPECT_EQ(read("B"), 5);

  // Records written over the data set.
  units().rewind(kUnit);
  units().write_record(kUnit, " &B X=7 /");
  units().rewind(kUnit);
  EXPECT_EQ(read("A"), kEnd);
  units().rewind(kUnit);
  EXPECT_EQ(read("B"), 7);

  // A record written after a last record without a line end, then stepped
  // back to: the read starts inside the file's last line.
  data_set(" &A X=1 /");
  EXPECT_EQ(read("A"), 1);
  units().write_record(kUnit, "&A X=2 /");
  units().backspace(kUnit);
  EXPECT_EQ(read("A"), 2);
  EXPECT_EQ(read("A"), kEnd);
}

// Records the front end writes with keys that have no values, a group
// closed by "/", and comments.
TEST_F(Namelist, KeysWithoutValuesAndOtherEndings) {
  data_set(
      " &PARTLD  NO=4, DESVOL=12.5,LBLEED=1, \r\n"
      "\t\tPBLEED=5.2, \r\n"
      "\t\tMBLEED=\r\n"
      "\t\tVBLEED=  &END\r\n"
      " &PARTLD NO=5, ! the rest is a comment, NO=6\r\n"
      "   LBLEED(2)=2*3 /\r\n"
      " &PARTLD NO=7&END\r\n");
  std::int32_t no = 0;
  double desvol = 0;
  std::array<double, 3> lbleed{}, pbleed{}, mbleed{}, vbleed{};
  NamelistGroup partld("PARTLD");
  partld.bind("NO", no).bind("DESVOL", desvol).bind("LBLEED", std::span(lbleed));
  partld.bind("PBLEED", std::span(pbleed)).bind("MBLEED", std::span(mbleed));
  partld.bind("VBLEED", std::span(vbleed));
  ASSERT_EQ(partld.read(kUnit), NamelistStatus::Found) << partld.error();
  EXPECT_EQ(no, 4);
  EXPECT_EQ(desvol, 12.5);
  EXPECT_EQ(lbleed, (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(pbleed, (std::array<double, 3>{5.2, 0, 0}));
  EXPECT_EQ(mbleed, (std::array<double, 3>{}));
  ASSERT_EQ(partld.read(kUnit), NamelistStatus::Found) << partld.error();
  EXPECT_EQ(no, 5);
  EXPECT_EQ(lbleed, (std::array<double, 3>{1, 3, 3}));
  ASSERT_EQ(partld.read(kUnit), NamelistStatus::Found) << partld.error();
  EXPECT_EQ(no, 7);
}

// A comment among the values: a record of its own between a key's "="
// and its value or between the values of a list, or the rest of a record
// after a value or a comma. Expected values from
// testdata/namelist_comments.f90.
TEST_F(Namelist, CommentsAmongTheValues) {
  struct Case {
    const char* records;
    std::int32_t napp, nlin;
    std::array<double, 4> x;
  };
  const Case cases[] = {
      {" &CYCLE NAPP=\r\n! a comment\r\n14, NLIN=13 &END\r\n", 14, 13, {-1, -1, -1, -1}},
      {" &CYCLE X=1.0,\r\n ! between values\r\n 2.0, 3.0 ! after a value\r\n 4.0 /\r\n", -1, -1, {1, 2, 3, 4}},
      {" &CYCLE NAPP=7, X=2*5.0, ! after a comma\r\n 6.0 &END\r\n", 7, -1, {5, 5, -1, 6}},
      {" &CYCLE NLIN=2 ! after a last value\r\n/\r\n", -1, 2, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    data_set(c.records);
    std::int32_t napp = -1, nlin = -1;
    std::array<double, 4> x{-1, -1, -1, -1};
    NamelistGroup cycle("CYCLE");
    cycle.bind("NAPP", napp).bind("NLIN", nlin).bind("X", std::span(x));
    ASSERT_EQ(cycle.read(kUnit), NamelistStatus::Found) << cycle.error();
    EXPECT_EQ(napp, c.napp);
    EXPECT_EQ(nlin, c.nlin);
    EXPECT_EQ(x, c.x);
  }
}

// A quote where a number, a logical or a text is due, each group followed
// by sound ones: a quote where a number or logical is due fails its group
// at once, and the next read finds the group after it; a text closed only
// in a later record fails its group and takes in the records it ran over.
// Expected from testdata/namelist_open_quotes.f90, but for its last group,
// whose text runs into the end of the file: there the reader fails the
// group (and names the quote as given) where that program reads the end of
// the file.
TEST_F(Namelist, QuotesLeftOpenFailTheirGroupOnly) {
  data_set(
      " &ODPIPE PIPE=1, DESMAS=1.0, DESSV=0.01, DESDPF=0.1 &END\r\n"
      " &ODPIPE PIPE=2, DESMAS='1.0, DESSV=0.02, DESDPF=0.2 &END\r\n"
      " &ODPIPE PIPE=3, DESMAS=3.0, DESSV=0.03, DESDPF=0.3 &END\r\n"
      " &ODPIPE PIPE=4, DESSV=\"0.04 &END\r\n"
      " &ODPIPE PIPE='5, DESMAS=5.0 &END\r\n"
      " &ODPIPE PIPE=6, DESMAS=1*'6.0 &END\r\n"
      " &ODPIPE PIPE=7, DESMAS='7.0', DESSV=0.07 &END\r\n"
      " &ODPIPE PIPE=8, DESMAS=8.0, DESSV=0.08,\r\n"
      "   DESDPF='0.8\r\n"
      " &ODPIPE PIPE=9, DESMAS=9.0, DESSV=0.09, DESDPF=0.9 &END\r\n"
      " &MEDIUM PIPE=1, TYPE='GASMIX' &END\r\n"
      " &MEDIUM PIPE=2, ESTCM='T &END\r\n"
      " &MEDIUM PIPE=3, TYPE='FUEL &END\r\n"
      " &MEDIUM PIPE=4, TYPE='WATERSTM' &END\r\n"
      " &MEDIUM PIPE=5, TYPE='GASMIX' &END\r\n"
      " &MEDIUM PIPE=6, TYPE='FUEL &END\r\n");
  std::int32_t pipe = 0, estcm = 0;
  std::array<double, 3> design{};
  Text<8> type;
  NamelistGroup odpipe("ODPIPE"), medium("MEDIUM");
  odpipe.bind("PIPE", pipe).bind("DESMAS", design[0]).bind("DESSV", design[1]).bind("DESDPF", design[2]);
  medium.bind("PIPE", pipe).bind("TYPE", type).bind_logical("ESTCM", estcm);

  struct Read {
    NamelistStatus status;
    std::int32_t pipe;
    std::array<double, 3> design;
    const char* says;  // what the error names
  };
  const Read odpipe_reads[] = {
      {NamelistStatus::Found, 1, {1.0, 0.01, 0.1}, ""},
      {NamelistStatus::Error, 2, {-1, -1, -1}, "bad value for DESMAS: '1.0, DESSV=0.02, DESDPF=0.2 &END"},
      {NamelistStatus::Found, 3, {3.0, 0.03, 0.3}, ""},
      {NamelistStatus::Error, 4, {-1, -1, -1}, "bad value for DESSV: \"0.04 &END"},
      {NamelistStatus::Error, -1, {-1, -1, -1}, "bad value for PIPE: '5, DESMAS=5.0 &END"},
      {NamelistStatus::Error, 6, {-1, -1, -1}, "bad value for DESMAS: '6.0 &END"},
      {NamelistStatus::Error, 7, {-1, -1, -1}, "bad value for DESMAS: 7.0"},
      {NamelistStatus::Error, 8, {8.0, 0.08, -1}, "bad value for DESDPF: '0.8"},
      {NamelistStatus::Found, 9, {9.0, 0.09, 0.9}, ""},
      {NamelistStatus::EndOfFile, -1, {-1, -1, -1}, ""},
  };
  for (const Read& r : odpipe_reads) {
    SCOPED_TRACE(r.pipe);
    pipe = -1;
    design.fill(-1);
    ASSERT_EQ(odpipe.read(kUnit), r.status) << odpipe.error();
    EXPECT_EQ(pipe, r.pipe);
    EXPECT_EQ(design, r.design);
    EXPECT_EQ(odpipe.error(), r.says);
  }

  units().rewind(kUnit);
  struct MediumRead {
    NamelistStatus status;
    std::int32_t pipe;
    const char* type;
    const char* says;
  };
  const MediumRead medium_reads[] = {
      {NamelistStatus::Found, 1, "GASMIX", ""},
      {NamelistStatus::Error, 2, "-", "bad value for ESTCM: 'T &END"},
      {NamelistStatus::Error, 3, "-", "bad value for TYPE"},  // "FUEL &END &MEDIUM PIPE=4, TYPE=", then WATERSTM
      {NamelistStatus::Found, 5, "GASMIX", ""},
      {NamelistStatus::Error, 6, "-", "bad value for TYPE: 'FUEL &END"},
      {NamelistStatus::EndOfFile, -1, "-", ""},
  };
  for (const MediumRead& r : medium_reads) {
    SCOPED_TRACE(r.pipe);
    pipe = -1;
    type.assign("-");
    ASSERT_EQ(medium.read(kUnit), r.status) << medium.error();
    EXPECT_EQ(pipe, r.pipe);
    EXPECT_EQ(type.view(), Text<8>(r.type).view());
    EXPECT_EQ(medium.error(), r.says);
  }
}

TEST_F(Namelist, ArraysOfTexts) {
  data_set(" &MEDIUM\tSPECIE='N2', 'O2', \r\n\t\t2*'AR', SPECIE(5)=\"CO2\"  &END\r\n");
  std::array<Text<8>, 6> specie;
  NamelistGroup medium("MEDIUM");
  medium.bind("SPECIE", std::span(specie));
  for (auto& s : specie) s.assign("XXXXXXXX");
  ASSERT_EQ(medium.read(kUnit), NamelistStatus::Found) << medium.error();
  const char* expected[] = {"N2", "O2", "AR", "AR", "CO2", "XXXXXXXX"};
  for (std::size_t i = 0; i < specie.size(); ++i) EXPECT_EQ(specie[i].trim(), expected[i]);
}

// Expected records from testdata/namelist_write.f90.
// A reader learns which keys the group gave: a key counts once, in the
// order it first received a value, and a key with only null values, or
// the keys of an earlier read, do not count.
TEST_F(Namelist, GivenKeysOfTheLastRead) {
  struct Case { const char* items; std::vector<std::string> given; };
  const Case cases[] = {
      {"", {}},
      {"B=1.5, A=2", {"B", "A"}},
      {"a=1, b=2, A=3", {"A", "B"}},
      {"A=, R=2*", {}},
      {"R(2)=1.0, A=,", {"R"}},
      {"R=,,3.0", {"R"}},
  };
  std::int32_t a = 0;
  double b = 0;
  std::array<double, 3> r{};
  NamelistGroup g("G");  // one reader for all, so each read starts afresh
  g.bind("A", a).bind("B", b).bind("R", std::span(r));
  for (const Case& c : cases) {
    data_set(std::string(" &G ") + c.items + " &END\r\n");
    ASSERT_EQ(g.read(kUnit), NamelistStatus::Found) << c.items << ": " << g.error();
    EXPECT_EQ(g.given(), c.given) << c.items;
  }
}

TEST(NamelistWrite, WritesTheGroupAsTheRunTimeLibraryDoes) {
  std::int32_t pipe = 5, apno = -8888, l = -1;
  double pinl = -8888.7998046875;
  std::array<double, 2> x{1.5, 2.0};
  float f = 0.1f;
  Text<6> var("it\"s");
  std::array<std::int32_t, 3> n{1, 2, 3};
  NamelistGroup excond("EXCOND");
  excond.bind("PIPE", pipe).bind("APNO", apno).bind("PINL", pinl).bind("X", std::span(x));
  excond.bind("F", f).bind_logical("L", l).bind("VAR", var).bind("N", std::span(n));
  constexpr int kOut = 13;
  ASSERT_EQ(units().open(kOut, "NMLOUT", OpenStatus::Unknown), 0);
  excond.write(kOut);
  units().rewind(kOut);
  const char* expected[] = {
      "&EXCOND",
      " PIPE=5          ,",
      " APNO=-8888      ,",
      " PINL= -8888.7998046875000     ,",
      " X=  1.5000000000000000     ,  2.0000000000000000     ,",
      " F= 0.100000001    ,",
      " L=T,",
      " VAR=\"it\"\"s  \",",
      " N=1          ,2          ,3          ,",
      " /",
  };
  std::string record;
  for (const char* e : expected) {
    ASSERT_EQ(units().read_record(kOut, record), ReadStatus::Ok);
    EXPECT_EQ(record, e);
  }
  EXPECT_EQ(units().read_record(kOut, record), ReadStatus::EndOfFile);
  units().close(kOut);
}

}  // namespace
}  // namespace corvane::runtime
