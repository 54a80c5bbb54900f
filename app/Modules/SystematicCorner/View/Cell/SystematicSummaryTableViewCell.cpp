/*
 * Fills one title-and-detail row of the summary table, writing the two strings unchanged into
 * labels that must already be connected.
 */
#include "app/Modules/SystematicCorner/View/Cell/SystematicSummaryTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"

namespace plenwick {

SystematicSummaryTableViewCell::~SystematicSummaryTableViewCell() = default;

void SystematicSummaryTableViewCell::configureCell(std::string const& title, std::string const& detail)
{
    titleLabel->setText(title);
    detailLabel->setText(detail);
}

}
