/*
 * Turns the values chosen on the form into the folio, scheme and statement requests. The two
 * lookups go to the shared row builders. The statement request rests on two switches over the same
 * kind, body for the JSON keys and endPoint for the address, so a new kind needs a case in both.
 */
#include "app/Modules/Statements/ViewModel/AccountStatementViewModel.h"

#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/Statements/DataController/StatementsAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<ActiveFoliosReply> AccountStatementViewModel::folioActiveListAPI(StatementsAPI& API) const
{
    return activeFolioRows(API);
}

rx::Observable<SchemeNamesReply> AccountStatementViewModel::folioSchemesAPI(StatementsAPI& API) const
{
    // With no folio chosen the request still goes out, carrying an empty folio number.
    return schemeNameRows(API, folioNumber.value_or(""));
}

rx::Observable<StatusReply> AccountStatementViewModel::accountStatementAPI(StatementsAPI& API, StatementsTypeEnum type) const
{
    // The body is built at the call, so fields changed later do not reach a request already made.
    // observeOn comes before map, so the reply is converted and delivered on the main scheduler.
    return API.accountStatementAPI(body(type), endPoint(type)).observeOn(rx::MainScheduler::instance).map([](StatementReply const& reply) {
        return StatusReply { reply.success, reply.message, std::nullopt };
    });
}

Dict AccountStatementViewModel::body(StatementsTypeEnum type) const
{
    Dict body { { "commonReportCO", Dict { { "docDestination", "email" } } }, { "folioNumber", folioNumber.value_or("") } };
    // Shared by the kinds that cover a span of time. A date not chosen leaves its key out, while
    // the year is sent regardless: with nothing chosen the body gains just "year": "CFY".
    auto period = [&] {
        if (fromDate)
            body["fromDate"] = *fromDate;
        if (toDate)
            body["toDate"] = *toDate;
        body["year"] = year.value_or("CFY");
    };
    switch (type) {
    case StatementsTypeEnum::accountStatement:
        period();
        body["schemeCode"] = schemeCode.value_or("ALL");
        break;
    case StatementsTypeEnum::capitalGainStatement:
    case StatementsTypeEnum::dividendStatement:
        period();
        break;
    case StatementsTypeEnum::balanceConfirmationReport:
        // This kind sends the scheme code as "scheme", not "schemeCode", and adds the name; with
        // no scheme chosen they are "ALL" and an empty text.
        body["scheme"] = schemeCode.value_or("ALL");
        body["schemeName"] = schemeName.value_or("");
        break;
    case StatementsTypeEnum::exitLoadStatement:
        body["schemeCode"] = schemeCode.value_or("ALL");
        break;
    }
    return body;
}

EndPointUrl AccountStatementViewModel::endPoint(StatementsTypeEnum type)
{
    switch (type) {
    case StatementsTypeEnum::accountStatement:
        return EndPointUrl::accountStatement;
    case StatementsTypeEnum::capitalGainStatement:
        return EndPointUrl::capitalGain;
    case StatementsTypeEnum::balanceConfirmationReport:
        return EndPointUrl::balanceConfirmation;
    case StatementsTypeEnum::dividendStatement:
        return EndPointUrl::dividendStatement;
    case StatementsTypeEnum::exitLoadStatement:
        return EndPointUrl::exitLoad;
    }
    // Reached when no case matches. The switch has no default, which lets a compiler warn about a
    // kind left out.
    return EndPointUrl::accountStatement;
}

}
