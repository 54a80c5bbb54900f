// SipBankRows.h - a bank or mandate list reply as the SIP bank picker's rows.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"

#include <vector>

namespace plenwick {

using OTMBankListReply = Reply<std::vector<BankNameViewModel>>;

/// Status and message as they came; the rows only for a success with a list.
OTMBankListReply bankRows(Reply<std::vector<BankNameModel>> const& reply);

}
