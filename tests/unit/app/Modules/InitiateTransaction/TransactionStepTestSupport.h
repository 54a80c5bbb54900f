// TransactionStepTestSupport.h - what the shared steps' screen tests share: a log of a page's
// validity, scheme-list and calendar openers, scheme rows for scripted replies, a picker field's
// choice, and a refused target page shown again.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "platform/json/Dict.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/ViewController.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/ValidityLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

/// The page under a scheme list: keeps every scheme handed back.
class RecordingOpener final : public ui::ViewController, public plenwick::SchemeListProtocol {
public:
    void didSelectScheme(plenwick::SchemeModel const& scheme) override { picked.push_back(scheme); }

    std::vector<plenwick::SchemeModel> picked;
};

/// The page under a calendar: keeps every start and end date handed back.
class RecordingCalendarOpener final : public ui::ViewController, public plenwick::CustomCalendarViewDelegate {
public:
    void selectedStartDate(std::optional<dispatch::Time> date) override { starts.push_back(date); }
    void selectedEndDate(std::optional<dispatch::Time> date) override { ends.push_back(date); }

    std::vector<std::optional<dispatch::Time>> starts;
    std::vector<std::optional<dispatch::Time>> ends;
};

inline Dict scheme(std::string const& code, std::string const& name, std::string const& type)
{
    return { { "schemeCode", code }, { "schemeName", name }, { "schemeType", type }, { "maxAmount", "1000000" } };
}

/// Taps a picker field, chooses `row` of its picker and taps Done, the last item of the field's
/// bar; whether every step took.
inline bool choosePickerRow(ui::testing::Driver& driver, ui::TextField* field, ui::PickerView* picker, int row)
{
    auto* bar = field ? dynamic_cast<ui::Toolbar*>(field->inputAccessoryView.get()) : nullptr;
    return bar && !bar->items().empty() && driver.tap(field) && driver.selectPickerRow(picker, row)
        && driver.tapBarButton(bar->items().back().get());
}

/// A wizard on a target page whose limits `limitsPath` refused in the words `refusal`, their toast
/// gone, taken back a page and forward again while the limits are refused once more: they are
/// asked once again, the words come again and Next stays grey.
template<class Wizard>
void refusalSaidAgain(SignInScreenFixture& app, Wizard& wizard, std::string const& limitsPath, std::string const& refusal)
{
    auto const asks = app.requestsTo(limitsPath).size();
    app.shell.clock.advance(5);
    ASSERT_FALSE(app.isToastShown(refusal));
    ASSERT_TRUE(app.driver.tap(wizard.previousButton));
    app.settle();
    app.script(limitsPath, envelope(false, refusal, Dict::object()));
    wizard.nextButtonEnable(true);
    ASSERT_TRUE(app.driver.tap(wizard.nextButton));
    app.settle();
    EXPECT_EQ(wizard.viewModel->currentIndex.value(), 2);
    EXPECT_EQ(app.requestsTo(limitsPath).size(), asks + 1) << "asked once again";
    EXPECT_TRUE(app.isToastShown(refusal));
    EXPECT_FALSE(wizard.nextButton->isEnabled());
}

/// A failed ask of a target's limits reaches the page: its toast shows, Next stays grey, and the
/// toast is let go.
template<class Wizard>
void failedAskSaid(SignInScreenFixture& app, Wizard& wizard)
{
    ASSERT_TRUE(app.shell.runUntil([&] {
        app.shell.clock.runUntilIdle();
        return app.isToastShown("Some error occurred, Please try again.");
    })) << "the failure reaches the page";
    EXPECT_FALSE(wizard.nextButton->isEnabled()) << "the ask failed";
    app.shell.clock.advance(5);
    app.settle();
}

}
