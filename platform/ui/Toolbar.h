// Toolbar.h - a bar of items, such as the Done/Next/Cancel bar above a keyboard.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <vector>

namespace ui {

enum class BarStyle { Default, Black };

/// Stands in for the platform toolbar: it holds its items; a test or the presenter taps them.
class Toolbar : public View {
public:
    Toolbar();
    explicit Toolbar(Rect frame);
    explicit Toolbar(Coder const& coder);
    ~Toolbar() override;

    std::vector<std::shared_ptr<BarButtonItem>> const& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    /// The first item with this title, or nullptr.
    BarButtonItem* itemWithTitle(std::string const& title) const;

    BarStyle barStyle = BarStyle::Default;
    bool isTranslucent = true;
    std::optional<Color> barTintColor;

    Size sizeThatFits(Size size) const override;

private:
    std::vector<std::shared_ptr<BarButtonItem>> items_;
};

}
