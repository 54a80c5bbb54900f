/*
 * Runs the nominee page: a Yes/No choice, a list of nominees, and the validity stream that tells
 * the wizard whether the page is complete. prepare(request) builds the view model, viewDidLoad
 * hooks the table and the update callback to it, and collect writes the result back into the
 * request. Add and edit share one segue: prepare(segue) fills the form and records which nominee
 * is edited, and nomineeAdded relies on that record when the form answers. Changes reported
 * through nomineeUpdated reach updateViews, which redraws the list and judges validity again.
 */
#include "app/Modules/FolioCreation/View/NomineeViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/GreyButton.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/AddNomineeViewController.h"
#include "app/Modules/FolioCreation/View/FolioPageSupport.h"
#include "app/Modules/FolioCreation/View/NomineeTableViewCell.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/StoryboardSegue.h"

namespace plenwick {

AddNominee::~AddNominee() = default;

namespace {

constexpr double estimatedRowHeight = 96;
constexpr double footerHeight = 85;
constexpr size_t mostNominees = 3;
constexpr long long wholeShare = 100;

}

NomineeViewController::NomineeViewController()
    : API(std::make_shared<CreateFolioDataController>())
{
}

NomineeViewController::~NomineeViewController() = default;

bool NomineeViewController::hasNominee() const
{
    return nomineeViewModel && !nomineeViewModel->nomineeDetailsModels().empty();
}

std::vector<NomineeDetailsModel> NomineeViewController::savedNomineeDetailsModels() const
{
    // A No answer with nominees listed would name nominees and decline them at once.
    if (!nomineeViewModel || (noButton && noButton->isSelected()))
        return {};
    return nomineeViewModel->nomineeDetailsModels();
}

void NomineeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<NomineeViewController>();
    tableView->dataSource = self;
    tableView->delegate = self;
    tableView->setHidden(true);
    // A row takes its card's height: the separator runs under the proportion, not through the name.
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->estimatedRowHeight = estimatedRowHeight;
    // Yes is the starting answer and reports the page as incomplete; viewWillAppear then corrects
    // that from the list.
    updateOptionUI(true);
    if (nomineeViewModel) {
        // The page owns the view model and the view model keeps this callback, so a strong pointer
        // here would form a cycle and keep both alive.
        std::weak_ptr<NomineeViewController> weak = self;
        nomineeViewModel->nomineeUpdated = [weak](bool hasNominees) {
            if (auto page = weak.lock())
                page->updateViews(hasNominees);
        };
    }
}

void NomineeViewController::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    // Once per page: a screen can present only once it is on screen.
    if (isRuleShown)
        return;
    isRuleShown = true;
    auto alert = std::make_shared<ui::AlertController>("", "", ui::AlertControllerStyle::Alert);
    alert->setValue(NomineeViewModel::getAttributtedString(), ui::AlertController::attributedMessageKey);
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default));
    present(alert, true);
}

void NomineeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    updateViews(hasNominee());
}

void NomineeViewController::updateOptionUI(bool isAddEnable)
{
    // Validity follows the answer alone here: No completes the page, while Yes leaves it
    // incomplete until updateViews has looked at the list.
    showYesNoChoice(yesButton, noButton, isAddEnable);
    tellValidity(!isAddEnable);
}

void NomineeViewController::updateViews(bool isHideContainerView)
{
    addNomineeContainerView->setHidden(isHideContainerView);
    tableView->setHidden(!isHideContainerView);
    tableView->reloadData();
    bool noChosen = noButton && noButton->isSelected();
    // The shares must come to exactly 100: 60 and 30 leave the page incomplete, 60 and 40 complete
    // it. With No chosen the list does not matter.
    bool complete = hasNominee() && nomineeViewModel->totalPercentage == wholeShare;
    tellValidity(noChosen || complete);
}

void NomineeViewController::addNomineeAction()
{
    // A fourth nominee, or one with no share left to take, could never be saved.
    if (nomineeViewModel && (nomineeViewModel->nomineeDetailsModels().size() >= mostNominees || nomineeViewModel->totalPercentage >= wholeShare))
        return;
    performSegue("AddNominee");
}

void NomineeViewController::yesAction()
{
    // The answer must change first, because updateViews reads the No button to judge validity.
    updateOptionUI(true);
    updateViews(hasNominee());
}

void NomineeViewController::notAddLaterAction()
{
    // The list is left alone, so choosing Yes later brings the same nominees back into the folio.
    updateOptionUI(false);
}

void NomineeViewController::editNominee(int index)
{
    if (!nomineeViewModel || index < 0 || static_cast<size_t>(index) >= nomineeViewModel->nomineeDetailsModels().size())
        return;
    // prepare(segue) reads this index while the segue runs, so it must be set before performSegue.
    indexOfEditedNominee = index;
    performSegue("AddNominee", nomineeViewModel->nomineeDetailsModels()[static_cast<size_t>(index)]);
}

