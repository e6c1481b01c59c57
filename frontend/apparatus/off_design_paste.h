// Reading an apparatus's record of the engine's off-design file (".pld")
// into its dialog's off-design page: the user turns a design run into the
// input of an off-design run without typing. The file's record lines hold
// "PARTLD", the apparatus number after the first "=" (three characters)
// and the values after their keys; a turbine's record is followed by its
// bleed pressures, specific volumes and mass flows.
#pragma once

#include <QString>

#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane::gui {
class TWindow;
}

namespace corvane::apparatus {

class TApparatus;

// The first record line of the apparatus number; none when the file has
// none (a number above 999 is never found). The stream stands after it.
std::optional<std::string> FindOffDesignRecord(std::istream& file, int number);

// The texts the record gives the generic off-design page of the kind, by
// off-design slot: each the characters after its key, taken unchanged.
// None for a kind without a record of this kind.
std::vector<std::pair<std::size_t, QString>> PastedTexts(int diagramType, int subtype, const std::string& record);

// A turbine's record: its design volume flow as the text after "DESVOL="
// and its bleeds, each pipe with pressure, specific volume and mass flow.
struct TTurbineBleed {
  int Pipe = 0;
  double Pressure = 0, Volume = 0, MassFlow = 0;
};
struct TTurbineRecord {
  QString DesignVolume;
  std::vector<TTurbineBleed> Bleeds;
};
// The record line with the value lines that follow it in the file; the
// values a line lacks stay 0.
TTurbineRecord ReadTurbineRecord(const std::string& record, std::istream& file);

// The common start of both pastes: the file the user picks, opened, and
// the apparatus's record found in it; a message for a file that cannot be
// opened or holds no record. None when there is nothing to paste.
std::optional<std::string> AskOffDesignRecord(gui::TWindow* owner, const TApparatus& apparatus, std::ifstream& file);

// Asks before texts already typed are overwritten; true to go on.
bool MayOverwrite(gui::TWindow* owner, bool anyText);

}  // namespace corvane::apparatus
