// TransactionsViewController.h - the transaction list, root of the third tab.
#pragma once

#include "app/Helper/Enums/TransactionStatus.h"
#include "app/Modules/Transactions/ViewModel/TransactionsViewModel.h"
#include "platform/ui/ViewController.h"

#include <string>

namespace plenwick {

/// The transactions tab's root screen (index 2: other screens select it by that index). Its menu button opens the side menu.
class TransactionsViewController : public ui::ViewController {
public:
    TransactionsViewController();
    ~TransactionsViewController() override;

    TransactionsViewModel viewModel;

    /// Sets the filter's status and dates (taking the default filter first when there is
    /// none); sends nothing: the list loads with it when the screen next appears.
    virtual void updateTransactionStatus(TransactionStatus status, std::string const& fromDate, std::string const& toDate);
    /// Opens the drawer's left menu; nothing without a drawer.
    void menuTapped();
};

}
