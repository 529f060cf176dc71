/*
 * Merges a list of incoming substances into a SolvoSubstanceDatabase, matching them by name.
 * Clashes returns the incoming names that already exist. Apply adds the unknown names and, for the
 * known ones, swaps in formula, molar mass, alternatives and density table while keeping the other
 * stored settings. Summary turns Apply's counts into one line.
 */
#include "substances/SubstanceImport.h"

#include "substances/SolvoSubstanceDatabase.h"

namespace solvo {

std::vector<std::string> SubstanceImport::Clashes(const SolvoSubstanceDatabase& database,
                                                  const std::vector<SolvoSubstance>& substances)
{
    std::vector<std::string> names;
    for (const SolvoSubstance& substance : substances) {
        if (database.FindByName(substance.Name()))
            names.push_back(substance.Name());
    }
    return names;
}

ImportCounts SubstanceImport::Apply(SolvoSubstanceDatabase& database,
                                    const std::vector<SolvoSubstance>& substances)
{
    ImportCounts counts;
    for (const SolvoSubstance& substance : substances) {
        // A later entry whose name repeats one already added finds that entry and counts as
        // replaced.
        const std::int32_t index = database.FindIndexByName(substance.Name());
        if (index < 0) {
            database.AddSubstance(substance);
            ++counts.added;
            continue;
        }
        SolvoSubstance updated = database.GetSubstance(index);
        updated.SetFormula(substance.Formula());
        updated.SetMolarMass(substance.MolarMass());
        updated.SetAlternatives(substance.Alternatives());
        updated.Table() = substance.Table();
        // The table is parsed only after it is replaced, so the parse sees the incoming data.
        updated.ParseDensityTable();
        // Sets the concentration again in its current unit once the new table is in place.
        updated.SetConcentration(updated.GetConcentration(updated.Unit()), updated.Unit());
        database.ReplaceSubstance(index, updated);
        ++counts.replaced;
    }
    return counts;
}

std::string SubstanceImport::Summary(const ImportCounts& counts)
{
    // For example, 1 added and 3 replaced reads "1 substance added, 3 replaced".
    return std::to_string(counts.added) + (counts.added == 1 ? " substance" : " substances") +
           " added, " + std::to_string(counts.replaced) + " replaced";
}

} // namespace solvo
