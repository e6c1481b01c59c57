// examples/steam-plant through the engine program, its export file loaded as
// the front end loads it: every pipe and apparatus of the data set is
// found, with the values of the listing and the links of the data set.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;
using namespace corvane::nerida;

// One connection line of the data set: the apparatus the pipe leaves and enters, and its code
// split into a start digit and an end digit.
struct Connection {
  int from, to, start_code, end_code;
};

// The codes each engine TYPE of the steam plant must answer.
const std::map<int, std::vector<int>> kTypeCodes{
    {1, {408, 425, 406, 426, 427, 466, 467}},
    {2, {408, 425, 406, 426, 427, 466, 467}},
    {3, {471, 413, 414, 470}},
    {4, {415, 416, 417, 418, 419, 472, 473, 474, 475}},
    {5, {415, 416, 417, 418, 419, 472, 473, 474, 475}},
    {7, {415, 416, 417, 418, 419, 466}},
    {8, {407, 413, 414, 428, 465, 466, 467}},
    {10, {408, 488, 406, 415, 416, 419, 466, 467, 490}},
};

// Runs the example once per formulation parameter, 97 or 67, and keeps the read-back export
// together with what the data set itself says about pipes and apparatus.
class SteamPlantExport : public Plant, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Plant::SetUp();
    copy_example("steam-plant");
    // For 67 the example's INFILE1 is edited before the run, so it must contain the text IF=97.
    if (GetParam() == 67) {
      std::string data = text("INFILE1");
      data.replace(data.find("IF=97"), 5, "IF=67");
      write("INFILE1", data);
    }
    ASSERT_EQ(run("-s"), 0);
    ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
    // The data set's apparatus and connection lines.
    std::istringstream in(text("INFILE1"));
    for (std::string line; std::getline(in, line);) {
      std::istringstream f(line);
      int k = 0, from = 0, to = 0, code = 0, cycle = 0;
      // Only a line that starts with five integers is read as a connection; namelist lines fail
      // the extraction and are skipped.
      if (f >> k >> from >> to >> code >> cycle) {
        // A two-digit code gives both ends: 51 gives start 5 and end 1, while a single digit such
        // as 1 stands for both ends.
        const int start = code >= 10 ? code / 10 : code, end = code >= 10 ? code % 10 : code;
        connections[k] = {from, to, start, end};
      }
      // An &APDATA line that holds both NO= and TYPE= maps the apparatus number to its type; atoi
      // reads the digits right after each '='.
      const std::size_t no = line.find("NO="), type = line.find("TYPE=");
      if (line.find("&APDATA") != std::string::npos && no != std::string::npos && type != std::string::npos)
        types[std::atoi(line.c_str() + no + 3)] = std::atoi(line.c_str() + type + 5);
    }
  }

  // Null when either the object of that kind and number or its value under that code and index is
  // missing.
  const TAResult* At(int kind, int number, int code, int index) const {
    const TAResult* r = results.Get(kind, number);
    return r ? r->Get(code, index) : nullptr;
  }
  float Float(int kind, int number, int code, int index) const {
    const TAResult* r = At(kind, number, code, index);
    return r && r->Type() == kFloatResult ? static_cast<const TFloatResult*>(r)->value() : NAN;
  }
  int Integer(int kind, int number, int code, int index) const {
    const TAResult* r = At(kind, number, code, index);
    return r && r->Type() == kIntResult ? static_cast<const TIntResult*>(r)->value() : -99999;
  }
  std::string Text(int kind, int number, int code, int index) const {
    const TAResult* r = At(kind, number, code, index);
    return r && r->Type() == kCharResult ? static_cast<const TCharResult*>(r)->value() : "<none>";
  }

  TCalculationResults results;
  std::map<int, Connection> connections;
  std::map<int, int> types;
};

