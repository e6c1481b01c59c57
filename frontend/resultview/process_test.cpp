#include "frontend/resultview/process.h"

#include <gtest/gtest.h>

namespace corvane::resultview {
namespace {

TEST(ProcessDescriptor, NodesAreNumberedInOrderAndNullEndsBecomeNewNodes) {
  TProcessDescriptor d(7, 1);
  EXPECT_EQ(d.OwnerKind, 2);
  EXPECT_EQ(d.Side, 1);
  EXPECT_EQ(d.AddNode(1.0f, 100.0f)->Number, 0);
  EXPECT_EQ(d.AddNode(2.0f, 200.0f)->Number, 1);
  EXPECT_EQ(d.AddNode(3.0f, 300.0f)->Number, 2);

  TProcessDescriptor empty(3, 0);
  TProcessTrajectory* t = empty.AddTrajectory(nullptr, nullptr, 5.0f);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(empty.Nodes.size(), 2u);
  EXPECT_EQ(t->From, empty.Nodes[0].get());
  EXPECT_EQ(t->To, empty.Nodes[1].get());
  EXPECT_EQ(t->From->Pressure, 0.0f);
  EXPECT_EQ(t->To->Enthalpy, 0.0f);
  EXPECT_EQ(t->Interpolate, 1);
  EXPECT_FALSE(t->HasChanges());
  t->To->Pressure = 10.0f;
  EXPECT_TRUE(t->HasChanges());
}

TEST(ProcessTrajectory, HasChangesOnlyWithFlowBothEndsAndADifferentState) {
  struct Case {
    float flow, p1, h1, p2, h2;
    bool changes;
  };
  const Case cases[] = {
      {1.0f, 10.0f, 100.0f, 10.0f, 100.0f, false},  // same state
      {1.0f, 10.0f, 100.0f, 10.0f, 150.0f, true},   // equal p, other h
      {1.0f, 10.0f, 100.0f, 5.0f, 100.0f, true},    // other p, equal h
      {0.0f, 10.0f, 100.0f, 5.0f, 900.0f, false},   // no flow never changes
      {-2.0f, 1.0f, 1.0f, 2.0f, 2.0f, true},        // a flow against the arrow still is one
  };
  for (const Case& c : cases) {
    TProcessDescriptor d(1, 0);
    TProcessTrajectory* t = d.AddTrajectory(d.AddNode(c.p1, c.h1), d.AddNode(c.p2, c.h2), c.flow);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->HasChanges(), c.changes) << c.flow << " " << c.p2 << " " << c.h2;
  }
  // A trajectory that no node took has no ends.
  TProcessTrajectory loose(nullptr, nullptr, 3.0f);
  EXPECT_FALSE(loose.HasChanges());
}

TEST(ProcessNode, JoinsManyToOneButNeverManyToMany) {
  // A mixing point: three inlets into one node, then its one outlet.
  TProcessDescriptor mix(1, 0);
  TProcessNode* m = mix.AddNode(1.0f, 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_NE(mix.AddTrajectory(nullptr, m, 1.0f), nullptr);
  EXPECT_NE(mix.AddTrajectory(m, nullptr, 3.0f), nullptr);
  // It now has three inlets and an outlet: a second outlet is refused,
  // another inlet is still taken (one outlet).
  const std::size_t nodes = mix.Nodes.size();
  EXPECT_EQ(mix.AddTrajectory(m, nullptr, 1.0f), nullptr);
  EXPECT_EQ(mix.Nodes.size(), nodes + 1);  // the node made for it stays
  EXPECT_TRUE(mix.Nodes.back()->InletTrajectories.empty());
  EXPECT_EQ(m->OutletTrajectories.size(), 1u);
  EXPECT_NE(mix.AddTrajectory(nullptr, m, 1.0f), nullptr);

  // A splitting point: one inlet, outlets without limit; with two outlets
  // a second inlet is refused and nobody lists it.
  TProcessDescriptor split(2, 0);
  TProcessNode* s = split.AddNode(1.0f, 1.0f);
  TProcessNode* source = split.AddNode(2.0f, 2.0f);
  ASSERT_NE(split.AddTrajectory(source, s, 1.0f), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_NE(split.AddTrajectory(s, nullptr, 1.0f), nullptr);
  const std::size_t listed = split.Trajectories.size();
  EXPECT_EQ(split.AddTrajectory(source, s, 1.0f), nullptr);
  EXPECT_EQ(split.Trajectories.size(), listed);
  EXPECT_EQ(source->OutletTrajectories.size(), 1u);  // the refused one was taken back
  EXPECT_EQ(s->InletTrajectories.size(), 1u);
  for (const auto& node : split.Nodes) {
    for (const TProcessTrajectory* t : node->InletTrajectories) EXPECT_EQ(t->To, node.get());
    for (const TProcessTrajectory* t : node->OutletTrajectories) EXPECT_EQ(t->From, node.get());
  }
}

TEST(ProcessDescriptor, AChainPassesEachEndOnAsTheNextStart) {
  TProcessDescriptor d(4, 2);
  TProcessTrajectory* a = d.AddTrajectory(d.AddNode(1.0f, 100.0f), nullptr, 2.0f);
  ASSERT_NE(a, nullptr);
  a->To->Pressure = 1.0f;
  a->To->Enthalpy = 400.0f;
  TProcessTrajectory* b = d.AddTrajectory(a->To, nullptr, 2.0f);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->From, a->To);
  EXPECT_EQ(a->To->Number, 1);
  EXPECT_EQ(b->To->Number, 2);
  EXPECT_EQ(d.Trajectories.size(), 2u);
}

}  // namespace
}  // namespace corvane::resultview
