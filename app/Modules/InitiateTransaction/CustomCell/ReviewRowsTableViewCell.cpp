#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"

namespace plenwick {

ReviewRowsTableViewCell::ReviewRowsTableViewCell() = default;
ReviewRowsTableViewCell::ReviewRowsTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewRowsTableViewCell::~ReviewRowsTableViewCell() = default;

}
