// SipPaymentViewController.h - a wizard page that offers only how a SIP is paid: e-mandate or
// one-time mandate, the bank, the chosen mandate's details and its two checks.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/View/SipPaymentSectionController.h"
#include "platform/rx/Subjects.h"

namespace plenwick {

/// No screen opens it yet. A host sets `paymentViewModel` before the view loads
/// (without a view model the page shows the options and fetches nothing), `isDailyFrequecny` for
/// a daily SIP, and `isFrequecnyChanged` to have the next appearance start the choice afresh.
class SipPaymentViewController : public SipPaymentSectionController {
public:
    SipPaymentViewController();
    ~SipPaymentViewController() override;

    /// A daily SIP is paid only by a one-time mandate.
    bool isDailyFrequecny = false;
    bool isFrequecnyChanged = true;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    /// Whether the payment part is complete; a new subscriber gets the latest value at once.
    rx::Observable<bool> validity();

protected:
    void paymentValidityChanged() override;

private:
    rx::Variable<bool> validity_ { false };
};

}
