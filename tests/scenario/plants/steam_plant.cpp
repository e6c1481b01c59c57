// The steam plant of examples/steam-plant as a user draws it.

#include <utility>

#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

namespace {

// Where the scheme shows the steam plant: the reference point of each
// apparatus by its number (the generator under 0), and the corners each
// pipe turns at by its number. The turbines stand in a row with the
// generator between them; the boiler house on the left, the condenser
// with its cooling water on the right, the feed-water train below. No
// corner lies on an apparatus or on a point a later click aims at.
const std::map<int, POINT> kPlaces{{1, {100, 320}},  {2, {300, 150}}, {3, {200, 320}},  {4, {600, 150}},
                                    {5, {760, 320}},  {6, {560, 420}}, {7, {420, 420}},  {8, {700, 520}},
                                    {9, {330, 560}},  {10, {200, 500}}, {11, {880, 330}}, {12, {880, 250}},
                                    {0, {450, 150}}};
const std::map<int, std::vector<POINT>> kCorners{
    {1, {}},
    {2, {{820, 310}, {820, 250}}},
    {3, {{100, 130}}},
    {4, {{270, 240}, {150, 240}, {150, 500}}},
    {5, {{350, 370}, {200, 370}}},
    {6, {{200, 100}, {560, 100}}},
    {7, {{570, 250}, {420, 250}}},
    {8, {}},
    {9, {{760, 180}}},
    {10, {{760, 520}}},
    {11, {{560, 520}}},
    {12, {{560, 370}, {430, 370}}},
    {13, {{540, 350}}},
    {14, {{420, 560}}},
    {15, {{200, 560}}},
    {16, {{200, 460}, {100, 460}}},
    {17, {{260, 520}, {260, 400}}},
};

}  // namespace

TLayout SteamPlantLayout() { return {kPlaces, kCorners}; }

void ShowSteamPlantBoxes(TSchemeUser& user) {
  ShowResultBoxes(user, {1, 2, 4, 5}, {3});
  // The legend right of the plant, the boxes off the pipes beside their
  // apparatus, each gripped left of its middle and below the pipe it lies
  // on; the live steam's at the middle of its top.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {500, 0});
  const struct {
    int apparatus;
    POINT by;
  } moves[] = {{1, {0, 360}}, {2, {60, 520}}, {4, {100, -60}}, {5, {310, 150}}};
  for (const auto& [apparatus, by] : moves) {
    resultview::TShowAResult& box = *ApparatusNumbered(user.Plant(), apparatus).GetResultBox();
    user.Drag(box, box.GetRefPoint() + POINT{-30, 6}, by);
  }
  resultview::TShowAResult& liveSteam = *PipeNumbered(user.Plant(), 3).GetInletResult();
  const draw::TRect r = liveSteam.Region();
  user.Drag(liveSteam, {(r.left + r.right) / 2, r.top + 3}, {320, 400});
}

void DrawSteamPlant(TSchemeUser& user) {
  std::map<int, TApparatus*> placed = DrawPlant(user, pipe::testing::SteamPlant(), SteamPlantLayout());

  user.Choose(canvas::CanvasCmd::SwitchResults);
  for (const int number : {1, 2, 4, 5}) user.ShowResults(*placed.at(number));
  TPipe& liveSteam = PipeNumbered(user.Plant(), 3);
  user.ShowResults(liveSteam, true);
  user.ShowResults(liveSteam, false);

  // The legend and the boxes moved off the pipes, as a user tidies the
  // scheme: the legend and the condenser's box right of the plant, the
  // boiler's, the high-pressure turbine's and the live steam's below it,
  // where the boxes have room for their results.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {500, 0});
  // Each box gripped left of its middle, below the pipe it lies on and
  // off that pipe's number.
  const auto move = [&user](resultview::TShowAResult& box, POINT by) {
    user.Drag(box, box.GetRefPoint() + POINT{-30, 6}, by);
  };
  const struct {
    int apparatus;
    POINT by;
  } moves[] = {{1, {0, 360}}, {2, {60, 520}}, {4, {100, -60}}, {5, {310, 150}}};
  for (const auto& [apparatus, by] : moves) move(*placed.at(apparatus)->GetResultBox(), by);
  // The live steam's boxes gripped at the middle of their top, off the
  // pipes they lie on.
  for (const auto& [box, by] : {std::pair{liveSteam.GetInletResult(), POINT{320, 400}},
                                std::pair{liveSteam.GetOutletResult(), POINT{270, 530}}}) {
    const draw::TRect r = box->Region();
    user.Drag(*box, {(r.left + r.right) / 2, r.top + 3}, by);
  }
}

}  // namespace corvane::scenario
