// StatementsTypeEnum.h - the statements an investor can request by e-mail.
#pragma once

#include <string_view>

namespace plenwick {

enum class StatementsTypeEnum {
    accountStatement,
    capitalGainStatement,
    balanceConfirmationReport,
    dividendStatement,
    exitLoadStatement,
};

/// The statement's name in the type list and on the request screen.
std::string_view title(StatementsTypeEnum);

}
