/*
 * Implements a solution component that is also a database record, and builds its concentration set
 * only when it is needed. A record read from a file keeps the set's inputs in unsettled_ with
 * fromRecord_ set, and the first call that reaches Set() runs Settle, which builds the
 * ConcentrationSet from them and derives every unit from the stored molarity. Writing takes those
 * inputs from the built set through FieldsOf, or straight from unsettled_ when the set was never
 * built, so saving forces no parse. Serialize reads into a fresh component and moves it in, and
 * FollowElementTable keeps both molar masses in line with an edited element table.
 */
#include "substances/SolvoSubstance.h"

#include "formula/ChemicalFormula.h"
#include "substances/Archive.h"
#include "substances/FileMessages.h"

#include <cmath>
#include <optional>
#include <utility>

namespace solvo {

namespace {

// The older record versions, accepted only when reading; Write emits only kRecordVersion or
// kLaterRecordVersion.
constexpr std::uint32_t kVersion1 = 0x10000;
constexpr std::uint32_t kVersion2 = 0x20000;
constexpr std::uint32_t kVersion3 = 0x30000;

// The molar mass formula gives with after, when that is one and differs
// from what it gave with before; none otherwise. A mass that is not finite
// (only a damaged table holds such entries) is none either, so following
// the same table twice never changes anything.
std::optional<double> ChangedMolarMass(const std::string& formula, const ElementTable& before,
                                       const ElementTable& after)
{
    if (formula.empty())
        return std::nullopt;
    const double now = ChemicalFormula::MolarMassOf(after, formula);
    // A result of 0 also counts as none. Example: if before gives 58.44 and after gives 58.44,
    // nothing is returned; if after gives 60.0, 60.0 is returned.
    if (now == 0.0 || !std::isfinite(now) || now == ChemicalFormula::MolarMassOf(before, formula))
        return std::nullopt;
    return now;
}

// Flags are int32 in the files: any value but 0 reads as set, 1 is written.
void TransferFlag(Archive& ar, bool& flag)
{
    std::int32_t value = flag ? 1 : 0;
    ar.Transfer(value);
    flag = value != 0;
}

// Codes are stored as they are, also those outside the known range.
template <typename Code> void TransferCode(Archive& ar, Code& code)
{
    auto value = static_cast<std::int32_t>(code);
    ar.Transfer(value);
    code = static_cast<Code>(value);
}

} // namespace

void SolvoSubstance::Assign(const SolvoSubstance& other)
{
    // Set() settles both the target and other first, so a record still unsettled has its set built
    // before its table is copied; only the unit, table, equivalents and pure density go into the
    // target's set, and its concentration values stay.
    CSubstance::operator=(other);
    alternatives_ = other.alternatives_;
    sourceFormula_ = other.sourceFormula_;
    sourceMolarMass_ = other.sourceMolarMass_;
    ConcentrationSet& set = Set();
    const ConcentrationSet& from = other.Set();
    set.SetUnit(from.Unit());
    set.Table() = from.Table();
    set.SetEquivalents(from.Equivalents());
    set.SetPureDensity(from.PureDensity());
    purity_ = other.purity_;
    concentrationDigits_ = other.concentrationDigits_;
    sourceKind_ = other.sourceKind_;
    stockConcentration_ = other.stockConcentration_;
    stockUnit_ = other.stockUnit_;
    otherUnit_ = other.otherUnit_;
    noSolid_ = other.noSolid_;
    useStockSolution_ = other.useStockSolution_;
    standardSubstance_ = other.standardSubstance_;
    prepareStandardSolution_ = other.prepareStandardSolution_;
    exactWeightEntered_ = other.exactWeightEntered_;
}

SolvoSubstance SolvoSubstance::CopyOf(const SolvoSubstance& other)
{
    SolvoSubstance copy;
    copy.Assign(other);
    return copy;
}

void SolvoSubstance::SetExactWeight(CEditableDouble weight)
{
    exactWeight_ = weight;
    // Any nonzero weight marks the weight as entered, and setting 0 clears the mark again.
    exactWeightEntered_ = !(weight == 0.0);
}

void SolvoSubstance::SyncMolarMass()
{
    // The set converts with the substance's molar mass as it is now.
    Set().SetMolarMass(MolarMass());
}

// A deep copy: each SolvoSubstance copy gets a set of its own, or none when the source had not
// settled yet.
SolvoSubstance::SetBox::SetBox(const SetBox& other)
    : set(other.set ? std::make_unique<ConcentrationSet>(*other.set) : nullptr)
{
}

SolvoSubstance::SetBox& SolvoSubstance::SetBox::operator=(const SetBox& other)
{
    if (this != &other)
        set = other.set ? std::make_unique<ConcentrationSet>(*other.set) : nullptr;
    return *this;
}

SolvoSubstance::SetFields SolvoSubstance::FieldsOf(const ConcentrationSet& set)
{
    const DensityTable& table = set.Table();
    // The table text is scrambled again here because records hold it scrambled; fromMolarity keeps
    // its default of true, so a set rebuilt from these fields derives its units from the molarity.
    return {.storedTableText = ScrambleTableText(table.Text()),
            .equivalents = set.Equivalents(),
            .pureDensity = set.PureDensity(),
            .molarity = set.GetConcentration(ConcentrationUnit::Molar),
            .molarMass = set.MolarMass(),
            .kind = table.Kind(),
            .unit = set.Unit(),
            .noTable = table.NoTable()};
}

void SolvoSubstance::Settle() const
{
    // Once a set exists, Settle does nothing, so fromRecord_ matters only before the first use.
    if (set_.set)
        return;
    set_.set = std::make_unique<ConcentrationSet>();
    // A component made any other way just gets a default set, and unsettled_ is left as it is.
    if (!fromRecord_)
        return;
    fromRecord_ = false;
    // std::exchange moves the fields out and resets unsettled_ to its initial values; from now on
    // the getters read the built set instead.
    SetFields fields = std::exchange(unsettled_, SetFields{});
    ConcentrationSet& set = *set_.set;
    DensityTable& table = set.Table();
    // Unscrambling is the same operation as scrambling: the key depends only on the length and the
    // position, so applying it twice restores the text, for example 65 XOR 3 gives 66, and 66 XOR
    // 3 gives 65 again.
    ScrambleTableTextInPlace(fields.storedTableText);
    table.SetText(std::move(fields.storedTableText));
    table.SetKind(fields.kind);
    table.SetNoTable(fields.noTable);
    set.SetUnit(fields.unit);
    set.SetEquivalents(fields.equivalents);
    set.SetPureDensity(fields.pureDensity);
    // A deferred table is parsed with the solvent molar mass and leaves the concentrations at
    // their initial values. A read record sets the molar mass first, parses through the set, then
    // re-derives every unit from the stored molarity.
    if (!fields.fromMolarity) {
        table.ParseDensityTable(fields.molarMass, ConcentrationSet::kSolventMolarMass);
        return;
    }
    set.SetMolarMass(fields.molarMass);
    set.ParseDensityTable();
    // The ambiguity check runs only when a table is in use.
    if (!table.NoTable())
        set.CheckAmbiguity();
    set.SetConcentration(fields.molarity, ConcentrationUnit::Molar);
}

void SolvoSubstance::SetConcentration(double value, ConcentrationUnit unit)
{
    // The set converts with its own copy of the molar mass, refreshed here so that a mass changed
    // since the last call is the one used.
    SyncMolarMass();
    Set().SetConcentration(value, unit);
}

double SolvoSubstance::GetConcentration(ConcentrationUnit unit) const
{
    return Set().GetConcentration(unit);
}

double SolvoSubstance::ConvertConcentration(double value, ConcentrationUnit fromUnit,
                                            ConcentrationUnit toUnit)
{
    SyncMolarMass();
    return Set().ConvertConcentration(value, fromUnit, toUnit);
}

void SolvoSubstance::ParseDensityTable()
{
    SyncMolarMass();
    Set().ParseDensityTable();
}

void SolvoSubstance::DeferDensityTable(std::string text)
{
    // Kept as a record keeps it, so that saving writes it as it stands.
    ScrambleTableTextInPlace(text);
    // unsettled_ is replaced whole, so the unit, equivalents, pure density and molarity return to
    // their initial values; fromMolarity false makes Settle parse without deriving concentrations.
    unsettled_ = {.storedTableText = std::move(text),
                  .molarMass = MolarMass(),
                  .noTable = false,
                  .fromMolarity = false};
    // Dropping a set that was already built makes the next use settle from these fields.
    set_.set.reset();
    fromRecord_ = true;
}

bool SolvoSubstance::IsOutsideDensityRange(double value, ConcentrationUnit unit) const
{
    return Set().IsOutsideDensityRange(value, unit);
}

bool SolvoSubstance::IsValidPurity(double purity)
{
    // NaN fails both comparisons. Example: 0 and 100.5 are rejected, 100 is accepted.
    return purity > 0.0 && purity <= kFullPurity;
}

bool SolvoSubstance::IsValidEquivalents(double equivalents)
{
    return equivalents > 0.0 && std::isfinite(equivalents);
}

bool SolvoSubstance::IsValidPureDensity(double density)
{
    // 0 stands for no pure density and is allowed.
    return density >= 0.0 && std::isfinite(density);
}

bool SolvoSubstance::UsesLaterFields() const
{
    // Any one value that differs from its initial value is enough: a purity of 99.5 with
    // everything else at its initial value gives a 0x50000 record. Equivalents() and PureDensity()
    // read unsettled_ when there is no set, so this check never settles the component.
    return purity_ != kFullPurity || Equivalents() != 1.0 || PureDensity() != 0.0 ||
           IsLaterConcentrationUnit(Unit()) || IsLaterConcentrationUnit(stockUnit_) ||
           IsLaterConcentrationUnit(otherUnit_);
}

void SolvoSubstance::SelectOtherRoot()
{
    SyncMolarMass();
    Set().SelectOtherRoot();
}

void SolvoSubstance::UpdateSourceMolarMass(const ElementTable& elements)
{
    if (sourceFormula_.empty()) {
        sourceMolarMass_ = 0.0;
        return;
    }
    const double molarMass = ChemicalFormula::MolarMassOf(elements, sourceFormula_);
    // A formula that gives 0 keeps the source molar mass there was.
    if (molarMass != 0.0)
        sourceMolarMass_ = molarMass;
}

bool SolvoSubstance::FollowElementTable(const ElementTable& before, const ElementTable& after)
{
    bool changed = false;
    if (const std::optional<double> source = ChangedMolarMass(sourceFormula_, before, after);
        source && *source != sourceMolarMass_) {
        sourceMolarMass_ = *source;
        changed = true;
    }
    const std::optional<double> molarMass = ChangedMolarMass(Formula(), before, after);
    // When the formula's mass is unchanged, the method returns with the source result alone, which
    // also keeps a molar mass the user typed.
    if (!molarMass || *molarMass == MolarMass())
        return changed;
    // The target is what the user gave, in the unit it was given in; every
    // other unit follows from it with the new molar mass.
    const double target = GetConcentration(ConcentrationUnit::OwnUnit);
    SetMolarMass(*molarMass);
    ParseDensityTable();
    SetConcentration(target, Unit());
    return true;
}

void SolvoSubstance::SelectDefaultSource()
{
    // Stock solution and other solution leave sourceFormula_ as it is; only the last two choices
    // set it.
    if (useStockSolution_) {
        sourceKind_ = SourceKind::StockSolution;
    } else if (noSolid_) {
        sourceKind_ = SourceKind::OtherSolution;
    } else if (!alternatives_.empty()) {
        sourceKind_ = SourceKind::FirstAlternative;
        sourceFormula_ = alternatives_.front();
    } else {
        sourceKind_ = SourceKind::AboveSubstance;
        sourceFormula_ = Formula();
    }
}

std::string SolvoSubstance::ScrambleTableText(std::string_view text)
{
    std::string result(text);
    ScrambleTableTextInPlace(result);
    return result;
}

void SolvoSubstance::ScrambleTableTextInPlace(std::string& text)
{
    // The state starts at the length modulo 256 and advances as 163·state + 163 modulo 256 on
    // every byte, changed or not. Only its low five bits are used, so a changed byte stays within
    // 32 … 127. Example: for length 3 the keys are 3, 12 and 7.
    auto state = static_cast<std::uint8_t>(text.size());
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 127)
            c = static_cast<char>(byte ^ (state & 31));
        state = static_cast<std::uint8_t>(163 * state + 163);
    }
}

