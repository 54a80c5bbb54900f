/*
 * Lists the kinds of statement on offer; the order here is the order of rows in the statement-type
 * list.
 */
#include "app/Modules/Statements/ViewModel/StatementTypeListViewModel.h"

namespace plenwick {

std::vector<StatementsTypeEnum> StatementTypeListViewModel::createStatementsArray() const
{
    return { StatementsTypeEnum::accountStatement, StatementsTypeEnum::capitalGainStatement, StatementsTypeEnum::balanceConfirmationReport,
        StatementsTypeEnum::dividendStatement, StatementsTypeEnum::exitLoadStatement };
}

}
