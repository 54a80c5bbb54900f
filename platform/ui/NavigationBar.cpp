/*
 * Builds and places the views of a navigation bar. update() discards the old subviews and makes
 * new ones from the controller's stack: the last entry supplies the title and bar items, the entry
 * below it the back button. The subview list owns these views, while the bar keeps raw pointers to
 * them, sorted into left and right lists that layoutSubviews() walks later.
 */
#include "platform/ui/NavigationBar.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"

namespace ui {

NavigationBar::NavigationBar(NavigationController& controller)
    : View(Rect { 0, 44, Window::mainScreenBounds().width(), height })
    , controller_(controller)
{
    name = "navigationBar";
}

NavigationBar::~NavigationBar() = default;

static std::shared_ptr<View> buttonFor(std::shared_ptr<BarButtonItem> const& item)
{
    // A custom view is handed back as it is, so the item's title, image, tint and tap are not
    // applied to it.
    if (item->customView)
        return item->customView;
    auto button = std::make_shared<Button>(ButtonType::System);
    if (item->title)
        button->setTitle(*item->title, ControlState::Normal);
    if (item->image)
        button->setImage(item->image, ControlState::Normal);
    if (item->tintColor)
        button->setTintColor(*item->tintColor);
    button->setEnabled(item->isEnabled);
    button->accessibilityIdentifier = item->accessibilityIdentifier;
    button->tag = item->tag;
    // The item outlives nothing here: the bar owns the button that keeps it.
    button->addTarget(ControlEvent::TouchUpInside, [item] { item->tap(); });
    return button;
}

void NavigationBar::update()
{
    while (!subviews().empty())
        subviews().back()->removeFromSuperview();
    // These raw pointers refer to the views just removed. They are cleared before the early return
    // below, so an empty stack leaves none of them behind.
    backButton_ = nullptr;
    titleLabel_ = nullptr;
    titleView_ = nullptr;
    itemButtons_.clear();
    leftViews_.clear();
    rightViews_.clear();

    auto const& stack = controller_.viewControllers();
    if (stack.empty())
        return;
    NavigationItem& item = stack.back()->navigationItem();

    bool hasLeftItems = !item.leftBarButtonItems().empty();
    // Left items displace the back button unless the item says they supplement it. The size check
    // also keeps the index size() - 2 valid.
    if (stack.size() > 1 && !item.hidesBackButton() && (!hasLeftItems || item.leftItemsSupplementBackButton)) {
        auto& below = *stack[stack.size() - 2];
        std::string title = below.navigationItem().title().empty() ? "Back" : below.navigationItem().title();
        std::shared_ptr<Image> image;
        // A back item overrides the title even when it has none of its own: with only an image the
        // button text is empty, not "Back".
        if (auto* back = below.navigationItem().backBarButtonItem()) {
            title = back->title.value_or("");
            image = back->image;
        }
        auto button = std::make_shared<Button>(ButtonType::System);
        button->name = "backButton";
        button->setTitle(title, ControlState::Normal);
        if (image)
            button->setImage(image, ControlState::Normal);
        NavigationController* controller = &controller_;
        button->addTarget(ControlEvent::TouchUpInside, [controller] { controller->popViewController(/*animated=*/true); });
        backButton_ = button.get();
        leftViews_.push_back(button.get());
        addSubview(std::move(button));
    }
    for (auto const& barItem : item.leftBarButtonItems()) {
        auto view = buttonFor(barItem);
        // A custom view that is itself a Button is listed too; any other custom view is only laid
        // out.
        if (auto* button = dynamic_cast<Button*>(view.get()))
            itemButtons_.push_back(button);
        leftViews_.push_back(view.get());
        addSubview(std::move(view));
    }
    for (auto const& barItem : item.rightBarButtonItems()) {
        auto view = buttonFor(barItem);
        if (auto* button = dynamic_cast<Button*>(view.get()))
            itemButtons_.push_back(button);
        rightViews_.push_back(view.get());
        addSubview(std::move(view));
    }
    if (item.titleView()) {
        titleView_ = item.titleView();
        addSubview(titleView_->shared_from_this());
    } else {
        auto label = std::make_shared<Label>();
        label->name = "navigationTitle";
        label->setText(item.title().empty() ? stack.back()->title() : item.title());
        label->setTextAlignment(TextAlignment::Center);
        titleLabel_ = label.get();
        addSubview(std::move(label));
    }
    setNeedsLayout();
}

void NavigationBar::layoutSubviews()
{
    // Items are 44 points square at the edges; the title takes the middle.
    double width = bounds().width();
    double left = 8;
    for (View* view : leftViews_) {
        view->setFrame({ left, 0, 72, height });
        left += 72;
    }
    // Right views run inwards from the edge, so the first right item is the outermost.
    double right = width - 8;
    for (View* view : rightViews_) {
        right -= 44;
        view->setFrame({ right, 0, 44, height });
    }
    // The wider side is reserved at both ends, which keeps the title centred. With a width of 375
    // and a single left view, left is 80 and the right side needs 8, so the title starts at 80 and
    // is 215 wide. The width stops at 0 when the sides need more than the bar has.
    double side = std::max(left, width - right);
    View* title = titleView_ ? titleView_ : titleLabel_;
    if (title)
        title->setFrame({ side, 0, std::max(0.0, width - 2 * side), height });
}

}