void SolvoSubstance::Serialize(Archive& ar, const ElementTable& elements)
{
    if (!ar.IsLoading()) {
        Write(ar, elements);
        return;
    }
    // Into a fresh component, so that a failed read changes nothing and
    // fields an older version lacks keep their initial values.
    SolvoSubstance read;
    read.Read(ar, elements);
    *this = std::move(read);
}

void SolvoSubstance::Write(Archive& ar, const ElementTable& elements)
{
    // Saving a database leaves its records unsettled.
    SetFields settled;
    if (set_.set)
        settled = FieldsOf(*set_.set);
    // When the set exists, its current values are captured into settled. Otherwise the record's
    // own fields, still scrambled as they were read, are written back unchanged.
    SetFields& fields = set_.set ? settled : unsettled_;
    const bool later = UsesLaterFields();
    // The version is chosen before anything is written, because the later fields are appended only
    // for kLaterRecordVersion.
    ar.WriteUInt32(later ? kLaterRecordVersion : kRecordVersion);
    CSubstance::Serialize(ar, elements);
    ar.Transfer(sourceFormula_);
    TransferAlternatives(ar);
    TransferTableText(ar, fields);
    TransferSubstanceFlags(ar, fields);
    TransferSettings(ar, fields);
    if (later)
        TransferLaterFields(ar, fields);
}

