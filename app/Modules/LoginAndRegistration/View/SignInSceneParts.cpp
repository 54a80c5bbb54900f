#include "app/Modules/LoginAndRegistration/View/SignInSceneParts.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/Modules/LoginAndRegistration/View/LandingCollectionViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SceneBuilder.h"

#include <string>

namespace plenwick {

namespace {

// A bordered box with its name.
ui::View* contactArea(ui::SceneBuilder& b, std::string name, std::string title, double x, double y)
{
    auto* area = b.add<ui::View>(std::move(name), { x, y, 101, 56 });
    area->layer().cornerRadius = 8;
    area->layer().borderWidth = 1;
    area->layer().borderColor = AppColors::blue;
    auto* caption = b.add<ui::Label>(area->name + "Label", { 0, 18, 101, 20 }, area);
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
    menu->setTitle("Menu", ui::ControlState::Normal);
    menu->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    menu->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    return menu;
}

ui::CollectionView* addCarousel(ui::SceneBuilder& b, ui::Rect frame)
{
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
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
    auto* dots = b.add<ui::PageControl>("pageContol", { 100, y, 175, 24 });
    dots->pageIndicatorTintColor = ui::Color::lightGray();
    dots->currentPageIndicatorTintColor = AppColors::blue;
    return dots;
}

ContactAreas addContactAreas(ui::SceneBuilder& b)
{
    auto* help = b.add<ui::Label>("contactLabel", { 24, 660, 327, 20 });
    help->setText("Need help? Reach us");
    help->setFont(AppFonts::medium(14));
    help->setTextColor(AppColors::darkGrey);
    help->setTextAlignment(ui::TextAlignment::Center);
    return { contactArea(b, "emailViewOutlet", "Mail us", 24, 696), contactArea(b, "callViewOutlet", "Call us", 137, 696),
        contactArea(b, "chatViewOutlet", "Live chat", 250, 696) };
}

}
