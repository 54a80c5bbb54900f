/*
 * Adds ready-styled views to the caller's scene and hands back plain pointers to them, for the
 * caller to wire up. The menu button and carousel take fixed or given frames, while the dots and
 * the contact boxes are worked out from the root view's bounds, so the root needs its final size
 * before they are added.
 */
#include "app/Modules/LoginAndRegistration/View/SignInSceneParts.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Modules/LoginAndRegistration/View/LandingCollectionViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SceneBuilder.h"

#include <algorithm>
#include <string>

namespace plenwick {

namespace {

// A bordered box with its name.
ui::View* contactArea(ui::SceneBuilder& b, std::string name, std::string title, double x, double y, double width)
{
    auto* area = b.add<ui::View>(std::move(name), { x, y, width, 56 });
    area->layer().cornerRadius = 8;
    area->layer().borderWidth = 1;
    area->layer().borderColor = AppColors::blue;
    // Reads area->name because name itself was moved from above. The caption's y of 18 centres its
    // 20 points in the box's 56: (56 - 20) / 2.
    auto* caption = b.add<ui::Label>(area->name + "Label", { 0, 18, width, 20 }, area);
    caption->setText(std::move(title));
    caption->setFont(AppFonts::medium(14));
    caption->setTextColor(AppColors::blue);
    caption->setTextAlignment(ui::TextAlignment::Center);
    return area;
}

}

ui::Button* addMenuButton(ui::SceneBuilder& b, std::function<void()> action)
{
    auto* menu = b.add<ui::Button>("menuButton", { 8, 44, 56, 44 });
    // The table draws the menu glyph white for the dark tab headers; the landing page is light.
    if (auto glyph = ui::Image::named("ic_menu"))
        menu->setImage(glyph->withTintColor(AppColors::darkBlue), ui::ControlState::Normal);
    // Attached outside the glyph test, so the button works even when the image is not found.
    menu->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    return menu;
}

ui::CollectionView* addCarousel(ui::SceneBuilder& b, ui::Rect frame)
{
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
    // A gap between pictures would add up over the pages, as paging moves by the view's own width.
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    auto* carousel = b.add<ui::CollectionView>("collectionView", frame);
    carousel->setCollectionViewLayout(layout);
    carousel->isPagingEnabled = true;
    carousel->showsHorizontalScrollIndicator = false;
    carousel->registerCell(LandingCollectionViewCell::identifier, LandingCollectionViewCell::make);
    return carousel;
}

ui::PageControl* addPageDots(ui::SceneBuilder& b, double y)
{
    auto* dots = b.add<ui::PageControl>("pageContol", { (b.root().bounds().width() - 175) / 2, y, 175, 24 });
    dots->pageIndicatorTintColor = ui::Color::lightGray();
    dots->currentPageIndicatorTintColor = AppColors::blue;
    return dots;
}

ContactAreas addContactAreas(ui::SceneBuilder& b)
{
    // At the foot of any phone: three boxes spread across its width.
    auto phone = b.root().bounds();
    auto* help = b.add<ui::Label>("contactLabel", { 24, phone.height() - 152, phone.width() - 48, 20 });
    help->setText("Need help? Reach us");
    help->setFont(AppFonts::medium(14));
    help->setTextColor(AppColors::darkGrey);
    help->setTextAlignment(ui::TextAlignment::Center);
    double top = phone.height() - 116;
    // On a 375-point width the cap wins, 101 against 311 / 3 = 103.7, and step is 101 + 24 / 2 =
    // 113: the boxes start at 24, 137 and 250 and end at 351, 24 short of the edge. On 320 points
    // each box shrinks to 85.3 and the gaps to 8.
    double box = std::min(101.0, (phone.width() - 48 - 16) / 3);
    double step = box + (phone.width() - 48 - 3 * box) / 2;
    // The order must match the fields of ContactAreas: email, call, chat.
    return { contactArea(b, "emailViewOutlet", "Mail us", 24, top, box), contactArea(b, "callViewOutlet", "Call us", 24 + step, top, box),
        contactArea(b, "chatViewOutlet", "Live chat", 24 + 2 * step, top, box) };
}

}
