// SystematicCornerSIPViewModel.h - a running SIP being topped up: its plan row, its frequency,
// the scheme's top-up rules and the cap-date window.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipTransferOptionModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Modules/SystematicCorner/ViewModel/SCListTableCellViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class SIPDataController;

class SystematicCornerSIPViewModel {
public:
    std::optional<SipSchemeValidationModel> schemeValidationModel;
    std::optional<SCListTableCellViewModel> const& scListTableCellViewModel() const { return row_; }
    /// Derives `frequencyType` from the record's frequency text.
    void setSCListTableCellViewModel(std::optional<SCListTableCellViewModel> row);
    std::optional<FrequencyType> frequencyType;

    /// The record's frequency text read by the display names, exactly; a text naming none
    /// (or no text) is quarterly.
    static FrequencyType frequencyFromText(std::optional<std::string> const& text);
    /// What the top-up form needs of the plan: amount, dates and the plan's frequency code.
    SipTransferOptionModel getTransactionOftionModel() const;
    /// From the start date plus 12 months (yearly) or 6, to the end date; now for a date that
    /// does not read.
    SipDateWindow capMonthTimeInterval(std::optional<FrequencyType> frequency) const;
    /// The start date's day of month ("05"), today's when it does not read.
    std::string dayFromStartDay() const;
    /// The record's amount as the top-up checks read it.
    std::string planAmountText() const;
    /// Posts {"schemeCode","folioNumber"}; a successful reply's rules are kept. On the main thread.
    rx::Observable<SipSchemeValidationReply> schemeValidations(std::shared_ptr<MakeSIPTransactionAPI> const& API,
        TransactType transactionType);

private:
    std::optional<SCListTableCellViewModel> row_;
};

}
