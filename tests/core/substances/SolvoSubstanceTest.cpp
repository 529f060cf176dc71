/*
 * Tests SolvoSubstance's binary record and the state it derives from that record. Components are
 * written through ArchiveWriter and read back through ArchiveReader with the fixture's element
 * table, and the resulting bytes and values are compared. Older record versions are built by hand,
 * field by field, to check how each one is upgraded on read. Later tests check that tables and
 * concentrations derived on first use come out bit-identical however that first use happens, and
 * how Assign, CopyOf and the source-selection methods treat each field.
 */
#include "substances/SolvoSubstance.h"

#include "formula/ElementTable.h"
#include "substances/ArchiveReader.h"
#include "substances/ArchiveWriter.h"
#include "substances/FileMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <functional>

namespace solvo {
namespace {

class SolvoSubstanceTest : public ::testing::Test {
protected:
    // Molar masses in every test are computed from formulas, so the default elements are loaded
    // before any test body runs; the expected masses below depend on them.
    SolvoSubstanceTest() { elements.LoadDefaults(); }

    // Serializes into a fresh string and calls Close before returning, so whatever Close writes is
    // part of the bytes that are compared.
    std::string Record(SolvoSubstance& component)
    {
        std::string bytes;
        ArchiveWriter writer(bytes);
        component.Serialize(writer, elements);
        writer.Close();
        return bytes;
    }

    // Reads one record into a default component and fails unless every byte was consumed, so a
    // reader that skips or over-reads a field shows up even when the values look right.
    SolvoSubstance ReadRecord(const std::string& bytes)
    {
        SolvoSubstance component;
        ArchiveReader reader(bytes);
        component.Serialize(reader, elements);
        EXPECT_EQ(reader.Remaining(), 0u);
        return component;
    }

    // The fields that every older layout ends with, from the table kind on.
    static void WriteSettings(Archive& ar, std::int32_t sourceKind, double molarity)
    {
        // Eight int32 values and three doubles, 56 bytes in all; only the source kind and molarity
        // vary between the hand-built records, and everything else is zero.
        ar.WriteInt32(0);      // table kind
        ar.WriteDouble(0.0);   // stock concentration
        ar.WriteInt32(0);      // stock unit
        ar.WriteInt32(0);      // use stock solution
        ar.WriteDouble(0.0);   // other-solution concentration
        ar.WriteInt32(0);      // unit
        ar.WriteInt32(sourceKind);
        ar.WriteDouble(molarity);
        ar.WriteInt32(0);      // other-solution unit
        ar.WriteInt32(0);      // digits
        ar.WriteInt32(0);      // prepare standard solution
    }

    // A version 0x30000 record: no source formula, molar mass repeated at the end.
    static std::string Version3Record(std::int32_t sourceKind,
                                      const std::vector<std::string>& alternatives)
    {
        std::string bytes;
        ArchiveWriter writer(bytes);
        // The word after the version belongs to the substance record, which the 0x20000 layout
        // leaves out.
        writer.WriteUInt32(0x30000);
        writer.WriteUInt32(0x10000);
        writer.WriteString("borax");
        writer.WriteString("Na_2B_4O_7");
        writer.WriteString("");
        writer.WriteDouble(0.0);
        // Reserved number 3, the same value a new component reads back.
        writer.WriteInt32(3);
        writer.WriteCount(alternatives.size());
        for (const auto& alternative : alternatives)
            writer.WriteString(alternative);
        writer.WriteString("");
        writer.WriteInt32(0);
        writer.WriteInt32(0);
        writer.WriteInt32(1);
        // Molarity is zero here, so only the stored source kind differs between the third-version
        // cases.
        WriteSettings(writer, sourceKind, 0.0);
        writer.WriteDouble(201.2);
        writer.Close();
        return bytes;
    }

