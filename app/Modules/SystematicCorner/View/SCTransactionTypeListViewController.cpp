#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"

namespace plenwick {

SCTransactionTypeListViewController::SCTransactionTypeListViewController() = default;
SCTransactionTypeListViewController::~SCTransactionTypeListViewController() = default;

}
