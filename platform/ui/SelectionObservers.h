// SelectionObservers.h - who hears of selections and displays in a table or collection (private).
#pragma once

#include "platform/ui/IndexPath.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui::detail {

/// Observers of an index path event, kept by token.
template<class... Args>
class IndexPathObservers {
public:
    using Observer = std::function<void(IndexPath, Args...)>;

    int add(Observer observer)
    {
        int token = nextToken_++;
        observers_.emplace_back(token, std::move(observer));
        return token;
    }
    void remove(int token)
    {
        std::erase_if(observers_, [token](auto const& entry) { return entry.first == token; });
    }
    /// Tells each observer, stopping if `owner` goes away meanwhile.
    template<class Owner>
    void notify(IndexPath indexPath, Args... args, std::weak_ptr<Owner> const& owner) const
    {
        if (observers_.empty())
            return;
        auto observers = observers_; // an observer may add or remove others
        for (auto& [token, observer] : observers) {
            if (owner.expired())
                return;
            observer(indexPath, args...);
        }
    }

private:
    std::vector<std::pair<int, Observer>> observers_;
    int nextToken_ = 1;
};

/// Selections (true) and deselections (false) by a person.
using SelectionObservers = IndexPathObservers<bool>;
/// Rows or items about to show.
using DisplayObservers = IndexPathObservers<>;

/// The cells of a visible-cells map, in index-path order.
template<class Cell>
std::vector<Cell*> cellsOf(std::map<IndexPath, std::shared_ptr<Cell>> const& visible)
{
    std::vector<Cell*> cells;
    for (auto const& [indexPath, cell] : visible)
        cells.push_back(cell.get());
    return cells;
}

template<class Cell>
std::vector<IndexPath> indexPathsOf(std::map<IndexPath, std::shared_ptr<Cell>> const& visible)
{
    std::vector<IndexPath> paths;
    for (auto const& [indexPath, cell] : visible)
        paths.push_back(indexPath);
    return paths;
}

template<class Cell>
std::optional<IndexPath> indexPathOf(std::map<IndexPath, std::shared_ptr<Cell>> const& visible, Cell const& cell)
{
    for (auto const& [indexPath, shown] : visible) {
        if (shown.get() == &cell)
            return indexPath;
    }
    return std::nullopt;
}

}