    // Shared by every read and write; Serialize takes it both ways, so formulas can be resolved to
    // molar masses while reading.
    ElementTable elements;
};

TEST_F(SolvoSubstanceTest, NewComponentRecordRoundTrips)
{
    SolvoSubstance component;
    const std::string bytes = Record(component);
    std::string expected("\x00\x00\x04\x00"                     // record version
                         "\x00\x00\x01\x00\x00\x00\x00"          // substance record ...
                         "\x00\x00\x00\x00\x00\x00\x00\x00"      // molar mass
                         "\x03\x00\x00\x00"                      // reserved number
                         "\x00"                                  // source formula
                         "\x00\x00"                              // no alternatives
                         "\x00"                                  // table text
                         "\x00\x00\x00\x00\x00\x00\x00\x00"      // no solid, standard
                         "\x01\x00\x00\x00\x00\x00\x00\x00",     // no table, kind
                         43);
    // A default component writes 95 bytes: the 43 spelled out, plus six zero doubles and one zero
    // int32 (6 × 8 + 4 = 52).
    expected += std::string(8, '\0') + std::string(8, '\0') + std::string(8, '\0') +
                std::string(8, '\0') + std::string(8, '\0') + std::string(8, '\0') +
                std::string(4, '\0');
    // Checking the size first stops the test before two strings of different lengths are compared
    // byte by byte.
    ASSERT_EQ(bytes.size(), 95u);
    EXPECT_EQ(bytes, expected);

    const SolvoSubstance read = ReadRecord(bytes);
    EXPECT_TRUE(read.Table().NoTable());
    EXPECT_EQ(read.GetConcentration(ConcentrationUnit::Density), 1.0);
    // On a fresh component, unit codes 0 to 6 all read zero while density reads 1.0.
    for (std::int32_t unit = 0; unit < 7; ++unit)
        EXPECT_EQ(read.GetConcentration(static_cast<ConcentrationUnit>(unit)), 0.0) << unit;
    EXPECT_EQ(read.ReservedNumber(), 3);
}

TEST_F(SolvoSubstanceTest, TableTextIsStoredScrambled)
{
    EXPECT_EQ(SolvoSubstance::ScrambleTableText("abc"), "bnd");
    // Control characters and bytes of 128 and more are left alone; the routine undoes itself.
    const std::string text = "0 1.0\r\n10 1.1\t\xE9\x7F";
    // Positions 5–6, 13 and 14 hold the CR LF, the tab and the 0xE9 byte of the input, and these
    // must come through unchanged and in place.
    const std::string scrambled = SolvoSubstance::ScrambleTableText(text);
    EXPECT_EQ(scrambled.substr(5, 2), "\r\n");
    EXPECT_EQ(scrambled[13], '\t');
    EXPECT_EQ(scrambled[14], '\xE9');
    // Scrambling the scrambled string gives back the original, which is how reading undoes what
    // writing did.
    EXPECT_EQ(SolvoSubstance::ScrambleTableText(scrambled), text);

    SolvoSubstance component;
    component.SetFormula("NaCl");
    component.UpdateMolarMass(elements);
    component.Table().SetText("0 1.0\r\n10 1.1");
    component.Table().SetNoTable(false);
    component.ParseDensityTable();
    const std::string bytes = Record(component);
    // The record holds only the scrambled table text; finding the plain "10 1.1" in the bytes
    // would mean the table was written unscrambled.
    EXPECT_NE(bytes.find(SolvoSubstance::ScrambleTableText("0 1.0\r\n10 1.1")), std::string::npos);
    EXPECT_EQ(bytes.find("10 1.1"), std::string::npos);
    // Writing must not scramble the component's own text in place: the text stays plain, and a
    // second record is byte-identical to the first.
    EXPECT_EQ(component.Table().Text(), "0 1.0\r\n10 1.1");
    EXPECT_EQ(Record(component), bytes);

    const SolvoSubstance read = ReadRecord(bytes);
    EXPECT_EQ(read.Table().Text(), "0 1.0\r\n10 1.1");
    EXPECT_EQ(read.Table().Rows().size(), 2u);
    // The density is looked up from the table for the stored molarity 0.
    EXPECT_EQ(read.GetConcentration(ConcentrationUnit::Density), 1.0);
}

TEST_F(SolvoSubstanceTest, EveryStoredFieldRoundTripsBitExact)
{
    SolvoSubstance component;
    component.SetName("sodium chloride");
    component.SetFormula("NaCl");
    component.SetReservedText("kept");
    component.SetReservedNumber(9);
    component.UpdateMolarMass(elements);
    component.SetAlternatives({"NaCl&2H_2O", ""});
    component.SetSourceFormula("NaCl&2H_2O");
    component.SetSource(AlternativeSource(0));
    component.Table().SetText("0 0.9982\r\n26 1.1972");
    component.Table().SetNoTable(false);
    component.Table().SetKind(DensityTableKind::PercentWW);
    // An arbitrary 64-bit pattern is used as the stock concentration and checked bit for bit after
    // the round trip, so the value must pass through reading and writing with no arithmetic
    // applied to it.
    component.SetStockConcentration(std::bit_cast<double>(0x7FF800000000BEEFULL));
    component.SetStockUnit(ConcentrationUnit::PercentWW);
    component.SetUseStockSolution(true);
    component.SetOtherConcentration(2.5);
    // Unit code 42 matches no named unit, and the record must keep it exactly as it is.
    component.SetOtherUnit(static_cast<ConcentrationUnit>(42));
    component.SetUnit(ConcentrationUnit::PercentWV);
    component.SetNoSolid(true);
    component.SetStandardSubstance(true);
    component.SetPrepareStandardSolution(true);
    component.SetConcentrationDigits(3);
    component.ParseDensityTable();
    // The concentration is set last, after the table is parsed, so the density and PercentWW
    // values compared below come from the table at 0.5 M.
    component.SetConcentration(0.5, ConcentrationUnit::Molar);

    const std::string bytes = Record(component);
    SolvoSubstance read = ReadRecord(bytes);
    // Writing the read component again must reproduce the record exactly, which covers every field
    // that the getters below do not check.
    EXPECT_EQ(Record(read), bytes);
    EXPECT_EQ(read.Name(), "sodium chloride");
    EXPECT_EQ(read.ReservedText(), "kept");
    EXPECT_EQ(read.ReservedNumber(), 9);
    EXPECT_EQ(read.Alternatives(), component.Alternatives());
    // AlternativeSource(0) was set and reads back as FirstAlternative, so the two name the same
    // kind.
    EXPECT_EQ(read.Source(), SourceKind::FirstAlternative);
    // The source formula NaCl&2H_2O gives 58.44276928 for NaCl plus 2 × 18.01528 for the water,
    // which is 94.47332928.
    EXPECT_NEAR(read.SourceMolarMass(), 94.47332928, 1e-9);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.StockConcentration()), 0x7FF800000000BEEFULL);
    EXPECT_EQ(read.OtherUnit(), static_cast<ConcentrationUnit>(42));
    EXPECT_EQ(read.GetConcentration(ConcentrationUnit::Molar), 0.5);
    EXPECT_EQ(read.GetConcentration(ConcentrationUnit::Density),
              component.GetConcentration(ConcentrationUnit::Density));
    EXPECT_EQ(read.GetConcentration(ConcentrationUnit::PercentWW),
              component.GetConcentration(ConcentrationUnit::PercentWW));
}

