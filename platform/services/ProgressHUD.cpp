/*
 * Keeps one overlay view on the key window for two kinds of caller: plain shows and counted holds.
 * Each records or drops its claim in the shared State first, then calls putUp or
 * takeDownUnlessKept, which settle what is on screen from that state. The window's view tree keeps
 * the overlay alive, while State only watches it.
 */
#include "platform/services/ProgressHUD.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <memory>

namespace services {

namespace {

constexpr double indicatorSide = 80;

struct State {
    std::weak_ptr<ui::View> overlay;
    // Each show or flash starts a new generation, so an older flash's removal does nothing.
    std::uint64_t generation = 0;
    // A plain show not yet hidden, and the holds that show the overlay: it stays while either does.
    bool plainShown = false;
    int holds = 0;
};

State& state()
{
    static State shared;
    return shared;
}

std::shared_ptr<ui::View> makeOverlay(ui::Window& window)
{
    auto overlay = std::make_shared<ui::View>(window.bounds());
    overlay->accessibilityIdentifier = "progressHUD";
    overlay->setBackgroundColor(ui::Color::black().withAlphaComponent(0.25));
    auto bounds = window.bounds();
    auto indicator = std::make_shared<ui::ActivityIndicatorView>(ui::Rect(
        bounds.midX() - indicatorSide / 2, bounds.midY() - indicatorSide / 2, indicatorSide, indicatorSide));
    indicator->layer().cornerRadius = 10;
    // An opaque card: nothing under it shows through around the spinner.
    indicator->setBackgroundColor(ui::Color::white());
    indicator->startAnimating();
    overlay->addSubview(std::move(indicator));
    return overlay;
}

void putUp()
{
    auto& current = state();
    // An overlay that is alive but has no superview counts as gone, so a new one is built.
    if (auto shown = current.overlay.lock(); shown && shown->superview())
        return;
    ui::Window* window = ui::Application::shared().keyWindow();
    if (!window)
        return;
    auto overlay = makeOverlay(*window);
    window->addSubview(overlay);
    current.overlay = overlay;
}

void takeDownUnlessKept()
{
    auto& current = state();
    if (current.plainShown || current.holds > 0)
        return;
    if (auto shown = current.overlay.lock())
        shown->removeFromSuperview();
    current.overlay.reset();
}

}

void ProgressHUD::show()
{
    auto& current = state();
    ++current.generation;
    current.plainShown = true;
    putUp();
}

void ProgressHUD::hide()
{
    auto& current = state();
    ++current.generation;
    current.plainShown = false;
    takeDownUnlessKept();
}

void ProgressHUD::flash(double delay)
{
    show();
    // Read after show() has raised the generation: if that made it 5, a later plain show, hide or
    // flash makes it 6 and this timer does nothing. Holds leave the number alone.
    auto generation = state().generation;
    dispatch::MainQueue::main().asyncAfter(delay, [generation] {
        if (state().generation == generation)
            hide();
    });
}

bool ProgressHUD::isVisible()
{
    return view() != nullptr;
}

ui::View* ProgressHUD::view()
{
    auto shown = state().overlay.lock();
    return shown && shown->superview() ? shown.get() : nullptr;
}

ProgressHold::~ProgressHold()
{
    hide();
}

void ProgressHold::show()
{
    if (showing_)
        return;
    showing_ = true;
    // The hold counts even when putUp finds no key window.
    ++state().holds;
    putUp();
}

void ProgressHold::hide()
{
    if (!showing_)
        return;
    showing_ = false;
    // Reached once per show thanks to showing_, so a hide followed by the destructor does not
    // lower the count twice.
    --state().holds;
    takeDownUnlessKept();
}

}
