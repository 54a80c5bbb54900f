/*
 * Assembles a view tree and its controller's segues in two phases. While the layout runs, place()
 * attaches each view at once and lists it for the later checks, segue() writes straight to the
 * controller, and embed() also queues its identifier. finish() then checks outlets, wakes views
 * and performs embeds, in that order, so it has to follow the layout.
 */
#include "platform/ui/SceneBuilder.h"

#include "platform/ui/Control.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <cassert>

namespace ui {

SceneBuilder::SceneBuilder(View& root, ViewController* owner)
    : root_(root)
    , owner_(owner)
{
}

SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::place(std::shared_ptr<View> view, View* parent, bool wake)
{
    (parent ? *parent : root_).addSubview(view);
    // Adopted views arrive with wake false: finish() still checks their outlets through made_, but
    // does not call their awakeFromNib.
    if (wake)
        toWake_.push_back(view);
    made_.push_back(std::move(view));
}

View* SceneBuilder::findView(std::string const& name) const
{
    // When names repeat, the view placed first wins.
    auto it = std::find_if(made_.begin(), made_.end(), [&](auto const& view) { return view->name == name; });
    return it == made_.end() ? nullptr : it->get();
}

void SceneBuilder::segue(std::string identifier, std::string destination, SegueKind kind, std::string storyboard)
{
    SegueTemplate segueTemplate;
    segueTemplate.identifier = std::move(identifier);
    segueTemplate.destination = std::move(destination);
    segueTemplate.kind = kind;
    segueTemplate.storyboard = std::move(storyboard);
    segue(std::move(segueTemplate));
}

void SceneBuilder::segue(SegueTemplate segueTemplate)
{
    assert(owner_ && "only a scene's controller has segues");
    if (!owner_)
        return;
    auto& segues = owner_->segues_;
    // The last declaration of an identifier wins: an earlier segue with the same one is dropped
    // before the new one is added.
    std::erase_if(segues, [&](auto const& each) { return each->identifier == segueTemplate.identifier; });
    segues.push_back(std::make_shared<SegueTemplate>(std::move(segueTemplate)));
}

void SceneBuilder::trigger(View* view, std::string segueIdentifier)
{
    if (!view || !owner_)
        return;
    // The closure lives in a view of the controller's own tree, so it may point at the controller.
    ViewController* owner = owner_;
    auto perform = [owner, view, segueIdentifier] { owner->performTriggeredSegue(segueIdentifier, view); };
    if (auto* control = dynamic_cast<Control*>(view)) {
        control->addTarget(ControlEvent::TouchUpInside, perform);
        return;
    }
    view->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([perform](TapGestureRecognizer&) { perform(); }));
}

void SceneBuilder::embed(std::string identifier, std::string destination, View* container, std::string storyboard)
{
    SegueTemplate segueTemplate;
    // Copied, not moved, because the identifier is needed again for embeds_ below.
    segueTemplate.identifier = identifier;
    segueTemplate.destination = std::move(destination);
    segueTemplate.kind = SegueKind::Embed;
    segueTemplate.storyboard = std::move(storyboard);
    segueTemplate.container = container;
    segue(std::move(segueTemplate));
    embeds_.push_back(std::move(identifier));
}

void SceneBuilder::finish()
{
    // Outlets are connected before anything wakes, so a missing one fails before it is used.
    if (owner_)
        checkOutlets(*owner_);
    checkOutlets(root_);
    for (auto const& view : made_)
        checkOutlets(*view);
    // Emptying the member before the loop means that a second finish(), even one reached from an
    // awakeFromNib, wakes no view twice. If an outlet check throws, this point is not reached and
    // nothing has been woken.
    auto toWake = std::move(toWake_);
    toWake_.clear();
    for (auto& view : toWake)
        view->awakeFromNib();
    auto embeds = std::move(embeds_);
    embeds_.clear();
    // Embeds wait until the views made here are awake, their containers included; without a
    // controller the queued identifiers are dropped.
    if (owner_) {
        for (auto const& identifier : embeds)
            owner_->performSegue(identifier);
    }
}

}