// A record read from a file derives its table and concentrations when first
// used; whatever that first use is, the result is what reading gave before.
TEST_F(SolvoSubstanceTest, ARecordReadIsTheSameHoweverItIsFirstUsed)
{
    SolvoSubstance component;
    component.SetName("sulfuric acid");
    component.SetFormula("H_2SO_4");
    component.UpdateMolarMass(elements);
    component.Table().SetText("0 0.9982\r\n10 1.0661\r\n20 1.1394\r\n40 1.3028");
    component.Table().SetNoTable(false);
    component.Table().SetKind(DensityTableKind::PercentWW);
    component.ParseDensityTable();
    component.SetConcentration(1.25, ConcentrationUnit::Molar);
    const std::string bytes = Record(component);

    // Each of the unit codes 0 to 7 is compared bit for bit with the writer's values, so any
    // rounding difference in the values derived after reading fails.
    const auto expectDerived = [&](const SolvoSubstance& read, const char* use) {
        for (std::int32_t unit = 0; unit < 8; ++unit) {
            const auto code = static_cast<ConcentrationUnit>(unit);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.GetConcentration(code)),
                      std::bit_cast<std::uint64_t>(component.GetConcentration(code)))
                << use << ", unit " << unit;
        }
        EXPECT_EQ(read.Table().Rows().size(), 4u) << use;
        EXPECT_EQ(read.Table().IsAmbiguous(), component.Table().IsAmbiguous()) << use;
    };
    // Each entry is a different first thing done to a freshly read record, and each gets its own
    // ReadRecord, so no use sees state derived by another.
    const struct {
        const char* use;
        std::function<SolvoSubstance(SolvoSubstance)> apply;
    } uses[] = {
        {"asked for a concentration", [](SolvoSubstance read) { return read; }},
        {"written again first", [&](SolvoSubstance read) {
             // Writing before anything has been derived must give the same bytes, so the
             // not-yet-derived state cannot leak into the record.
             EXPECT_EQ(Record(read), bytes);
             return read;
         }},
        {"copied over a component in use first", [](SolvoSubstance read) {
             SolvoSubstance other;
             other.SetConcentration(2.0, ConcentrationUnit::Molar);
             // other already holds 2 M, and assignment must replace it with the read record's
             // state rather than keep other's derived values.
             other = read;
             return other;
         }},
        {"given another molar mass first", [](SolvoSubstance read) {
             // Changing the molar mass recomputes nothing until the next conversion.
             read.SetMolarMass(1.0);
             return read;
         }},
    };
    // ReadRecord runs inside the call's argument, so every use starts from a record nobody has
    // touched.
    for (const auto& each : uses)
        expectDerived(each.apply(ReadRecord(bytes)), each.use);
    // A component that takes the record takes its table parsed.
    EXPECT_EQ(SolvoSubstance::CopyOf(ReadRecord(bytes)).Table().Rows().size(), 4u);
}

