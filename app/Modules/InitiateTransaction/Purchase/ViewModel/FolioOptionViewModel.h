// FolioOptionViewModel.h - the state of the folio choice that starts a purchase or a SIP.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "platform/rx/Subjects.h"

#include <optional>
#include <string>

namespace plenwick {

/// Everything starts empty; a folio given at construction is the folio chosen so far.
class FolioOptionViewModel {
public:
    explicit FolioOptionViewModel(std::optional<std::string> folio);
    ~FolioOptionViewModel();

    /// The chosen folio; none until one is given or picked.
    std::optional<rx::Variable<std::string>> folioNumber;
    /// The request carried into the purchase wizard (a holding's pre-fill), if any.
    std::optional<PurchaseRequestModel> purchaseRequestModel;
    /// The request carried into the SIP wizard, if any.
    std::optional<SipRequestModel> sipRequestModel;
};

}
