/*
 * Turns a transaction record with optional fields into a row of plain texts, so that the list
 * needs no checks for missing values.
 */
#include "app/Modules/Transactions/ViewModel/TransactionCellViewModel.h"

#include "app/Helper/Extension/DoubleText.h"
#include "app/Modules/Transactions/Model/TransactionListModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionStatusColor.h"

namespace plenwick {

TransactionCellViewModel TransactionCellViewModel::make(TransactionModel const& modelObj)
{
    // The values are matched by position to the struct's fields. All are strings, so a swapped
    // pair would still compile and show under the wrong label.
    return { modelObj.action.value_or(""), doubleText(modelObj.amount.value_or(0.0)), modelObj.date.value_or(""),
        modelObj.folioNumber.value_or(""), modelObj.investmentType.value_or(""), modelObj.scheme.value_or(""),
        modelObj.schemeType.value_or(""), modelObj.transactionStatus.value_or(""), modelObj.transactionType.value_or(""),
        modelObj.transactionsId.value_or("") };
}

ui::Color TransactionCellViewModel::getStatusColor() const
{
    return transactionStatusColor(transactionStatus);
}

}