// A new component makes its set on first use; what it reads before then
// must be what the set holds, and its record the same either way.
TEST_F(SolvoSubstanceTest, ANewComponentIsTheSameBeforeAndAfterFirstUse)
{
    SolvoSubstance fresh;
    const std::string before = Record(fresh);
    // Unit, equivalents and pure density are read from the component before its set exists, then
    // compared with the set it makes, so a value shown before first use cannot differ from one
    // shown after.
    const ConcentrationUnit unit = fresh.Unit();
    const double equivalents = fresh.Equivalents();
    const double pureDensity = fresh.PureDensity();
    const ConcentrationSet& set = fresh.Concentration();
    EXPECT_EQ(unit, set.Unit());
    EXPECT_EQ(equivalents, set.Equivalents());
    EXPECT_EQ(pureDensity, set.PureDensity());
    // Reading those values must not mark the later fields as used, and the record written
    // afterwards matches the one written before.
    EXPECT_FALSE(fresh.UsesLaterFields());
    EXPECT_EQ(Record(fresh), before);
}

// A deferred table must end as the copy of a component whose table was set
// and parsed at once, whatever its first use, so that nothing shown or saved
// tells the two apart.
TEST_F(SolvoSubstanceTest, ADeferredTableEndsAsTheCopyOfAParsedOne)
{
    // Rising to a maximum and falling again: ambiguous at some densities.
    const std::string text = "0.00 0.9982\r\n 40.00 1.0488\r\n77.00 1.0700\r\n100.00 1.0497\r\n";
    // Builds the same acetic acid component either with the table deferred as raw text, or with
    // the table parsed at once and passed through CopyOf; the parsed one is the reference.
    const auto make = [&](bool deferred) {
        SolvoSubstance component;
        component.SetName("acetic acid");
        component.SetFormula("C2H4O2");
        component.UpdateMolarMass(elements);
        if (deferred) {
            component.DeferDensityTable(text);
            return component;
        }
        component.Table().SetText(text);
        component.Table().SetNoTable(false);
        component.ParseDensityTable();
        // The reference is a CopyOf result, because a deferred table has to end as a copy of a
        // parsed component holds it, not as the component itself.
        return SolvoSubstance::CopyOf(component);
    };
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    // Compares the record bytes, all eight concentration codes, the set's molar mass, and the
    // table's text, root unit, ambiguity and every row field, bit for bit.
    const auto expectSame = [&](SolvoSubstance& deferred, SolvoSubstance& parsed, const char* use) {
        SCOPED_TRACE(use);
        EXPECT_EQ(Record(deferred), Record(parsed));
        for (std::int32_t unit = 0; unit < 8; ++unit) {
            const auto code = static_cast<ConcentrationUnit>(unit);
            EXPECT_EQ(bits(deferred.GetConcentration(code)), bits(parsed.GetConcentration(code)))
                << "unit " << unit;
        }
        EXPECT_EQ(bits(deferred.Concentration().MolarMass()),
                  bits(parsed.Concentration().MolarMass()));
        const DensityTable& a = deferred.Table();
        const DensityTable& b = parsed.Table();
        EXPECT_EQ(a.Text(), b.Text());
        EXPECT_EQ(a.RootUnit(), b.RootUnit());
        EXPECT_EQ(a.IsAmbiguous(), b.IsAmbiguous());
        // ASSERT ends the lambda before the loop indexes rows that one of the two tables lacks.
        ASSERT_EQ(a.Rows().size(), b.Rows().size());
        for (std::size_t i = 0; i < a.Rows().size(); ++i) {
            const DensityRow& x = a.Rows()[i];
            const DensityRow& y = b.Rows()[i];
            EXPECT_EQ((std::array{bits(x.d), bits(x.w), bits(x.v), bits(x.M), bits(x.m), bits(x.x)}),
                      (std::array{bits(y.d), bits(y.w), bits(y.v), bits(y.M), bits(y.m), bits(y.x)}))
                << "row " << i;
        }
    };
    const struct {
        const char* use;
        std::function<void(SolvoSubstance&)> apply;
    } uses[] = {
        {"asked for its table", [](SolvoSubstance&) {}},
        {"written first", [&](SolvoSubstance& component) { Record(component); }},
        {"copied first", [](SolvoSubstance& component) { component = SolvoSubstance(component); }},
        {"given another molar mass first",
         [](SolvoSubstance& component) { component.SetMolarMass(50.0); }},
        {"taken by a component first",
         [](SolvoSubstance& component) { component = SolvoSubstance::CopyOf(component); }},
        {"set to a density where it is ambiguous", [](SolvoSubstance& component) {
             // 1.0600 lies between 1.0488 at 40 and 1.0700 at 77, and again between 1.0700 and
             // 1.0497 at 100, so two compositions give it; the deferred and parsed tables must
             // settle on the same one.
             component.SetConcentration(1.0600, ConcentrationUnit::Density);
         }},
    };
    // Each use gets a fresh pair and is applied to both sides, so the two components go through
    // the same sequence of calls.
    for (const auto& each : uses) {
        SolvoSubstance deferred = make(true);
        SolvoSubstance parsed = make(false);
        each.apply(deferred);
        each.apply(parsed);
        expectSame(deferred, parsed, each.use);
    }
    // Apart from the comparisons, a deferred table set to 1.0600 must itself report ambiguous,
    // which shows the case above really takes that path.
    SolvoSubstance ambiguous = make(true);
    ambiguous.SetConcentration(1.0600, ConcentrationUnit::Density);
    EXPECT_TRUE(ambiguous.Table().IsAmbiguous());
}

