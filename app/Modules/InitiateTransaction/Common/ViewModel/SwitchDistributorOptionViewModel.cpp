/*
 * Keeps the distributor choice of a transaction in two forms: the plain values the page edits, and
 * `distributorModel`, which holds the same values with prefixed ARNs and a choice code. The
 * constructor reads the model into the plain values; after that each setter writes its value to
 * both forms and ends in `validate()`, which publishes `isValid`. Texts arriving through the
 * streams made by `bind()` and the details of a previous transaction pass through the same
 * setters. Both paths reach the view model through a weak handle to `self_`, so a late reply
 * changes nothing once the view model is gone.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"

#include "app/Helper/Enums/ThroughDistributor.h"
#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

namespace {

std::string prefixed(std::string const& arn)
{
    // An empty ARN stays empty, because a bare "ARN-" in the model would look like a value.
    return arn.empty() ? std::string() : "ARN-" + arn;
}

std::string code(ThroughDistributor choice)
{
    return std::string(rawValue(choice));
}

}

std::string withoutArnPrefix(std::string text)
{
    // The search starts again from the beginning after each removal, so a prefix formed by the
    // removal itself goes too: "ARARN-N-12" becomes "ARN-12" and then "12".
    for (auto at = text.find("ARN-"); at != std::string::npos; at = text.find("ARN-"))
        text.erase(at, 4);
    return text;
}

SwitchDistributorOptionViewModel::SwitchDistributorOptionViewModel(std::optional<DistributorModel> model)
    : distributorModel(model ? std::move(*model) : DistributorModel::fromDict(Dict::object()))
{
    auto const opted = distributorModel.euinOpted.value_or("");
    if (!opted.empty()) {
        // An unknown code counts as through a distributor.
        auto choice = fromRawValue<ThroughDistributor>(opted);
        isThroughDistributor_ = choice != ThroughDistributor::isNotThroughDistributor;
        isSelfDeclr_ = choice == ThroughDistributor::isSelfDeclare;
    }
    // Writes the choice back from the flags, so both agree from the start: a missing or empty code
    // becomes "N" and an unknown one "Y".
    distributorModel.euinOpted = code(!isThroughDistributor_ ? ThroughDistributor::isNotThroughDistributor
            : isSelfDeclr_                                   ? ThroughDistributor::isSelfDeclare
                                                             : ThroughDistributor::isThroughDistributor);
    euinCode_ = distributorModel.euinCode.value_or("");
    euinName_ = distributorModel.euinName.value_or("");
    // Only the page's copy loses the prefix here; the model keeps its text as given until a setter
    // replaces it. `isValid` likewise stays false until a setter or `validate()` runs.
    arnNumber_ = withoutArnPrefix(distributorModel.arnNumber.value_or(""));
    subBrokerARN_ = withoutArnPrefix(distributorModel.subBrokerARN.value_or(""));
    subBrokerCode_ = distributorModel.subBrokerCode.value_or("");
}

void SwitchDistributorOptionViewModel::setIsThroughDistributor(bool value)
{
    // The flag has to change before `resetValues()`, which reads it both for the choice code and
    // in its own `validate()`. For a direct investment the reset leaves the code alone, so "N" is
    // written after it.
    isThroughDistributor_ = value;
    resetValues();
    distributorModel.euinOpted = code(value ? ThroughDistributor::isThroughDistributor : ThroughDistributor::isNotThroughDistributor);
    validate();
}

void SwitchDistributorOptionViewModel::setIsSelfDeclr(bool value)
{
    // The EUIN fields are left as they are, so withdrawing the declaration brings an EUIN chosen
    // earlier back into force.
    isSelfDeclr_ = value;
    distributorModel.euinOpted = code(value ? ThroughDistributor::isSelfDeclare : ThroughDistributor::isThroughDistributor);
    validate();
}

void SwitchDistributorOptionViewModel::setEuinCode(std::string value)
{
    euinCode_ = std::move(value);
    distributorModel.euinCode = euinCode_;
    validate();
}

void SwitchDistributorOptionViewModel::setEuinName(std::string value)
{
    euinName_ = std::move(value);
    distributorModel.euinName = euinName_;
    validate();
}

void SwitchDistributorOptionViewModel::setArnNumber(std::string value)
{
    // Typing "ARN-123" or "123" gives the same result: "123" for the page and "ARN-123" in the
    // model.
    arnNumber_ = withoutArnPrefix(std::move(value));
    distributorModel.arnNumber = prefixed(arnNumber_);
    validate();
}

void SwitchDistributorOptionViewModel::setSubBrokerARN(std::string value)
{
    subBrokerARN_ = withoutArnPrefix(std::move(value));
    distributorModel.subBrokerARN = prefixed(subBrokerARN_);
    validate();
}

void SwitchDistributorOptionViewModel::setSubBrokerCode(std::string value)
{
    subBrokerCode_ = std::move(value);
    distributorModel.subBrokerCode = subBrokerCode_;
    validate();
}

void SwitchDistributorOptionViewModel::bind(Input const& input, Dependency const& dependency)
{
    // Only the address is kept, so the service must live as long as this view model uses it.
    validation_ = &dependency.validation;
    std::weak_ptr<SwitchDistributorOptionViewModel*> weak = self_;
    // Nothing is stored until a subscriber arrives; from then on each text is first stored and
    // then judged, so `isValid` is already up to date when the result is delivered. The shared
    // replay lets several subscribers use one pass instead of storing each text once per
    // subscriber.
    validatedArn = input.arn
                       .map([weak](std::string const& text) {
                           auto self = weak.lock();
                           if (!self)
                               return ValidationResult::empty();
                           (*self)->setArnNumber(text);
                           return (*self)->arnRule(text);
                       })
                       .shareReplay(1);
    validatedSubBrokerArn = input.subBrokerARN
                                .map([weak](std::string const& text) {
                                    auto self = weak.lock();
                                    if (!self)
                                        return ValidationResult::empty();
                                    (*self)->setSubBrokerARN(text);
                                    return (*self)->arnRule(text);
                                })
                                .shareReplay(1);
}

ValidationResult SwitchDistributorOptionViewModel::arnRule(std::string const& text) const
{
    // Falls back to the shared service, so setters and `validate()` work before `bind()` has been
    // called.
    ValidationService const& rules = validation_ ? *validation_ : Validation::sharedValidationService();
    return rules.validateARN(text);
}

bool SwitchDistributorOptionViewModel::isLookupAllowed(std::string const& text) const
{
    return arnRule(text).isValid();
}

void SwitchDistributorOptionViewModel::validate()
{
    // A direct investment is valid whatever ARN or sub-broker values are still stored.
    if (!isThroughDistributor_) {
        isValid.setValue(true);
        return;
    }
    // An ARN of the wrong form would go into the request as it stands, so it keeps the page
    // invalid whatever the EUIN.
    bool arnValid = !arnNumber_.empty() && arnRule(arnNumber_).isValid();
    // A sub-broker ARN needs its code, but a code alone does not make the page invalid: ARN "55"
    // with no code fails, while code "X1" with no ARN passes.
    bool subBrokerValid = subBrokerARN_.empty() || (!subBrokerCode_.empty() && arnRule(subBrokerARN_).isValid());
    bool euinValid = isSelfDeclr_ || (!euinCode_.empty() && !euinName_.empty());
    isValid.setValue(arnValid && subBrokerValid && euinValid);
}

rx::Observable<EuinLookupReply> SwitchDistributorOptionViewModel::euinList(std::shared_ptr<MakeTransactionAPI> const& API,
    std::string const& arn) const
{
    return API->euinList(arn)
        .observeOn(rx::MainScheduler::instance)
        .map([](EuinListReply const& reply) {
            EuinLookupReply lookup { reply.success, reply.message, std::nullopt, "" };
            if (reply.success && reply.payload) {
                // The list is created before the rows are added, so a successful reply without
                // EUINs gives an empty list, while a failed one gives none at all.
                lookup.euinViewModels.emplace();
                for (auto const& euin : reply.payload->euinList)
                    lookup.euinViewModels->push_back({ euin });
                lookup.distributorName = reply.payload->distributorName.value_or("");
            }
            return lookup;
        })
        .shareReplay(1);
}

rx::Observable<PreviousDistributorViewReply> SwitchDistributorOptionViewModel::previousTransactionDistributorDetail(
    std::shared_ptr<MakeTransactionAPI> const& API, std::string const& folioNumber)
{
    std::weak_ptr<SwitchDistributorOptionViewModel*> weak = self_;
    return API->previousTransactionDistributorDetail(folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .map([weak](PreviousDistributorReply const& reply) {
            PreviousDistributorViewReply details { reply.success, reply.message, std::nullopt };
            if (reply.payload) {
                // The details are stored before the reply goes on, so a subscriber finds the view
                // model already updated. If the view model is gone, the details are still
                // delivered but stored nowhere.
                if (auto self = weak.lock())
                    (*self)->updateDistributorDetails(*reply.payload);
                details.payload = PreviousDistributorDetailsViewModel { *reply.payload };
            }
            return details;
        })
        .shareReplay(1);
}

void SwitchDistributorOptionViewModel::updateDistributorDetails(PreviousDistributorDetailsModel const& detailsVM)
{
    // This call comes first because it clears the ARN; made later, it would wipe the number just
    // taken over. It also clears the EUIN and the self-declaration, so a previous distributor's
    // details leave the page invalid until the investor supplies one of the two.
    setIsThroughDistributor(detailsVM.investThroughDistributor.value_or(false));
    setArnNumber(detailsVM.brokerCode.value_or(""));
    setSubBrokerARN(detailsVM.subBrokerArn.value_or(""));
    setSubBrokerCode(detailsVM.subBrokerCode.value_or(""));
    brokerName = detailsVM.brokerName.value_or("");
}

void SwitchDistributorOptionViewModel::resetValues()
{
    isSelfDeclr_ = false;
    // With the self-declaration gone, a "Z" in the model would be out of step, so it returns to
    // "Y".
    if (isThroughDistributor_)
        distributorModel.euinOpted = code(ThroughDistributor::isThroughDistributor);
    euinCode_.clear();
    distributorModel.euinCode = "";
    euinName_.clear();
    distributorModel.euinName = "";
    arnNumber_.clear();
    distributorModel.arnNumber = "";
    // With the ARN now empty, this gives false when going through a distributor and true when
    // direct.
    validate();
}

}
