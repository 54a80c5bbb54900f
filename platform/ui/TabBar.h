// TabBar.h - the bar of a tab bar controller: one button per tab.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

/// Stands in for the platform tab bar. Its items are the tab controllers' own tab bar items
/// (changing one and calling update() shows the change); each is shown as a button, selected
/// for the selected tab. A tap on a button is a person's tap on the item: the tab bar
/// controller asks its delegate and switches.
class TabBar : public View {
public:
    explicit TabBar(TabBarController& controller);
    ~TabBar() override;

    std::vector<TabBarItem*> const& items() const { return items_; }
    TabBarItem* selectedItem() const;
    /// The button showing item `index`, or nullptr.
    Button* buttonForItem(size_t index) const;
    /// Rebuilds the buttons from the controller's tabs.
    void update();

    std::optional<Color> barTintColor;
    std::optional<Color> unselectedItemTintColor;
    bool isTranslucent = true;
    std::shared_ptr<Image> backgroundImage;
    std::shared_ptr<Image> shadowImage;

    void layoutSubviews() override;
    /// 49 points of items above the home indicator's 34.
    static constexpr double height = 83;

private:
    TabBarController& controller_; // back reference: the controller owns the bar
    std::vector<TabBarItem*> items_; // owned by the tabs' controllers
    std::vector<Button*> buttons_;
};

}
