// The run of the engine for one plant: the run dialog hands the data set
// and the species file to the engine under its fixed names in the plant's
// folder, starts the engine there and waits for it, then turns the
// engine's output files into the plant's work files.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/outside/kadro/base_dialog.h"

namespace corvane::document {

// The engine, as it lies beside the front end's own program.
inline constexpr const char* EngineProgram = "vorcalc";
// The species database beside the program, copied to INFILE2.
inline constexpr const char* SpeciesFile = "VANEGAS";

class TCorvane : public kadro::TBaseDialog {
 public:
  // The plant's base name (its path without extension) and the program to
  // run: EngineProgram or the user's own, which the user has confirmed.
  // *result becomes 1 when the program was started and waited for.
  // `plantNames`: the file of the plant's names for the engine's numbers
  // (shared/formats/user_names.h), handed to the program with the data set.
  TCorvane(gui::TWindow* parent, gui::TResId resId, const std::filesystem::path& documentBase, int* result,
           std::string program, std::string plantNames);

  // Shows the dialog and does the whole run while it stands (the window
  // thread waits for the engine), then closes it: IdOk.
  int Execute() override;

  // Called while the engine still runs, once it has said that its output
  // files are complete (formats::kOutputsComplete), before its window
  // shows how the run ended: the messages are then in their work file.
  // A program that never says so is only waited for.
  void WhenOutputsComplete(std::function<void()> told) { OutputsComplete = std::move(told); }

  // The engine's input files in place (the plant's names with them);
  // false (said in a box) when the data set or the species file is
  // missing.
  bool PreProcess();
  // The listing converted to ".ou#", the other outputs copied to their
  // work files when they hold anything, and every engine file removed.
  void PostProcess();

 private:
  void Startup();
  // Starts the program and waits for its end; false when it cannot start.
  bool RunProgram(QString& commandLine);
  std::filesystem::path Engine(const char* name) const { return WorkDirectory / name; }
  std::filesystem::path Work(const char* extension) const;
  // An output file copied to its work file when it holds anything.
  void Collect(const char* output, const char* workFile);

  std::filesystem::path DocumentBase;
  std::filesystem::path WorkDirectory;
  std::filesystem::path ProgramDirectory;
  std::string Program;
  std::string PlantNames;
  int* Result;
  std::function<void()> OutputsComplete;
};

}  // namespace corvane::document
