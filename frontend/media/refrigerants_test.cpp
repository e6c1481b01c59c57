// The refrigerants' records, summaries and names as the engine is to read
// them.
#include <gtest/gtest.h>

#include <string>

#include "frontend/media/module.h"

namespace corvane::media {
namespace {

// An exact match over the whole list sets the position, and a later duplicate would win. A name
// that is not listed leaves 0, which the cases below catch through EXPECT_NE.
TNistRefrigerant Nist(const char* name, std::int32_t reference, std::int32_t model) {
  TNistRefrigerant m;
  for (std::size_t i = 0; i < kNistRefrigerantNames.size(); ++i) {
    if (kNistRefrigerantNames[i] == name) m.Refrigerant = static_cast<std::int32_t>(i);
  }
  m.Reference = reference;
  m.Model = model;
  return m;
}

TEST(Refrigerants, NistRecordsNameTheRefrigerantWithoutItsBracket) {
  MediumLibrary();
  const TNistRefrigerant fresh;
  EXPECT_TRUE(fresh.TooFewData());
  // Position 0 writes as 'Undefined', with the defaults NormalBoilingPoint and Csd written as 1
  // and 1.
  EXPECT_EQ(fresh.Namelist(3), " &MEDIUM\tPIPE=3, TYPE='Undefined', SOURCE='REFPROP', NREFST=1, IEQN=1  &END\r\n");
  EXPECT_EQ(Nist("R134a", 2, 1).Namelist(4),
            " &MEDIUM\tPIPE=4, TYPE='R134a', SOURCE='REFPROP', NREFST=2, IEQN=1  &END\r\n");
  // "NH3 (R717)" is cut at the blank before the bracket to give 'NH3'. Reference 3 is IIR and
  // model 3 is ammonia.
  EXPECT_EQ(Nist("NH3 (R717)", 3, 3).Namelist(5),
            " &MEDIUM\tPIPE=5, TYPE='NH3', SOURCE='REFPROP', NREFST=3, IEQN=3  &END\r\n");
  // Names without a bracket, such as "AM DI36" and "R509A", are kept whole, inner blank included.
  struct Case {
    const char* name;
    const char* vane;
  } cases[] = {{"R290 (propane)", "'R290'"}, {"RC270 (cyclopropane)", "'RC270'"}, {"R600a (i-butane)", "'R600a'"},
               {"CO2 (R744)", "'CO2'"},      {"n-C5 (n-pentane)", "'n-C5'"},      {"AM DI36", "'AM DI36'"},
               {"R509A", "'R509A'"}};
  for (const Case& c : cases) {
    const TNistRefrigerant m = Nist(c.name, 1, 1);
    EXPECT_NE(m.Refrigerant, 0) << c.name;
    EXPECT_FALSE(m.TooFewData()) << c.name;
    EXPECT_EQ(m.VaneName(), c.vane);
  }
  TNistRefrigerant none;
  // A position below the list reads "Unknown", whereas one beyond the NIST list gives an empty
  // name.
  none.Refrigerant = -1;  // nothing was selected in the list
  EXPECT_EQ(none.VaneName(), "'Unknown'");
  // The positions are stored in documents, so the list's size is fixed.
  EXPECT_EQ(kNistRefrigerantNames.size(), 79u);
  EXPECT_EQ(fresh.TypeName(), "Refrigerant");
}

TEST(Refrigerants, DuPontRecordsNameTheirSource) {
  MediumLibrary();
  TDuPontRefrigerant m;
  EXPECT_TRUE(m.TooFewData());
  // Position 4 of the Du Pont list is R22.
  m.Refrigerant = 4;
  EXPECT_FALSE(m.TooFewData());
  EXPECT_EQ(m.Namelist(7), " &MEDIUM\tPIPE=7, TYPE='R22', SOURCE='DUPONT'  &END\r\n");
  EXPECT_EQ(m.InputSummary(7), "Medium:\t\tPipe No = 7, Type = DUPONT: 'R22'\r\n\r\n");
  EXPECT_EQ(m.TypeName(), "Refrigerant (Du Pont)");
  // Both -1 and 9 lie outside positions 0 to 8, and both give "Unknown".
  for (std::int32_t outside : {-1, 9}) {
    m.Refrigerant = outside;
    EXPECT_EQ(m.VaneName(), "'Unknown'") << outside;
  }
}

TEST(Refrigerants, NistSummaryNamesTheReferenceStateAndModel) {
  // Reference 2 (ASHRAE) and model 2 (MBWR) each expand to a line of text.
  EXPECT_EQ(Nist("R22", 2, 2).InputSummary(9),
            "Medium:\t\tPipe No = 9, Type = REFPROP: 'R22'\r\n"
            "\t\t\tReference state : Liquid at -40 \xb0""C (ASHRAE-convention)\r\n"
            "\t\t\tThermodynamic model : If possible MBWR equation of state, else ECS model\r\n\r\n");
  // Values a document may hold outside 1 to 3 leave their lines empty.
  EXPECT_EQ(Nist("R22", 7, 0).InputSummary(9),
            "Medium:\t\tPipe No = 9, Type = REFPROP: 'R22'\r\n\t\t\tReference state : \r\n"
            "\t\t\tThermodynamic model : \r\n\r\n");
}

// Copying from a Du Pont medium leaves the NIST data unchanged, because Copy only takes its own
// kind.
TEST(Refrigerants, CopyTakesTheDataOfTheSameKindOnly) {
  TNistRefrigerant a = Nist("R32", 3, 2), b;
  b.Copy(&a);
  EXPECT_EQ(b.Namelist(1), a.Namelist(1));
  TDuPontRefrigerant d;
  d.Refrigerant = 2;
  b.Copy(&d);
  EXPECT_EQ(b.Namelist(1), a.Namelist(1));
}

}  // namespace
}  // namespace corvane::media
