// The medium of a pipe: the working fluid it carries. Every kind derives
// from TMedium; each writes the pipe's &MEDIUM record of the engine's data
// set and its lines of the input summary, tells whether its record still
// lacks data, and is saved with the document. Kinds with user data have a
// data page (a TMediumDialog) that the pipe dialog embeds.
//
// TMediumLibrary is the list of kind names by which the pipe dialogs offer
// the kinds; the first ten positions are fixed, the server's sub-libraries
// follow when it offers them, "User Defined Medium" comes last.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::media {

// Positions of the fixed kind names in TMediumLibrary.
enum TMediumKindIndex : int {
  kIF97WaterSteam = 0,
  kGasMixture = 1,
  kSolidFuel = 2,
  kPotassium = 3,
  kAmmoniaWater = 4,
  kRefrigerant = 5,
  kDuPontRefrigerant = 6,
  kLiquids = 7,
  kZerla = 8,
  kFreeBlendaro = 9,
};

inline constexpr std::string_view kUserDefinedMedium = "User Defined Medium";

class TMediumLibrary {
 public:
  // The fixed names, then "Blendaro" and "RefProp" when the server creates
  // objects of those models, then "User Defined Medium". The server is
  // asked anew for every list.
  TMediumLibrary();
  int GetItemsInContainer() const { return static_cast<int>(Names.size()); }
  const std::string& operator[](int index) const { return Names.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<std::string> Names;
};

class TMedium : public pstream::TStreamableBase {
 public:
  TMedium() = default;
  explicit TMedium(pstream::StreamableInit) {}
  TMedium(const TMedium&) = delete;
  TMedium& operator=(const TMedium&) = delete;
  ~TMedium() override = default;

  // Takes the auto-detect flag of any medium; kinds with data take their
  // own fields only from a medium of their class (or one derived from it).
  virtual void Copy(const TMedium* other);
  // The readable name of the kind.
  virtual std::string TypeName() const = 0;
  // The engine's TYPE of the kind, apostrophes included.
  virtual std::string VaneName() const = 0;
  // The pipe's &MEDIUM record: " &MEDIUM\tPIPE=n, TYPE=k  &END\r\n"; kinds
  // insert their keys before the "  &END".
  virtual std::string Namelist(int pipe) const;
  // "Medium:\t\tPipe No = n, Type = k\r\n".
  virtual std::string InputSummary(int pipe) const;
  virtual bool TooFewData() const = 0;

  void SetAutoDetect(bool autoDetect) { AutoDetect = autoDetect; }
  bool IsAutoDetect() const { return AutoDetect; }

  // The flag as one word; the stored version is not looked at.
  class Streamer : public pstream::Streamer<TMedium> {
   public:
    using pstream::Streamer<TMedium>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  // Its meaning belongs to the pipes, which set and ask it.
  bool AutoDetect = true;
};

// The data page of a kind inside the pipe dialog. Its template comes from
// the media library's module.
class TMediumDialog : public gui::TDialog {
 public:
  TMediumDialog(gui::TWindow* parent, gui::TResId name);
  // The page's name: its template's.
  virtual std::string Name() const { return TemplateName; }
  // Writes the controls into the medium.
  virtual void SaveData() = 0;

 private:
  std::string TemplateName;
};

// Water and steam by the formulation the data set chooses; no data.
class TIFCWaterSteam : public TMedium {
 public:
  TIFCWaterSteam() = default;
  explicit TIFCWaterSteam(pstream::StreamableInit) {}
  TIFCWaterSteam(const TIFCWaterSteam& other) : TMedium() { Copy(&other); }
  std::string TypeName() const override;
  std::string VaneName() const override { return "'WATERSTM'"; }
  bool TooFewData() const override { return false; }

  // Saved exactly as a TMedium: version 1 and the flag word.
  class Streamer : public pstream::Streamer<TIFCWaterSteam> {
   public:
    using pstream::Streamer<TIFCWaterSteam>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { TMedium::Streamer(GetObject()).Write(os); }
    void Read(pstream::ipstream& is, std::uint32_t version) { TMedium::Streamer(GetObject()).Read(is, version); }
  };
};

class TPotassium : public TMedium {
 public:
  TPotassium() = default;
  explicit TPotassium(pstream::StreamableInit) {}
  TPotassium(const TPotassium& other) : TMedium() { Copy(&other); }
  std::string TypeName() const override;
  std::string VaneName() const override { return "'POTASIUM'"; }
  bool TooFewData() const override { return false; }

  class Streamer : public pstream::Streamer<TPotassium> {
   public:
    using pstream::Streamer<TPotassium>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { TMedium::Streamer(GetObject()).Write(os); }
    void Read(pstream::ipstream& is, std::uint32_t version) { TMedium::Streamer(GetObject()).Read(is, version); }
  };
};

// ---- what the kinds share in their records and pages ----

// The record with `addition` placed right before its first "  &END".
std::string InsertBeforeEnd(std::string record, std::string_view addition);
// A number in the stream library's general notation with `digits`
// significant digits (trailing zeros dropped, exponent form for small and
// large values), as "%.*g" writes it.
std::string GeneralNumber(double value, int digits);
// The shortest text that reads back as the same double, for a message
// that must show why a stored value is refused: six digits would show
// 100.0000001 as 100, which lies in the range.
std::string ExactNumber(double value);
// A percentage as the data pages show it: "%.3f", then trailing zeros and
// a trailing decimal point removed (30, 25.5).
std::string PageNumber(double value);
// A real outside the not-given band around -8888.8.
inline bool IsGiven(double value) { return value < -8889.0 || value >= -8888.0; }

// ---- percentages that make one whole (a mixture's mole or mass percentages) ----

// The tolerance of the engine's check that fractions make one whole, in
// percent.
inline constexpr double kWholeTolerance = 0.01;
// What is wrong with one percentage of `kind` ("mole", "mass") as a file
// holds it: "a mole percentage of 100.0000001, outside 0 to 100", printed
// with every digit it has, so that the text shows why; empty when it lies
// in 0 to 100 (0 itself only when `zeroAllowed`).
std::string PercentRangeFault(std::string_view kind, double percent, bool zeroAllowed);
// What is wrong with the sum of the percentages of `kind` (of the mixture
// `of`, when named): "the mole percentages of R407C add up to 107, not
// 100"; empty when it is 100 within kWholeTolerance.
std::string PercentSumFault(std::string_view kind, std::string_view of, double sum);

}  // namespace corvane::media
