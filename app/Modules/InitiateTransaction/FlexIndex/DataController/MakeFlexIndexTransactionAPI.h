// MakeFlexIndexTransactionAPI.h - the flex-index flow's server calls.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexValidationModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

struct FlexIndexRequestModel;

using FlexIndexValidationReply = Reply<FlexIndexValidationModel>;
using SaveFlexIndexReply = Reply<SaveTransactionResponseModel>;
/// The registered transaction's id.
using ApproveFlexIndexReply = Reply<std::string>;

/// Each operation sends its request when subscribed and delivers one reply, never an error; a
/// failure carries the pipeline's or the server's message and no payload.
class MakeFlexIndexTransactionAPI {
public:
    virtual ~MakeFlexIndexTransactionAPI();

    /// The registration limits of the scheme in the folio; the type always travels as "FLEXINDEX".
    /// The target chosen for it (`targetSchemeCode`, left out when empty) is named, so that the
    /// server refuses the source as its own target.
    virtual rx::Observable<FlexIndexValidationReply> schemeValidation(std::string const& schemeCode,
        TransactType transactionType, std::string const& folioNumber, std::string const& targetSchemeCode) = 0;
    virtual rx::Observable<SaveFlexIndexReply> saveFlexIndexTransaction(FlexIndexRequestModel const& request) = 0;
    /// The registration; the new id is the text under "data" in the reply's data.
    virtual rx::Observable<ApproveFlexIndexReply> approveFlexIndexTransaction(FlexIndexRequestModel const& request) = 0;
};

}
