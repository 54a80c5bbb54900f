#include "app/Modules/Transactions/View/TransactionsViewController.h"

#include "app/Modules/Tabbar/View/OpenLeftMenu.h"

namespace plenwick {

TransactionsViewController::TransactionsViewController() = default;
TransactionsViewController::~TransactionsViewController() = default;

void TransactionsViewController::menuTapped()
{
    openLeftMenu();
}

}
