// The geometry and off-design records: which apparatus and pipes get one,
// the keys the engine knows the values by, the turbine's bleed lists and
// the line rule past 70 characters.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "frontend/dataset/data_set.h"
#include "frontend/dataset/test_support.h"

namespace corvane::dataset {
namespace {

using namespace testing;

using TWriter = void (TDataSet::*)();

struct RecordCase {
  const char* name;
  TWriter writer;
  std::function<void()> build;
  std::string records;
};

// Values of a list by position (the turbine's bleeds have no names).
void GiveAt(apparatus::TSlotList& list, std::initializer_list<std::pair<std::size_t, double>> values) {
  for (const auto& [index, value] : values) list.at(index) = value;
}

// Off-design values of six characters' name that each take 19 characters
// of a line.
const TKindShape LongItemsShape{18, 22, {}, {}, {"AAAAA1", "AAAAA2", "AAAAA3", "AAAAA4"}, {}};

// Each case on a plant of its own.
class RecordTest : public PlantTest {
 protected:
  void Check(std::span<const RecordCase> cases) {
    for (const RecordCase& c : cases) {
      NewPlant();
      c.build();
      EXPECT_EQ(Written([&](TDataSet& d) { (d.*c.writer)(); }), c.records) << c.name;
    }
  }
};

TEST_F(RecordTest, OffDesignRecordsUseTheEngineKeysAndTheTurbinesBleedLists) {
  const RecordCase cases[] = {
      {"a turbine", &TDataSet::GetNlPartld,
       [&] { GiveAt(Place(Kind::Turbine, 4)->OffDesignSlots, {{0, 12.5}, {2, 1}, {3, 5.2}}); },
       " &PARTLD\tNO=4, DESVOL=  12.5,LBLEED=  1, \r\n\t\tPBLEED=  5.2, \r\n\t\tMBLEED=\r\n\t\tVBLEED=  &END\r\n"},
      {"a turbine with its outlet enthalpy alone", &TDataSet::GetNlPartld,
       [&] { GiveAt(Place(Kind::Turbine, 4)->OffDesignSlots, {{1, 2800}}); },
       " &PARTLD\tNO=4, HOUTRT=  2800,LBLEED=\r\n\t\tPBLEED=\r\n\t\tMBLEED=\r\n\t\tVBLEED=  &END\r\n"},
      {"a small turbine with two whole bleeds", &TDataSet::GetNlPartld,
       [&] {
         GiveAt(Place(Kind::SmallTurbine, 3)->OffDesignSlots,
                {{2, 1}, {3, 5}, {4, 2}, {5, 0.5}, {6, 2}, {7, 3}, {8, 1}, {9, 0.75}});
       },
       " &PARTLD\tNO=3,LBLEED=  1,   2, \r\n\t\tPBLEED=  5,   3, \r\n\t\tMBLEED=  2,   1, \r\n\t\tVBLEED=0.5, 0.75,   "
       "&END\r\n"},
      {"a flashed heater", &TDataSet::GetNlPartld,
       [&] { Give(Place(Kind::FlashedHeater, 6)->OffDesignSlots, "DSMAS2", 40); },
       " &PARTLD\tNO=6, DESMAS(2)=  40  &END\r\n"},
      {"a general exchanger", &TDataSet::GetNlPartld,
       [&] {
         TApparatus* a = Place(Kind::HeatExchanger, 7);
         Give(a->OffDesignSlots, "DSMAS1", 10);
         Give(a->OffDesignSlots, "UA", 500);
       },
       " &PARTLD\tNO=7, DESMAS(1)=  10, KA=  500  &END\r\n"},
      // Its radiation constant is no value of a general exchanger.
      {"a general exchanger with a radiation constant alone", &TDataSet::GetNlPartld,
       [&] { Give(Place(Kind::HeatExchanger, 7)->OffDesignSlots, "CRAD", 2e-8); }, ""},
      {"a furnace with a heat transfer alone", &TDataSet::GetNlPartld,
       [&] {
         TApparatus* a = Place(Kind::HeatExchanger, 7);
         a->SetSubtype(1);
         Give(a->OffDesignSlots, "UA", 500);
       },
       ""},
      {"a furnace", &TDataSet::GetNlPartld,
       [&] {
         TApparatus* a = Place(Kind::HeatExchanger, 7);
         a->SetSubtype(1);
         Give(a->OffDesignSlots, "CRAD", 2e-8);
         Give(a->OffDesignSlots, "ESTTFU", 1100);
       },
       " &PARTLD\tNO=7, CSTR=2e-08, ESTTFU=  1100  &END\r\n"},
      // 13 + 19 + 19 + 19 = 70; the fourth separator would pass 70.
      {"a long line", &TDataSet::GetNlPartld,
       [&] {
         TApparatus* a = PlaceShaped(LongItemsShape, 9);
         for (const char* name : {"AAAAA1", "AAAAA2", "AAAAA3", "AAAAA4"}) Give(a->OffDesignSlots, name, 1234.5);
       },
       " &PARTLD\tNO=9, AAAAA1=  1234.5, AAAAA2=  1234.5, AAAAA3=  1234.5, \r\n\t\tAAAAA4=  1234.5  &END\r\n"},
      {"a pipe", &TDataSet::GetNlODPipe,
       [&] {
         pipe::TPipe* p = Connect(3, 1, 2);
         Give(p->OffDesign, "DESMAS", 12);
         Give(p->OffDesign, "DESDPF", 0.3);
         Connect(4, 1, 2);
         Shaft(-1, 1, 2);
       },
       " &ODPIPE\tPIPE=3, DESMAS=  12, DESDPF=0.3  &END\r\n"},
  };
  Check(cases);
}

TEST_F(RecordTest, GeometryRecordsLeaveHeatExchangersToTheFurnaceRecord) {
  const RecordCase cases[] = {
      {"a condenser", &TDataSet::GetNlGeodat,
       [&] { Give(Place(Kind::Condenser, 5)->GeometrySlots, "DIAIN", 0.02); },
       " &GEODAT\tNO=5, DIAIN=0.02  &END\r\n"},
      // 15, 27 after DIAIN; 43 after DIAOUT; 57 after PITCH; 74 after
      // NPIPES: the next separator makes 76, past 70.
      {"a long line", &TDataSet::GetNlGeodat,
       [&] {
         TApparatus* a = Place(Kind::Condenser, 5);
         Give(a->GeometrySlots, "DIAIN", 0.02);
         Give(a->GeometrySlots, "DIAOUT", 0.025);
         Give(a->GeometrySlots, "PITCH", 0.05);
         Give(a->GeometrySlots, "NPIPES", 1200);
         Give(a->GeometrySlots, "NEDGE", 10);
       },
       " &GEODAT\tNO=5, DIAIN=0.02, DIAOUT=0.025, PITCH=0.05, NPIPES=  1200, \r\n\t\tNEDGE=  10  &END\r\n"},
      {"a heat exchanger", &TDataSet::GetNlGeodat,
       [&] { Give(Place(Kind::HeatExchanger, 7)->GeometrySlots, "TP", 650); }, ""},
      // Over-voltage and resistance went into &APDATA.
      {"a fuel cell", &TDataSet::GetNlGeodat,
       [&] {
         TApparatus* a = PlaceShaped(FuelCellShape, 8);
         Give(a->GeometrySlots, "NCELL", 100);
         Give(a->GeometrySlots, "V_OVER", 0.1);
       },
       " &GEODAT\tNO=8, FCTYPE='SOFC', NCELL=  100  &END\r\n"},
      {"a fuel cell's design current density", &TDataSet::GetNlGeodat,
       [&] {
         TApparatus* a = PlaceShaped(FuelCellShape, 8);
         a->SetSubtype(6);
         Give(a->GeometrySlots, "ESTCDN", 0.3);
       },
       " &GEODAT\tNO=8, FCTYPE='PAFC', CD_DES=0.3  &END\r\n"},
      {"a furnace", &TDataSet::GetNlTerlin,
       [&] {
         TApparatus* a = Place(Kind::HeatExchanger, 7);
         a->SetSubtype(1);
         Give(a->GeometrySlots, "TP", 650);
       },
       " &TERLIN\tNO=7, TP=  650  &END\r\n"},
      {"a furnace without its wall temperature", &TDataSet::GetNlTerlin,
       [&] { Place(Kind::HeatExchanger, 7)->SetSubtype(1); }, " &TERLIN\tNO=7  &END\r\n"},
      {"a general exchanger", &TDataSet::GetNlTerlin,
       [&] { Give(Place(Kind::HeatExchanger, 7)->GeometrySlots, "TP", 650); }, ""},
  };
  Check(cases);
}

}  // namespace
}  // namespace corvane::dataset
