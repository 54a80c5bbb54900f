// The wizards' bottom bar once a scheme is chosen from the list its field opens, as the demo's
// investor does: Save, Previous and Next at the screen's foot with no keyboard or wheel shown,
// on that page and the next, and over the keyboard or the wheel of a field that edits, with the
// field and what its typing shows between the header and the bar; on a phone of each size.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using namespace plenwick;

namespace {

class WizardBarScreenTest;

/// A field typed into after the choice, and how high what it brings up stands: the keyboard's
/// bar alone (the keyboard itself is not drawn) or a wheel under that bar; what shows the field
/// first, what is typed, and what its typing shows (a warning, the words) that stands above the
/// bar with it.
struct BarEditing {
    char const* field;
    double covered;
    std::function<void(WizardBarScreenTest&)> before = {};
    char const* typed = "";
    std::vector<char const*> raised = {};
};

struct SchemeChoiceWalk {
    char const* name;
    /// Opens the wizard and walks it onto the page that picks the scheme.
    std::function<std::shared_ptr<WizardPageHost>(WizardBarScreenTest&)> open;
    char const* listPath;
    char const* limitsPath;
    Dict limits;
    /// Scripts what the next page asks as it opens; none when the fields are on the scheme's page.
    std::function<void(WizardBarScreenTest&)> toNextPage;
    std::vector<BarEditing> edits;
};

void PrintTo(SchemeChoiceWalk const& walk, std::ostream* out)
{
    *out << walk.name;
}

/// A phone's size and a wizard's walk.
using BarCase = std::tuple<ui::Size, SchemeChoiceWalk>;

// Sized before the fixture makes its window: the scenes read the screen's size as they load.
struct BarTestPhone {
    BarTestPhone() { ui::Window::setMainScreenSize(std::get<0>(::testing::WithParamInterface<BarCase>::GetParam())); }
    ~BarTestPhone() { ui::Window::setMainScreenSize({ 375, 812 }); }
};

class WizardBarScreenTest : private BarTestPhone,
                            public ::testing::TestWithParam<BarCase>,
                            public test::SignInScreenFixture {
public:
    template<class Wizard>
    std::shared_ptr<WizardPageHost> open(AppStoryboard storyboard, std::function<void(Wizard&)> const& prepare = {})
    {
        auto wizard = instantiate<Wizard>(storyboard);
        if (prepare)
            prepare(*wizard);
        showRoot(wizard);
        settle();
        next(*wizard);
        return wizard;
    }

    /// Distributor (direct) and source pages passed, the source given as the page would hold it.
    template<class Wizard>
    std::shared_ptr<WizardPageHost> openPastSource(AppStoryboard storyboard)
    {
        script("/folio/active-list", test::envelope(true, "OK",
            Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } }));
        auto wizard = open<Wizard>(storyboard);
        auto* source = dynamic_cast<SourceSchemeViewController*>(shownPage(*wizard));
        EXPECT_TRUE(source && source->viewModel);
        if (source && source->viewModel) {
            auto model = SourceSchemeModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", "SRC1" } });
            model.schemeName = "Alpha Equity Fund";
            source->viewModel->setSourceSchemeModel(model);
        }
        wizard->nextButtonEnable(true);
        next(*wizard);
        return wizard;
    }

    void next(WizardPageHost& wizard)
    {
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
    }

    static ui::ViewController* shownPage(WizardPageHost& wizard)
    {
        if (!wizard.pageViewController || wizard.pageViewController->viewControllers().empty())
            return nullptr;
        return wizard.pageViewController->viewControllers().front().get();
    }

    /// Monthly chosen on the shown transfer page, as its frequency wheel chooses it.
    void chooseMonthly()
    {
        auto* page = dynamic_cast<STPTransferOptionViewController*>(shownPage(*wizardShown));
        ASSERT_TRUE(page && page->transferOptionViewModel);
        page->selectFrequencyTextField->setText("Monthly");
        page->transferOptionViewModel->selectedFrequency.setValue("Monthly");
    }

    /// Where the bar's foot stands over the screen's.
    static double barLift(WizardPageHost& wizard)
    {
        return wizard.view()->bounds().height() - wizard.bottomView->frame().maxY();
    }

    WizardPageHost* wizardShown = nullptr;
};

