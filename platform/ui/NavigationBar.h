// NavigationBar.h - the bar of a navigation controller: back button, title and bar items.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

/// Stands in for the platform navigation bar. It shows the top controller's navigation item:
/// a back button (titled by the item below: its back item, else its title, else "Back") unless
/// hidden or replaced by left items, the title or title view, and the bar button items as
/// buttons. Its navigation controller rebuilds it when the stack or the item changes; a tap on
/// the back button pops.
class NavigationBar : public View {
public:
    explicit NavigationBar(NavigationController& controller);
    ~NavigationBar() override;

    /// Rebuilds the bar's content from the navigation controller's stack.
    void update();

    Button* backButton() const { return backButton_; }
    Label* titleLabel() const { return titleLabel_; }
    /// The buttons of the bar button items, left ones first.
    std::vector<Button*> const& itemButtons() const { return itemButtons_; }

    std::optional<Color> barTintColor;
    bool isTranslucent = true;
    std::shared_ptr<Image> backIndicatorImage;
    std::shared_ptr<Image> shadowImage;

    void layoutSubviews() override;
    static constexpr double height = 44;

private:
    NavigationController& controller_; // back reference: the controller owns the bar
    Button* backButton_ = nullptr;
    Label* titleLabel_ = nullptr;
    View* titleView_ = nullptr;
    std::vector<Button*> itemButtons_;
    std::vector<View*> leftViews_;
    std::vector<View*> rightViews_;
};

}