TEST_F(SolvoSubstanceTest, FirstVersionReadsItsOneAlternativeOnlyWhenFlagged)
{
    // Runs once with the alternative flag set and once with it clear; the alternative string is in
    // the record both times, and only the flag decides whether it goes into the list.
    for (const std::int32_t hasAlternative : {1, 0}) {
        std::string bytes;
        ArchiveWriter writer(bytes);
        writer.WriteUInt32(0x10000);
        writer.WriteString("borax");
        writer.WriteString("Na_2B_4O_7");
        writer.WriteString("Na_2B_4O_7&10H_2O");
        // First-version table text is stored scrambled as well; with no line breaks, its four
        // numbers still parse into two rows.
        writer.WriteString(SolvoSubstance::ScrambleTableText("0 0.9991 3 1.0274"));
        writer.WriteInt32(0);
        writer.WriteInt32(1);
        writer.WriteInt32(0);
        writer.WriteInt32(hasAlternative);
        // Source kind 0 and molarity 0.1, which reads back as 0.1 × 1000 = 100 millimolar.
        WriteSettings(writer, 0, 0.1);
        // A stored molar mass of 999 that reading discards, because the formula resolves.
        writer.WriteDouble(999.0);
        writer.Close();
        const SolvoSubstance read = ReadRecord(bytes);
        EXPECT_EQ(read.Alternatives().size(), static_cast<std::size_t>(hasAlternative));
        EXPECT_EQ(read.Table().Rows().size(), 2u);
        EXPECT_TRUE(read.StandardSubstance());
        // The formula's molar mass replaces the stored one.
        EXPECT_NEAR(read.MolarMass(), 201.21933856, 1e-6);
        // None of the fields written here is a reserved number, yet it reads 3, as it does for a
        // new component.
        EXPECT_EQ(read.ReservedNumber(), 3);
        EXPECT_EQ(read.GetConcentration(ConcentrationUnit::Millimolar), 100.0);
    }
}

