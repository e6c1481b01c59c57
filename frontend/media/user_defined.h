// A medium the engine knows only through the user: a type name and extra
// assignments that go into the &MEDIUM record as they are typed, and the
// data page that edits them.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/controls.h"
#include "frontend/media/medium.h"

namespace corvane::media {

inline constexpr std::size_t kUserTypeLength = 14;
inline constexpr std::size_t kExtraInputLength = 255;

// The extra input as it goes into a data-set line: a line feed with fewer
// than 70 characters before it on its line becomes a blank, and the CR
// before it goes too, so that no lone CR is left in the line.
std::string JoinShortLines(std::string_view text);
// Whether the extra input stays inside its record: no "&", "$", "/" or "!"
// outside quotes (they end the record, start another or hide its end), no
// quote left open, no end line of the data set.
bool StaysInRecord(std::string_view text);

class TUserDefMedType : public TMedium {
 public:
  TUserDefMedType() = default;
  explicit TUserDefMedType(pstream::StreamableInit) {}
  TUserDefMedType(const TUserDefMedType& other) : TMedium() { Copy(&other); }

  void Copy(const TMedium* other) override;
  std::string TypeName() const override { return std::string(kUserDefinedMedium); }
  // The type name between apostrophes; 'Undefined' without one.
  std::string VaneName() const override;
  // The frame with ",\r\n\t\t" and the extra input (short lines joined)
  // before its end. Extra input that would leave the record is not written.
  std::string Namelist(int pipe) const override;
  std::string InputSummary(int pipe) const override;
  // No type name, or extra input that cannot be written.
  bool TooFewData() const override;

  const std::string& GetUserType() const { return UserType; }
  const std::string& GetExtraInput() const { return ExtraInput; }
  // Longer texts are cut to their limits (in bytes, never inside a
  // character).
  void SetUserType(std::string_view type);
  void SetExtraInput(std::string_view text);

  // Version 2: the TMedium part, then the two texts; version 1 has the texts
  // only (the auto-detect flag stays true). A text beyond its limit fails
  // the read.
  class Streamer : public pstream::Streamer<TUserDefMedType> {
   public:
    using pstream::Streamer<TUserDefMedType>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::string UserType;
  std::string ExtraInput;
};

inline constexpr int IdUserType = 598;
inline constexpr int IdUserExtraInput = 599;

class TUserDefinedDlg : public TMediumDialog {
 public:
  TUserDefinedDlg(gui::TWindow* parent, gui::TResId name, TUserDefMedType* medium);
  void SetupWindow() override;
  // Refuses extra input that would leave the record, with a message.
  bool CanClose() override;
  // Extra input that would leave the record is not taken.
  void SaveData() override;

 private:
  TUserDefMedType* Medium;
  gui::TEdit* UserType;
  gui::TEdit* ExtraInput;
};

}  // namespace corvane::media
