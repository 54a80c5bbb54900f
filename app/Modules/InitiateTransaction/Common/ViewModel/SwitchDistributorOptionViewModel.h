// SwitchDistributorOptionViewModel.h - the distributor page's state: direct or through a
// distributor, the ARN, the sub-broker, and the EUIN or the self-declaration.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/EuinModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/PreviousDistributorDetailsModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakeTransactionAPI;
class ValidationService;

/// One row of the EUIN picker.
struct EuinViewModel {
    EuinModel euinModel;

    bool operator==(EuinViewModel const&) const = default;
};

struct PreviousDistributorDetailsViewModel {
    PreviousDistributorDetailsModel detailsModelObj;

    bool operator==(PreviousDistributorDetailsViewModel const&) const = default;
};

/// The EUIN lookup as the page reads it: the rows when the reply had a list, and the
/// distributor's name ("" when the reply had none).
struct EuinLookupReply {
    bool success = false;
    std::string message;
    std::optional<std::vector<EuinViewModel>> euinViewModels;
    std::string distributorName;

    bool operator==(EuinLookupReply const&) const = default;
};

using PreviousDistributorViewReply = Reply<PreviousDistributorDetailsViewModel>;

/// Every setter keeps `distributorModel` in step and then recomputes `isValid`. "euinOpted" is
/// "N" while not through a distributor, "Z" with the self-declaration, "Y" otherwise.
class SwitchDistributorOptionViewModel {
public:
    struct Input {
        /// The ARN field's text: its current text, then every edit.
        rx::Observable<std::string> arn;
        rx::Observable<std::string> subBrokerARN;
        rx::Observable<std::string> euin;
    };
    struct Dependency {
        std::shared_ptr<MakeTransactionAPI> API;
        ValidationService const& validation;
    };

    /// From a saved or pre-filled model, or from an empty one (direct, "N").
    explicit SwitchDistributorOptionViewModel(std::optional<DistributorModel> model);
    SwitchDistributorOptionViewModel(SwitchDistributorOptionViewModel const&) = delete;
    SwitchDistributorOptionViewModel& operator=(SwitchDistributorOptionViewModel const&) = delete;

    DistributorModel distributorModel;
    /// The ARN field's rule result, for its warning label. Made by `bind`.
    std::optional<rx::Observable<ValidationResult>> validatedArn;
    /// The sub-broker ARN field's rule result. Made by `bind`.
    std::optional<rx::Observable<ValidationResult>> validatedSubBrokerArn;
    /// Whether Next may be enabled.
    rx::Variable<bool> isValid { false };
    /// The distributor's name from the previous transaction.
    std::string brokerName;

    bool isThroughDistributor() const { return isThroughDistributor_; }
    /// Resets the ARN, EUIN and self-declaration, then sets "Y" or "N".
    void setIsThroughDistributor(bool value);
    bool isSelfDeclr() const { return isSelfDeclr_; }
    void setIsSelfDeclr(bool value);
    std::string const& euinCode() const { return euinCode_; }
    void setEuinCode(std::string value);
    std::string const& euinName() const { return euinName_; }
    void setEuinName(std::string value);
    /// The ARN without "ARN-"; the model holds it with the prefix.
    std::string const& arnNumber() const { return arnNumber_; }
    /// Takes the ARN as typed or as the server gave it; an "ARN-" in it is dropped, so the
    /// model never holds the prefix twice.
    void setArnNumber(std::string value);
    std::string const& subBrokerARN() const { return subBrokerARN_; }
    void setSubBrokerARN(std::string value);
    std::string const& subBrokerCode() const { return subBrokerCode_; }
    void setSubBrokerCode(std::string value);

    /// Stores every ARN and sub-broker ARN text from `input` and makes their rule results.
    void bind(Input const& input, Dependency const& dependency);
    /// Direct; or through a distributor with an ARN of the right form, a sub-broker ARN of the
    /// right form with its code (or no sub-broker ARN), and the self-declaration or an EUIN.
    void validate();
    /// Whether `text` may be looked up: an ARN of the right form.
    bool isLookupAllowed(std::string const& text) const;
    /// The EUINs of `arn` as picker rows, on the main queue, shared with a replay of the latest;
    /// never an error.
    rx::Observable<EuinLookupReply> euinList(std::shared_ptr<MakeTransactionAPI> const& API, std::string const& arn) const;
    /// The folio's previous distributor, applied to this model before it is delivered; on the
    /// main queue, shared with a replay of the latest; never an error.
    rx::Observable<PreviousDistributorViewReply> previousTransactionDistributorDetail(
        std::shared_ptr<MakeTransactionAPI> const& API, std::string const& folioNumber);
    void updateDistributorDetails(PreviousDistributorDetailsModel const& detailsVM);
    /// Clears the self-declaration, the EUIN and the ARN; the sub-broker and `brokerName` stay.
    void resetValues();

private:
    ValidationResult arnRule(std::string const& text) const;

    bool isThroughDistributor_ = false;
    bool isSelfDeclr_ = false;
    std::string euinCode_;
    std::string euinName_;
    std::string arnNumber_;
    std::string subBrokerARN_;
    std::string subBrokerCode_;
    ValidationService const* validation_ = nullptr;
    /// Alive as long as the view model, for replies that arrive after it.
    std::shared_ptr<SwitchDistributorOptionViewModel*> self_ = std::make_shared<SwitchDistributorOptionViewModel*>(this);
};

/// `text` with every "ARN-" taken out.
std::string withoutArnPrefix(std::string text);

}