TEST_F(SolvoSubstanceTest, SecondVersionHasNoSubstanceRecord)
{
    std::string bytes;
    ArchiveWriter writer(bytes);
    writer.WriteUInt32(0x20000);
    writer.WriteString("mystery");
    writer.WriteString("Xq");
    // This layout goes straight from name and formula to the alternative count, with no
    // substance-record word, molar mass or reserved number in between.
    writer.WriteCount(0);
    writer.WriteString("");
    writer.WriteInt32(0);
    writer.WriteInt32(0);
    writer.WriteInt32(1);
    // Stored source kind 3 reads back as OtherSolution.
    WriteSettings(writer, 3, 0.0);
    writer.WriteDouble(123.0);
    writer.Close();
    const SolvoSubstance read = ReadRecord(bytes);
    EXPECT_EQ(read.Name(), "mystery");
    // An unsolvable formula keeps the stored molar mass.
    EXPECT_EQ(read.MolarMass(), 123.0);
    EXPECT_EQ(read.Source(), SourceKind::OtherSolution);
    // An other-solution source derives no source formula, so it stays empty.
    EXPECT_EQ(read.SourceFormula(), "");
}

TEST_F(SolvoSubstanceTest, ThirdVersionDerivesTheSourceFormula)
{
    struct Case {
        std::int32_t storedKind;
        std::vector<std::string> alternatives;
        SourceKind kind;
        std::string sourceFormula;
    };
    const std::vector<std::string> two = {"Na_2B_4O_7&10H_2O", "Na_2B_4O_7&5H_2O"};
    // Stored kind 1 picks the first alternative and kind 5 the second. With no alternatives, kind
    // 1 falls back to the substance. Kind 2 is a stock solution whose source formula is the
    // substance's own.
    const Case cases[] = {
        {1, two, SourceKind::FirstAlternative, two[0]},
        {1, {}, SourceKind::AboveSubstance, "Na_2B_4O_7"},
        {5, two, AlternativeSource(1), two[1]},
        {2, two, SourceKind::StockSolution, "Na_2B_4O_7"},
        // Kinds that point at no alternative are read as the substance itself.
        {6, two, SourceKind::AboveSubstance, "Na_2B_4O_7"},
        {-1, two, SourceKind::AboveSubstance, "Na_2B_4O_7"},
    };
    for (const Case& c : cases) {
        const SolvoSubstance read = ReadRecord(Version3Record(c.storedKind, c.alternatives));
        EXPECT_EQ(read.Source(), c.kind) << c.storedKind;
        EXPECT_EQ(read.SourceFormula(), c.sourceFormula) << c.storedKind;
        // Every case resolves to a borax formula, either the anhydrous one near 201.2 or a hydrate
        // above it, so the source molar mass exceeds 200 whichever is chosen.
        EXPECT_GT(read.SourceMolarMass(), 200.0) << c.storedKind;
    }
}

TEST_F(SolvoSubstanceTest, UnknownVersionIsReportedAndChangesNothing)
{
    SolvoSubstance component;
    component.SetName("kept");
    // A version word that no layout accepts.
    const std::string bytes("\x00\x00\x06\x00\x00\x00\x00\x00", 8);
    ArchiveReader reader(bytes);
    EXPECT_THROW(component.Serialize(reader, elements), ArchiveError);
    // Reading throws and leaves exactly one notice on the reader: the unknown-version message.
    EXPECT_EQ(reader.Notices(), std::vector<std::string>{std::string(kUnknownVersionMessage)});
    EXPECT_EQ(component.Name(), "kept");

    // A record cut short leaves the component as it was, too.
    SolvoSubstance full;
    full.SetName("long name");
    const std::string record = Record(full);
    ArchiveReader cut(std::string_view(record).substr(0, 60));
    EXPECT_THROW(component.Serialize(cut, elements), ArchiveError);
    // The name is still "kept" after the cut record throws, so the component changes only once a
    // whole record has been read.
    EXPECT_EQ(component.Name(), "kept");
}

