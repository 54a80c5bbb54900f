// The "Main" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Maintenance/View/MaintenanceViewController.h"
#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"
#include "app/Modules/OnBoarding/View/TutorialViewController.h"
#include "app/Modules/OnBoarding/View/WelcomeViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"

#include <algorithm>
#include <iterator>

namespace plenwick {

namespace {

// The introduction: three paged pictures with Skip on every page but the last, whose OK leads
// to the welcome screen.
void layoutTutorialPage(TutorialPageViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(AppColors::darkBlue);
    auto phone = b.root().bounds();
    double width = phone.width();
    // Added first and as wide and high as the phone; the dots and buttons added after it lie on
    // top. They are not its children, so they stay still while the pages slide beneath them.
    vc.scrollView = b.add<ui::ScrollView>("scrollView", { 0, 0, width, phone.height() });
    // With paging on, a swipe comes to rest on a multiple of the view's width, so each page has to
    // be exactly as wide as the phone.
    vc.scrollView->isPagingEnabled = true;
    vc.scrollView->bounces = false;
    vc.scrollView->showsHorizontalScrollIndicator = false;
    vc.scrollView->showsVerticalScrollIndicator = false;
    vc.scrollView->delegate = vc.selfAs<TutorialPageViewController>();

    // The dots and OK keep their distance from the foot of any phone.
    vc.pageControl = b.add<ui::PageControl>("pageControl", { (width - 100) / 2, phone.height() - 122, 100, 20 });
    vc.pageControl->pageIndicatorTintColor = ui::Color::white(1, 0.4);
    vc.pageControl->currentPageIndicatorTintColor = ui::Color::white();

    // Its right edge is 16 points from the phone's, since 80 of the 96 are its own width. Its
    // lower edge, at 84, is what the short-phone layout of the pictures has to clear.
    vc.skipNowButtonOutlet = b.add<ui::Button>("skipNowButtonOutlet", { width - 96, 48, 80, 36 });
    vc.skipNowButtonOutlet->setTitle("SKIP", ui::ControlState::Normal);
    vc.skipNowButtonOutlet->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    vc.skipNowButtonOutlet->titleLabel()->setFont(AppFonts::medium(15));
    vc.skipNowButtonOutlet->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.skipNowAction(); });

    // On a phone 812 high the dots end at 710 and this button runs from 724 to 772, so moving one
    // means checking the other.
    vc.okButtonOutlet = b.add<BlueButton>("okButtonOutlet", { 24, phone.height() - 88, width - 48, 48 });
    vc.okButtonOutlet->setTitle("OK", ui::ControlState::Normal);
    // The template is filled in by hand because this segue also needs a presentation style and a
    // transition style, beyond an identifier, a destination and a kind.
    ui::SegueTemplate showWelcome;
    showWelcome.identifier = "showWelcome";
    showWelcome.destination = "WelcomeViewController";
    showWelcome.kind = ui::SegueKind::Present;
    showWelcome.presentationStyle = ui::ModalPresentationStyle::FullScreen;
    showWelcome.transitionStyle = ui::ModalTransitionStyle::CrossDissolve;
    // The template is moved from here on and must not be read again. The trigger therefore names
    // the segue by its string, which has to match the identifier set above.
    b.segue(std::move(showWelcome));
    b.trigger(vc.okButtonOutlet, "showWelcome");
}

