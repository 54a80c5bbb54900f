// FlexIndexTargetViewModel.h - the flex-index target page: the target scheme and the
// registration amount, checked against the limits the server gives for the source scheme.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCheck.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/MakeFlexIndexTransactionAPI.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexValidationModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class SchemeCellViewModel;
struct SchemeModel;

/// Owns the request's target part. A target is chosen, the limits of the registration arrive,
/// and an amount that meets them completes the page. Every change of the target part is
/// written to `schemeName` and `schemeCode`.
class FlexIndexTargetViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// The amount field's text: its current text, then every edit.
        rx::Observable<std::string> amount;
        /// Replaces `schemeName`.
        rx::Variable<std::string> schemeName { "" };
    };

    explicit FlexIndexTargetViewModel(std::optional<PurchaseSchemeModel> model);
    FlexIndexTargetViewModel(FlexIndexTargetViewModel const&) = delete;
    FlexIndexTargetViewModel& operator=(FlexIndexTargetViewModel const&) = delete;

    /// The source scheme, whose limits are asked for; the wizard sets it on every arrival.
    std::optional<std::string> sourceSchemeCode;
    rx::Variable<std::string> schemeName { "" };
    rx::Variable<std::string> schemeCode { "" };
    /// Name, code, limits taken and an accepted amount.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// A validation reply with data was taken for the current target.
    rx::Variable<bool> isValidationModelValid { false };
    /// The amount check of each amount text; empty again when another target is taken.
    std::optional<rx::Observable<ValidationResult>> validatedAmountObservable;
    /// The amount text the page starts with.
    rx::Variable<std::string> amount { "" };
    rx::Variable<std::string> spelledOut { "" };
    PurchaseSchemeModel purchaseSchemeModel;
    std::optional<FlexIndexValidationModel> schemeValidationModel;

    void bind(Input const& input);
    /// Takes a list entry's name, code and type; the page waits for new limits. A target the
    /// investor takes (`chosenNow`) waits for a new amount too; a reopened plan's own target keeps
    /// its amount, judged again when the limits come.
    void updateSchemeData(SchemeModel const& schemeModel, bool chosenNow = true);
    static std::optional<SchemeModel> filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
        std::string const& schemeCode);
    /// Asks for the limits of the source scheme in the folio as the current target's source (the
    /// target named, which the source may not be); Next waits for them. The reply is taken on the
    /// main queue, unless another target was taken meanwhile: limits judge the amount again, a
    /// refusal keeps Next grey.
    rx::Observable<FlexIndexValidationReply> schemeValidations(std::shared_ptr<MakeFlexIndexTransactionAPI> const& API,
        TransactType transactionType, std::string const& folioNumber);
    /// Whether a named target's limits must be asked again as the page shows again, with the
    /// request's folio and source now (`TargetSchemeCheck`).
    bool needsCheckAgain(std::optional<std::string> const& folioNumber) const;
    /// Empty; "Spaces are not allowed"; "Only numbers are allowed" (a letter, or no plain
    /// number); then the minimum and multiple of the limits. Also spells out an amount it takes.
    ValidationResult validateAmount(std::string const& text);
    void validate() { }
    /// The page emptied its amount field (another target): no amount is checked or sent.
    void emptyAmount();

private:
    ValidationResult amountResult(std::string const& text) const;
    /// Judges `text` and takes it as the amount when it passes; an empty text leaves none.
    void judgeAmount(std::string const& text);
    void schemeModelChanged();

    /// The amount text last typed, judged again when limits come.
    std::string amountText_;
    TargetSchemeCheck check_;

    rx::Variable<ValidationResult> verdict_ { ValidationResult::empty() };
    int targetGeneration_ = 0;
    rx::DisposeBag disposeBag_;
};

}
