// The export catalogue against both programs: for every TYPE it lists, the
// engine's export writer puts an apparatus of that type into a small plant's
// export file, and the front end's reader takes the record back whole, each
// field under the catalogue's code, with nothing left over or missing; the
// same for every field of the system section.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/passkit/apparatus_types.h"
#include "engine/results/testing/export_plant.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"
#include "shared/formats/export.h"

namespace {

namespace xa = corvane::formats::exportfile::apparatus;
namespace nerida = corvane::nerida;

// The plant's condenser (number 13, position 2) takes each type in turn;
// it has pipes on both sides, so a type's heat profile has sides to draw.
constexpr std::int32_t kPosition = 2, kNumber = 13;

class ExportCatalogue : public vorcalc::testing::ExportRun, public ::testing::WithParamInterface<xa::TypeExport> {};

TEST_P(ExportCatalogue, TheReaderTakesBackEveryFieldTheWriterPutsInTheRecord) {
  const xa::TypeExport& part = GetParam();
  vorcalc::testing::SmallPlant plant;
  plant.aptype[kPosition - 1] = part.type;
  // The plant's state is made up, not calculated: what the run counts of
  // it is no matter here, only the record's layout.
  run("", plant);

  nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile("OUTFIL4")) << exported();
  auto* apparatus = dynamic_cast<nerida::TApparatusResult*>(results.Get(nerida::lookup::kApparatus, kNumber));
  ASSERT_NE(apparatus, nullptr);
  EXPECT_EQ(apparatus->ApparatusType(), part.type);
  for (const xa::Field& field : part.fields) EXPECT_NE(apparatus->Get(field.code, 0), nullptr) << field.code;
  EXPECT_EQ(dynamic_cast<nerida::THeatExResult*>(apparatus) != nullptr, part.heat_profile);
  if (part.heat_profile) {
    EXPECT_NE(apparatus->Get(nerida::code::kHeat, 0), nullptr);
    EXPECT_NE(apparatus->Get(nerida::code::kPointCounts, 1), nullptr);
  }
}

// The writer draws the profile the engine's registry gives the type; a
// type the catalogue gives a profile must have one there.
TEST_P(ExportCatalogue, ATypeWithAHeatProfileHasOneInTheEngine) {
  const xa::TypeExport& part = GetParam();
  ASSERT_NE(vorcalc::apparatus_type(part.type), nullptr);
  if (part.heat_profile) {
    EXPECT_NE(vorcalc::profile_of(part.type), vorcalc::Profile::None);
  }
}

std::string Named(const ::testing::TestParamInfo<xa::TypeExport>& info) {
  std::string name;
  for (const char c : corvane::formats::default_apparatus_name(info.param.type))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name + "_" + std::to_string(info.param.type);
}

// The export parts of the types whose records the catalogue describes.
std::vector<xa::TypeExport> ExportedTypes() {
  std::vector<xa::TypeExport> parts;
  for (int type = 1; type <= corvane::formats::kLastApparatusType; ++type)
    if (const xa::TypeExport* part = xa::type_export(type)) parts.push_back(*part);
  return parts;
}

INSTANTIATE_TEST_SUITE_P(EveryType, ExportCatalogue, ::testing::ValuesIn(ExportedTypes()), Named);

// The system section's fields against both programs: the writer puts a
// value in every field of its tables for a small plant with a generator,
// a heat consumer and an auxiliary consumer, and the reader files each
// under its code.
class SystemSectionFields : public vorcalc::testing::ExportRun {};

TEST_F(SystemSectionFields, TheReaderTakesBackEveryFieldTheWriterPutsInTheSection) {
  namespace xs = corvane::formats::exportfile::system_section;
  vorcalc::testing::SmallPlant plant;
  plant.item(8, 18) = 1.0;  // the second source a heat consumer (SUBTYP 1)
  run(" &AUXPOW NAME='FANS', POWER=250.0 &END\r\n", plant);

  nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile("OUTFIL4")) << exported();
  const auto* system = dynamic_cast<const nerida::TAResultCombination*>(results.Get(nerida::lookup::kSystem, 0));
  ASSERT_NE(system, nullptr);
  const auto has = [](const nerida::TAResult* in, int code, int index = 0) {
    return in != nullptr && in->Get(code, index) != nullptr;
  };
  for (const xs::Field& f : xs::kEnvState) EXPECT_TRUE(has(system, f.code)) << f.code;
  for (const xs::Listing* line : {&xs::kSuppliers, &xs::kOtherSources, &xs::kSinks, &xs::kHeatConsumers,
                                  &xs::kAuxiliaryDrives}) {
    EXPECT_TRUE(has(system, line->members)) << line->members;
    for (const xs::Field& f : line->totals) EXPECT_TRUE(has(system, f.code)) << f.code;
  }
  const nerida::TAResult* train = system->Get(nerida::code::kDriveTrain, 0);
  EXPECT_TRUE(has(train, xs::kTrainPower.code));
  const nerida::TAResult* generator = results.Get(nerida::lookup::kGenerator, 1);
  for (const xs::Field& f : xs::kGeneratorValues) EXPECT_TRUE(has(generator, f.code)) << f.code;
  for (const xs::Field* line : {&xs::kGrossPower, &xs::kAuxiliaryPower}) EXPECT_TRUE(has(system, line->code));
  for (const int code : xs::kEfficiencyLines)
    for (int i = 0; i < xs::kEfficiencyValues; ++i) EXPECT_TRUE(has(system, code, i)) << code << " " << i;
  // Every row of the exergy table: its values and its booking at the border.
  const auto rows = static_cast<int>(plant.exergy_rows.size());
  ASSERT_GT(rows, 0);
  for (int r = 0; r < rows; ++r) {
    const nerida::TAResult* row = system->Get(nerida::code::kExergyRow, r);
    for (const xs::Field& f : xs::kExergyRowValues) EXPECT_TRUE(has(row, f.code)) << r << " " << f.code;
    EXPECT_TRUE(has(row, nerida::code::kExergyBooking)) << r;
  }
}

// Every TYPE the engine builds has its row, so no type's record goes
// unread.
TEST(ExportCatalogueRows, EveryTypeTheEngineBuildsHasARow) {
  for (int type = 1; type <= corvane::formats::kLastApparatusType; ++type)
    EXPECT_EQ(vorcalc::apparatus_type(type) != nullptr, xa::type_export(type) != nullptr) << type;
}

// A pipe record's writer takes each field's value from the field's own
// place in the value list when it is there, which is the value a search
// finds only while no record names a field twice.
TEST(ExportPipeRecords, EachRecordNamesAFieldOnce) {
  namespace xp = corvane::formats::exportfile::pipe;
  for (const std::span<const xp::Field> record :
       {std::span<const xp::Field>(xp::kRecordA), std::span<const xp::Field>(xp::kRecordB)}) {
    for (std::size_t i = 0; i < record.size(); ++i)
      for (std::size_t j = i + 1; j < record.size(); ++j)
        EXPECT_FALSE(record[i].code == record[j].code && record[i].at == record[j].at)
            << "field " << record[i].code << " at " << i << " and " << j;
  }
}

}  // namespace
