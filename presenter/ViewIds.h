// ViewIds.h - stable ids for the views the presenter shows.
#pragma once

#include "platform/ui/Forward.h"

#include <map>
#include <memory>
#include <string>

namespace presenter {

/// Gives each view an id ("v12") that stays the same for as long as the view lives, so that the
/// page can keep its elements and send actions back by id. A view that is destroyed and
/// replaced by another at the same address gets a new id. Main thread only.
class ViewIds {
public:
    ViewIds();
    ~ViewIds();

    /// The view's id, made on first sight.
    std::string idOf(ui::View const& view);
    /// The live view with this id, if the id was given out and the view still lives.
    std::shared_ptr<ui::View> viewWithId(std::string const& id) const;
    /// Forgets the ids of views that are gone.
    void prune();

private:
    struct Entry {
        long number = 0;
        std::weak_ptr<ui::View const> view;
        bool isOwned = true; // false for a view no shared_ptr holds (a window on the stack)
        bool isGone() const { return isOwned && view.expired(); }
    };
    std::map<ui::View const*, Entry> byAddress_;
    std::map<long, Entry> byNumber_;
    long next_ = 1;
};

}
