/*
 * Carries out one segue: it puts the template's presentation options on the destination, then
 * shows, pushes, presents or embeds it from the source. The source is held by reference and must
 * outlive the segue.
 */
#include "platform/ui/StoryboardSegue.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"

namespace ui {

StoryboardSegue::StoryboardSegue(SegueTemplate segueTemplate, ViewController& source, std::shared_ptr<ViewController> destination)
    : template_(std::move(segueTemplate))
    , source_(source)
    , destination_(std::move(destination))
{
}

StoryboardSegue::~StoryboardSegue() = default;

static NavigationController* navigationOf(ViewController& controller)
{
    // A source that is itself a navigation controller takes the push, before any controller that
    // encloses it is considered.
    if (auto* navigation = dynamic_cast<NavigationController*>(&controller))
        return navigation;
    return controller.navigationController();
}

void StoryboardSegue::perform()
{
    if (!destination_)
        return;
    // Set before the switch so that both styles are in place when the destination is presented. An
    // unset option leaves the destination's own value.
    if (template_.presentationStyle)
        destination_->modalPresentationStyle = *template_.presentationStyle;
    if (template_.transitionStyle)
        destination_->modalTransitionStyle = *template_.transitionStyle;
    switch (template_.kind) {
    case SegueKind::Show:
        source_.show(destination_);
        return;
    case SegueKind::Push:
        if (auto* navigation = navigationOf(source_)) {
            navigation->pushViewController(destination_, template_.animated);
            return;
        }
        source_.present(destination_, template_.animated);
        return;
    case SegueKind::Present:
        source_.present(destination_, template_.animated);
        return;
    case SegueKind::Embed: {
        View* container = template_.container ? template_.container : source_.view();
        // The child gets its parent before its view is asked for, and didMove comes last, once the
        // view sits in the container.
        source_.addChild(destination_);
        View* child = destination_->view();
        child->setFrame(container->bounds());
        container->addSubview(child->shared_from_this());
        destination_->didMove(&source_);
        return;
    }
    }
}

}
