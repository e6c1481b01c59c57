// The interaction service of a Qt test program: scripted for the whole run
// (see qt_test_main.cpp). A test queues the answers it expects to give and
// reads back the calls; whatever it left unanswered fails it at its end.

#pragma once

#include "platform/gui/interaction.h"

namespace corvane::gui::testing {

TScriptedInteraction& Script();

}  // namespace corvane::gui::testing
