/*
 * Turns a save reply into a model, trying several keys in turn for the transaction's id.
 */
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SaveTransactionResponseModel SaveTransactionResponseModel::fromDict(Dict const& dictValues)
{
    SaveTransactionResponseModel model;
    model.trnxActionFlag = dict::boolean(dictValues, "trnxActionFlag");
    model.status = dict::string(dictValues, "status");
    // Each pass overwrites transactionId, so the loop must stop at the first text; otherwise a
    // later key without text would clear the id already found.
    for (char const* key : { "transactionId", "trxnNo", "data" }) {
        if ((model.transactionId = dict::string(dictValues, key)))
            break;
    }
    model.transactionType = dict::string(dictValues, "transactionType");
    model.trnxActionMsg = dict::string(dictValues, "trnxActionMsg");
    return model;
}

}