// One tutorial page: a full-screen picture with the page's three lines over its lower part.
// The page index is set before the view loads, so each page's scene carries its own texts.
void layoutTutorial(TutorialViewController& vc, ui::SceneBuilder& b)
{
    struct Texts {
        char const* first;
        char const* second;
        char const* third;
    };
    // Static, so the reference taken below stays good and the table is not rebuilt for each page.
    // The order of the entries is the order of the page indexes.
    static Texts const pages[] = {
        { "INVEST", "Start a lump sum or a SIP in a few taps",
            "Choose a scheme, enter the amount and pay straight from your bank account." },
        { "TRACK", "All your folios in one place",
            "See what your holdings are worth, how they have grown, and every transaction you made." },
        { "TRANSACT", "Switch, redeem or move money regularly",
            "Manage your ZORV Mutual Fund investments from your phone, whenever it suits you." },
    };
    // An index outside the table falls back to the first page: -1 and 3 both give 0. The size is
    // cast to int to keep the comparison signed, and an added entry widens the range by itself.
    auto index = vc.pageIndex >= 0 && vc.pageIndex < static_cast<int>(std::size(pages)) ? vc.pageIndex : 0;
    auto const& texts = pages[index];

    b.root().setBackgroundColor(AppColors::darkBlue);
    auto phone = b.root().bounds();
    double column = phone.width() - 48;
    // The pictures are drawn for a 375 × 812 phone, their chart between 150 and 385 points down.
    // On a short phone the picture moves up so that its chart starts under Skip, and the lines
    // start under the chart in smaller type; elsewhere they sit above the dots.
    double scale = phone.width() / 375;
    // This one test switches the picture's place, the type size and the offsets of all three
    // lines; they are tuned together and should change together.
    bool compact = phone.height() < 700;
    // On a 375 × 667 phone the scale is 1 and the top is 92 - 150 = -58, so the chart begins at
    // 92, 8 points under the Skip button's lower edge.
    double pictureTop = compact ? 92 - 150 * scale : 0;
    // The maximum makes the picture reach the foot of phones taller than its own proportions: at
    // 360 × 800 the scaled height is only 779.52, so 800 is used. At 375 × 667 the picture's own
    // 812 wins over 667 + 58 = 725.
    double pictureHeight = std::max(812 * scale, phone.height() - pictureTop);
    vc.firstImageViewOutlet = b.add<ui::ImageView>("firstImageViewOutlet", { 0, pictureTop, phone.width(), pictureHeight });
    // Filling keeps the proportions and may overrun the box; the clipping on the next line cuts
    // off what overruns.
    vc.firstImageViewOutlet->setContentMode(ui::ContentMode::ScaleAspectFill);
    vc.firstImageViewOutlet->setClipsToBounds(true);

    // At 375 × 667 the lines start at -58 + 385 + 8 = 335, just under the chart. On a tall phone
    // the last line's box ends 144 points above the foot, 22 clear of the dots. The tight case is
    // 320 × 568: the text starts near 300.5 and ends near 438.5, with the dots at 446.
    double top = compact ? pictureTop + 385 * scale + 8 : phone.height() - 324;
    double titleSize = compact ? 20 : 24;
    double titleHeight = compact ? 50 : 64;
    vc.firstLabelOutlet = b.add<ui::Label>("firstLabelOutlet", { 24, top, column, 20 });
    vc.firstLabelOutlet->setText(texts.first);
    vc.firstLabelOutlet->setFont(AppFonts::bold(14));
    vc.firstLabelOutlet->setTextColor(AppColors::turquoise);

    // The offsets allow for the title's box: 24 + 50 = 74 before the third line's 78 on a short
    // phone, 28 + 64 = 92 before 100 elsewhere. A taller title needs a larger offset below.
    vc.secondLabelOutlet = b.add<ui::Label>("secondLabelOutlet", { 24, top + (compact ? 24.0 : 28.0), column, titleHeight });
    vc.secondLabelOutlet->setText(texts.second);
    vc.secondLabelOutlet->setFont(AppFonts::bold(titleSize));
    vc.secondLabelOutlet->setTextColor(ui::Color::white());
    vc.secondLabelOutlet->setNumberOfLines(2);

    vc.thirdLabelOutlet = b.add<ui::Label>("thirdLabelOutlet", { 24, top + (compact ? 78.0 : 100.0), column, compact ? 60.0 : 80.0 });
    vc.thirdLabelOutlet->setText(texts.third);
    vc.thirdLabelOutlet->setFont(AppFonts::regular(16));
    vc.thirdLabelOutlet->setTextColor(ui::Color::white(1, 0.85));
    // The number of lines is open, but the box is not: 60 or 80 points high, it sets the real
    // limit on how long a text may be.
    vc.thirdLabelOutlet->setNumberOfLines(0);
}

