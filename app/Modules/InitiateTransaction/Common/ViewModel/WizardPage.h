// WizardPage.h - what a page of a wizard does with its flow's request.
#pragma once

#include "platform/rx/Observable.h"

namespace plenwick {

/// One page of a wizard over the request type `Request` (`RedeemModel`, `SwitchModel`,
/// `CreateFolioModel`, ...). The flow (`WizardFlow<Request>`) calls `prepare` before the page
/// shows on Next (the first page as the wizard opens) and `collect` when the investor moves on
/// with Next or Save; Previous shows a page again as it was left. A page that serves several
/// flows implements the contract once per request type.
template<class Request>
class WizardPage {
public:
    virtual ~WizardPage() = default;

    /// Takes what the page needs from the request as the pages before it left it.
    virtual void prepare(Request const& request) = 0;
    /// Writes the page's part into the request; the other parts stay as they are.
    virtual void collect(Request& request) = 0;
    /// Whether Next may be enabled while the page shows; a new subscriber gets the latest value
    /// at once.
    virtual rx::Observable<bool> validity() = 0;
};

}
