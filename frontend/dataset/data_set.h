// The engine's input data set of one plant: a title line, the namelist
// records in the order the engine's readers expect them, the pipe
// connection lines, the user's own text and the end line. The data set is
// a view of the energy-system document without a window: it rebuilds its
// text whenever the document changes. The engine run writes the text in
// the OEM code page; the data-set window shows it.
//
// The text is held in the Windows code page, as the document's texts are,
// and grows as far as the plant needs: no record is ever cut. Every
// apparatus and pipe number in it is the engine's (document::TEngineNumbers).
#pragma once

#include <string>
#include <vector>

#include "frontend/document/engine_numbers.h"
#include "platform/outside/ovista/view.h"

namespace corvane::apparatus {
class TApparatus;
class TChemEquilApparatus;
}  // namespace corvane::apparatus
namespace corvane::document {
class TEnergySystem;
}  // namespace corvane::document
namespace corvane::gasturbine {
class TCompoundedApparatus;
}  // namespace corvane::gasturbine
namespace corvane::pipe {
class TPipe;
class TPipeCollection;
class TiStack;
}  // namespace corvane::pipe

namespace corvane::dataset {

class TDataSet : public ovista::TCirraView {
 public:
  // A view of the kind asked for on the document, with its text built and
  // no error.
  TDataSet(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info);

  // The text anew from the document. A document that is no plant gives the
  // end line alone; a plant without apparatus its title, the user's text
  // and the end line. The error text stays as the medium records leave it.
  void CreateDataSet();
  void Update() { CreateDataSet(); }
  // Every change of the document builds the text anew.
  void IsChanged(int hint) override;

  // The text of the last build; lines end in CR LF.
  const std::string& GetDataSet() const { return Text; }
  bool HasErrors() const { return !ErrorText.empty(); }
  // The text in place from the Windows code page to the OEM code page the
  // engine reads, and back.
  void CharToOemA();
  void OemToCharA();

  // What the medium records found missing; the engine run shows it and
  // asks whether to go on.
  std::string ErrorText;
  // The disconnected pipes, in one complaint; empty when every pipe has
  // both ends. The writer only notes it: the plant's data set is written at
  // every change of the plant, a half-drawn pipe included, and only the run
  // shows it to the user.
  std::string ConnectionFaults;

  // --- the records, each appended to the text in CreateDataSet's order ---
  // &CYCLE with the number of &TDP records.
  void GetNlCycle(int tdpCount, const pipe::TPipeCollection& pipes);
  void GetNlSystem(const pipe::TPipeCollection& pipes);
  // One &APDATA per apparatus in array order (none for a compound, whose
  // components are in the array themselves); a gas turbine's stack is set
  // for its outlet first.
  void GetNlApdata(const pipe::TPipeCollection& pipes);
  // The &NONCEC records and the &APDATA record of one apparatus; nothing
  // for generators and electromotors.
  void NamelistAPDATA(apparatus::TApparatus& apparatus, const pipe::TPipeCollection& pipes);
  // The side of a multi-stream apparatus that carries the secondary mass
  // equation; 0 for an apparatus without outlet or inlet pipes.
  static int GetMedNr(int apparatus, const pipe::TPipeCollection& pipes);
  // One line per pipe: number, apparatus at entrance and exit, link codes,
  // cycle. Disconnected pipes get no line and one complaint for all.
  void GetTopograph(const pipe::TPipeCollection& pipes);
  // The link code at the entrance times 10 plus the one at the exit.
  static int GetPipeCode(const pipe::TPipeCollection& pipes, int pipe);
  // The records of the media and of the general data before &TDP (&MEDIUM,
  // &EXCOND, &PROFUN, &USUBRT, &AUXPOW) and those after &ODPIPE (&ENVIRN,
  // &OPTI).
  void GetNlMediaAndGeneralData(const pipe::TPipeCollection& pipes);
  void GetNlEnvironmentAndOptimisation();
  // The &MEDIUM records: every pipe with a medium, then where none covers
  // it the outlet pipe of each source, one pipe of each closed cycle and
  // the outlet pipe of a sink/source between two media families. Pipes
  // without medium data are named in the error text, which is cleared
  // otherwise; a plant without pipes leaves it as it was.
  void GetNlMedium(const pipe::TPipeCollection& pipes);
  // The record of one pipe: its medium's, a default one for water, steam
  // and potassium pipes, or nothing and the pipe noted as missing.
  void WriteNlMedium(const pipe::TPipe& pipe, pipe::TiStack& missing);
  // One &EXCOND per pipe with given conditions; VAR names the varied
  // property. A variation of no apparatus or no property is left out and
  // its pipe added to the error text.
  void GetNlExcond();
  void GetNlProfun();
  // A &PROFUN of no power for every heat exchanger with EEQCOD 1 that no
  // production function names; &CYCLE's NPRODF counts them.
  void GetExtraNlProfun();
  int CountExtraNlProfun() const;
  // The user subroutines, with IDUMMY listing the sinks/sources with an
  // estimated temperature.
  void GetNlUsubrt();
  void GetNlAuxpow();
  // The environment by the name of a reference one or by its values; a
  // missing pressure or temperature takes its default in the plant.
  void GetNlEnvirn();
  void GetNlOpti();
  // The &TDP records into their own text, and their number.
  void GetNlTdp(int& count, std::string& text) const;
  void GetNlPavoli();
  // &COMPND of each gas turbine: the parts within its border, so that the
  // engine's exergy tables book it as one apparatus.
  void GetNlCompound(const pipe::TPipeCollection& pipes);
  void GetNlGeodat();
  void GetNlTerlin();
  void GetNlPartld();
  void GetNlODPipe();
  // The user's own text word by word, lines kept near 80 characters.
  void GetUserDefinedInput();

 private:
  // &CYCLE's line rule: the item after ", " while the line stays within 60
  // characters, else on a new line after two tabs.
  static void AddWord(std::string& record, int& length, const std::string& item);
  document::TEnergySystem* Plant() const;
  // The engine's numbers of the plant as it is now.
  document::TEngineNumbers Numbers() const { return document::TEngineNumbers(*Plant()); }
  void GetNlNonReaction(const apparatus::TChemEquilApparatus& apparatus, const pipe::TPipeCollection& pipes);
  // The valve's items: pressure drop, the flow of one of its pipes by its
  // place among them, the pipe the flow is relative to.
  std::string ValveItems(const apparatus::TApparatus& valve) const;
  void AdjustGasTurbineStack(const gasturbine::TCompoundedApparatus& gasTurbine, const pipe::TPipeCollection& pipes);

  std::string Text;
};

}  // namespace corvane::dataset