TEST_F(SolvoSubstanceTest, CorrectionsAndLaterUnitsTakeTheLaterRecord)
{
    SolvoSubstance plain;
    plain.SetFormula("NaCl");
    plain.UpdateMolarMass(elements);
    plain.SetConcentration(0.154, ConcentrationUnit::Molar);
    const std::string plainRecord = Record(plain);
    // Without corrections or later units, the record starts with the same version word as a new
    // component's record.
    EXPECT_EQ(plainRecord.substr(0, 4), std::string("\x00\x00\x04\x00", 4));

    const struct {
        const char* what;
        void (*use)(SolvoSubstance&);
    } cases[] = {
        {"purity", [](SolvoSubstance& c) { c.SetPurity(99.5); }},
        {"equivalents", [](SolvoSubstance& c) { c.SetEquivalents(2.0); }},
        {"pure density", [](SolvoSubstance& c) { c.SetPureDensity(0.7893); }},
        {"unit", [](SolvoSubstance& c) { c.SetUnit(ConcentrationUnit::Micromolar); }},
        {"stock unit", [](SolvoSubstance& c) { c.SetStockUnit(ConcentrationUnit::UgPerML); }},
        {"other unit", [](SolvoSubstance& c) { c.SetOtherUnit(ConcentrationUnit::Normal); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a copy of plain and changes one thing, so any extra bytes come
        // from that one change.
        SolvoSubstance component = plain;
        c.use(component);
        const std::string bytes = Record(component);
        EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\x05\x00", 4));
        // The later fields follow the older record's, which is unchanged up
        // to its 56 bytes of settings (where the units are).
        EXPECT_EQ(bytes.substr(4, plainRecord.size() - 60), plainRecord.substr(4, plainRecord.size() - 60));
        // Exactly 24 bytes are added: three doubles, the purity, equivalents and pure density that
        // the refusal test writes at the tail.
        EXPECT_EQ(bytes.size(), plainRecord.size() + 24);
        SolvoSubstance read = ReadRecord(bytes);
        EXPECT_EQ(Record(read), bytes);
        EXPECT_EQ(read.Purity(), component.Purity());
        EXPECT_EQ(read.Equivalents(), component.Equivalents());
        EXPECT_EQ(read.PureDensity(), component.PureDensity());
        EXPECT_EQ(read.Unit(), component.Unit());
        EXPECT_EQ(read.StockUnit(), component.StockUnit());
        EXPECT_EQ(read.OtherUnit(), component.OtherUnit());
        // The molar concentration survives whichever later field was set.
        EXPECT_EQ(read.GetConcentration(ConcentrationUnit::Molar), 0.154);
    }
}

TEST_F(SolvoSubstanceTest, LaterRecordWithCorrectionsOutOfRangeIsRefused)
{
    const struct {
        double purity;
        double equivalents;
        double pureDensity;
    } cases[] = {{0.0, 1, 0},  {-5.0, 1, 0}, {100.5, 1, 0}, {NAN, 1, 0},
                 {100, 0.0, 0}, {100, INFINITY, 0}, {100, 1, -1.0}, {100, 1, NAN}};
    // Each case puts one value out of range and leaves the others at purity 100, equivalents 1 and
    // pure density 0: purity of 0, below 0, above 100 or NaN; equivalents of 0 or infinite; pure
    // density below 0 or NaN.
    SolvoSubstance later;
    // Purity 50 makes this a later record, so its last 24 bytes are the three later doubles that
    // each case overwrites.
    later.SetPurity(50.0);
    const std::string record = Record(later);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.purity << " " << c.equivalents << " " << c.pureDensity);
        // Drops the last 24 bytes and writes the case's three doubles in their place.
        std::string bytes = record.substr(0, record.size() - 24);
        ArchiveWriter tail(bytes);
        tail.WriteDouble(c.purity);
        tail.WriteDouble(c.equivalents);
        tail.WriteDouble(c.pureDensity);
        tail.Close();
        SolvoSubstance component;
        component.SetName("kept");
        ArchiveReader reader(bytes);
        EXPECT_THROW(component.Serialize(reader, elements), ArchiveError);
        // A refused record leaves the component's name as it was.
        EXPECT_EQ(component.Name(), "kept");
    }
    // Cut inside the later fields: the end of the file, and nothing read.
    SolvoSubstance component;
    ArchiveReader cut(std::string_view(record).substr(0, record.size() - 4));
    EXPECT_THROW(component.Serialize(cut, elements), ArchiveError);
    // Purity stays 100, the value of a new component.
    EXPECT_EQ(component.Purity(), 100.0);
}

