#include "platform/gui/codepage.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace corvane::gui {
namespace {

// The character's bytes in a code page, as the C library converts it.
std::string Iconv(const char* codePage, char16_t unicode) {
  iconv_t conversion = iconv_open(codePage, "UTF-8");
  if (conversion == reinterpret_cast<iconv_t>(-1)) return "no conversion";
  std::string in = QString(QChar(unicode)).toStdString();
  std::string out(8, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size();
  std::size_t room = out.size();
  const std::size_t result = iconv(conversion, &from, &left, &to, &room);
  iconv_close(conversion);
  if (result == static_cast<std::size_t>(-1)) return "not convertible";
  out.resize(out.size() - room);
  return out;
}

TEST(CodePage, DegreeSignIsF8InOemAndB0InWindows) {
  EXPECT_EQ(ToOem(QStringLiteral("°")), "\xF8");
  EXPECT_EQ(ToWindows(QStringLiteral("°")), "\xB0");
  EXPECT_EQ(FromOem("90\xF8"), QStringLiteral("90°"));
  EXPECT_EQ(FromWindows("90\xB0"), QStringLiteral("90°"));
}

TEST(CodePage, TableAgreesWithTheCLibraryAndRoundTrips) {
  for (const TCodePageEntry& entry : CodePageTable()) {
    const QString text(QChar(entry.Unicode));
    const std::string oem(1, static_cast<char>(entry.Oem));
    const std::string windows(1, static_cast<char>(entry.Windows));
    EXPECT_EQ(Iconv("CP850", entry.Unicode), oem) << text.toStdString();
    EXPECT_EQ(Iconv("CP1252", entry.Unicode), windows) << text.toStdString();
    EXPECT_EQ(ToOem(text), oem);
    EXPECT_EQ(ToWindows(text), windows);
    EXPECT_EQ(FromOem(oem), text);
    EXPECT_EQ(FromWindows(windows), text);
  }
  const QString line = QStringLiteral("T = 540 °C, A = 12 m², Größe µ");
  EXPECT_EQ(FromOem(ToOem(line)), line);
  EXPECT_EQ(FromWindows(ToWindows(line)), line);
}

TEST(CodePage, AnythingOutsideTheTableBecomesAQuestionMark) {
  EXPECT_EQ(ToOem(QStringLiteral("5 € and ω")), "5 ? and ?");
  EXPECT_EQ(ToWindows(QStringLiteral("Ω")), "?");
  EXPECT_EQ(FromOem("\xB0\xFF"), QStringLiteral("??"));
  EXPECT_EQ(ToOem(QStringLiteral("plain\r\n")), "plain\r\n");
}

}  // namespace
}  // namespace corvane::gui
