// FolioOptionViewModel.h - the state of the folio choice that starts a purchase or a SIP.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeTransactionAPI;

/// Made and filled by the openers; a folio given at construction is the folio chosen so far.
class FolioOptionViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    explicit FolioOptionViewModel(std::optional<std::string> folio);
    ~FolioOptionViewModel();

    /// The chosen folio; none until one is given or bound.
    std::optional<rx::Variable<std::string>> folioNumber;
    /// Whether a folio is chosen (a non-empty `folioNumber`). Made by `bind`.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// The request carried into the purchase wizard, if any.
    std::optional<PurchaseRequestModel> purchaseRequestModel;
    /// The request carried into the SIP wizard, if any.
    std::optional<SipRequestModel> sipRequestModel;

    void bind(rx::Variable<std::string> const& folio);
    /// The investor's folios as picker rows, on the main queue, shared with a replay of one.
    rx::Observable<FolioRowsReply> folioList(std::shared_ptr<MakeTransactionAPI> const& API) const;
    /// The SIP request (an empty one when there is none) takes the folio's investor name.
    void updateInvestorName(FolioViewModel const& folioViewModel);
};

}
