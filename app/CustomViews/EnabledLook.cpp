/*
 * Sets how buttons look enabled or disabled, and lets running requests override that for a time.
 * Looks asked for through setEnabledLook or either binder first meet a table of holds, shared by
 * all callers and keyed by button address: without a hold the look is applied at once, with one it
 * is stored and shown when the last hold ends. disableWhileBusy merges its streams into a single
 * hold on each button.
 */
#include "app/CustomViews/EnabledLook.h"

#include "app/CustomViews/FilledButton.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace plenwick {

namespace {

// A button held disabled while a request it sent is out, with the look asked for meanwhile.
struct Hold {
    int count = 0;
    bool enabled = false;
    std::optional<EnabledColors> colors;
};

std::unordered_map<ui::Button const*, Hold>& holds()
{
    static std::unordered_map<ui::Button const*, Hold> held;
    return held;
}

void applyLook(ui::Button& button, bool enabled, std::optional<EnabledColors> const& colors)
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

void hold(ui::Button& button)
{
    // Only the first hold records the button's state: by the second it is already disabled, and
    // recording that would leave it disabled after the release.
    auto [entry, first] = holds().try_emplace(&button);
    if (first)
        entry->second.enabled = button.isEnabled();
    ++entry->second.count;
    button.setEnabled(false);
    button.setAlpha(0.5);
}

void release(ui::Button* button)
{
    auto entry = holds().find(button);
    // With two holds the count goes from 2 to 1 and the button stays disabled; the next release
    // reaches 0 and restores it.
    if (entry == holds().end() || --entry->second.count > 0)
        return;
    // Copied out first, because erasing destroys the entry the look is read from.
    Hold ended = entry->second;
    holds().erase(entry);
    applyLook(*button, ended.enabled, ended.colors);
}

}

void setEnabledLook(ui::Button& button, bool enabled, std::optional<EnabledColors> const& colors)
{
    if (auto entry = holds().find(&button); entry != holds().end()) {
        entry->second.enabled = enabled;
        entry->second.colors = colors;
        // Still disabled, but in the new disabled colour, so a change of colours shows during the
        // hold.
        applyLook(button, false, colors);
        return;
    }
    applyLook(button, enabled, colors);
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

rx::Disposable disableWhileBusy(std::initializer_list<ui::Button*> buttons, std::initializer_list<rx::Observable<bool>> busy)
{
    struct State {
        std::vector<std::pair<ui::Button*, std::weak_ptr<ui::View>>> buttons;
        std::vector<bool> busy;
        bool holding = false;

        void update()
        {
            bool any = std::ranges::find(busy, true) != busy.end();
            // Only a change of the combined state acts. When a second stream turns true beside the
            // first, nothing happens, so one binding adds at most 1 to a button's count.
            if (any == holding)
                return;
            holding = any;
            for (auto const& [button, weak] : buttons) {
                // A button already gone takes its hold with it.
                if (weak.expired())
                    holds().erase(button);
                else if (any)
                    hold(*button);
                else
                    release(button);
            }
        }
    };
    auto state = std::make_shared<State>();
    for (auto* button : buttons) {
        if (button)
            state->buttons.emplace_back(button, button->weak_from_this());
    }
    // Sized before subscribing, since a stream may deliver a value at once and update reads every
    // flag.
    state->busy.assign(busy.size(), false);
    std::vector<rx::Disposable> subscriptions;
    size_t index = 0;
    for (auto const& stream : busy) {
        subscriptions.push_back(stream.subscribe([state, index](bool value) {
            state->busy[index] = value;
            state->update();
        }));
        ++index;
    }
    return rx::Disposable::create([state, subscriptions] {
        // Streams are cut off before the flags are cleared, so no later value can take the hold
        // again.
        for (auto const& subscription : subscriptions)
            subscription.dispose();
        std::fill(state->busy.begin(), state->busy.end(), false);
        state->update();
    });
}

}
