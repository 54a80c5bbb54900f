#include "app/CustomViews/EnabledLook.h"

#include "app/CustomViews/FilledButton.h"
#include "platform/ui/Button.h"

#include <memory>
#include <vector>

namespace plenwick {

void setEnabledLook(ui::Button& button, bool enabled, std::optional<EnabledColors> const& colors)
{
    button.setEnabled(enabled);
    button.setAlpha(enabled ? 1.0 : 0.5);
    if (!colors)
        return;
    ui::Color color = enabled ? colors->enabled : colors->disabled;
    if (auto* filled = dynamic_cast<FilledButton*>(&button))
        filled->setFillColor(color);
    else
        button.setBackgroundColor(color);
}

rx::Binder<bool> enabledLook(ui::Button& button, std::optional<EnabledColors> colors)
{
    return rx::Binder<bool>(button.weak_from_this(),
        [colors](ui::View& target, bool enabled) { setEnabledLook(static_cast<ui::Button&>(target), enabled, colors); });
}

rx::Binder<bool> enabledLook(std::initializer_list<ui::Button*> buttons)
{
    std::vector<std::weak_ptr<ui::View>> targets;
    for (auto* button : buttons) {
        if (button)
            targets.push_back(button->weak_from_this());
    }
    // Each button is held on its own: the binding lives as long as the subscription, and values
    // go to the buttons still there.
    static auto const always = std::make_shared<bool>(true);
    return rx::Binder<bool>(std::weak_ptr<bool>(always), [targets](bool&, bool enabled) {
        for (auto const& weak : targets) {
            if (auto button = weak.lock())
                setEnabledLook(static_cast<ui::Button&>(*button), enabled, std::nullopt);
        }
    });
}

}
