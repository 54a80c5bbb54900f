// The transfer page's rows on each phone: the count's row keeps its warning's room, and gives it
// back as it hides.
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Storyboards/SheetBarChecks.h"
#include "tests/unit/app/CustomViews/PickerOf.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

class STPTransferRoomTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<STPTransferOptionViewController> showPage()
    {
        auto page = instantiate<STPTransferOptionViewController>(AppStoryboard::stpStory);
        page->initViewModel(std::nullopt, TransactType::stp);
        page->transferOptionViewModel->schemeValidationModel = STPSchemeValidationModel::fromDict(Dict { { "dailyMinAmt", 100 },
            { "dailyAmtMultiples", 1 }, { "dailyMinInstallmentNumber", 7 }, { "dailyMaxInstallmentNumber", 400 }, { "monMinAmt", 1000 },
            { "monAmtMultiples", 1 }, { "monMinInstallmentNumber", 6 } });
        showRoot(page);
        settle();
        return page;
    }

    // Daily, Weekly, Monthly, Quarterly for a fixed amount.
    void pickFrequency(STPTransferOptionViewController& page, int row)
    {
        ASSERT_TRUE(driver.tap(page.selectFrequencyTextField));
        driver.selectPickerRow(test::pickerOf(page.selectFrequencyTextField), row);
        page.pickerViewDone(page.selectFrequencyTextField);
        settle();
    }
};

using STPTransferOnAPhoneTest = test::OnEachPhone<STPTransferRoomTest>;

// The count's row holds its warning's room: typing a count too small and then a right one moves
// nothing below, and the room goes with the row when another frequency hides it.
TEST_P(STPTransferOnAPhoneTest, theCountsWarningRoomGoesWithItsRow)
{
    auto page = showPage();
    std::vector<ui::View*> const below { page->investmentLabelOption, page->stpAmountTextField, page->amountSpellLabel };
    auto tops = [&] {
        std::vector<double> at;
        for (auto* row : below)
            at.push_back(test::frameInWindow(*row).minY());
        return at;
    };
    pickFrequency(*page, 2);
    auto const monthly = tops();
    pickFrequency(*page, 0);
    auto const daily = tops();
    ASSERT_FALSE(page->numberOfInstallmentView->isHidden());
    EXPECT_GE(test::frameInWindow(*page->investmentLabelOption).minY(),
        test::frameInWindow(*page->installmentTextField).maxY() + CustomTextField::warningTop + CustomTextField::warningHeight)
        << "the heading stands past the count's warning room";
    replaceText(page->installmentTextField, "1");
    ASSERT_EQ(page->installmentTextField->warningLabel->text(), "Minimum Installment should be 7");
    EXPECT_EQ(tops(), daily) << "the count's warning moved the rows below";
    replaceText(page->installmentTextField, "10");
    ASSERT_EQ(page->installmentTextField->warningLabel->text().value_or(""), "");
    EXPECT_EQ(tops(), daily) << "the rows below moved as the count's warning cleared";

    pickFrequency(*page, 2);
    ASSERT_TRUE(page->numberOfInstallmentView->isHidden());
    ASSERT_FALSE(page->selectDayView->isHidden());
    EXPECT_EQ(tops(), monthly) << "the hidden count's room stays with it";
    pickFrequency(*page, 0);
    replaceText(page->installmentTextField, "1");
    pickFrequency(*page, 2);
    EXPECT_EQ(tops(), monthly) << "the hidden count's warning takes no room";
}

// Whatever the frequency shows (nothing yet, the count, the day and the dates), the rows that
// show follow one another at the page's pace: a hidden row leaves no band.
TEST_P(STPTransferOnAPhoneTest, theRowsThatShowCloseUpOverTheHiddenOnes)
{
    auto page = showPage();
    // The frequency keeps its warning's room under it, as the rows that hold a field do.
    double const room = CustomTextField::warningTop + CustomTextField::warningHeight + 8;
    auto expectNoBand = [&] {
        test::expectNoBlankBand({ page->selectFrequencyTextField, page->selectDayView, page->startDayView, page->numberOfInstallmentView,
                                    page->investmentLabelOption, page->stpAmountTextField },
            page->transferView->frame().maxY(), room);
    };
    {
        SCOPED_TRACE("no frequency yet");
        expectNoBand();
    }
    for (int frequency : { 0, 1, 2, 0 }) {
        pickFrequency(*page, frequency);
        SCOPED_TRACE(page->selectFrequencyTextField->text());
        expectNoBand();
    }
}

// The ₹ sign before the amount of an STP and an SWP keeps its own size, centred on the field's
// line, wherever the rows above push the field.
TEST_P(STPTransferOnAPhoneTest, theRupeeSignKeepsItsSizeOnTheAmountsLine)
{
    auto expectOnTheLine = [](ui::ImageView const& sign, CustomTextField const& field) {
        // The glyph's own 16 points (a test names no glyphs: the image is the scene's fallback).
        auto own = sign.image() ? sign.image()->size() : ui::Size { 16, 16 };
        EXPECT_EQ(sign.frame().size, own);
        EXPECT_EQ(own, (ui::Size { 16, 16 }));
        EXPECT_NEAR(test::frameInWindow(sign).midY(), test::frameInWindow(field).midY(), 0.5);
        EXPECT_LE(test::frameInWindow(sign).maxX(), test::frameInWindow(field).minX());
        test::expectInsideParent(sign);
    };
    auto stp = showPage();
    expectOnTheLine(*stp->rupeeIconImgaeView, *stp->stpAmountTextField);
    pickFrequency(*stp, 0);
    replaceText(stp->installmentTextField, "1");
    ASSERT_FALSE(stp->installmentTextField->warningLabel->text().value_or("").empty());
    expectOnTheLine(*stp->rupeeIconImgaeView, *stp->stpAmountTextField);

    auto swp = instantiate<SWPTransferOptionViewController>(AppStoryboard::swpStory);
    showRoot(swp);
    settle();
    expectOnTheLine(*swp->rupeeIconImgaeView, *swp->stpAmountTextField);
}

INSTANTIATE_TEST_SUITE_P(Phones, STPTransferOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