void SolvoSubstance::Read(Archive& ar, const ElementTable& elements)
{
    const std::uint32_t version = ar.ReadUInt32();
    // Reads go into unsettled_ of the fresh component that Serialize made, and Settle turns them
    // into the set later.
    SetFields& fields = unsettled_;
    std::string name;
    std::string formula;
    switch (version) {
    // Both current versions share one layout; the later one adds purity, equivalents and pure
    // density at the end.
    case kLaterRecordVersion:
    case kRecordVersion:
        CSubstance::Serialize(ar, elements);
        ar.Transfer(sourceFormula_);
        TransferAlternatives(ar);
        TransferTableText(ar, fields);
        TransferSubstanceFlags(ar, fields);
        TransferSettings(ar, fields);
        if (version == kLaterRecordVersion)
            TransferLaterFields(ar, fields);
        break;
    case kVersion3:
    case kVersion2:
        // Version 0x30000 carries the CSubstance part, while 0x20000 has only the name and the
        // formula; both end with a molar mass, stored as a double.
        if (version == kVersion3) {
            CSubstance::Serialize(ar, elements);
        } else {
            SetName(ar.ReadString());
            SetFormula(ar.ReadString());
        }
        TransferAlternatives(ar);
        TransferTableText(ar, fields);
        TransferSubstanceFlags(ar, fields);
        TransferSettings(ar, fields);
        // This stored molar mass is replaced in DeriveAfterReading, which calls UpdateMolarMass
        // whenever the formula is not empty.
        SetMolarMass(ar.ReadDouble());
        break;
    case kVersion1: {
        SetName(ar.ReadString());
        SetFormula(ar.ReadString());
        // Version 0x10000 always stores one alternative string, and the int32 after the flags says
        // whether it is in use; when that int32 is 0, the string is read and dropped.
        std::string alternative = ar.ReadString();
        TransferTableText(ar, fields);
        TransferSubstanceFlags(ar, fields);
        if (ar.ReadInt32() != 0)
            alternatives_.push_back(std::move(alternative));
        TransferSettings(ar, fields);
        SetMolarMass(ar.ReadDouble());
        break;
    }
    default:
        // Nothing after an unknown version can be read as data, so the read stops here; because
        // Serialize reads into a fresh component, the target component is left unchanged.
        ar.AddNotice(std::string(kUnknownVersionMessage));
        throw ArchiveError(ArchiveError::Kind::Generic, "unknown component record version");
    }
    DeriveAfterReading(elements, version);
}

