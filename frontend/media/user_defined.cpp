#include "frontend/media/user_defined.h"

#include "platform/gui/interaction.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"
#include "shared/formats/namelist.h"

namespace corvane::media {

namespace {

// A line feed stays when at least this many characters stand before it.
constexpr std::size_t kKeptLine = 70;

bool HasEndLine(std::string_view text) {
  constexpr std::string_view kEndLine = "@ EOF DS";
  for (std::size_t at = 0; at + kEndLine.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t k = 0; k < kEndLine.size() && same; ++k) {
      const char c = text[at + k];
      same = (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == kEndLine[k];
    }
    if (same) return true;
  }
  return false;
}

// The text cut to at most `limit` bytes, before the start of a UTF-8
// character.
std::string Cut(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

}  // namespace

std::string JoinShortLines(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n') {
      joined += c;
      ++count;
    } else if (count >= kKeptLine) {
      joined += c;
      count = 0;
    } else {
      if (i > 0 && text[i - 1] == '\r') {
        joined.pop_back();
        --count;
      }
      joined += ' ';
      ++count;
    }
  }
  return joined;
}

bool StaysInRecord(std::string_view text) {
  char quote = 0;
  for (char c : text) {
    if (quote != 0) {
      // A doubled quote inside a text closes and opens it again.
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '&' || c == '$' || c == '/' || c == '!') {
      return false;
    }
  }
  return quote == 0 && !HasEndLine(text);
}

void TUserDefMedType::Copy(const TMedium* other) {
  const auto* same = dynamic_cast<const TUserDefMedType*>(other);
  if (!same) return;
  TMedium::Copy(other);
  UserType = same->UserType;
  ExtraInput = same->ExtraInput;
}

void TUserDefMedType::SetUserType(std::string_view type) { UserType = Cut(type, kUserTypeLength); }

void TUserDefMedType::SetExtraInput(std::string_view text) { ExtraInput = Cut(text, kExtraInputLength); }

std::string TUserDefMedType::VaneName() const {
  return formats::QuotedText(UserType.empty() ? std::string_view("Undefined") : UserType);
}

std::string TUserDefMedType::Namelist(int pipe) const {
  std::string record = TMedium::Namelist(pipe);
  if (!StaysInRecord(ExtraInput)) return record;
  const std::string extra = JoinShortLines(ExtraInput);
  return extra.empty() ? record : InsertBeforeEnd(std::move(record), ",\r\n\t\t" + extra);
}

std::string TUserDefMedType::InputSummary(int pipe) const {
  std::string text = TMedium::InputSummary(pipe);
  if (!ExtraInput.empty()) text += "\n\n\t\t\t" + JoinShortLines(ExtraInput);
  return text;
}

bool TUserDefMedType::TooFewData() const { return UserType.empty() || !StaysInRecord(ExtraInput); }

void TUserDefMedType::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  os.writeString(GetObject().UserType);
  os.writeString(GetObject().ExtraInput);
}

void TUserDefMedType::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TUserDefMedType& m = GetObject();
  // A version-1 record carries no auto-detect flag: it keeps the default.
  if (version >= 2)
    pstream::readBase<TMedium>(is, m);
  else
    m.SetAutoDetect(true);
  m.UserType = is.readString();
  m.ExtraInput = is.readString();
  if (m.UserType.size() > kUserTypeLength || m.ExtraInput.size() > kExtraInputLength) {
    is.refuse("a text of a user-defined medium longer than its field");
    m.UserType.clear();
    m.ExtraInput.clear();
  }
}

TUserDefinedDlg::TUserDefinedDlg(gui::TWindow* parent, gui::TResId name, TUserDefMedType* medium)
    : TMediumDialog(parent, std::move(name)),
      Medium(medium),
      UserType(new gui::TEdit(this, IdUserType, kUserTypeLength + 1)),
      ExtraInput(new gui::TEdit(this, IdUserExtraInput, kExtraInputLength + 1)) {}

void TUserDefinedDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  UserType->SetText(QString::fromStdString(Medium->GetUserType()));
  ExtraInput->SetText(QString::fromStdString(Medium->GetExtraInput()));
}

bool TUserDefinedDlg::CanClose() {
  if (!TMediumDialog::CanClose()) return false;
  if (StaysInRecord(ExtraInput->GetText().toStdString())) return true;
  gui::MessageBox(this,
                  QStringLiteral("The extra input data would end the &MEDIUM record of the pipe.\n"
                                 "Remove \"&\", \"$\", \"/\" and \"!\" outside quotes, close every quote "
                                 "and leave out \"@ EOF DS\"."),
                  QStringLiteral("Corvane error"), gui::Box::Ok | gui::Box::IconExclamation);
  return false;
}

void TUserDefinedDlg::SaveData() {
  Medium->SetUserType(UserType->GetText().toStdString());
  const std::string extra = ExtraInput->GetText().toStdString();
  if (StaysInRecord(extra)) Medium->SetExtraInput(extra);
}

}  // namespace corvane::media