// The welcome screen: the app's name and one button that ends the introduction.
void layoutWelcome(WelcomeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double column = phone.width() - 48;
    // The texts a little above the middle, the button at the foot.
    double top = phone.height() / 2 - 126;
    auto* brand = b.add<ui::Label>("brandLabel", { 24, top, column, 36 });
    brand->setText("Plenwick Investors");
    brand->setFont(AppFonts::bold(28));
    brand->setTextColor(AppColors::darkBlue);
    brand->setTextAlignment(ui::TextAlignment::Center);
    auto* house = b.add<ui::Label>("houseLabel", { 24, top + 40, column, 24 });
    house->setText("ZORV Mutual Fund");
    house->setFont(AppFonts::medium(16));
    house->setTextColor(AppColors::turquoise);
    house->setTextAlignment(ui::TextAlignment::Center);
    // The three texts span 172 points from their top, which puts their centre 40 points above the
    // middle of the screen. On a phone 568 high they end at 330, well clear of the button at 480.
    auto* welcome = b.add<ui::Label>("welcomeLabel", { 24, top + 100, column, 72 });
    welcome->setText("Welcome! Sign in to see your portfolio, or start investing in a few minutes.");
    welcome->setFont(AppFonts::regular(16));
    welcome->setTextColor(AppColors::darkGrey);
    welcome->setTextAlignment(ui::TextAlignment::Center);
    welcome->setNumberOfLines(0);
    // Has the same frame as the OK button of the introduction, so the button keeps its place while
    // one screen dissolves into the other.
    auto* getStarted = b.add<BlueButton>("getStartedButton", { 24, phone.height() - 88, column, 48 });
    getStarted->setTitle("GET STARTED", ui::ControlState::Normal);
    getStarted->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.getStartedAction(); });
}

// The operator's title and message in the middle of a plain page; nothing to tap.
void layoutMaintenance(MaintenanceViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double column = b.root().bounds().width() - 48;
    // The tops on this screen are fixed and do not depend on the phone's height; the lowest box
    // ends at 456, which fits even a phone 568 high.
    auto* brand = b.add<ui::Label>("brandLabel", { 24, 200, column, 28 });
    brand->setText("Plenwick Investors");
    brand->setFont(AppFonts::medium(16));
    brand->setTextColor(AppColors::blue);
    brand->setTextAlignment(ui::TextAlignment::Center);
    // This label and the message below get a style but no text here, unlike the brand line. Two
    // title lines share 56 points and end at 356, 4 above the message.
    vc.titleLabel = b.add<PageHeadingLabel>("titleLabel", { 24, 300, column, 56 });
    vc.titleLabel->setNumberOfLines(2);
    vc.titleLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.meesageLabel = b.add<ui::Label>("meesageLabel", { 24, 360, column, 96 });
    vc.meesageLabel->setNumberOfLines(0);
    vc.meesageLabel->setFont(AppFonts::regular(16));
    vc.meesageLabel->setTextColor(AppColors::darkGrey);
    vc.meesageLabel->setTextAlignment(ui::TextAlignment::Center);
}

}

// The OK button's segue finds the welcome screen by the identifier registered here, so renaming
// that scene means changing the segue's destination as well.
void registerMainStoryboard()
{
    auto& board = ui::Storyboard::define("Main");
    board.scene<TutorialPageViewController>("TutorialPageViewController", layoutTutorialPage);
    board.scene<TutorialViewController>("TutorialViewController", layoutTutorial);
    board.scene<WelcomeViewController>("WelcomeViewController", layoutWelcome);
    board.scene<MaintenanceViewController>("MaintenanceViewController", layoutMaintenance);
    // Names the scene the storyboard opens with when none is asked for; the string must be one of
    // the identifiers registered above.
    board.setInitialScene("TutorialPageViewController");
}

}
