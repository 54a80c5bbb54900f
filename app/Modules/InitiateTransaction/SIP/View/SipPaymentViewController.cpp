/*
 * Runs the payment choice as a page of its own. Loading sets the shared section up once, and each
 * appearance after that reports the validity again and reruns the amount and expiry checks. When
 * the frequency flag is raised, the appearance first drops the bank and moves to the payment mode
 * that suits the frequency.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SipPaymentViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Enums/PaymentModeEnum.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/StackView.h"

namespace plenwick {

SipPaymentViewController::SipPaymentViewController() = default;

SipPaymentViewController::~SipPaymentViewController() = default;

void SipPaymentViewController::viewDidLoad()
{
    SipPaymentSectionController::viewDidLoad();
    if (!paymentViewModel)
        return;
    setUpPaymentView();
}

void SipPaymentViewController::viewWillAppear(bool animated)
{
    SipPaymentSectionController::viewWillAppear(animated);
    if (!paymentViewModel)
        return;
    auto& vm = *paymentViewModel;
    // Lowering the flag here lets a later return to the page keep the bank chosen since.
    if (isFrequecnyChanged) {
        isFrequecnyChanged = false;
        paymentIsValid = false;
        selectBankTextField->setText("");
        vm.clearBank();
        auto mode = isDailyFrequecny ? PaymentModeEnum::otm : PaymentModeEnum::emendate;
        eMandateStackView->setHidden(isDailyFrequecny);
        otmButton->setSelected(isDailyFrequecny);
        if (!isDailyFrequecny)
            eMandateButton->setSelected(true);
        vm.paymentMode.setValue(mode);
        // The payment part follows the option, so an e-mandate bank is never sent as a mandate.
        vm.paymentInfoModel.paymentMode = std::string(rawValue(mode));
        // Only a list that was fetched and came back empty is asked for again here.
        if (!isDailyFrequecny && eMandateBankList && eMandateBankList->empty())
            fetchEMandateBankList();
    }
    paymentValidityChanged();
    vm.validateMaxAmout();
    vm.validateExpiryDate();
}

rx::Observable<bool> SipPaymentViewController::validity()
{
    return validity_.asObservable();
}

void SipPaymentViewController::paymentValidityChanged()
{
    validity_.setValue(paymentIsValid);
}

}