void SolvoSubstance::TransferAlternatives(Archive& ar)
{
    if (!ar.IsLoading()) {
        ar.WriteCount(alternatives_.size());
        for (const std::string& alternative : alternatives_)
            ar.WriteString(alternative);
        return;
    }
    const std::uint32_t count = ar.ReadCount();
    // Each is at least its one-byte length.
    ar.Require(count);
    // Clearing first keeps a read from adding to alternatives already present.
    alternatives_.clear();
    for (std::uint32_t i = 0; i < count; ++i)
        alternatives_.push_back(ar.ReadString());
}

void SolvoSubstance::TransferTableText(Archive& ar, SetFields& fields)
{
    if (ar.IsLoading())
        fields.storedTableText = ar.ReadString();
    else
        ar.WriteString(fields.storedTableText);
}

void SolvoSubstance::TransferSubstanceFlags(Archive& ar, SetFields& fields)
{
    TransferFlag(ar, noSolid_);
    TransferFlag(ar, standardSubstance_);
    TransferFlag(ar, fields.noTable);
}

void SolvoSubstance::TransferSettings(Archive& ar, SetFields& fields)
{
    // The order of these transfers is the file layout, shared by reading and writing; reordering
    // them would misread every existing record.
    TransferCode(ar, fields.kind);
    ar.Transfer(stockConcentration_);
    TransferCode(ar, stockUnit_);
    TransferFlag(ar, useStockSolution_);
    ar.Transfer(otherConcentration_);
    TransferCode(ar, fields.unit);
    TransferCode(ar, sourceKind_);
    // The target is stored only as molarity; Settle derives the other units from it.
    ar.Transfer(fields.molarity);
    TransferCode(ar, otherUnit_);
    ar.Transfer(concentrationDigits_);
    TransferFlag(ar, prepareStandardSolution_);
}