TEST_P(SteamPlantExport, PipesMatchTheListingAndTheDataSet) {
  EXPECT_EQ(results.Formulation(), GetParam());
  const std::vector<PipeRow> rows = pipes();
  // The rows are indexed by pipe number, with k running from 1 to 17, so the vector holds one
  // entry more than the 17 pipes.
  ASSERT_EQ(rows.size(), 18u);
  ASSERT_EQ(results.PipeCount(), 17);
  for (int k = 1; k <= 17; ++k) {
    SCOPED_TRACE(k);
    const PipeRow& r = rows[static_cast<std::size_t>(k)];
    // Within half a unit of the listing's last decimal.
    const struct {
      int code;
      double start, end, half_unit;
    } values[] = {{300, r.m, r.m, 5e-4}, {303, r.p, r.p_end, 5e-5}, {304, r.t, r.t_end, 5e-3}, {305, r.h, r.h_end, 5e-3}};
    for (const auto& v : values) {
      // The tolerance adds 1e-6 of the value to the half unit; for a pressure of 150 bar that is
      // 5e-5 + 1.5e-4.
      EXPECT_NEAR(Float(lookup::kPipe, k, v.code, 0), v.start, v.half_unit + 1e-6 * std::fabs(v.start)) << v.code;
      EXPECT_NEAR(Float(lookup::kPipe, k, v.code, 1), v.end, v.half_unit + 1e-6 * std::fabs(v.end)) << v.code;
    }
    const Connection& c = connections.at(k);
    EXPECT_EQ(Integer(lookup::kPipe, k, 327, 0), c.from);
    EXPECT_EQ(Integer(lookup::kPipe, k, 328, 0), c.to);
    EXPECT_EQ(Integer(lookup::kPipe, k, 329, 0), c.start_code);
    EXPECT_EQ(Integer(lookup::kPipe, k, 330, 0), c.end_code);
    EXPECT_EQ(Integer(lookup::kPipe, k, 16, 1), k);
    EXPECT_EQ(Text(lookup::kPipe, k, 325, 0), "WATERSTM");
    // kPipeAt looks pipes up by zero-based position, and it must give the same object as the
    // lookup by number.
    EXPECT_EQ(results.Get(lookup::kPipeAt, k - 1), results.Get(lookup::kPipe, k));
  }
  // Water and steam is fluid record 1 in either formulation.
  ASSERT_EQ(results.FluidCount(), 1);
  EXPECT_EQ(Text(lookup::kFluid, 1, 251, 0), "IF97");
  EXPECT_EQ(Integer(lookup::kFluid, 1, 250, 0), 1);
  const TAResult* water = At(lookup::kFluid, 1, 252, 0);
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(static_cast<const TCharResult*>(water->Get(100, 0))->value(), "Water");
}

TEST_P(SteamPlantExport, EveryApparatusHasItsTypesCodes) {
  ASSERT_EQ(types.size(), 12u);
  EXPECT_EQ(results.ApparatusCount(), 12);
  for (const auto& [no, type] : types) {
    SCOPED_TRACE(no);
    ASSERT_NE(results.Get(lookup::kApparatus, no), nullptr);
    EXPECT_EQ(Integer(lookup::kApparatus, no, 401, 0), type);
    for (int code : {322, 402, 403, 321, 404, 405}) EXPECT_NE(At(lookup::kApparatus, no, code, 0), nullptr) << code;
    for (int code : kTypeCodes.at(type)) EXPECT_NE(At(lookup::kApparatus, no, code, 0), nullptr) << code;
  }
  // The turbines' power, the generator's by its number made positive.
  const float power = Float(lookup::kApparatus, 2, 471, 0) + Float(lookup::kApparatus, 4, 471, 0);
  // The generator's value under 484 is 0.98 times the summed 471 values of turbines 2 and 4,
  // within 1e-4 of that sum; 428 holds the matching 98.
  EXPECT_NEAR(Float(lookup::kGenerator, 1, 484, 0), 0.98f * power, 1e-4f * power);
  EXPECT_FLOAT_EQ(Float(lookup::kGenerator, 1, 428, 0), 98.0f);
  // The condenser and the two heaters have their profile points.
  for (int no : {5, 6, 10}) {
    SCOPED_TRACE(no);
    EXPECT_EQ(results.Get(lookup::kApparatus, no)->Type(), kHeatExResultType);
    // Code 419 holds each side's point count. Code 420 holds four values per point, so for n1 = 10
    // the indices 0 to 39 exist and 40 does not.
    const int n1 = Integer(lookup::kApparatus, no, 419, 0), n2 = Integer(lookup::kApparatus, no, 419, 1);
    EXPECT_GT(n1, 0);
    EXPECT_GT(n2, 0);
    EXPECT_NE(At(lookup::kApparatus, no, 420, 4 * n1 - 1), nullptr);
    EXPECT_EQ(At(lookup::kApparatus, no, 420, 4 * n1), nullptr);
    EXPECT_NE(At(lookup::kApparatus, no, 421, 4 * n2 - 1), nullptr);
    // The primary pipes: inlet first, outlet second.
    const int in = Integer(lookup::kApparatus, no, 415, 0), out = Integer(lookup::kApparatus, no, 415, 1);
    EXPECT_EQ(connections.at(in).to, no);
    EXPECT_EQ(connections.at(out).from, no);
  }
}

// Every test of the fixture runs twice, once with each formulation.
INSTANTIATE_TEST_SUITE_P(Formulations, SteamPlantExport, ::testing::Values(97, 67));

}  // namespace
