#include "app/Modules/Transactions/ViewModel/TransactionsViewModel.h"

namespace plenwick {

void TransactionsViewModel::initializeFilterModel()
{
    transactionFilterModel = TransactionFilterModel { .fromDate = "", .toDate = "", .fromAmount = 0, .toAmount = 0, .pageIndex = 0,
        .pageLimit = 20, .searchText = "", .sortKey = "transactionDateTime", .sortValue = "DESC", .sourceType = "ALL",
        .transactionNature = "ALL", .transactionStatus = "PROCESSED", .transactionType = "ALL" };
}

}
