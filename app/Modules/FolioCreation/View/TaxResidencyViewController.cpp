/*
 * Runs the tax residency page: a Yes/No answer about paying tax abroad, a list of entries, and the
 * validity stream for the wizard. prepare(request) takes the tax status and builds the view model,
 * viewWillAppear presets the answer, and collect writes the entries back. Add and edit go through
 * one segue, whose prepare(segue) records the mode and index that taxResidencyAdded uses when the
 * form answers. `isAddTaxResidencyView` marks a return from that form, so that the preset does not
 * override the Yes given by opening it.
 */
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/GreyButton.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/AddTaxResidencyViewController.h"
#include "app/Modules/FolioCreation/View/FolioPageSupport.h"
#include "app/Modules/FolioCreation/View/TaxResidencyTableViewCell.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/StoryboardSegue.h"

namespace plenwick {

namespace {

constexpr double estimatedEntryHeight = 68;
constexpr double addEntryFooterHeight = 85;
constexpr size_t mostEntries = 3;

}

TaxResidencyViewController::TaxResidencyViewController()
    : API(std::make_shared<CreateFolioDataController>())
{
}

TaxResidencyViewController::~TaxResidencyViewController() = default;

std::vector<AddTaxResidencyModel> TaxResidencyViewController::savedTaxResidencyModels() const
{
    // A No answer with entries listed would declare a foreign residency and deny it at once.
    if (!taxResidencyViewModel || (noButton && noButton->isSelected()))
        return {};
    return taxResidencyViewModel->addTaxResidencyModels();
}

void TaxResidencyViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<TaxResidencyViewController>();
    tableView->dataSource = self;
    tableView->delegate = self;
    tableView->setHidden(true);
    tableView->estimatedRowHeight = estimatedEntryHeight;
    // The update callback is hooked up only here, so the view model must be set before the view
    // loads.
    if (!taxResidencyViewModel)
        return;
    // The view model stores the callback and the page owns the view model, so the callback holds
    // the page weakly to avoid a cycle.
    std::weak_ptr<TaxResidencyViewController> weak = self;
    taxResidencyViewModel->taxResidencyValueUpdated = [weak](bool hasEntries) {
        if (auto page = weak.lock())
            page->updateViews(hasEntries);
    };
}

void TaxResidencyViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    bool hasEntries = taxResidencyViewModel && !taxResidencyViewModel->addTaxResidencyModels().empty();
    // Skipped on the way back from the form, even if nothing was added: the answer stays Yes and
    // the page waits for an entry. Otherwise, with nothing listed, code "01" presets No and
    // completes the page, while a code such as "02" presets Yes.
    if (!isAddTaxResidencyView) {
        // The tax status presets the answer of a page with nothing listed. Listed entries keep the
        // answer they stand under (Yes, unless the investor chose No since): presetting No again on
        // Previous would drop a declared residency from the next save without a word.
        bool payingAbroad = hasEntries ? !noButton->isSelected() : !(taxStatusCode == "01" || !taxStatusCode);
        updateOptionUI(payingAbroad);
    }
    // The mark counts for one appearance; the next one not caused by the form presets the answer
    // again.
    isAddTaxResidencyView = false;
    updateViews(hasEntries);
}

void TaxResidencyViewController::updateOptionUI(bool isAddEnable)
{
    // The answer alone sets validity here, so Yes reports false even with entries listed; callers
    // that show the list follow up with updateViews.
    showYesNoChoice(yesButton, noButton, isAddEnable);
    tellValidity(!isAddEnable);
}

void TaxResidencyViewController::updateViews(bool isHideContainerView)
{
    addTaxContainerView->setHidden(isHideContainerView);
    tableView->setHidden(!isHideContainerView);
    tableView->reloadData();
    bool noChosen = noButton && noButton->isSelected();
    // One entry is enough to complete the page, and so is No with an empty list.
    tellValidity(isHideContainerView || noChosen);
}

void TaxResidencyViewController::addTaxResidencyAction()
{
    performSegue("AddTaxResidency");
}

void TaxResidencyViewController::notPayingAction()
{
    // The entries stay in the view model and on screen; only savedTaxResidencyModels leaves them
    // out.
    updateOptionUI(false);
}

void TaxResidencyViewController::editTaxResidency(int index)
{
    if (!taxResidencyViewModel || index < 0 || static_cast<size_t>(index) >= taxResidencyViewModel->addTaxResidencyModels().size())
        return;
    // Both are set before performSegue because prepare(segue) runs from it and keeps this index
    // for an edit.
    isEditTaxResidency = true;
    indexToEditedResidency = index;
    performSegue("AddTaxResidency", taxResidencyViewModel->addTaxResidencyModels()[static_cast<size_t>(index)]);
}