TEST_F(SolvoSubstanceTest, AssignTakesTheSubstanceAndKeepsTheConcentration)
{
    SolvoSubstance component;
    component.SetFormula("KCl");
    component.UpdateMolarMass(elements);
    component.SetConcentration(0.5, ConcentrationUnit::Molar);
    component.SetOtherConcentration(7.0);
    component.SetExactWeight(CEditableDouble(1.25, 3));

    SolvoSubstance substance;
    substance.SetName("hydrochloric acid");
    substance.SetFormula("HCl");
    substance.UpdateMolarMass(elements);
    substance.SetNoSolid(true);
    substance.SetUseStockSolution(true);
    substance.SetStockConcentration(36.0);
    substance.SetStockUnit(ConcentrationUnit::PercentWW);
    substance.Table().SetText("0 0.9982 40 1.198");
    substance.Table().SetNoTable(false);
    substance.ParseDensityTable();
    substance.SetOtherConcentration(3.0);
    substance.SetOtherUnit(ConcentrationUnit::Molal);
    substance.SetConcentration(2.0, ConcentrationUnit::Molar);
    substance.SetPurity(37.0);
    substance.SetEquivalents(1.5);
    substance.SetPureDensity(1.49);

    // Assign takes the substance's formula, corrections, flags, stock settings, table and other
    // unit, but keeps the component's molar concentration, other concentration and exact weight.
    component.Assign(substance);
    EXPECT_EQ(component.Formula(), "HCl");
    EXPECT_EQ(component.Purity(), 37.0);
    EXPECT_EQ(component.Equivalents(), 1.5);
    EXPECT_EQ(component.PureDensity(), 1.49);
    EXPECT_TRUE(component.NoSolid());
    EXPECT_EQ(component.StockConcentration(), 36.0);
    EXPECT_EQ(component.Table().Rows().size(), 2u);
    EXPECT_EQ(component.OtherUnit(), ConcentrationUnit::Molal);
    EXPECT_EQ(component.GetConcentration(ConcentrationUnit::Molar), 0.5);
    EXPECT_EQ(component.OtherConcentration(), 7.0);
    // The weight stays, but whether one was entered comes with the substance.
    EXPECT_EQ(component.ExactWeight().Value(), 1.25);
    EXPECT_FALSE(component.ExactWeightEntered());
    component.SetExactWeight(CEditableDouble(2.5, 2));

    // Unlike Assign, CopyOf gives zero concentration, zero other concentration and a zero exact
    // weight marked as entered, while taking the stock concentration and formula.
    const SolvoSubstance copy = SolvoSubstance::CopyOf(component);
    EXPECT_EQ(copy.GetConcentration(ConcentrationUnit::Molar), 0.0);
    EXPECT_EQ(copy.OtherConcentration(), 0.0);
    EXPECT_EQ(copy.ExactWeight().Value(), 0.0);
    EXPECT_TRUE(copy.ExactWeightEntered());
    EXPECT_EQ(copy.StockConcentration(), 36.0);
    EXPECT_EQ(copy.Formula(), "HCl");
}

TEST_F(SolvoSubstanceTest, SelectDefaultSource)
{
    struct Case {
        bool useStock;
        bool noSolid;
        std::vector<std::string> alternatives;
        SourceKind kind;
        std::string sourceFormula;
    };
    // Stock with no solid gives a stock solution, and no solid alone gives other solution; both
    // leave the source formula as it was. A solid picks its first alternative, or the substance's
    // own formula when there are none.
    const Case cases[] = {
        {true, true, {"A"}, SourceKind::StockSolution, "before"},
        {false, true, {"A"}, SourceKind::OtherSolution, "before"},
        {false, false, {"A", "B"}, SourceKind::FirstAlternative, "A"},
        {false, false, {}, SourceKind::AboveSubstance, "NaCl"},
    };
    for (const Case& c : cases) {
        SolvoSubstance component;
        component.SetFormula("NaCl");
        component.SetSourceFormula("before");
        component.SetUseStockSolution(c.useStock);
        component.SetNoSolid(c.noSolid);
        component.SetAlternatives(c.alternatives);
        component.SelectDefaultSource();
        EXPECT_EQ(component.Source(), c.kind);
        EXPECT_EQ(component.SourceFormula(), c.sourceFormula);
    }
}

TEST_F(SolvoSubstanceTest, UpdateSourceMolarMass)
{
    SolvoSubstance component;
    component.SetSourceMolarMass(50.0);
    component.SetSourceFormula("Xq");
    // Xq does not resolve, so the earlier 50 is kept; H_2O gives 18.01528; an empty formula gives
    // 0 rather than keeping the last value.
    component.UpdateSourceMolarMass(elements);
    EXPECT_EQ(component.SourceMolarMass(), 50.0);
    component.SetSourceFormula("H_2O");
    component.UpdateSourceMolarMass(elements);
    EXPECT_NEAR(component.SourceMolarMass(), 18.01528, 1e-9);
    component.SetSourceFormula("");
    component.UpdateSourceMolarMass(elements);
    EXPECT_EQ(component.SourceMolarMass(), 0.0);
}

} // namespace
} // namespace solvo
