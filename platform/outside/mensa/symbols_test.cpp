/*
 * Tests the table that maps result codes to symbols, descriptions and units. A code registered
 * more than once shares one entry and counts its users. Units come from a unit table attached to
 * the table, or are taken from a result for a single code. The last test writes a table to a
 * stream and reads it back, then cuts the stream at every length short of the whole and expects
 * each cut read to fail.
 */
#include "platform/outside/mensa/symbols.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/outside/nerida/results.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

namespace corvane::mensa {
namespace {

TEST(SymbolTable, RegistrationsCountTheUsers) {
  TSymbolTable table;
  // Registering a code again returns the same entry rather than a second one, so the table holds
  // one symbol whose use count is 2.
  TSymbol* first = table.RegistrateResult(304);
  TSymbol* second = table.RegistrateResult(304);
  EXPECT_EQ(first, second);
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(first->useCount, 2);
  EXPECT_EQ(first->symbol, "t");
  EXPECT_EQ(first->description, "Temperature");
  // Three deregistrations after two registrations leave the count at 0, and the entry stays in the
  // table, so SymbolOf below still finds it.
  table.DeregistrateResult(304);
  table.DeregistrateResult(304);
  table.DeregistrateResult(304);  // never below 0
  EXPECT_EQ(first->useCount, 0);
  TSymbol* found = nullptr;
  EXPECT_TRUE(table.SymbolOf(304, found));
  EXPECT_EQ(found, first);
  // A missing code returns false and also resets the out pointer to null.
  EXPECT_FALSE(table.SymbolOf(305, found));
  EXPECT_EQ(found, nullptr);
  // A code no result carries, and the "none" of a pipe box position.
  EXPECT_EQ(table.RegistrateResult(999)->symbol, "?");
  EXPECT_EQ(table.RegistrateResult(-2)->symbol, "?");
  EXPECT_EQ(table.RegistrateResult(-2)->description, "");
}

TEST(SymbolTable, UnitsFromTheUnitTableOrFromAResult) {
  TUnitTable units;
  // The root document teaches its unit table the pipe values from an
  // empty pipe result.
  const nerida::TPipeResult pipe;
  for (nerida::TResultIterator it(pipe); it; ++it) units.SetUnitFor(it.CurrentId(), &it.Current());
  ASSERT_NE(units.UnitOf(303), nullptr);
  EXPECT_EQ(*units.UnitOf(303), "bar");
  EXPECT_EQ(*units.UnitOf(300), "kg/s");
  EXPECT_EQ(*units.UnitOf(304), "\xB0" "C");
  // Code 416 is not among the pipe values, so the unit table has nothing for it.
  EXPECT_EQ(units.UnitOf(416), nullptr);

  TSymbolTable table;
  TSymbol* before = table.RegistrateResult(303);
  EXPECT_EQ(before->GetUnit(), nullptr);  // no unit table yet
  table.SetUnitTable(&units);
  // The unit table is set after 303 was registered, and the existing symbol still finds "bar", so
  // the unit is looked up when it is asked for.
  EXPECT_EQ(*before->GetUnit(), "bar");
  EXPECT_EQ(*table.RegistrateResult(305)->GetUnit(), "kJ/kg");
  EXPECT_EQ(table.RegistrateResult(416)->GetUnit(), nullptr);
  const nerida::TFloatResult heat(416, 0, 1.5f);
  // A result carries its own unit, which fills the gap for code 416 that the table lacks.
  table.SetUnit(416, &heat);
  EXPECT_EQ(*table.RegistrateResult(416)->GetUnit(), "kW");
  // A symbol made directly with the unit table gets no unit for a code the table lacks.
  EXPECT_EQ(TSymbol(400, &units).GetUnit(), nullptr);
}

TEST(SymbolTable, ContainerOperations) {
  TSymbolTable table;
  table.RegistrateResult(300);
  table.RegistrateResult(303);
  TSymbol* copy = new TSymbol(*table[1]);
  copy->SetSymbol("P");
  copy->SetDescription("Druck");
  table.Add(copy);
  EXPECT_EQ(table.Count(), 3u);
  EXPECT_EQ(table[2]->symbol, "P");
  std::vector<TSymbol*> kept{table[0], table[1], table[2]};
  // Flush(false) empties the table, and the test then deletes the kept entries itself.
  table.Flush(false);
  EXPECT_EQ(table.Count(), 0u);
  for (TSymbol* s : kept) delete s;
}

TEST(SymbolTable, StreamRoundTrip) {
  TUnitTable units;
  TSymbolTable table;
  table.SetUnitTable(&units);
  table.RegistrateResult(303);
  TSymbol* edited = table.RegistrateResult(416);
  edited->SetSymbol("Q_th|");
  edited->SetDescription("Heat");
  const nerida::TFloatResult heat(416, 0, 1.5f);
  table.SetUnit(416, &heat);

  pstream::omemstream out;
  writeRef(out, table);
  ASSERT_TRUE(out.good());

  TSymbolTable back;
  back.SetUnitTable(&units);
  back.RegistrateResult(999);  // replaced by what is read
  pstream::imemstream in(out.bytes());
  readRef(in, back);
  ASSERT_TRUE(in.good());
  ASSERT_EQ(back.Count(), 2u);
  EXPECT_EQ(back[0]->code, 303);
  EXPECT_EQ(back[0]->symbol, "p");
  EXPECT_EQ(back[0]->useCount, 0);  // the boxes register again
  EXPECT_EQ(back[1]->symbol, "Q_th|");
  EXPECT_EQ(back[1]->description, "Heat");
  ASSERT_NE(back[1]->GetUnit(), nullptr);
  EXPECT_EQ(*back[1]->GetUnit(), "kW");
  // The unit table here was never filled, so 303 has no unit, and the "kW" of 416 must have come
  // back through the stream.
  EXPECT_EQ(back[0]->GetUnit(), nullptr);

  // A stream cut anywhere leaves a table that is in error, never a crash.
  for (std::size_t n = 0; n + 1 < out.bytes().size(); ++n) {
    TSymbolTable cut;
    pstream::imemstream part(std::vector<std::uint8_t>(out.bytes().begin(), out.bytes().begin() + static_cast<long>(n)));
    readRef(part, cut);
    EXPECT_FALSE(part.good()) << n;
  }
}

}  // namespace
}  // namespace corvane::mensa
