/*
 * Turns the typed address and the Verify and Proceed taps into shared streams. Typing clears
 * `virtualAddressVerified`, a Verify reply sets it, and `allFieldValid` combines it with the
 * current text. The streams capture `this` and the validation service without owning them, so both
 * must outlive the subscriptions. `bind` has to run before the optional streams are read.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/UPIPaymentViewModel.h"

#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

UPIPaymentViewModel::UPIPaymentViewModel(PurchaseRequestModel modelObj)
    : requestModel(std::move(modelObj))
{
}

std::string UPIPaymentViewModel::amount() const
{
    // Without a scheme part the formatter gets no amount, the same as for a scheme part whose
    // amount is absent.
    return reviewAmountText(requestModel.purchaseSchemeModel ? requestModel.purchaseSchemeModel->amount : std::nullopt);
}

void UPIPaymentViewModel::bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> const& API,
    ValidationService const& validationService)
{
    auto address = input.virtualAddress.shareReplay(1);
    validatedVirtualAddress = address
                                  .map([this, &validationService](std::string const& text) {
                                      // This reset is a side effect of the validation stream, so
                                      // it happens only while `validatedVirtualAddress` has a
                                      // subscriber; sharing keeps it to one run per text.
                                      virtualAddressVerified.setValue(false);
                                      return validationService.validateEmailId(text);
                                  })
                                  .shareReplay(1);
    // A tap checks the newest address, whatever its e-mail verdict; a tap before any text has
    // arrived is ignored.
    verifyObserverable = input.verifyTaps.withLatestFrom(address)
                             .flatMapLatest([this, API](std::string const& text) {
                                 return trackRequest(API->checkVirtualAddress(text)
                                     .observeOn(rx::MainScheduler::instance)
                                     .map([this](VerifyVirtualAddressReply const& reply) {
                                         if (reply.success && reply.payload) {
                                             // A payload without `isValid` counts as not verified.
                                             // A failed reply, or one without payload, skips this
                                             // line and leaves the flag as it was.
                                             virtualAddressVerified.setValue(reply.payload->isValid.value_or(false));
                                             return VerifyAddressViewReply { true, reply.message,
                                                 VerifyVirtualAddressResponceViewModel { *reply.payload } };
                                         }
                                         return VerifyAddressViewReply { reply.success, reply.message, std::nullopt };
                                     }), activity);
                             })
                             .shareReplay(1);
    // `requestModel` is read at the tap, so earlier changes to it are included. Shared without
    // replay: one request serves all subscribers, and a late subscriber is not handed an old
    // payment link.
    proceedObserverable = input.proceedTaps
                              .flatMapLatest([this, API](rx::Unit) {
                                  return trackRequest(API->approvePurchaseTransaction(requestModel)
                                      .observeOn(rx::MainScheduler::instance)
                                      .map([](PurchaseApproveReply const& reply) {
                                          std::string link = reply.payload ? reply.payload->paymentWebLink.value_or("") : "";
                                          return UPIApproveReply { reply.success, reply.message, link };
                                      }), activity);
                              })
                              .share();
    // The flag starts false, so the first text gives false; a positive check turns it true, and
    // the next edit's reset turns it false again.
    allFieldValid = rx::combineLatest(address, virtualAddressVerified.asObservable(),
        [](std::string const& text, bool verified) { return !text.empty() && verified; })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

}
