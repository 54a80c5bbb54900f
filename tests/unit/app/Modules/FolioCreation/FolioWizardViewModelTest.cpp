// The folio wizard's view model: its header texts, what a page copies into the folio, and the
// folio id the saves carry.
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

/// Answers every save with the next queued reply; records the bodies.
class QueuedUpdateFolioAPI final : public UpdateFolioAPI {
public:
    std::vector<SaveFolioReply> replies;
    std::vector<Dict> bodies;

    rx::Observable<SavedFolioReply> savedFolioDetail(Dict const&) override { return rx::just(SavedFolioReply {}); }
    rx::Observable<SaveFolioReply> saveFolio(Dict const& parameters) override
    {
        bodies.push_back(parameters);
        auto reply = replies.at(bodies.size() - 1);
        return rx::just(reply);
    }
    rx::Observable<SaveFolioReply> approveFolio(Dict const&) override { return rx::just(SaveFolioReply {}); }
};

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
    EXPECT_EQ(text.runs()[0].length, std::string("Asha Rao ").size());
    EXPECT_EQ(text.runs()[0].attributes.font, (ui::Font { "Roboto-Medium", 16 }));
    EXPECT_EQ(text.runs()[0].attributes.foregroundColor, ui::Color::rgb255(22, 59, 131));
    EXPECT_EQ(text.runs()[1].attributes.font, (ui::Font { "Roboto-Regular", 14 }));

    EXPECT_EQ(wizardFor(std::nullopt)->getAttributtedNameWithPan().string(), "  ()");
    InvestorProfileModel noPan;
    noPan.firstName = "Asha";
    EXPECT_EQ(wizardFor(noPan)->getAttributtedNameWithPan().string(), "Asha  ()");
}

TEST(FolioWizardViewModel, fivePagesAndACopyMarksTheStepAndOnlyTheBankPageCompletes)
{
    registerAllStoryboards();
    auto wizard = wizardFor(std::nullopt);
    wizard->viewControllers();
    ASSERT_TRUE(wizard->orderedViewControllers);
    ASSERT_EQ(wizard->orderedViewControllers->size(), 5u);
    EXPECT_EQ(wizard->getAttributtedString(0).string(), "1/5 Steps");
    EXPECT_EQ(wizard->getAttributtedString(4).string(), "5/5 Steps");

    wizard->updateCreateFolioModel(4);
    EXPECT_EQ(wizard->createFolioModel.saveStep, 6);
    EXPECT_EQ(wizard->createFolioModel.newFolioComplete, true);
    EXPECT_FALSE(wizard->createFolioModel.bankDetailsModel);

    auto fatca = std::dynamic_pointer_cast<FatcaDetailViewController>((*wizard->orderedViewControllers)[1]);
    ASSERT_TRUE(fatca);
    fatca->fatcaDetailViewModel = std::make_shared<FatcaDetailsViewModel>(std::nullopt);
    fatca->fatcaDetailViewModel->fatcaDetailsModel.politicalStatus = "NONE";
    wizard->updateCreateFolioModel(1);
    EXPECT_EQ(wizard->createFolioModel.saveStep, 3);
    EXPECT_EQ(wizard->createFolioModel.newFolioComplete, false);
    ASSERT_TRUE(wizard->createFolioModel.fatcaDetailsModel);
    EXPECT_EQ(wizard->createFolioModel.fatcaDetailsModel->politicalStatus, "NONE");

    wizard->updateCreateFolioModel(9); // no such page: only the step moves
    EXPECT_EQ(wizard->createFolioModel.saveStep, 11);
}

TEST(FolioWizardViewModel, theFolioIdChangesOnlyWithANonEmptyIdInAReply)
{
    test::ManualClockScope clock;
    auto wizard = wizardFor(std::nullopt);
    QueuedUpdateFolioAPI API;
    auto withData = [](Dict data) { return SaveFolioReply { true, "", SaveFolioResponseModel::fromDict(data) }; };
    API.replies = {
        withData(Dict { { "id", "77" } }),
        withData(Dict::object()),
        SaveFolioReply { true, "", std::nullopt },
        SaveFolioReply { false, "Server busy", std::nullopt },
    };
    wizard->updateCreateFolioModel(0);
    std::vector<StatusReply> told;
    for (int save = 0; save < 4; ++save) {
        wizard->saveFolio(2, API).subscribe([&](StatusReply const& reply) { told.push_back(reply); });
        clock.runUntilIdle();
        EXPECT_EQ(wizard->createFolioModel.folioId, std::optional<std::string>("77")) << save;
    }
    ASSERT_EQ(API.bodies.size(), 4u);
    EXPECT_FALSE(API.bodies[0].contains("id"));
    EXPECT_EQ(API.bodies[0].value("newFolioComplete", true), false);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(API.bodies[i].value("id", ""), "77");
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[3], (StatusReply { false, "Server busy", std::nullopt }));
}

}
