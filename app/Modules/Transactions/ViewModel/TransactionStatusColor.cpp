/*
 * Compares a status with five known codes in turn; a text that matches none, such as "ALL" or "",
 * falls through to black.
 */
#include "app/Modules/Transactions/ViewModel/TransactionStatusColor.h"

#include "app/Helper/Constants.h"

namespace plenwick {

ui::Color transactionStatusColor(std::string const& status)
{
    if (status == "PROPOSED")
        return proposedStatusColor;
    if (status == "PROCESSED")
        return processedStatusColor;
    if (status == "REVERSED")
        return reversedStatusColor;
    if (status == "PENDING")
        return pendingStatusColor;
    if (status == "REJECTED")
        return rejectedStatusColor;
    return ui::Color::black();
}

}
