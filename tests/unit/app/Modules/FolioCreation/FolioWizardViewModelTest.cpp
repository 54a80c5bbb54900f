// The folio wizard's view model over its pages made without scenes: its header texts, what a page
// takes from the folio and copies back into it, and the folio id the saves carry.
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"
#include "app/Modules/FolioCreation/View/NomineeViewController.h"
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

/// Answers every save with the next queued reply; records the bodies.
class QueuedUpdateFolioAPI final : public UpdateFolioAPI {
public:
    // Consumed by position: the first save takes the first reply and so on, so a test must queue
    // at least as many replies as the saves it sets off.
    std::vector<SaveFolioReply> replies;
    std::vector<Dict> bodies;

    rx::Observable<SavedFolioReply> savedFolioDetail(Dict const&) override { return rx::just(SavedFolioReply {}); }
    rx::Observable<SaveFolioReply> saveFolio(Dict const& parameters) override
    {
        // The body is stored before the reply is looked up, so size() - 1 is the index of this
        // very save: the first makes the size 1 and takes replies.at(0). A save beyond the queue
        // makes at() throw std::out_of_range.
        bodies.push_back(parameters);
        auto reply = replies.at(bodies.size() - 1);
        return rx::just(reply);
    }
    rx::Observable<SaveFolioReply> approveFolio(Dict const&) override { return rx::just(SaveFolioReply {}); }
};

// Starts the folio from an empty dictionary, so a value a test later reads from it was put there
// by the test or by the view model. A missing profile is passed on as nullopt.
std::shared_ptr<FolioCreationPageViewModel> wizardFor(std::optional<InvestorProfileModel> profile)
{
    return std::make_shared<FolioCreationPageViewModel>(CreateFolioModel::fromDict(Dict::object()), std::move(profile), false);
}

TEST(FolioWizardViewModel, theNameLabelShowsTheNameThenThePanInBrackets)
{
    InvestorProfileModel asha;
    asha.firstName = "Asha";
    asha.lastName = "Rao";
    asha.panNumber = "ABCDE1234F";
    auto text = wizardFor(asha)->getAttributtedNameWithPan();
    EXPECT_EQ(text.string(), "Asha Rao (ABCDE1234F)");
    ASSERT_EQ(text.runs().size(), 2u);
    // The first run is nine characters long: the space before the bracket belongs to the name and
    // takes its font.
    EXPECT_EQ(text.runs()[0].length, std::string("Asha Rao ").size());
    EXPECT_EQ(text.runs()[0].attributes.font, (ui::Font { "Roboto-Medium", 16 }));
    EXPECT_EQ(text.runs()[0].attributes.foregroundColor, ui::Color::rgb255(22, 59, 131));
    EXPECT_EQ(text.runs()[1].attributes.font, (ui::Font { "Roboto-Regular", 14 }));

    // The separators stay when the parts are empty: no first name, a space, no last name, a space,
    // then "()" give two spaces before the brackets. With a first name alone the same rule gives
    // "Asha  ()".
    EXPECT_EQ(wizardFor(std::nullopt)->getAttributtedNameWithPan().string(), "  ()");
    InvestorProfileModel noPan;
    noPan.firstName = "Asha";
    EXPECT_EQ(wizardFor(noPan)->getAttributtedNameWithPan().string(), "Asha  ()");
}

/// The wizard over its five pages, made as plain objects: no scene is built.
struct FolioWizard {
    // The members' default initialisers run before this body, so the pages already exist when
    // setPages() takes them. They go in before start(), which is expected to leave the first page
    // prepared.
    FolioWizard()
    {
        viewModel->setPages(income, fatca, tax, nominee, bank);
        viewModel->start();
    }

    std::shared_ptr<FolioCreationPageViewModel> viewModel = wizardFor(std::nullopt);
    std::shared_ptr<IncomeDetailsViewController> income = std::make_shared<IncomeDetailsViewController>();
    std::shared_ptr<FatcaDetailViewController> fatca = std::make_shared<FatcaDetailViewController>();
    std::shared_ptr<TaxResidencyViewController> tax = std::make_shared<TaxResidencyViewController>();
    std::shared_ptr<NomineeViewController> nominee = std::make_shared<NomineeViewController>();
    std::shared_ptr<BankDetailsViewController> bank = std::make_shared<BankDetailsViewController>();
};

