#include "app/Modules/Transactions/View/TransactionsViewController.h"

#include "app/Modules/Tabbar/View/OpenLeftMenu.h"

namespace plenwick {

TransactionsViewController::TransactionsViewController() = default;
TransactionsViewController::~TransactionsViewController() = default;

void TransactionsViewController::menuTapped()
{
    openLeftMenu();
}

static std::string serverCode(TransactionStatus status)
{
    switch (status) {
    case TransactionStatus::all:
        return "ALL";
    case TransactionStatus::inProcess:
        return "PROPOSED";
    case TransactionStatus::processed:
        return "PROCESSED";
    case TransactionStatus::reversed:
        return "REVERSED";
    case TransactionStatus::pendingAproval:
        return "PENDING";
    case TransactionStatus::rejected:
        return "REJECTED";
    case TransactionStatus::none:
        return "";
    }
    return "";
}

void TransactionsViewController::updateTransactionStatus(TransactionStatus status, std::string const& fromDate, std::string const& toDate)
{
    if (!viewModel.transactionFilterModel)
        viewModel.initializeFilterModel();
    viewModel.transactionFilterModel->transactionStatus = serverCode(status);
    viewModel.transactionFilterModel->fromDate = fromDate;
    viewModel.transactionFilterModel->toDate = toDate;
}

}
