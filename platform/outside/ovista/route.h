// The walk that documents and views share for numbered messages.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/outside/ovista/doc.h"

namespace corvane::ovista::detail {

// The nodes each walk under way has listed to ask, innermost walk last.
// A handler may delete nodes its walk listed before their turn (a process
// line makes its legs anew when results come and go); a node that goes
// crosses itself off them, so that no walk asks it afterwards.
template <class Node>
std::vector<std::vector<Node*>*>& WalksUnderWay() {
  static std::vector<std::vector<Node*>*> walks;
  return walks;
}

template <class Node>
void CrossOff(const Node* gone) {
  for (std::vector<Node*>* listed : WalksUnderWay<Node>()) std::ranges::replace(*listed, gone, nullptr);
}

// A walk's list of nodes, open to crossing off while the walk runs.
template <class Node>
struct TWalkList {
  TWalkList() { WalksUnderWay<Node>().push_back(&Nodes); }
  ~TWalkList() { WalksUnderWay<Node>().pop_back(); }
  TWalkList(const TWalkList&) = delete;
  TWalkList& operator=(const TWalkList&) = delete;
  std::vector<Node*> Nodes;
};

// Routes a message from `node` (see Direction). `kids` gives a node's list
// of children, `parent` its parent.
template <class Node, class Kids, class Parent>
long Route(Node& node, int code, gui::TParam2 param, unsigned direction, Kids kids, Parent parent) {
  // The nodes going down, then those going up.
  TWalkList<Node> walk;
  std::vector<Node*>& listed = walk.Nodes;
  if (direction & Direction::Self) listed.push_back(&node);
  if (direction & Direction::Descendants) {
    // Tree order without recursion: a stack of the nodes still to visit.
    std::vector<Node*> pending(kids(node).rbegin(), kids(node).rend());
    while (!pending.empty()) {
      Node* next = pending.back();
      pending.pop_back();
      listed.push_back(next);
      pending.insert(pending.end(), kids(*next).rbegin(), kids(*next).rend());
    }
  }
  const std::size_t firstUp = listed.size();
  Node* top = &node;
  for (Node* above = parent(node); above != nullptr; above = parent(*above)) {
    if (direction & Direction::Ancestors) listed.push_back(above);
    top = above;
  }
  const bool top_asked = top == &node ? (direction & Direction::Self) != 0 : (direction & Direction::Ancestors) != 0;
  if ((direction & Direction::Root) && !top_asked) listed.push_back(top);

  const gui::TEvent event{gui::TEventKind::Message, code, 0, 0, param};
  long answer = 0;
  bool answered = false;
  // By index: a node crossed off meanwhile leaves its place empty.
  for (std::size_t at = 0; at < listed.size() && !(at >= firstUp && answered); ++at) {
    Node* asked = listed[at];
    long result = 0;
    if (!asked || !asked->Dispatch(event, &result)) continue;
    if (!answered) answer = result;
    answered = true;
  }
  return answer;
}

}  // namespace corvane::ovista::detail
