// ChangeDividendViewModel.h - the state of the change of a scheme's dividend option.
#pragma once

#include "app/Helper/Enums/SchemeCodeAvailable.h"
#include "app/Helper/Reply.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioViewModel.h"
#include "app/Modules/Statements/Model/FoliosSchemesModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class AttributedString;
}

namespace plenwick {

class ChangeDividentAPI;

using ReinvestFolioRowsReply = Reply<std::vector<MyFolioCellViewModel>>;
using FolioSchemesReply = Reply<std::vector<FoliosSchemesModel>>;

/// The chosen folio and scheme with the scheme's current option. Opened from a holding it
/// starts with the holding's folio and scheme code and chooses that scheme once the folio's
/// schemes arrive; the first scheme choice spends that pre-fill. Every reply is delivered on
/// the main queue.
class ChangeDividendViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    explicit ChangeDividendViewModel(std::optional<Dict> const& dict);
    ~ChangeDividendViewModel();

    rx::Variable<std::string> schemeName { "" };
    /// The pre-fill's "schemeCode" and "folioNumber" when they are text, else "".
    rx::Variable<std::string> schemeCode { "" };
    rx::Variable<std::string> folioNumber { "" };
    /// The scheme's current option as the server gives it: "Y" reinvests, anything else pays out.
    rx::Variable<std::string> reinvest { "" };
    /// True while name, code and option are all non-empty; set by `bind()`.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// `available` from a pre-fill until the first scheme choice.
    SchemeCodeAvailable schemeCodeAvailable = SchemeCodeAvailable::notAvailable;

    void bind();
    /// Empties code, name and option, unless a pre-filled scheme is still to be chosen.
    void clearAllSchemeData();
    void schemeSelected(FoliosSchemesModel const& schemeDetail);
    bool isReinvestAvailable() const;
    /// "Re-Invest" or "Payout".
    std::string currentDividentOptionName() const;
    bool isRedirectFromMyFolioList() const;
    /// The index of the first scheme with the chosen code; -1 when none has it.
    int getSelectedSchemeRowInCaseOfMyFolioList(std::vector<FoliosSchemesModel> const& schemeArray) const;
    /// "(Currently Chosen dividend option: <option>)", the option in a darker, medium face.
    ui::AttributedString attributedStringForCurrentDividend() const;

    /// One row per folio of the reply; no rows when the reply has no list.
    rx::Observable<ReinvestFolioRowsReply> folioList(std::shared_ptr<ChangeDividentAPI> const& API) const;
    /// The folio's schemes (an empty list when the reply has none). A reply that arrives after
    /// another folio was chosen is dropped.
    rx::Observable<FolioSchemesReply> schemeValues(std::shared_ptr<ChangeDividentAPI> const& API,
        std::string const& folioNumber) const;
    /// Asks for the other option than the current one, for the chosen scheme and folio.
    rx::Observable<FolioSchemesReply> submitClicked(std::shared_ptr<ChangeDividentAPI> const& API) const;
};

}
