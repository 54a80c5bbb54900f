/*
 * Two maps hold each view's entry, by address and by number. They keep only weak pointers, so an
 * id does not keep its view alive.
 */
#include "presenter/ViewIds.h"

#include "platform/ui/View.h"

#include <charconv>

namespace presenter {

ViewIds::ViewIds() = default;

ViewIds::~ViewIds() = default;

std::string ViewIds::idOf(ui::View const& view)
{
    auto found = byAddress_.find(&view);
    // An owned view that is gone has left its address to a new one, which gets the next number;
    // the old number then finds nothing.
    if (found == byAddress_.end() || found->second.isGone()) {
        Entry entry { next_++, view.weak_from_this() };
        entry.isOwned = !entry.view.expired();
        byNumber_[entry.number] = entry;
        found = byAddress_.insert_or_assign(&view, entry).first;
    }
    char id[24] = "v";
    auto end = std::to_chars(id + 1, id + sizeof id, found->second.number).ptr;
    return std::string(id, end);
}

std::shared_ptr<ui::View> ViewIds::viewWithId(std::string const& id) const
{
    if (id.size() < 2 || id[0] != 'v')
        return nullptr;
    long number = 0;
    auto [end, error] = std::from_chars(id.data() + 1, id.data() + id.size(), number);
    // Digits must run to the end: "v12" gives 12, while "v12x" stops at the x and is refused.
    if (error != std::errc() || end != id.data() + id.size())
        return nullptr;
    auto found = byNumber_.find(number);
    if (found == byNumber_.end())
        return nullptr;
    // Unowned views (the window) are not looked up: no action targets them.
    return std::const_pointer_cast<ui::View>(found->second.view.lock());
}

void ViewIds::prune()
{
    std::erase_if(byAddress_, [](auto const& each) { return each.second.isGone(); });
    std::erase_if(byNumber_, [](auto const& each) { return each.second.isGone(); });
}

}
