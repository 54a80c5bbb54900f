// FolioCreationPageViewModel.h - the new-folio wizard's state: the folio, its five pages, the
// header texts, the copy of a page into the folio and the save.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/Model/SaveFolioResponseModel.h"
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "platform/rx/Observable.h"
#include "platform/ui/AttributedString.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

namespace plenwick {

class UpdateFolioAPI;

class FolioCreationPageViewModel : public std::enable_shared_from_this<FolioCreationPageViewModel> {
public:
    FolioCreationPageViewModel(CreateFolioModel modelObj, std::optional<InvestorProfileModel> investorProfile, bool isMinor);

    /// The five pages; empty until `viewControllers()` runs. An entry is null when its scene
    /// cannot be made.
    std::optional<std::vector<std::shared_ptr<ui::ViewController>>> orderedViewControllers;
    CreateFolioModel createFolioModel;
    std::optional<InvestorProfileModel> investorProfileModel;
    bool isMinor = false;

    std::string firstName() const;
    std::string lastName() const;
    std::string panNumber() const;
    std::string taxStatusCode() const;

    void viewControllers();
    ui::AttributedString getAttributtedNameWithPan() const;
    /// "n/5 Steps" for the page index given.
    ui::AttributedString getAttributtedString(int currentStep) const;
    /// Copies the page's data into the folio; the bank page marks the folio complete.
    void updateCreateFolioModel(int pageIndex);
    /// Saves the whole folio; one (success, message) on the main thread. The folio id changes
    /// only when the reply carries a non-empty one, so a later save never opens a second folio.
    rx::Observable<StatusReply> saveFolio(int saveStep, UpdateFolioAPI& API);

    /// The body of a save (and of the review's submission).
    Dict requestDict() const;

    /// Keeps the id a save or submission reply carries; a reply without one (or an empty one)
    /// leaves the folio's id, so that the next save updates the same folio.
    static void takeFolioId(CreateFolioModel& folio, std::optional<SaveFolioResponseModel> const& reply);
};

}
