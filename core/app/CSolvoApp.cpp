#include "app/CSolvoApp.h"

namespace solvo {

void CSolvoApp::ReadUnitLabels()
{
    units_ = UnitLabels::Read(Data().File(DataFolder::kUnitsFile));
}

void CSolvoApp::InstallDefaults()
{
    Elements() = ElementTable();
    Elements().LoadDefaults();
    substances_.Clear();
    substances_.LoadDefaultSubstances(Elements());
}

bool CSolvoApp::IsDatabaseModified() const
{
    // Asked whenever the focus moves, so it never waits for start-up's read:
    // what that read brings in is not modified, nor is what it replaces.
    return Elements().IsModified() || substances_.IsModified();
}

std::unique_ptr<CFlaskwareDatabase> CSolvoApp::NewDatabase() const
{
    return std::make_unique<SolvoSubstanceDatabase>();
}

} // namespace solvo
