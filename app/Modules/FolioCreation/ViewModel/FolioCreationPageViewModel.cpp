#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"
#include "app/Modules/FolioCreation/View/NomineeViewController.h"
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

namespace {

std::string valueOr(std::optional<std::string> const& value)
{
    return value.value_or("");
}

ui::AttributedString piece(std::string const& text, ui::Font font, ui::Color colour)
{
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = colour;
    return ui::AttributedString(text, attributes);
}

}

FolioCreationPageViewModel::FolioCreationPageViewModel(CreateFolioModel modelObj,
    std::optional<InvestorProfileModel> investorProfile, bool isMinor)
    : createFolioModel(std::move(modelObj))
    , investorProfileModel(std::move(investorProfile))
    , isMinor(isMinor)
{
}

std::string FolioCreationPageViewModel::firstName() const
{
    return investorProfileModel ? valueOr(investorProfileModel->firstName) : "";
}

std::string FolioCreationPageViewModel::lastName() const
{
    return investorProfileModel ? valueOr(investorProfileModel->lastName) : "";
}

std::string FolioCreationPageViewModel::panNumber() const
{
    return investorProfileModel ? valueOr(investorProfileModel->panNumber) : "";
}

std::string FolioCreationPageViewModel::taxStatusCode() const
{
    return createFolioModel.incomeDetailsModel ? valueOr(createFolioModel.incomeDetailsModel->taxStatusCode) : "";
}

void FolioCreationPageViewModel::viewControllers()
{
    orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> {
        instantiate<IncomeDetailsViewController>(AppStoryboard::folio),
        instantiate<FatcaDetailViewController>(AppStoryboard::folio),
        instantiate<TaxResidencyViewController>(AppStoryboard::folio),
        instantiate<NomineeViewController>(AppStoryboard::folio),
        instantiate<BankDetailsViewController>(AppStoryboard::folio),
    };
}

ui::AttributedString FolioCreationPageViewModel::getAttributtedNameWithPan() const
{
    auto text = piece(firstName() + " " + lastName() + " ", AppFonts::medium(16), AppColors::darkBlue);
    text.append(piece("(" + panNumber() + ")", AppFonts::regular(14), AppColors::nearBlack));
    return text;
}

ui::AttributedString FolioCreationPageViewModel::getAttributtedString(int currentStep) const
{
    auto const pages = orderedViewControllers ? orderedViewControllers->size() : 0;
    auto text = piece(std::to_string(currentStep + 1), AppFonts::medium(14), AppColors::nearBlack);
    text.append(piece("/" + std::to_string(pages) + " Steps", AppFonts::medium(14), AppColors::grey));
    return text;
}

void FolioCreationPageViewModel::updateCreateFolioModel(int pageIndex)
{
    std::shared_ptr<ui::ViewController> page;
    if (orderedViewControllers && pageIndex >= 0 && static_cast<size_t>(pageIndex) < orderedViewControllers->size())
        page = (*orderedViewControllers)[static_cast<size_t>(pageIndex)];
    createFolioModel.newFolioComplete = false;
    createFolioModel.saveStep = pageIndex + 2;
    if (auto income = std::dynamic_pointer_cast<IncomeDetailsViewController>(page)) {
        createFolioModel.incomeDetailsModel = income->incomeDetailViewModel
            ? std::optional(income->incomeDetailViewModel->incomeDetailsModel) : std::nullopt;
    } else if (auto fatca = std::dynamic_pointer_cast<FatcaDetailViewController>(page)) {
        createFolioModel.fatcaDetailsModel = fatca->fatcaDetailViewModel
            ? std::optional(fatca->fatcaDetailViewModel->fatcaDetailsModel) : std::nullopt;
    } else if (auto tax = std::dynamic_pointer_cast<TaxResidencyViewController>(page)) {
        // While No is chosen the listed entries stay on screen but leave the folio.
        createFolioModel.addTaxResidencyModels = tax->taxResidencyViewModel
            ? std::optional(tax->savedTaxResidencyModels()) : std::nullopt;
    } else if (auto nominee = std::dynamic_pointer_cast<NomineeViewController>(page)) {
        createFolioModel.nomineeDetailsModel = nominee->nomineeViewModel
            ? std::optional(nominee->savedNomineeDetailsModels()) : std::nullopt;
    } else if (auto bank = std::dynamic_pointer_cast<BankDetailsViewController>(page)) {
        createFolioModel.bankDetailsModel = bank->bankDetailsVM ? bank->bankDetailsVM->bankDetailsModel : std::nullopt;
        createFolioModel.newFolioComplete = true;
    }
}

Dict FolioCreationPageViewModel::requestDict() const
{
    return folioRequestDict(createFolioModel, FolioApplicant { isMinor, panNumber() });
}

rx::Observable<StatusReply> FolioCreationPageViewModel::saveFolio(int, UpdateFolioAPI& API)
{
    std::weak_ptr<FolioCreationPageViewModel> weak = weak_from_this();
    return API.saveFolio(requestDict())
        .observeOn(rx::MainScheduler::instance)
        .map([weak](SaveFolioReply const& reply) {
            if (auto self = weak.lock())
                takeFolioId(self->createFolioModel, reply.payload);
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1);
}

void FolioCreationPageViewModel::takeFolioId(CreateFolioModel& folio, std::optional<SaveFolioResponseModel> const& reply)
{
    if (reply && reply->folioId && !reply->folioId->empty())
        folio.folioId = reply->folioId;
}

}
