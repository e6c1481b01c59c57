#include "frontend/document/sankey_subsystems.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/region.h"

namespace corvane::document {

int TSankeyGroups::Of(int apparatus) const {
  const auto at = BoxOf.find(apparatus);
  return at == BoxOf.end() ? 0 : at->second;
}

TSankeyGroups EachApparatusAlone(const std::vector<int>& apparatus) {
  TSankeyGroups groups;
  for (const int number : apparatus) {
    groups.Boxes.push_back(number);
    groups.BoxOf[number] = number;
  }
  return groups;
}

TSankeyGroups Subsystems(const std::vector<TSankeyOutline>& polylines,
                         const std::vector<std::pair<int, pstream::TRect>>& apparatus) {
  TSankeyGroups groups;
  std::vector<gui::TRegion> regions;
  for (const TSankeyOutline& line : polylines) {
    groups.Boxes.push_back(line.Number);
    regions.emplace_back(line.Points, gui::TFillMode::Winding);
  }
  for (const auto& [number, rect] : apparatus) {
    for (std::size_t i = 0; i < polylines.size(); ++i) {
      if (regions[i].Touches(rect)) {
        groups.BoxOf[number] = polylines[i].Number;
        break;
      }
    }
  }
  return groups;
}

const TSankeyNode* TSankeyDiagram::Box(int number) const {
  const auto at = std::ranges::find(Boxes, number, &TSankeyNode::Number);
  return at == Boxes.end() ? nullptr : &*at;
}

float TSankeyDiagram::LargestTotal() const {
  float largest = 0;
  for (const TSankeyNode& box : Boxes)
    largest = std::max({largest, std::fabs(box.TotalIn()), std::fabs(box.TotalOut()), std::fabs(box.In),
                        std::fabs(box.Out)});
  for (const TSankeyConnection& band : Connections)
    largest = std::max({largest, std::fabs(band.Value), std::fabs(band.End)});
  return largest;
}

TSankeyDiagram GroupFlows(const TSankeyFlows& flows, const TSankeyGroups& groups) {
  TSankeyDiagram diagram;
  for (const int number : groups.Boxes) diagram.Boxes.push_back({.Number = number});
  const auto box = [&](int number) {
    return std::ranges::find(diagram.Boxes, number, &TSankeyNode::Number);
  };
  for (const TSankeyNode& node : flows.Nodes) {
    const auto at = box(groups.Of(node.Number));
    if (at == diagram.Boxes.end()) continue;
    at->Loss += node.Loss;
    at->Delivered += node.Delivered;
    at->Supplied += node.Supplied;
    // Each named stream stays a flow of its own; netted ones net on.
    for (const TBorderFlow& flow : node.Border) at->Add(flow);
  }
  for (const TSankeyBand& band : flows.Bands) {
    // What enters or leaves the plant is in its apparatus's balance already.
    if (band.Border) continue;
    const int from = groups.Of(band.From), to = groups.Of(band.To);
    const auto source = box(from), target = box(to);
    if (from != 0 && from == to) {
      source->Loss += std::max(0.0f, band.Start - band.End);
      continue;
    }
    if (source != diagram.Boxes.end()) source->Out += band.Start;
    if (target != diagram.Boxes.end()) target->In += band.End;
    if (source == diagram.Boxes.end() || target == diagram.Boxes.end()) continue;
    const auto pair = std::ranges::find_if(diagram.Connections, [&](const TSankeyConnection& c) {
      return c.From == from && c.To == to;
    });
    if (pair == diagram.Connections.end()) {
      diagram.Connections.push_back({band.Pipe, from, to, band.Start, band.End, {}});
    } else {
      pair->Value += band.Start;
      pair->End += band.End;
      pair->Label += "+" + std::to_string(band.Pipe);
    }
  }
  return diagram;
}

}  // namespace corvane::document
