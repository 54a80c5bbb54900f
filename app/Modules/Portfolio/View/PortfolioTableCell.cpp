/*
 * Supplies only the destructor; the cell's behaviour is inherited from HoldingTableCell.
 */
#include "app/Modules/Portfolio/View/PortfolioTableCell.h"

namespace plenwick {

PortfolioTableCell::~PortfolioTableCell() = default;

}
