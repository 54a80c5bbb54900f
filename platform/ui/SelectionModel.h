// SelectionModel.h - the selection of a table or a collection (private to the two views).
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/SelectionObservers.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace ui {
class View;
}

namespace ui::detail {

/// Which rows (items) are selected, what selecting in code and a person's tap do to them, and
/// who hears of a person's choices. The view says how a selection shows on its cells and what
/// its delegate answers; everything else is the same for tables and collections.
class SelectionModel {
public:
    struct Hooks {
        /// Shows the state on the cell of the index path, when one is on screen.
        std::function<void(IndexPath, bool selected, bool animated)> show;
        /// The delegate's answer before a person's selection: the index path to select, or
        /// nothing to refuse.
        std::function<std::optional<IndexPath>(IndexPath)> willSelect;
        std::function<void(IndexPath)> didSelect;
        std::function<void(IndexPath)> didDeselect;
    };

    explicit SelectionModel(Hooks hooks);

    std::set<IndexPath> const& selected() const { return selected_; }
    bool contains(IndexPath indexPath) const { return selected_.contains(indexPath); }

    /// Selecting in code (no delegate calls, no observers): nothing, or a single selection,
    /// deselects the others first. Returns whether `indexPath` was selected.
    bool select(std::optional<IndexPath> indexPath, bool allowsMultiple, bool animated, std::function<bool(IndexPath)> const& isValid);
    void deselect(IndexPath indexPath, bool animated);

    /// A person's tap on a row (item) on screen: a second tap deselects in multiple selection;
    /// otherwise the delegate may redirect or refuse, the previous selection goes (single
    /// selection), and the row is selected, each step told to the delegate and then to the
    /// observers. Stops when `owner` goes away meanwhile. Returns false when refused.
    bool tap(IndexPath indexPath, bool allowsMultiple, std::function<bool(IndexPath)> const& isValid, std::weak_ptr<View> const& owner);

    /// After a reload: forgets what no longer exists.
    void keepOnly(std::function<bool(IndexPath)> const& isValid);
    /// After rows moved: where each selected row went (nothing drops it).
    void remap(std::function<std::optional<IndexPath>(IndexPath)> const& map);

    int addObserver(std::function<void(IndexPath, bool)> observer) { return observers_.add(std::move(observer)); }
    void removeObserver(int token) { observers_.remove(token); }

private:
    Hooks hooks_;
    std::set<IndexPath> selected_;
    SelectionObservers observers_;
};

}
