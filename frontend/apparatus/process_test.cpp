#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frontend/apparatus/test_support.h"

namespace corvane::apparatus {
namespace {

using namespace testing;

std::string FixtureText() {
  std::ifstream in(EXPORT_FIXTURE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the medium and fluid number of the pipe's record (its first
// line starts with the number in a field of 16).
std::string WithMedium(std::string text, int pipe, const std::string& fields) {
  const std::string start = "\n" + std::string(15, ' ') + std::to_string(pipe) + ",";
  const std::size_t record = text.find(start);
  const std::string water = "        WATERSTM,              -1";
  const std::size_t at = text.find(water, record);
  EXPECT_NE(at, std::string::npos);
  text.replace(at, water.size(), fields);
  return text;
}

std::string ModelOf(resultview::TProcessDescriptor& descriptor, std::vector<std::string>& names) {
  std::string model;
  std::int32_t count = 0;
  std::vector<double> concentrations;
  descriptor.Fluid.GetFluid(model, count, names, concentrations, true);
  return model;
}

TEST(ProcessHelpers, APipesFluidComesFromItsServerFluidRecord) {
  // The results hold one record of the model IF97 (water); pipe 2 asks
  // for the second IF97 fluid, pipe 3 for the first.
  std::string text = WithMedium(FixtureText(), 2, "            IF97,               2");
  text = WithMedium(text, 3, "     IF97 water ,               1");
  std::istringstream in(text);
  nerida::TCalculationResults results;
  ASSERT_TRUE(results.read(in));
  ASSERT_EQ(results.FluidCount(), 1);

  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  a->DvAnalyseResults(0, reinterpret_cast<gui::TParam2>(&results));
  struct Case {
    int pipe;
    bool set;
  };
  const Case cases[] = {
      {1, true},   // water and steam
      {3, true},   // the model is the medium text up to its first blank
      {2, false},  // no second IF97 record: no fluid rather than a wrong one
  };
  for (const Case& c : cases) {
    resultview::TProcessDescriptor descriptor(1, 0);
    std::vector<std::string> before;
    const std::string unset = ModelOf(descriptor, before);
    a->SetFluid(&descriptor, results.Get(nerida::lookup::kPipe, c.pipe));
    std::vector<std::string> names;
    EXPECT_EQ(ModelOf(descriptor, names), c.set ? "IF97" : unset) << c.pipe;
    if (c.set) {
      EXPECT_EQ(names, std::vector<std::string>{"Water"}) << c.pipe;
    }
  }
  resultview::TProcessDescriptor untouched(1, 0);
  std::vector<std::string> none;
  const std::string noFluid = ModelOf(untouched, none);
  a->SetFluid(&untouched, nullptr);
  a->SetFluid(nullptr, results.Get(nerida::lookup::kPipe, 1));
  std::vector<std::string> names;
  EXPECT_EQ(ModelOf(untouched, names), noFluid);
}

TEST(ProcessHelpers, SaturatedEnthalpiesOfTheDescriptorsFluid) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  resultview::TProcessDescriptor water(1, 0);
  std::string error;
  water.Fluid.CreateObject("IF97", error);
  const std::string names[] = {"Water"};
  const double fractions[] = {1.0};
  water.Fluid.SetFluid("IF97", 1, names, fractions, error);
  ASSERT_EQ(error, "No errors");

  // IAPWS-IF97 at 0.1 MPa: h' = 417.436 kJ/kg, h'' = 2674.95 kJ/kg.
  {
    float hl = 0, hv = 0;
    ASSERT_TRUE(a->GethSats(water, 1.0f, hl, hv));
    EXPECT_NEAR(hl, 417.436f, 0.01);
    EXPECT_NEAR(hv, 2674.95f, 0.01);
  }
  // Above the critical pressure there is no saturation: nothing changes.
  float hl = -1, hv = -2;
  EXPECT_FALSE(a->GethSats(water, 250.0f, hl, hv));
  EXPECT_EQ(hl, -1);
  EXPECT_EQ(hv, -2);
  // A descriptor without a fluid has none either.
  resultview::TProcessDescriptor none(1, 0);
  EXPECT_FALSE(a->GethSats(none, 1.0f, hl, hv));
  EXPECT_EQ(hl, -1);
}

}  // namespace
}  // namespace corvane::apparatus