TEST_P(WizardBarScreenTest, theBarStandsAtTheFootUnlessAKeyboardOrWheelShows)
{
    auto const& [screen, flow] = GetParam();
    auto wizard = flow.open(*this);
    ASSERT_TRUE(wizard);
    wizardShown = wizard.get();
    EXPECT_EQ(wizard->view()->bounds().height(), screen.height);
    auto* page = dynamic_cast<SchemePickPage*>(shownPage(*wizard));
    ASSERT_NE(page, nullptr) << "the page that picks the scheme";

    auto schemes = Dict { { "schemeList", Dict::array({ test::scheme("TGT1", "Beta Fund", "EQUITY") }) } };
    script(flow.listPath, test::envelope(true, "OK", schemes));
    ASSERT_TRUE(driver.tap(page->schemeTextField)) << "the field, as a person taps it, opens the list";
    settle();
    auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
    ASSERT_NE(list, nullptr);
    script(flow.limitsPath, test::envelope(true, "OK", flow.limits));
    ASSERT_TRUE(driver.selectRow(list->tableView, { 0, 0 }));
    settle();
    ASSERT_EQ(stack->topViewController(), wizard.get());
    EXPECT_EQ(barLift(*wizard), 0) << "no keyboard after the list";

    if (flow.toNextPage) {
        flow.toNextPage(*this);
        next(*wizard);
        EXPECT_NE(shownPage(*wizard), page);
        EXPECT_EQ(barLift(*wizard), 0) << "nor on the next page";
    }
    auto onScreen = [](ui::View const& view) { return ui::Rect { view.convert({ 0, 0 }, nullptr), view.frame().size }; };
    for (auto const& edit : flow.edits) {
        SCOPED_TRACE(edit.field);
        if (edit.before)
            edit.before(*this);
        settle();
        auto* field = driver.find<CustomTextField>(edit.field);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(driver.tap(field));
        if (*edit.typed) {
            ASSERT_TRUE(driver.type(field, edit.typed));
        }
        settle();
        EXPECT_EQ(barLift(*wizard), edit.covered) << "the bar over what the field brings up";
        double barTop = onScreen(*wizard->bottomView).minY();
        EXPECT_GE(onScreen(*field).minY(), wizard->navHeaderView->frame().maxY()) << "the field under the header";
        EXPECT_LE(onScreen(*field).maxY(), barTop) << "and above the bar";
        for (auto const* name : edit.raised) {
            auto* shown = driver.find<ui::View>(name);
            ASSERT_TRUE(shown && driver.isShown(shown)) << name;
            EXPECT_LE(onScreen(*shown).maxY(), barTop) << name << " above the bar";
        }
        wizard->view()->endEditing(true);
        settle();
        EXPECT_EQ(barLift(*wizard), 0) << "back at the foot once it goes";
    }
}

Dict const stpMonthlyLimits = { { "monMinAmt", 1000 }, { "monMaxAmt", 100000 }, { "monAmtMultiples", 1 },
    { "monMinInstallmentNumber", 6 }, { "monMaxInstallmentNumber", 120 }, { "investmentOption", "GROWTH" },
    { "schemeType", "EQUITY" } };

std::vector<SchemeChoiceWalk> const schemeChoiceWalks = {
    { "Switch",
        [](WizardBarScreenTest& fixture) { return fixture.openPastSource<MakeSwitchViewController>(AppStoryboard::switchStory); },
        "/scheme/ALL/switchenabled/false/false", "/schemeValidation/switch", Dict { { "investmentOption", "GROWTH" } },
        [](WizardBarScreenTest& fixture) {
            fixture.script("/schemeValidation/switch", test::envelope(true, "OK", Dict { { "navValue", 10 } }));
        },
        { { "valueTextField", 44 } } },
    { "STP", [](WizardBarScreenTest& fixture) { return fixture.openPastSource<MakeSTPViewController>(AppStoryboard::stpStory); },
        "/scheme/ALL/stpenabled/false/false", "/schemeValidation/stp", stpMonthlyLimits, [](WizardBarScreenTest&) {},
        { { "selectFrequencyTextField", 216 + 44 },
            { "selectDayTextField", 216 + 44, [](WizardBarScreenTest& fixture) { fixture.chooseMonthly(); } },
            { "stpAmountTextField", 44, nullptr, "2000", { "amountSpellLabel" } } } },
    { "FlexIndex",
        [](WizardBarScreenTest& fixture) { return fixture.openPastSource<MakeFlexIndexViewController>(AppStoryboard::flexIndex); },
        "/scheme/ALL/flex-index-enabled/false/false", "/validation/flexIndex", Dict { { "minAmount", "1000" } }, nullptr,
        { { "amountTextField", 44 } } },
    { "SIP",
        [](WizardBarScreenTest& fixture) {
            return fixture.open<MakeSipViewController>(AppStoryboard::sipStory, [](MakeSipViewController& wizard) {
                wizard.viewModel = std::make_shared<MakeSipViewModel>(std::nullopt);
                wizard.viewModel->requestModel.folioId = "F1";
                wizard.isSavedTransaction = true; // no previous distributor to look up
            });
        },
        "/scheme/ALL/sipenabled/false/false", "/schemeValidation/sip", Dict { { "isGrowth", true } },
        [](WizardBarScreenTest& fixture) {
            fixture.script("/nonBusinessDate?schemeCode=TGT1", test::envelope(true, "OK", Dict::object()));
            fixture.script("/folio/otm", test::envelope(false, "No mandates"));
            fixture.script("/bank/list/sip", test::envelope(false, "No banks"));
        },
        { { "investmentAmountTextField", 44 },
            { "sipAmountTextField", 44, [](WizardBarScreenTest& fixture) { fixture.driver.tap("sipTopUp"); }, "1" },
            { "sipCapAmountTextField", 44, nullptr, "1" } } },
};

std::string schemeChoiceWalkName(::testing::TestParamInfo<BarCase> const& info)
{
    auto const& screen = std::get<0>(info.param);
    auto size = std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height));
    return std::string(std::get<1>(info.param).name) + "On" + size;
}

INSTANTIATE_TEST_SUITE_P(Wizards, WizardBarScreenTest,
    ::testing::Combine(::testing::Values(ui::Size { 375, 812 }, ui::Size { 320, 568 }), ::testing::ValuesIn(schemeChoiceWalks)),
    schemeChoiceWalkName);

}
