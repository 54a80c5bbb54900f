#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"

namespace plenwick {

SelectTransactionTableViewCell::~SelectTransactionTableViewCell() = default;

}
