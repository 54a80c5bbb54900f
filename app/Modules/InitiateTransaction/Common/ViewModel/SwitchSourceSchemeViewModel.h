// SwitchSourceSchemeViewModel.h - the source-scheme page's state: the folio, the scheme and its
// holdings, and whether they allow the transaction.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/FolioModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakeTransactionAPI;

/// One row of a folio picker.
struct FolioViewModel {
    FolioModel folioModel;

    bool operator==(FolioViewModel const&) const = default;
};

/// The holdings handed from the view model to the page.
struct SchemeValueViewMode {
    SchemeValueModel schemeValueModel;

    bool operator==(SchemeValueViewMode const&) const = default;
};

using FolioRowsReply = Reply<std::vector<FolioViewModel>>;

/// The investor's folios as picker rows, on the main queue, shared with a replay of the latest;
/// never an error. Every folio picker of the flows reads them through here.
rx::Observable<FolioRowsReply> folioRows(std::shared_ptr<MakeTransactionAPI> const& API);
/// The same rows from any folio-list reply (instant redemption's eligible folios among them).
rx::Observable<FolioRowsReply> folioRowsOf(rx::Observable<Reply<std::vector<FolioModel>>> const& folios);
using SchemeValueViewReply = Reply<SchemeValueViewMode>;

/// What an STP's source must hold free, strictly more than this.
inline constexpr double minimumSTPSourceValue = 12000;

/// Holds the page's result, `sourceSchemeModel`. Every change of it sets the three text
/// variables again (each emits, also with an unchanged value), in the order name, code, folio.
class SwitchSourceSchemeViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// Starts from `model`, or from an empty model when none is given.
    explicit SwitchSourceSchemeViewModel(std::optional<SourceSchemeModel> model);
    SwitchSourceSchemeViewModel(SwitchSourceSchemeViewModel const&) = delete;
    SwitchSourceSchemeViewModel& operator=(SwitchSourceSchemeViewModel const&) = delete;

    /// The chosen scheme's name, "" when none.
    rx::Variable<std::string> schemeName { "" };
    /// The chosen scheme's code, "" when none.
    rx::Variable<std::string> schemeCode { "" };
    /// The chosen folio number, "" when none.
    rx::Variable<std::string> folioNumber { "" };
    /// Name and code chosen and the holdings allow the transaction; repeats dropped. Made by
    /// `bind()`.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// Name and code chosen; repeats dropped. Made by `bind()`.
    std::optional<rx::Observable<bool>> showValues;
    /// Whether the holdings allow the transaction; set only by `validate`.
    rx::Variable<bool> isValueModelValid { false };

    SourceSchemeModel const& sourceSchemeModel() const { return sourceSchemeModel_; }
    void setSourceSchemeModel(SourceSchemeModel model);
    std::optional<FolioModel> const& folioModel() const { return folioModel_; }
    /// Takes the folio's number into the source model and clears its scheme and holdings.
    void setFolioModel(std::optional<FolioModel> folio);

    bool isFolioNumberAvailable() const { return !folioNumber.value().empty(); }
    bool isSchemeCodeAvailable() const { return !schemeCode.value().empty(); }

    /// Takes the scheme's code, name and maximum amount and clears the holdings; the folio
    /// stays.
    void updateSourceSchemeModel(SchemeModel const& model);
    void bind();
    /// Updates `isValueModelValid` from the holdings' free amount (0 when missing): STP and
    /// flex STP need more than 12000, and say so when a smaller amount is known; every other
    /// type needs more than 0, silently.
    std::optional<std::string> validate(std::optional<TransactType> transactType);
    /// The `schemeModel` of the first row with exactly this code.
    std::optional<SchemeModel> filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
        std::string const& schemeCode) const;

    /// The investor's folios as picker rows, on the main queue, shared with a replay of the
    /// latest; never an error.
    rx::Observable<FolioRowsReply> folioList(std::shared_ptr<MakeTransactionAPI> const& API) const;
    /// Clears the holdings, then asks for them; a successful reply is stored in the source
    /// model before it is delivered. A reply for a folio or scheme no longer chosen is dropped
    /// (the stream completes without it). On the main queue, shared with a replay of the
    /// latest; never an error.
    rx::Observable<SchemeValueViewReply> schemeValues(std::shared_ptr<MakeTransactionAPI> const& API,
        std::string const& folioNumber, std::string const& schemeCode, TransactType transactionType);

private:
    void sourceSchemeModelChanged();

    SourceSchemeModel sourceSchemeModel_;
    std::optional<FolioModel> folioModel_;
    /// Alive as long as the view model: a late holdings reply checks it before it stores.
    std::shared_ptr<SwitchSourceSchemeViewModel*> self_ = std::make_shared<SwitchSourceSchemeViewModel*>(this);
};

}
