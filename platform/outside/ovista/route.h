// The walk that documents and views share for numbered messages.
#pragma once

#include <vector>

#include "platform/outside/ovista/doc.h"

namespace corvane::ovista::detail {

// Routes a message from `node` (see Direction). `kids` gives a node's list
// of children, `parent` its parent.
template <class Node, class Kids, class Parent>
long Route(Node& node, int code, gui::TParam2 param, unsigned direction, Kids kids, Parent parent) {
  std::vector<Node*> down;
  if (direction & Direction::Self) down.push_back(&node);
  if (direction & Direction::Descendants) {
    // Tree order without recursion: a stack of the nodes still to visit.
    std::vector<Node*> pending(kids(node).rbegin(), kids(node).rend());
    while (!pending.empty()) {
      Node* next = pending.back();
      pending.pop_back();
      down.push_back(next);
      pending.insert(pending.end(), kids(*next).rbegin(), kids(*next).rend());
    }
  }
  std::vector<Node*> up;
  Node* top = &node;
  for (Node* above = parent(node); above != nullptr; above = parent(*above)) {
    if (direction & Direction::Ancestors) up.push_back(above);
    top = above;
  }
  const bool top_asked = top == &node ? (direction & Direction::Self) != 0 : (direction & Direction::Ancestors) != 0;
  if ((direction & Direction::Root) && !top_asked) up.push_back(top);

  const gui::TEvent event{gui::TEventKind::Message, code, 0, 0, param};
  long answer = 0;
  bool answered = false;
  const auto ask = [&](Node* asked) {
    long result = 0;
    if (!asked->Dispatch(event, &result)) return;
    if (!answered) answer = result;
    answered = true;
  };
  for (Node* asked : down) ask(asked);
  for (auto at = up.begin(); at != up.end() && !answered; ++at) ask(*at);
  return answer;
}

}  // namespace corvane::ovista::detail
