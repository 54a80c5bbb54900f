#include "platform/ui/TabBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"

namespace ui {

namespace {

// A tab's button: its icon above its title, as the platform's bar shows an item.
class TabBarButton : public Button {
public:
    TabBarButton()
        : Button(ButtonType::Custom)
    {
    }

    void layoutSubviews() override
    {
        Button::layoutSubviews();
        auto* icon = imageView();
        if (!icon || !icon->image())
            return;
        Rect bar = bounds();
        Size side = icon->image()->size();
        icon->setFrame({ bar.midX() - side.width / 2, 5, side.width, side.height });
        // Sizes as the button's own layout gives them, only moved: a resize would ask the button
        // for another layout, which would undo and redo this one without end.
        Size title = titleLabel()->intrinsicContentSize();
        titleLabel()->setFrame({ bar.midX() - title.width / 2, 5 + side.height + 2, title.width, title.height });
    }
};

}

TabBar::TabBar(TabBarController& controller)
    : View(Rect { 0, 812 - height, 375, height })
    , controller_(controller)
{
    name = "tabBar";
}

TabBar::~TabBar() = default;

TabBarItem* TabBar::selectedItem() const
{
    int index = controller_.selectedIndex();
    return index >= 0 && static_cast<size_t>(index) < items_.size() ? items_[static_cast<size_t>(index)] : nullptr;
}

Button* TabBar::buttonForItem(size_t index) const { return index < buttons_.size() ? buttons_[index] : nullptr; }

void TabBar::update()
{
    while (!subviews().empty())
        subviews().back()->removeFromSuperview();
    items_.clear();
    buttons_.clear();
    auto const& tabs = controller_.viewControllers();
    for (size_t index = 0; index < tabs.size(); ++index) {
        TabBarItem& item = tabs[index]->tabBarItem();
        bool selected = static_cast<int>(index) == controller_.selectedIndex();
        auto button = std::make_shared<TabBarButton>();
        button->name = "tabBarItem" + std::to_string(index);
        button->accessibilityIdentifier = item.accessibilityIdentifier;
        button->tag = item.tag;
        button->setTitle(item.title, ControlState::Normal);
        // Item titles are small, so five fit across the narrowest phone.
        button->titleLabel()->setFont(Font::systemFont(12));
        button->setImage(item.image, ControlState::Normal);
        button->setImage(item.selectedImage ? item.selectedImage : item.image, ControlState::Selected);
        // The platform draws items in the tint colour when selected and grey otherwise.
        button->setTitleColor(unselectedItemTintColor.value_or(Color::gray()), ControlState::Normal);
        button->setTitleColor(tintColor(), ControlState::Selected);
        button->setSelected(selected);
        button->setEnabled(item.isEnabled);
        TabBarController* controller = &controller_;
        int tapped = static_cast<int>(index);
        button->addTarget(ControlEvent::TouchUpInside, [controller, tapped] { controller->userTappedItem(tapped); });
        items_.push_back(&item);
        buttons_.push_back(button.get());
        addSubview(std::move(button));
    }
    setNeedsLayout();
}

void TabBar::layoutSubviews()
{
    // The platform's light bar, unless the app tints it.
    setBackgroundColor(barTintColor.value_or(Color::white(0.97, 1)));
    if (buttons_.empty())
        return;
    double width = bounds().width() / static_cast<double>(buttons_.size());
    for (size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index]->setFrame({ width * static_cast<double>(index), 0, width, 49 });
}

}
