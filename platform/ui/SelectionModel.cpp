/*
 * Keeps the set of selected index paths and drives the view's hooks when it changes. Selecting in
 * code only calls the show hook, while a tap also asks and tells the delegate hooks and then the
 * observers. Since those calls can release the owner, a tap checks it before going on.
 */
#include "platform/ui/SelectionModel.h"

#include "platform/ui/View.h"

namespace ui::detail {

SelectionModel::SelectionModel(Hooks hooks)
    : hooks_(std::move(hooks))
{
}

bool SelectionModel::select(std::optional<IndexPath> indexPath, bool allowsMultiple, bool animated, std::function<bool(IndexPath)> const& isValid)
{
    if (!indexPath || !allowsMultiple) {
        // Walks a copy because deselect erases from selected_.
        for (IndexPath previous : std::set(selected_))
            deselect(previous, animated);
    }
    // Checked after the clearing above, so in single selection an invalid path still drops the old
    // one.
    if (!indexPath || !isValid(*indexPath))
        return false;
    selected_.insert(*indexPath);
    hooks_.show(*indexPath, true, animated);
    return true;
}

void SelectionModel::deselect(IndexPath indexPath, bool animated)
{
    selected_.erase(indexPath);
    hooks_.show(indexPath, false, animated);
}

bool SelectionModel::tap(IndexPath indexPath, bool allowsMultiple, std::function<bool(IndexPath)> const& isValid, std::weak_ptr<View> const& owner)
{
    if (allowsMultiple && selected_.contains(indexPath)) {
        deselect(indexPath, true);
        hooks_.didDeselect(indexPath);
        if (!owner.expired())
            observers_.notify(indexPath, false, owner);
        return true;
    }
    std::optional<IndexPath> target = hooks_.willSelect(indexPath);
    // Validity is tested on the path the hook returned, which may differ from the tapped one.
    if (!target || owner.expired() || !isValid(*target))
        return false;
    if (!allowsMultiple) {
        for (IndexPath previous : std::set(selected_)) {
            // A target already selected is not deselected first, but is still reported as selected
            // below.
            if (previous == *target)
                continue;
            deselect(previous, true);
            hooks_.didDeselect(previous);
            if (owner.expired())
                return true;
            observers_.notify(previous, false, owner);
        }
    }
    selected_.insert(*target);
    hooks_.show(*target, true, true);
    hooks_.didSelect(*target);
    if (!owner.expired())
        observers_.notify(*target, true, owner);
    return true;
}

void SelectionModel::keepOnly(std::function<bool(IndexPath)> const& isValid)
{
    std::erase_if(selected_, [&](IndexPath const& indexPath) { return !isValid(indexPath); });
}

void SelectionModel::remap(std::function<std::optional<IndexPath>(IndexPath)> const& map)
{
    // Set elements cannot be changed in place, so a new set is built; paths that map to one target
    // merge.
    std::set<IndexPath> moved;
    for (IndexPath indexPath : selected_) {
        if (auto target = map(indexPath))
            moved.insert(*target);
    }
    selected_ = std::move(moved);
}

}
