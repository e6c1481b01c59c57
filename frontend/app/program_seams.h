// What the program plugs into its own seams at start: the document files
// and the water and steam calculator. The program and the scenario tests,
// which start it as a user meets it, both call it.
#pragma once

namespace corvane::app {

class TCirra;

void SetProgramSeams(TCirra& application);

}  // namespace corvane::app
