/*
 * Checks the views that stand in for content when a read fails or finds no records: their texts,
 * their layout and who takes them down. An error view passes a tap on its button to a slot set by
 * its owner and stays where it is, while a screen clears its no-record views with one call. Made
 * with a frame, an error view has its parts at once; made from a coder, it has none until it
 * awakes. The positions of the labels are read after the manual clock has run until idle.
 */
#include "app/CustomViews/CustomViewNibs.h"
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Constants.h"
#include "app/Modules/CalendarView/View/CalendarView.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ManualClockScope.h"
#include "tests/unit/app/CustomViews/UiPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace plenwick;

namespace {

// Needs no body: removeNoRecordView comes from its bases, so any view controller can take it on
// this way.
class ListScreen : public ui::ViewController, public NoRecordViewProtocol { };

class ErrorViews : public ::testing::Test {
protected:
    test::ManualClockScope clock;
};

TEST_F(ErrorViews, retryRunsTheSlotEachTimeTheViewStaysAndItEndsWithItsScreen)
{
    class Screen : public ui::ViewController {
    public:
        void retry() { ++retries; }
        int retries = 0;
    };
    auto screen = std::make_shared<Screen>();
    auto errorView = std::make_shared<ErrorView>(emptyViewFrame());
    EXPECT_TRUE(errorView->retryBtn->handleTap()) << "a tap before any slot is set does nothing, safely";
    screen->view()->addSubview(errorView);
    // The slot must not own the screen. The screen's view holds the error view and the error view
    // holds the slot, so a strong reference here would close a cycle and keep all of them alive.
    errorView->onRetry = screen->weakCall(&Screen::retry);

    EXPECT_TRUE(errorView->retryBtn->handleTap());
    EXPECT_TRUE(errorView->retryBtn->handleTap());
    EXPECT_EQ(screen->retries, 2);
    EXPECT_EQ(errorView->superview(), screen->view()) << "the owner removes it, not the view";

    // The local errorView still owns the view after this, so its slot now points at a screen that
    // no longer exists.
    screen.reset(); // the view lives on while something holds it
    EXPECT_TRUE(errorView->retryBtn->handleTap()) << "a tap after the screen went does nothing, safely";
}

TEST_F(ErrorViews, errorViewShowsItsColumnCentredFromTheTop)
{
    auto errorView = std::make_shared<ErrorView>(ui::Rect { 0, 300, 375, 210 });
    clock.runUntilIdle();
    EXPECT_EQ(errorView->titleLbl->text(), "Something went wrong!");
    EXPECT_EQ(errorView->descriptionLbl->text(), "Seems you have lost internet connection.");
    EXPECT_EQ(errorView->retryBtn->title(ui::ControlState::Normal), "Retry");
    EXPECT_EQ(errorView->retryBtn->backgroundColor(), ErrorView::retryColor);
    // Centred across 375 points: (375 - 112) / 2 = 131.5 for the image and (375 - 85) / 2 = 145
    // for the button. Down the column, the image ends at 10 + 80 = 90, the title at 125, the
    // description at 155. The view's own y of 300 plays no part, since these frames are relative
    // to it.
    EXPECT_EQ(errorView->smileyImageView->frame(), (ui::Rect { 131.5, 10, 112, 80 }));
    EXPECT_EQ(errorView->titleLbl->frame(), (ui::Rect { 0, 100, 375, 25 }));
    EXPECT_EQ(errorView->descriptionLbl->frame(), (ui::Rect { 0, 130, 375, 25 }));
    EXPECT_EQ(errorView->retryBtn->frame(), (ui::Rect { 145, 165, 85, 30 }));
}

TEST_F(ErrorViews, nibViewsAreBuiltOnceAtAwake)
{
    registerCustomViewNibs();
    auto errorView = getView<ErrorView>();
    ASSERT_NE(errorView, nullptr);
    EXPECT_EQ(errorView->subviews().size(), 4U);
    EXPECT_EQ(errorView->frame(), emptyViewFrame());
    // If the view were built twice, a second action would be registered, and one tap would run the
    // retry slot twice.
    EXPECT_EQ(errorView->retryBtn->actionCount(ui::ControlEvent::TouchUpInside), 1U);

    auto calendar = getView<CalendarView>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->calendarView().frame(), (ui::Rect { 0, 100, 375, 450 })) << "built at awake, laid out for its frame";

    // Made straight from a coder, without the awake step that getView's result has been through.
    auto unwoken = std::make_shared<ErrorView>(ui::Coder { "errorView" });
    EXPECT_TRUE(unwoken->subviews().empty()) << "nothing before awakeFromNib";
}

TEST_F(ErrorViews, noRecordDescriptionWrapsCentredThirtyPointsFromEachSide)
{
    auto noRecord = std::make_shared<NoRecordView>(ui::Rect { 0, 300, 375, 210 });
    EXPECT_EQ(noRecord->titleLbl->text(), "No Records Found!");
    noRecord->titleLbl->setText("");
    noRecord->descriptionLbl->setText("No Transactions Found for the folio and the period that you have chosen above");
    clock.runUntilIdle();
    EXPECT_EQ(noRecord->titleLbl->frame(), (ui::Rect { 0, 10, 375, 25 }));
    auto description = noRecord->descriptionLbl->frame();
    EXPECT_EQ(description.origin, (ui::Point { 30, 35 }));
    // The width is 375 - 2 × 30 = 315, which takes 45 characters at 7 points each. The 77
    // characters of the text therefore wrap onto two lines.
    EXPECT_EQ(description.width(), 315);
    EXPECT_DOUBLE_EQ(description.height(), 2 * 14 * 1.2) << "two lines of 14-point text at 7 points a character";
    EXPECT_EQ(noRecord->descriptionLbl->textAlignment(), ui::TextAlignment::Center);
}

TEST_F(ErrorViews, removingNoRecordViewsTakesOnlyTheScreensDirectSubviews)
{
    auto screen = std::make_shared<ListScreen>();
    auto* root = screen->view();
    auto first = std::make_shared<NoRecordView>(mainScreenFrame());
    // The error view is added between the two no-record views, so a removal that stopped after its
    // first match would leave this one behind.
    auto second = std::make_shared<NoRecordView>(mainScreenFrame());
    auto error = std::make_shared<ErrorView>(emptyViewFrame());
    auto container = std::make_shared<ui::View>(ui::Rect { 0, 0, 375, 400 });
    auto nested = std::make_shared<NoRecordView>(ui::Rect { 0, 0, 375, 210 });
    container->addSubview(nested);
    root->addSubview(first);
    root->addSubview(error);
    root->addSubview(second);
    root->addSubview(container);

    screen->removeNoRecordView();
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(second->superview(), nullptr);
    EXPECT_EQ(error->superview(), root) << "error views are their screen's to remove";
    EXPECT_EQ(nested->superview(), container.get()) << "only direct subviews are looked at";
    // What remains is the error view and the container.
    EXPECT_EQ(root->subviews().size(), 2U);
}

}
