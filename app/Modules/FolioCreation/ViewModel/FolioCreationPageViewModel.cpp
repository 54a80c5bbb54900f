/*
 * Keeps the folio being filled and turns it into header texts and save requests. The flow set up
 * by `bind` calls `saveFolio`, which builds the body from the folio, the minor flag and the
 * investor's PAN, and maps the API's answer to the flow's own reply type. A successful reply that
 * carries a folio number leaves that path and goes out through `existingFolio_` instead.
 */
#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/FolioRequestBody.h"
#include "platform/json/Dict.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"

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
    : WizardFlow(std::move(modelObj))
    , investorProfileModel(std::move(investorProfile))
    , isMinor(isMinor)
{
}

FolioCreationPageViewModel::~FolioCreationPageViewModel() = default;

void FolioCreationPageViewModel::bind(Input const& input, std::shared_ptr<UpdateFolioAPI> const& API)
{
    // The callback shares ownership of `API` but holds a plain `this`, so it must not run after
    // the view model is gone.
    bindFlow(input, [this, API] { return saveFolio(*API); }, &CreateFolioModel::folioId, /*savesEachStep=*/true);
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

ui::AttributedString FolioCreationPageViewModel::getAttributtedNameWithPan() const
{
    // Without a profile this gives two spaces and "()", as each missing part becomes an empty
    // string.
    auto text = piece(firstName() + " " + lastName() + " ", AppFonts::medium(16), AppColors::darkBlue);
    text.append(piece("(" + panNumber() + ")", AppFonts::regular(14), AppColors::nearBlack));
    return text;
}

ui::AttributedString FolioCreationPageViewModel::getAttributtedString(int currentStep) const
{
    // Index 0 with five pages gives "1/5 Steps"; until the pages are set the total is 0.
    auto const pages = orderedViewControllers ? orderedViewControllers->size() : 0;
    auto text = piece(std::to_string(currentStep + 1), AppFonts::medium(14), AppColors::nearBlack);
    text.append(piece("/" + std::to_string(pages) + " Steps", AppFonts::medium(14), AppColors::grey));
    return text;
}

void FolioCreationPageViewModel::updateCreateFolioModel(int pageIndex)
{
    // Cleared before the page is collected, so a page that marks the folio complete has the last
    // word. Index 0 stores a `saveStep` of 2, and both fields are written even when no page is
    // found at the index.
    createFolioModel.newFolioComplete = false;
    createFolioModel.saveStep = pageIndex + 2;
    if (auto shown = page(pageIndex))
        shown->collect(createFolioModel);
}

Dict FolioCreationPageViewModel::requestDict() const
{
    return folioSaveDict(createFolioModel, FolioApplicant { isMinor, panNumber() });
}

rx::Observable<SaveTransactionReply> FolioCreationPageViewModel::saveFolio(UpdateFolioAPI& API) const
{
    return API.saveFolio(requestDict())
        .filter([existing = existingFolio_](SaveFolioReply const& reply) {
            // The number is published and the reply dropped, so the subscriber gets no save reply
            // at all in this case, neither success nor failure.
            auto folio = existingFolioNumber(reply);
            if (folio)
                existing.onNext(*folio);
            return !folio;
        })
        .map([submission = submission](SaveFolioReply const& reply) {
            // `submission` is shared, so `firstFolio` is read as it stands when the reply arrives,
            // not when the save went out.
            SaveTransactionReply saved { reply.success, saveFailureText(reply.message, *submission), std::nullopt };
            if (reply.payload)
                saved.payload = SaveTransactionResponseModel { .transactionId = reply.payload->folioId };
            return saved;
        })
        .catchError([](std::exception_ptr error) {
            return rx::just(SaveTransactionReply { false, rx::localizedDescription(error), std::nullopt });
        });
}

std::optional<std::string> FolioCreationPageViewModel::existingFolioNumber(Reply<SaveFolioResponseModel> const& reply)
{
    // Each test guards the dereference after it, so the order matters.
    if (!reply.success || !reply.payload || !reply.payload->folioNumber || reply.payload->folioNumber->empty())
        return std::nullopt;
    return reply.payload->folioNumber;
}

std::string FolioCreationPageViewModel::saveFailureText(std::string const& message, FolioSubmission const& submission)
{
    // Compares the displayed text, so it relies on the message having been localized from the same
    // key; other messages pass through unchanged.
    if (submission.firstFolio && message == store::localizedString(saveOutcomeUnknownMessage))
        return store::localizedString(firstFolioSaveUnconfirmedMessage);
    return message;
}

void FolioCreationPageViewModel::takeFolioId(CreateFolioModel& folio, std::optional<SaveFolioResponseModel> const& reply)
{
    // A folio with id "A1" keeps "A1" when the reply's id is absent or "".
    if (reply && reply->folioId && !reply->folioId->empty())
        folio.folioId = reply->folioId;
}

}
