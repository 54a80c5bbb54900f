/*
 * Derives the two shown values that need more than a plain copy of a summary field: the investment
 * type and the status colour.
 */
#include "app/Modules/Transactions/ViewModel/TransactionSummaryViewModel.h"

#include "app/Modules/Transactions/ViewModel/TransactionStatusColor.h"

namespace plenwick {

std::string TransactionSummaryViewModel::investmentType() const
{
    auto option = summaryModel.option.value_or("");
    // "Growth", for example, is returned unchanged.
    if (option == "Dividend")
        return summaryModel.dividendReinvestOption.value_or("");
    return option;
}

ui::Color TransactionSummaryViewModel::getStatusColor() const
{
    return transactionStatusColor(summaryModel.status.value_or(""));
}

}