void NomineeViewController::prepare(ui::StoryboardSegue& segue, std::any const& sender)
{
    ui::ViewController::prepare(segue, sender);
    auto* form = dynamic_cast<AddNomineeViewController*>(segue.destination());
    if (segue.identifier() != "AddNominee" || !form)
        return;
    // Opening the form counts as answering Yes, even if No was chosen. The page is incomplete
    // until it appears again and updateViews recomputes validity.
    updateOptionUI(true);
    std::optional<NomineeDetailsModel> nominee;
    // An edit sends its nominee along and an add sends nothing; any_cast gives null unless the
    // sender holds exactly this type.
    if (auto const* given = std::any_cast<NomineeDetailsModel>(&sender))
        nominee = *given;
    long long total = nomineeViewModel ? nomineeViewModel->totalPercentage : 0;
    // The form may hand out only what is left, and an edited nominee's own share counts as left.
    // With shares of 40 and 35 the total is 75: an add may take up to 25, an edit of the second
    // nominee up to 25 + 35 = 60.
    long long limit = wholeShare - total;
    if (nominee) {
        isEditNominee = true;
        auto const& listed = nomineeViewModel->nomineeDetailsModels();
        if (static_cast<size_t>(indexOfEditedNominee) < listed.size())
            limit += listed[static_cast<size_t>(indexOfEditedNominee)].percentage.value_or(0);
    } else {
        isEditNominee = false;
        indexOfEditedNominee = 0;
    }
    form->isEditNominee = isEditNominee;
    form->API = API;
    form->addNomineeViewModel = std::make_shared<AddNomineeViewModel>(nominee);
    // A total above 100 would make the limit negative; the clamp turns that into 0 and also keeps
    // the value within int.
    form->addNomineeViewModel->maxNomineePercentage = static_cast<int>(std::clamp<long long>(limit, 0, wholeShare));
    form->addNomineeDelegate = selfAs<AddNominee>();
}

void NomineeViewController::nomineeAdded(NomineeDetailsModel const& modelObj, int nomineePercentage)
{
    // The edit flag and index still hold what prepare(segue) stored when the form opened, so
    // nothing may reset them in between.
    if (nomineeViewModel)
        nomineeViewModel->updateNomineeModel(isEditNominee, indexOfEditedNominee, nomineePercentage, modelObj);
}

void NomineeViewController::deleteNominee(int index)
{
    auto weak = weakSelfAs<NomineeViewController>();
    // The row is fixed when the question is asked, but the answer comes later, when the page may
    // be gone; hence the weak pointer.
    confirmDelete(*this, [weak, index] {
        auto page = weak.lock();
        if (page && page->nomineeViewModel)
            page->nomineeViewModel->removeAddNomineeModel(index);
    });
}

int NomineeViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return nomineeViewModel ? static_cast<int>(nomineeViewModel->nomineeDetailsModels().size()) : 0;
}

std::shared_ptr<ui::TableViewCell> NomineeViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeue<NomineeTableViewCell>("NomineeCell", indexPath);
    if (!cell || !nomineeViewModel)
        return std::make_shared<ui::TableViewCell>();
    // A dequeued cell may have served another row, so its tag, texts and callbacks are all set
    // again.
    cell->tag = indexPath.row;
    auto texts = nomineeViewModel->titleAndHeadingOfCell(indexPath.row);
    if (cell->titleLabel)
        cell->titleLabel->setText(capitalized(texts.title));
    cell->headingLabel->setText(texts.heading);
    cell->proportionLabel->setText(texts.proportion);
    auto weak = weakSelfAs<NomineeViewController>();
    cell->deleteButtonTapped = [weak](int index) {
        if (auto page = weak.lock())
            page->deleteNominee(index);
    };
    cell->editButtonTapped = [weak](int index) {
        if (auto page = weak.lock())
            page->editNominee(index);
    };
    return cell;
}

double NomineeViewController::heightForFooterInSection(ui::TableView&, int)
{
    // A full list or a full 100 percent puts the add control out of reach.
    if (!nomineeViewModel)
        return footerHeight;
    bool full = nomineeViewModel->nomineeDetailsModels().size() >= mostNominees || nomineeViewModel->totalPercentage == wholeShare;
    return full ? 0 : footerHeight;
}

std::shared_ptr<ui::View> NomineeViewController::viewForFooterInSection(ui::TableView&, int)
{
    return footerView;
}

void NomineeViewController::prepare(CreateFolioModel const& request)
{
    // Only the first request fills the list; later calls keep the nominees already entered on this
    // page.
    if (!nomineeViewModel)
        nomineeViewModel = std::make_shared<NomineeViewModel>(request.nomineeDetailsModel);
}

void NomineeViewController::collect(CreateFolioModel& request)
{
    // With a view model the field is always set, to an empty list when No is chosen; without one
    // it is cleared.
    request.nomineeDetailsModel = nomineeViewModel ? std::optional(savedNomineeDetailsModels()) : std::nullopt;
}

rx::Observable<bool> NomineeViewController::validity()
{
    return validity_.asObservable();
}

void NomineeViewController::tellValidity(bool valid)
{
    validity_.setValue(valid);
}

}
