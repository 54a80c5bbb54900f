// RolloverValueViewModel.h - the folio, mode and value of one rollover request.
#pragma once

#include "app/Helper/Enums/ValueType.h"
#include "app/Modules/Rollover/DataController/MakeRolloverAPI.h"
#include "app/Modules/Rollover/Model/RolloverSchemeModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class ValidationService;

/// Checks the value against the chosen folio's free amount or free units, by mode, each time
/// the value, the mode or the folio changes; Submit follows `validValue`.
class RolloverValueViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    explicit RolloverValueViewModel(RolloverSchemeModel model);
    ~RolloverValueViewModel();

    RolloverSchemeModel const rolloverSchemeModel;
    /// The page's key: a retry of one request is sent under one key, a changed request under another.
    std::string approvalKey;

    /// The chosen folio; absent until `bind`.
    std::optional<FolioDetailModel> const& folioDetailModel() const { return folioDetailModel_; }
    /// Shows the folio's figures and checks the value again against its bounds; in All Units
    /// mode the value becomes the folio's free units.
    void setFolioDetailModel(std::optional<FolioDetailModel> folio);

    rx::Variable<std::string> folioNumber { "" };
    rx::Variable<std::string> totalUnits { "0" };
    rx::Variable<std::string> availableUnits { "0" };
    rx::Variable<std::string> totalAmount { "₹ 0" };
    rx::Variable<std::string> availableAmount { "₹ 0" };
    ValueType valueType = ValueType::amount;
    /// The amount in words; "" in the units modes.
    rx::Variable<std::string> spelledOut { "" };
    /// The value that is checked and sent.
    rx::Variable<std::string> valueString { "" };
    /// The last check; absent until `bind`.
    std::optional<rx::Variable<ValidationResult>> validValue;

    std::string schemeName() const;
    std::vector<std::string> folioNumbers() const;

    /// Starts with an empty folio and checks each text of `value`.
    void bind(rx::Observable<std::string> const& value, ValidationService const& validationService);
    /// The create request (the parameters and the approval key); one reply on the main queue, a
    /// record only with a true flag.
    rx::Observable<RolloverCreateReply> approveRollover(std::shared_ptr<MakeRolloverAPI> const& API) const;
    Dict parameters() const;
    /// After a created request the page's next Submit is another request, under a new key.
    void renewApprovalKey();
    /// The value as a number in Amount mode, else 0.
    double amount() const;
    /// The value as a number in the units modes, else 0.
    double units() const;
    /// The chosen folio's free units as the value field shows them.
    std::string freeUnitsText() const;

private:
    void validate(std::string const& text);

    std::optional<FolioDetailModel> folioDetailModel_;
    ValidationService const* validationService_ = nullptr;
    rx::DisposeBag disposeBag_;
};

}