void SolvoSubstance::TransferLaterFields(Archive& ar, SetFields& fields)
{
    ar.Transfer(purity_);
    ar.Transfer(fields.equivalents);
    ar.Transfer(fields.pureDensity);
    // Writing stops here; the range check applies only to values read.
    if (!ar.IsLoading())
        return;
    // Each of these divides or multiplies an amount; a value no program
    // writes would turn a recipe into nonsense rather than into "???".
    if (!IsValidPurity(purity_) || !IsValidEquivalents(fields.equivalents) ||
        !IsValidPureDensity(fields.pureDensity))
        throw ArchiveError(ArchiveError::Kind::Generic, "component correction out of range");
}

void SolvoSubstance::DeriveAfterReading(const ElementTable& elements, std::uint32_t version)
{
    if (!Formula().empty())
        UpdateMolarMass(elements);
    // Example with two alternatives: kind FirstAlternative + 1 takes the second alternative as the
    // source formula. Kind FirstAlternative + 2 has no alternative behind it, so the kind becomes
    // AboveSubstance and the source formula becomes the substance's own.
    if (version == kVersion3) {
        // These records store no source formula: it follows from the kind,
        // kind 1 standing for the first alternative when there is one.
        if (sourceKind_ == SourceKind::OtherSubstance)
            sourceKind_ = alternatives_.empty() ? SourceKind::AboveSubstance
                                                : SourceKind::FirstAlternative;
        // The values are widened so that kind − first and the comparison with the size cannot wrap
        // around.
        const auto kind = static_cast<std::int64_t>(sourceKind_);
        const auto first = static_cast<std::int64_t>(SourceKind::FirstAlternative);
        const bool validAlternative =
            kind >= first && kind - first < static_cast<std::int64_t>(alternatives_.size());
        if (validAlternative) {
            sourceFormula_ = alternatives_[static_cast<std::size_t>(kind - first)];
        } else {
            // A kind with no alternative behind it (or a negative one) is
            // read as the substance itself rather than pointing nowhere.
            if (kind < 0 || kind >= first)
                sourceKind_ = SourceKind::AboveSubstance;
            sourceFormula_ = Formula();
        }
    }
    if (!sourceFormula_.empty())
        UpdateSourceMolarMass(elements);
    // Settle sets the molar mass from this field before deriving, so every unit is derived with
    // the mass as recomputed from elements, not the mass stored in the file.
    unsettled_.molarMass = MolarMass();
    // The fresh component has no set, so the first use settles it from unsettled_.
    fromRecord_ = true;
}

} // namespace solvo
