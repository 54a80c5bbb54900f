/*
 * Names each statement type through a switch; the views returned point at string literals and stay
 * valid for the whole run.
 */
#include "app/Helper/Enums/StatementsTypeEnum.h"

namespace plenwick {

std::string_view title(StatementsTypeEnum statementType)
{
    switch (statementType) {
    case StatementsTypeEnum::accountStatement:
        return "Account Statement";
    case StatementsTypeEnum::capitalGainStatement:
        return "Capital Gain Statement";
    case StatementsTypeEnum::balanceConfirmationReport:
        return "Balance Confirmation Report";
    case StatementsTypeEnum::dividendStatement:
        return "Dividend Statement";
    case StatementsTypeEnum::exitLoadStatement:
        return "Exit Load Statement";
    }
    // Reached by a value outside the enumeration, or by a new case not yet given a label.
    return {};
}

}
