// StoryboardSegue.h - a named transition of a scene, and the segue object handed to prepare().
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

/// How a segue shows its destination: Show pushes when the source is in a navigation
/// controller and presents otherwise; Push needs a navigation controller (it presents
/// without one); Present is modal; Embed adds the destination as a child into a container view.
enum class SegueKind { Show, Push, Present, Embed };

/// A segue as a scene declares it.
struct SegueTemplate {
    std::string identifier;
    std::string destination; // scene identifier
    std::string storyboard;  // empty: the source's storyboard
    SegueKind kind = SegueKind::Show;
    std::optional<ModalPresentationStyle> presentationStyle;
    std::optional<ModalTransitionStyle> transitionStyle;
    bool animated = true;
    View* container = nullptr; // Embed only; a view of the source's scene (not owning)
};

/// Stands in for the platform storyboard segue: made with its destination just before the
/// source's prepare(for:sender:), then performed.
class StoryboardSegue {
public:
    StoryboardSegue(SegueTemplate segueTemplate, ViewController& source, std::shared_ptr<ViewController> destination);
    virtual ~StoryboardSegue();

    std::string const& identifier() const { return template_.identifier; }
    ViewController* source() const { return &source_; }
    ViewController* destination() const { return destination_.get(); }
    std::shared_ptr<ViewController> const& destinationPointer() const { return destination_; }
    SegueKind kind() const { return template_.kind; }

    /// Pushes, presents or embeds the destination.
    virtual void perform();

private:
    SegueTemplate template_;
    ViewController& source_;
    std::shared_ptr<ViewController> destination_;
};

}