TEST(FolioWizardViewModel, eachCopyMarksItsStepAndOnlyTheBankPageCompletes)
{
    FolioWizard wizard;
    // A reference, not a copy, so the checks below see what updateCreateFolioModel() writes into
    // the view model's own folio.
    auto& folio = wizard.viewModel->createFolioModel;
    EXPECT_EQ(wizard.viewModel->getAttributtedString(0).string(), "1/5 Steps");
    EXPECT_EQ(wizard.viewModel->getAttributtedString(4).string(), "5/5 Steps");
    ASSERT_TRUE(wizard.income->incomeDetailViewModel) << "the first page is prepared as the wizard opens";
    EXPECT_FALSE(wizard.fatca->fatcaDetailViewModel);

    // The bank page has not been prepared, so there are no details to copy, yet the step and the
    // completion flag still change. The saved step is the page index plus two: 4 gives 6, 1 gives
    // 3.
    wizard.viewModel->updateCreateFolioModel(4);
    EXPECT_EQ(folio.saveStep, 6);
    EXPECT_EQ(folio.newFolioComplete, true);
    EXPECT_FALSE(folio.bankDetailsModel);

    wizard.fatca->prepare(folio);
    ASSERT_TRUE(wizard.fatca->fatcaDetailViewModel);
    // Stands in for the investor's input: the edit goes to the page's own details and reaches the
    // folio with the copy for index 1. That copy also turns newFolioComplete back from true to
    // false.
    wizard.fatca->fatcaDetailViewModel->fatcaDetailsModel.politicalStatus = "NONE";
    wizard.viewModel->updateCreateFolioModel(1);
    EXPECT_EQ(folio.saveStep, 3);
    EXPECT_EQ(folio.newFolioComplete, false);
    ASSERT_TRUE(folio.fatcaDetailsModel);
    EXPECT_EQ(folio.fatcaDetailsModel->politicalStatus, "NONE");

    wizard.viewModel->updateCreateFolioModel(9); // no such page: only the step moves
    EXPECT_EQ(folio.saveStep, 11);
}

TEST(FolioWizardViewModel, laterPagesTakeTheTaxStatusAndTheFolioIdTheEarlierStepsBrought)
{
    FolioWizard wizard;
    auto& folio = wizard.viewModel->createFolioModel;
    // The tax status code lives inside the optional income details, so these have to be filled
    // before the code can be set through them.
    folio.incomeDetailsModel = IncomeDetailsModel {};
    folio.incomeDetailsModel->taxStatusCode = "01";
    folio.folioId = "77";
    wizard.tax->prepare(folio);
    wizard.bank->prepare(folio);
    EXPECT_EQ(wizard.tax->taxStatusCode, std::optional<std::string>("01"));
    EXPECT_EQ(wizard.bank->taxStatusCode, "01");
    EXPECT_EQ(wizard.bank->folioId, std::optional<std::string>("77"));

    // Kept from the first prepare() to compare after the second, which must renew the folio id
    // from 77 to 78 without replacing this view model.
    auto view = wizard.bank->bankDetailsVM;
    folio.folioId = "78";
    wizard.bank->prepare(folio);
    EXPECT_EQ(wizard.bank->bankDetailsVM, view) << "the page keeps what the investor entered";
    EXPECT_EQ(wizard.bank->folioId, std::optional<std::string>("78")) << "uploads need the id a later save brought";
}

TEST(FolioWizardViewModel, theFolioIdChangesOnlyWithANonEmptyIdInAReply)
{
    test::ManualClockScope clock;
    FolioWizard wizard;
    auto API = std::make_shared<QueuedUpdateFolioAPI>();
    rx::PublishSubject<rx::Unit> next;
    rx::PublishSubject<rx::Unit> save;
    wizard.viewModel->bind({ .currentIndex = rx::Variable<int>(0),
                               .nextTaps = next.asObservable(),
                               .previousTaps = rx::Observable<rx::Unit>::never(),
                               .saveTaps = save.asObservable() },
        API);
    // Both recorders are attached before the first tap, so they cover the four rounds below from
    // the start.
    test::Recorder<StatusReply> told(*wizard.viewModel->saveObserverable);
    test::Recorder<bool> moved(*wizard.viewModel->nextObserverable);
    auto withData = [](Dict data) { return SaveFolioReply { true, "", SaveFolioResponseModel::fromDict(data) }; };
    // The four shapes a reply can take here: data with an id, data without one, success with no
    // data, and a failure. After the first, none of them may disturb the stored id.
    API->replies = {
        withData(Dict { { "id", "77" } }),
        withData(Dict::object()),
        SaveFolioReply { true, "", std::nullopt },
        SaveFolioReply { false, "Server busy", std::nullopt },
    };
    // Even steps tap next and odd ones save, so next meets the first and third replies, both
    // successes, and save meets the second and the failure.
    for (int step = 0; step < 4; ++step) {
        (step % 2 ? save : next).onNext(rx::Unit {});
        clock.runUntilIdle();
        EXPECT_EQ(wizard.viewModel->createFolioModel.folioId, std::optional<std::string>("77")) << step;
    }
    ASSERT_EQ(API->bodies.size(), 4u);
    EXPECT_FALSE(API->bodies[0].contains("id"));
    // The fallback is the opposite of the expected value, so a body without the key fails the
    // check too.
    EXPECT_EQ(API->bodies[0].value("newFolioComplete", true), false);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(API->bodies[i].value("id", ""), "77");
    EXPECT_EQ(told.values(), (std::vector<StatusReply> { { false, "Server busy", std::nullopt } })) << "only a failure is told";
    EXPECT_EQ(moved.values(), (std::vector<bool> { false, false }));
    // The two successful next taps move the index from 0 to 2; the save taps leave it where it is.
    EXPECT_EQ(wizard.viewModel->currentIndex.value(), 2);
}

}
