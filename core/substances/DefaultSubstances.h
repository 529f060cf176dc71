#pragma once

#include "substances/SolvoSubstance.h"

#include <vector>

namespace solvo {

class ElementTable;

/// The ten substances the program starts with when it has no database of
/// its own: typical ingredients of laboratory solutions, each with its table
/// of density (g/mL) against % w/w and molar masses computed with elements,
/// as the database holds them: every concentration initial, the table
/// parsed on first use (see SolvoSubstance::DeferDensityTable).
std::vector<SolvoSubstance> DefaultSubstances(const ElementTable& elements);

} // namespace solvo
