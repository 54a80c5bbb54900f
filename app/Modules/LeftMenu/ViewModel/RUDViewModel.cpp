/*
 * Passes both list requests to the shared row helpers; the folio is read at the call, so a new
 * choice needs a new folioSchemesAPI call.
 */
#include "app/Modules/LeftMenu/ViewModel/RUDViewModel.h"

namespace plenwick {

RUDViewModel::~RUDViewModel() = default;

rx::Observable<ActiveFoliosReply> RUDViewModel::folioActiveListAPI(StatementsAPI& API)
{
    return activeFolioRows(API);
}

rx::Observable<SchemeNamesReply> RUDViewModel::folioSchemesAPI(StatementsAPI& API)
{
    return schemeNameRows(API, folioNumber.value_or(""));
}

}
