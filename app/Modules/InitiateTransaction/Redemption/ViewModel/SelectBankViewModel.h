// SelectBankViewModel.h - the payout bank page's state: the chosen bank and whether it will do.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plenwick {

class MakeTransactionAPI;

using BankRowsReply = Reply<std::vector<BankViewModel>>;

/// Used by the redemption, instant-redemption and SWP wizards, which hand over the folio and
/// scheme (`prepare`) and read `bankModel` back. Copies
/// share `isValid` and `bankEligibleForTransact`.
class SelectBankViewModel {
public:
    /// Starts from `model`, or from no bank.
    explicit SelectBankViewModel(std::optional<BankModel> model);

    /// The chosen bank; one without a bank name is none.
    BankModel bankModel;
    std::optional<std::string> folioNumber;
    /// The scheme changed since the list was loaded; the page lowers it when it reloads.
    bool isSchemeValueChanged = false;
    std::optional<std::string> schemeCode;
    /// Whether a bank that allows the transaction is chosen.
    rx::Variable<bool> isValid { false };
    /// Instant redemption: whether the chosen bank is eligible, and the text to show if not.
    rx::Variable<std::pair<bool, std::string>> bankEligibleForTransact { { false, "" } };

    /// The row of `rows` that is `bank`, by payout id, else by account number with IFSC code;
    /// none unless exactly one row matches.
    static std::optional<BankModel> matchingBank(BankModel const& bank, std::vector<BankViewModel> const& rows);

    /// Takes the flow's source folio and scheme; a present scheme that is new or differs from
    /// the one held raises `isSchemeValueChanged`.
    void prepare(std::optional<SourceSchemeModel> const& source);

    /// No bank name: invalid. Otherwise valid, except in instant redemption for a bank whose
    /// `bankEligible` is exactly "N", which also sets the eligibility with its `bankInfo`.
    void validateBank(bool isInstantRedemption) const;
    /// The folio's payout banks for the scheme as rows, on the main queue, shared with a replay
    /// of the latest; without folio or scheme a failure with no message and nothing sent.
    rx::Observable<BankRowsReply> bankList(std::shared_ptr<MakeTransactionAPI> const& API) const;
};

}
