// InstantRedeemSourceSchemeViewModel.h - the instant-redemption folio and scheme page's state.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/FolioModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemSourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/SchemeAndBankListViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeInstanrRedeemTransactionAPI;

using SchemeAndBankListRowsReply = Reply<SchemeAndBankListViewModel>;

/// Holds the page's result, `sourceSchemeModel`, and the chosen folio's scheme-and-bank list.
/// The page is complete with a folio, a scheme name and code, and a maximum that is neither
/// empty nor "0.0".
class InstantRedeemSourceSchemeViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// Starts from `model`, or from an empty source.
    explicit InstantRedeemSourceSchemeViewModel(std::optional<InstantRedeemSourceSchemeModel> model);
    InstantRedeemSourceSchemeViewModel(InstantRedeemSourceSchemeViewModel const&) = delete;
    InstantRedeemSourceSchemeViewModel& operator=(InstantRedeemSourceSchemeViewModel const&) = delete;

    rx::Variable<std::string> schemeName { "" };
    rx::Variable<std::string> schemeCode { "" };
    rx::Variable<std::string> folioNumber { "" };
    /// The chosen scheme's maximum as shown (`maxAmountText`); "" when it has none.
    rx::Variable<std::string> maxAmount { "" };
    /// Whether the page is complete; repeats dropped. Made by `bind()`.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// Whether a scheme is chosen; repeats dropped. Made by `bind()`.
    std::optional<rx::Observable<bool>> showValues;
    /// The chosen folio's list; none until fetched, dropped when another folio is chosen.
    std::optional<SchemeAndBankListViewModel> schemeAndBankListViewModel;
    InstantRedeemSourceSchemeModel sourceSchemeModel;

    std::optional<FolioModel> const& folioModel() const { return folioModel_; }
    /// Takes the folio's number into the source and into `folioNumber`.
    void setFolioModel(std::optional<FolioModel> folio);

    void bind();
    /// Applies the list's rows whose code is the chosen one (the last match wins), so a reopened
    /// transaction gets the scheme's current name and maximum.
    void schemeNameForSavedTransaction();
    bool isSchemeCodeAvailable() const { return !schemeCode.value().empty(); }
    bool isFolioNumberAvailable() const { return !folioNumber.value().empty(); }
    void resetSchemeAndBankListModel() { schemeAndBankListViewModel.reset(); }
    /// Takes the scheme's code, name and maximum; the folio stays.
    void updateSourceSchemeModel(SchemeModel const& model);
    /// Whether a list with at least one scheme is held.
    bool isSchemeList() const { return schemeListCount() > 0; }
    /// Applies the scheme of a row within the list.
    void updateSchemeData(int selectedRow);
    int schemeListCount() const;
    std::string schemeNameOfSelectedRow(int index) const;

    /// The open folios as picker rows, on the main queue, shared with a replay of the latest.
    rx::Observable<FolioRowsReply> folioList(std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API) const;
    /// The chosen folio's list, on the main queue, shared with a replay of the latest; without a
    /// folio a failure with no message and nothing sent.
    rx::Observable<SchemeAndBankListRowsReply> fetchSchemeAndBankListForInstantRedeem(
        std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API) const;

    /// A maximum as shown: the text read as a plain decimal (0 when it is none), rounded to two
    /// places, with ".0" on whole numbers ("1234.567" gives "1234.57", "abc" gives "0.0"); ""
    /// when there is no maximum.
    static std::string maxAmountText(std::optional<std::string> const& maxAmount);

private:
    std::optional<FolioModel> folioModel_;
};

}
