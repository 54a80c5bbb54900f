/*
 * Builds the streams of a transfer form: a verdict per field, a gate that is true only when all
 * verdicts are valid, and an approval for each Proceed tap. `bind` fills the optional streams, so
 * it has to run before the screen subscribes, and it matches `texts` to the form's fields by
 * index. Typed texts reach `requestModel` only at a tap, through member pointers paired with the
 * sent fields. The approval does not consult the gate, so holding back taps while it is false is
 * up to the screen.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"

#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Rx.h"

namespace plenwick {

namespace {

using Rule = TransferField::Rule;

// A name, or a confirmation without a usable partner, leaves the switch and gets the plain length
// check. The service is held as a bare pointer, so it must outlive the stream.
rx::Observable<ValidationResult> checked(rx::Observable<std::string> const& text, ValidationService const& rules, Rule rule)
{
    auto const* service = &rules;
    return text
        .map([service, rule](std::string const& value) {
            switch (rule) {
            case Rule::accountNumber:
                return service->validateBankAccountNo(value);
            case Rule::ifscCode:
                return service->validateIFSCCode(value);
            case Rule::referenceNumber:
                return service->validateBankReferenceNo(value);
            case Rule::name:
            case Rule::confirmsAccountNumber:
            case Rule::confirmsReferenceNumber:
                break;
            }
            return service->validateTextLength(value);
        })
        .shareReplay(1);
}

/// A confirmation field: the length step, then the confirmation step.
rx::Observable<ValidationResult> confirmed(rx::Observable<std::string> const& number,
    rx::Observable<std::string> const& confirmation, ValidationService const& rules, Rule rule)
{
    auto const* service = &rules;
    bool account = rule == Rule::confirmsAccountNumber;
    // Both texts feed the verdict, so editing the first number judges its confirmation again;
    // nothing is emitted until both fields have given a text.
    return rx::combineLatest(number, confirmation,
        [service, account](std::string const& value, std::string const& repeated) {
            if (account)
                return confirmationResult(service->validateAccountNumberLength(value, repeated),
                    service->validateVerifyAccountNumber(value, repeated));
            return confirmationResult(service->validateBankReferenceNoLength(value, repeated),
                service->validateConfirmBankReferenceNo(value, repeated));
        }).shareReplay(1);
}

}

TransferPaymentViewModel::TransferPaymentViewModel(PurchaseRequestModel const& modelObj, TransferForm const& form)
    : form(form)
    , requestModel(openedForPayment(modelObj, form.paymentMode))
{
}

void TransferPaymentViewModel::bind(std::vector<rx::Observable<std::string>> const& texts,
    rx::Observable<rx::Unit> const& proceedTap, Dependency const& dependency)
{
    // A second `bind` would otherwise append to the old verdicts and break the match between index
    // and field.
    validated.clear();
    for (std::size_t index = 0; index < form.fields.size() && index < texts.size(); ++index) {
        auto const& field = form.fields[index];
        bool confirmation = field.rule == Rule::confirmsAccountNumber || field.rule == Rule::confirmsReferenceNumber;
        // With `repeats` 1 at index 2, texts[1] is the number and texts[2] its repetition; an
        // index beyond the texts falls back to the single-field check.
        if (confirmation && field.repeats < texts.size())
            validated.push_back(confirmed(texts[field.repeats], texts[index], dependency.validationService, field.rule));
        else
            validated.push_back(checked(texts[index], dependency.validationService, field.rule));
    }
    // Silent until each field has a verdict. If one field turns invalid the gate emits false; a
    // second invalid field emits nothing new.
    proceedEnabled = rx::combineLatest(validated, [](std::vector<ValidationResult> const& all) {
        for (auto const& result : all) {
            if (!result.isValid())
                return false;
        }
        return true;
    }).distinctUntilChanged().shareReplay(1);
    bindApproval(texts, proceedTap, dependency);
}

void TransferPaymentViewModel::bindApproval(std::vector<rx::Observable<std::string>> const& texts,
    rx::Observable<rx::Unit> const& proceedTap, Dependency const& dependency)
{
    // Only the fields that are sent; their texts arrive in this order.
    std::vector<rx::Observable<std::string>> sent;
    std::vector<std::optional<std::string> PaymentInfoModel::*> targets;
    for (std::size_t index = 0; index < form.fields.size() && index < texts.size(); ++index) {
        if (auto target = form.fields[index].sentAs) {
            sent.push_back(texts[index]);
            targets.push_back(target);
        }
    }

    rx::ActivityIndicator inFlight;
    approving = inFlight.asObservable();
    // Empty unless a shared_ptr already owns the model, and a tap then ends in the empty stream
    // below. A strong capture would form a cycle, because the model stores this stream.
    std::weak_ptr<TransferPaymentViewModel> weak = weak_from_this();
    auto api = dependency.API;
    // A tap is dropped while a sent field has yet to emit. Sharing lets several subscribers see
    // one approval instead of each sending its own.
    apiSucceeded = proceedTap.withLatestFrom(rx::combineLatest(sent))
        .flatMapLatest([weak, api, inFlight, targets](std::vector<std::string> const& typed) {
            auto self = weak.lock();
            if (!self)
                return rx::Observable<PaymentOutcome>::empty();
            if (auto& payment = self->requestModel.paymentInfoModel) {
                // Indexes count sent fields, not form fields: if the form's field 2 is a
                // confirmation, typed[2] comes from texts[3] and goes to targets[2].
                for (std::size_t index = 0; index < targets.size() && index < typed.size(); ++index)
                    (*payment).*targets[index] = typed[index];
            }
            return api->approvePurchaseTransaction(self->requestModel)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(inFlight)
                .map([weak](PurchaseApproveReply const& reply) {
                    // Points into `reply`, so it is used only within this call. If the view model
                    // is gone the outcome is still emitted, but no id is kept.
                    auto const* model = reply.payload ? &*reply.payload : nullptr;
                    if (auto self = weak.lock(); self && reply.success)
                        keepApprovedId(self->requestModel, model);
                    return PaymentOutcome { reply.success, reply.message,
                        model ? model->transactionId.value_or("") : std::string() };
                });
        })
        .shareReplay(1);
}

}
