/*
 * Wraps each bank in a row, in the order received; a success with an empty list stays distinct
 * from one without a list.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipBankRows.h"

namespace plenwick {

OTMBankListReply bankRows(Reply<std::vector<BankNameModel>> const& reply)
{
    OTMBankListReply mapped { reply.success, reply.message, std::nullopt };
    if (reply.success && reply.payload) {
        mapped.payload.emplace();
        for (auto const& bank : *reply.payload)
            mapped.payload->push_back(BankNameViewModel { bank });
    }
    return mapped;
}

}