void TaxResidencyViewController::prepare(ui::StoryboardSegue& segue, std::any const& sender)
{
    ui::ViewController::prepare(segue, sender);
    auto* form = dynamic_cast<AddTaxResidencyViewController*>(segue.destination());
    if (segue.identifier() != "AddTaxResidency" || !form)
        return;
    // Opening the form is itself a Yes, even after a No. Validity is false until viewWillAppear
    // runs updateViews on return.
    updateOptionUI(true);
    isAddTaxResidencyView = true;
    std::optional<AddTaxResidencyModel> entry;
    // The sender tells edit from add: only an edit carries an entry, and any_cast gives null for
    // anything but this exact type.
    if (auto const* given = std::any_cast<AddTaxResidencyModel>(&sender))
        entry = *given;
    if (entry) {
        isEditTaxResidency = true;
    } else {
        isEditTaxResidency = false;
        // Clears the index left by an earlier edit, so that an add does not carry it along.
        indexToEditedResidency = 0;
    }
    form->isEditTaxResidency = isEditTaxResidency;
    form->API = API;
    form->addTaxResidencyViewModel = std::make_shared<AddTaxResidencyViewModel>(entry);
    form->addTaxResidencyDelegate = selfAs<AddTaxResidency>();
}

void TaxResidencyViewController::taxResidencyAdded(AddTaxResidencyModel const& addTaxResidencyModel)
{
    // The mode and index date from prepare(segue) and must stay unchanged while the form is open.
    if (taxResidencyViewModel)
        taxResidencyViewModel->updateTaxResidencyModel(isEditTaxResidency, indexToEditedResidency, addTaxResidencyModel);
}

void TaxResidencyViewController::deleteTaxResidency(int index)
{
    auto weak = weakSelfAs<TaxResidencyViewController>();
    // The answer may come after the page has gone, so the page is held weakly; the row is the one
    // tapped when the question was asked.
    confirmDelete(*this, [weak, index] {
        auto page = weak.lock();
        if (page && page->taxResidencyViewModel)
            page->taxResidencyViewModel->removeAddTaxResidencyModel(index);
    });
}

int TaxResidencyViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return taxResidencyViewModel ? static_cast<int>(taxResidencyViewModel->addTaxResidencyModels().size()) : 0;
}

std::shared_ptr<ui::TableViewCell> TaxResidencyViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeue<TaxResidencyTableViewCell>("TaxResidencyCell", indexPath);
    if (!cell)
        return std::make_shared<ui::TableViewCell>();
    // Cells are reused, so the tag and both callbacks are set for each row; the tag is what the
    // callbacks receive as index.
    cell->tag = indexPath.row;
    // No null check is needed as long as numberOfRowsInSection reports 0 rows without a view
    // model.
    auto const& entries = taxResidencyViewModel->addTaxResidencyModels();
    auto row = static_cast<size_t>(indexPath.row);
    // A row past the end of the list or an entry without a country name shows an empty title.
    if (cell->titleLabel)
        cell->titleLabel->setText(row < entries.size() ? entries[row].countryName.value_or("") : "");
    auto weak = weakSelfAs<TaxResidencyViewController>();
    cell->deleteButtonTapped = [weak](int index) {
        if (auto page = weak.lock())
            page->deleteTaxResidency(index);
    };
    cell->editButtonTapped = [weak](int index) {
        if (auto page = weak.lock())
            page->editTaxResidency(index);
    };
    return cell;
}

double TaxResidencyViewController::heightForFooterInSection(ui::TableView&, int)
{
    // At three entries the add control in the footer is out of reach.
    auto count = taxResidencyViewModel ? taxResidencyViewModel->addTaxResidencyModels().size() : 0;
    return count < mostEntries ? addEntryFooterHeight : 0;
}

std::shared_ptr<ui::View> TaxResidencyViewController::viewForFooterInSection(ui::TableView&, int)
{
    return footerView;
}

void TaxResidencyViewController::prepare(CreateFolioModel const& request)
{
    // Taken again on each call, unlike the list, so a status changed on an earlier page affects
    // the next preset while entries already made are kept.
    taxStatusCode = request.incomeDetailsModel ? request.incomeDetailsModel->taxStatusCode.value_or("") : std::string();
    if (!taxResidencyViewModel)
        taxResidencyViewModel = std::make_shared<TaxResidencyViewModel>(request.addTaxResidencyModels.value_or(std::vector<AddTaxResidencyModel> {}));
}

void TaxResidencyViewController::collect(CreateFolioModel& request)
{
    // While No is chosen the listed entries stay on screen but leave the folio.
    request.addTaxResidencyModels = taxResidencyViewModel ? std::optional(savedTaxResidencyModels()) : std::nullopt;
}

rx::Observable<bool> TaxResidencyViewController::validity()
{
    return validity_.asObservable();
}

void TaxResidencyViewController::tellValidity(bool valid)
{
    // The wizard sees validity only through this stream, so each change of answer or list has to
    // end here.
    validity_.setValue(valid);
}

}
