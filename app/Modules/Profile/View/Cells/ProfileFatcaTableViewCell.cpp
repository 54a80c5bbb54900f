/*
 * Passes a delete tap on with the stored index path and removes nothing itself. The path must be
 * set again whenever the row is reused, or the delegate is told the wrong row.
 */
#include "app/Modules/Profile/View/Cells/ProfileFatcaTableViewCell.h"

#include "app/Modules/Profile/View/Cells/FatcaCellProtocol.h"

namespace plenwick {

FatcaCellProtocol::~FatcaCellProtocol() = default;

ProfileFatcaTableViewCell::ProfileFatcaTableViewCell() = default;
ProfileFatcaTableViewCell::ProfileFatcaTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ProfileFatcaTableViewCell::~ProfileFatcaTableViewCell() = default;

void ProfileFatcaTableViewCell::deleteFatcaTapped()
{
    auto target = delegate.lock();
    if (target && indexPath)
        target->didtappedDelete(*indexPath);
}

}
