/*
 * Lays out a grid of items and fetches cells only for those whose frames meet the visible bounds.
 * computeLayout() asks the data source and delegate for counts and sizes and fills frames_;
 * updateVisibleCells() then compares frames_ with the bounds, recycles cells that left and fetches
 * cells for items that came in. reloadData() only raises needsReload_, and the work runs at the
 * next layout pass or when a query calls ensureLoaded(). updating_ blocks re-entry while cells are
 * being placed, since callbacks may call back into the collection. The selection is held by index
 * path, apart from the cells, so it outlasts recycling.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/CollectionViewCell.h"

#include <algorithm>
#include <cassert>

namespace ui {

CollectionViewDataSource::~CollectionViewDataSource() = default;

CollectionViewDelegate::~CollectionViewDelegate() = default;

// A null layout is replaced by a default one, and setCollectionViewLayout() ignores null, so
// layout_ can be dereferenced without a check.
CollectionView::CollectionView(Rect frame, std::shared_ptr<CollectionViewFlowLayout> layout)
    : ScrollView(frame)
    , layout_(layout ? std::move(layout) : std::make_shared<CollectionViewFlowLayout>())
{
}

CollectionView::CollectionView(Coder const& coder)
    : ScrollView(coder)
    , layout_(std::make_shared<CollectionViewFlowLayout>())
{
}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewFlowLayout> layout, bool)
{
    if (!layout)
        return;
    layout_ = std::move(layout);
    reloadData();
}

void CollectionView::retainDataSource(std::shared_ptr<CollectionViewDataSource> source)
{
    // dataSource is weak, so the second, owning reference is what keeps the source alive. The copy
    // must come before the move, which leaves source empty.
    dataSource = source;
    retainedDataSource_ = std::move(source);
}

std::vector<std::string> CollectionView::registeredCellIdentifiers() const
{
    std::vector<std::string> identifiers;
    for (auto const& [identifier, factory] : factories_)
        identifiers.push_back(identifier);
    return identifiers;
}

void CollectionView::registerCell(std::string const& reuseIdentifier, CellFactory factory)
{
    factories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(std::string const& identifier, IndexPath)
{
    auto& pool = reusePool_[identifier];
    if (!pool.empty()) {
        auto cell = std::move(pool.back());
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto factory = factories_.find(identifier);
    assert(factory != factories_.end() && "no cell registered for this reuse identifier");
    auto cell = factory != factories_.end() && factory->second ? factory->second() : nullptr;
    if (!cell)
        cell = std::make_shared<CollectionViewCell>();
    // recycle() files the cell in the pool of this name; a cell with an empty identifier is not
    // pooled.
    cell->reuseIdentifier = identifier;
    return cell;
}

void CollectionView::reloadData()
{
    needsReload_ = true;
    setNeedsLayout();
}

void CollectionView::ensureLoaded()
{
    // While cells are being placed, a query from a callback gets the present frames instead of
    // starting a reload inside the loop.
    if (needsReload_ && !updating_)
        reloadNow();
}

void CollectionView::reloadNow()
{
    // Lowered before the work, so that a reloadData() called from a callback raises it again and
    // leads to another load.
    needsReload_ = false;
    // Walks a copy, because recycle() erases from visible_ and would invalidate the iterator.
    for (auto const& [indexPath, cell] : std::map(visible_))
        recycle(indexPath);
    computeLayout();
    // Must follow computeLayout(), since isValid() reads the new frames_. If a section shrinks
    // from 8 items to 5, a selected row 7 is dropped and row 4 stays.
    selection_.keepOnly([this](IndexPath indexPath) { return isValid(indexPath); });
    updateVisibleCells();
}

void CollectionView::reloadSections(std::set<int> const& sections)
{
    if (needsReload_)
        return;
    for (auto const& [indexPath, cell] : std::map(visible_)) {
        if (sections.contains(indexPath.section))
            recycle(indexPath);
    }
    computeLayout();
    selection_.keepOnly([this](IndexPath indexPath) { return isValid(indexPath); });
    updateVisibleCells();
}

void CollectionView::reloadItems(std::vector<IndexPath> const& indexPaths)
{
    if (needsReload_)
        return;
    for (IndexPath indexPath : indexPaths)
        recycle(indexPath);
    computeLayout();
    updateVisibleCells();
}

void CollectionView::insertItems(std::vector<IndexPath> const& indexPaths)
{
    if (needsReload_)
        return;
    auto inserted = indexPaths;
    std::sort(inserted.begin(), inserted.end());
    // Moves an index path past the new items, which must be taken in ascending order. With rows 1
    // and 2 added, old row 1 becomes 2 and then 3; taken as 2 and then 1, it would stop at 2.
    auto shifted = [&](IndexPath indexPath) {
        for (IndexPath added : inserted) {
            if (added.section == indexPath.section && added.row <= indexPath.row)
                ++indexPath.row;
        }
        return indexPath;
    };
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> moved;
    for (auto const& [indexPath, cell] : visible_)
        moved[shifted(indexPath)] = cell;
    visible_ = std::move(moved);
    selection_.remap([&](IndexPath indexPath) { return std::optional(shifted(indexPath)); });
    computeLayout();
    updateVisibleCells();
}

void CollectionView::computeLayout()
{
    frames_.clear();
    laidOutFor_ = bounds().size;
    auto source = dataSource.lock();
    auto keep = delegate.lock();
    auto& layout = *layout_;
    bool vertical = layout.scrollDirection == CollectionViewScrollDirection::Vertical;
    // Along = the scrolling axis; across = the axis lines fill.
    double acrossLimit = vertical ? bounds().width() : bounds().height();
    double along = 0;
    int sectionCount = source ? std::max(0, source->numberOfSections(*this)) : 0;
    for (int section = 0; section < sectionCount; ++section) {
        EdgeInsets inset = keep ? keep->insetForSectionAt(*this, layout, section) : layout.sectionInset;
        double lineSpacing = keep ? keep->minimumLineSpacingForSectionAt(*this, layout, section) : layout.minimumLineSpacing;
        double itemSpacing = keep ? keep->minimumInteritemSpacingForSectionAt(*this, layout, section) : layout.minimumInteritemSpacing;
        double leadingAcross = vertical ? inset.left : inset.top;
        double trailingAcross = vertical ? inset.right : inset.bottom;
        along += (vertical ? layout.headerReferenceSize.height : layout.headerReferenceSize.width) + (vertical ? inset.top : inset.left);

        std::vector<Rect> frames;
        int items = std::max(0, source->numberOfItemsInSection(*this, section));
        double across = leadingAcross;
        double lineDepth = 0;
        for (int item = 0; item < items; ++item) {
            Size size = keep ? keep->sizeForItemAt(*this, layout, IndexPath(item, section)) : layout.itemSize;
            double itemAcross = vertical ? size.width : size.height;
            double itemAlong = vertical ? size.height : size.width;
            // A line that fits up to rounding (seven items of a seventh) is not broken.
            if (across > leadingAcross && across + itemAcross > acrossLimit - trailingAcross + 1e-9) {
                // Example with a width of 320, side insets of 10, and items 100 wide with spacing
                // 10: the first two start at 10 and 120, the third would run from 230 to 330, past
                // 310, so it starts a new line. The first item of a line is exempt from the test,
                // so one wider than the line still gets placed.
                along += lineDepth + lineSpacing;
                across = leadingAcross;
                lineDepth = 0;
            }
            Rect flowFrame = vertical ? Rect { across, along, size.width, size.height } : Rect { along, across, size.width, size.height };
            // The layout may return another frame, and that one is stored, but the flow goes on
            // from the item's size, so a changed frame does not push the items after it.
            frames.push_back(layout.layoutAttributesForItem(IndexPath(item, section), flowFrame, *this));
            across += itemAcross + itemSpacing;
            lineDepth = std::max(lineDepth, itemAlong);
        }
        // Closes the last line without line spacing. An empty section adds no depth but keeps its
        // header, insets and footer, and an empty entry in frames_ so that section numbers still
        // match.
        along += lineDepth + (vertical ? inset.bottom : inset.right);
        along += vertical ? layout.footerReferenceSize.height : layout.footerReferenceSize.width;
        frames_.push_back(std::move(frames));
    }
    // contentOffsetDidChange() returns early while this is set, so an offset change caused by the
    // new content size can't start placing cells here.
    updating_ = true;
    setContentSize(vertical ? Size { bounds().width(), along } : Size { along, bounds().height() });
    updating_ = false;
}

bool CollectionView::isValid(IndexPath indexPath) const
{
    return indexPath.section >= 0 && indexPath.section < static_cast<int>(frames_.size()) && indexPath.row >= 0
        && indexPath.row < static_cast<int>(frames_[static_cast<size_t>(indexPath.section)].size());
}

int CollectionView::numberOfSections()
{
    ensureLoaded();
    return static_cast<int>(frames_.size());
}

int CollectionView::numberOfItems(int inSection)
{
    ensureLoaded();
    if (inSection < 0 || inSection >= static_cast<int>(frames_.size()))
        return 0;
    return static_cast<int>(frames_[static_cast<size_t>(inSection)].size());
}

void CollectionView::recycle(IndexPath indexPath)
{
    auto found = visible_.find(indexPath);
    if (found == visible_.end())
        return;
    // Holds the cell past the erase, so that the delegate and the pool still get a live object.
    auto cell = found->second;
    visible_.erase(found);
    cell->removeFromSuperview();
    if (auto keep = delegate.lock())
        keep->didEndDisplaying(*this, *cell, indexPath);
    if (!cell->reuseIdentifier.empty())
        reusePool_[cell->reuseIdentifier].push_back(cell);
}

void CollectionView::updateVisibleCells()
{
    if (updating_)
        return;
    updating_ = true;
    // The callbacks that place a cell may release the collection. Once this pointer has expired no
    // member may be touched, so the function returns without resetting updating_. This relies on
    // the collection being owned by a shared_ptr.
    auto weak = weak_from_this();
    Rect screen = bounds();
    auto onScreen = [&](Rect const& frame) { return !frame.isEmpty() && screen.intersects(frame); };

    // Filled by section and then row, because binary_search() below needs the list in IndexPath
    // order.
    std::vector<IndexPath> wanted;
    for (size_t s = 0; s < frames_.size(); ++s) {
        for (size_t i = 0; i < frames_[s].size(); ++i) {
            if (onScreen(frames_[s][i]))
                wanted.emplace_back(static_cast<int>(i), static_cast<int>(s));
        }
    }
    for (auto const& [indexPath, cell] : std::map(visible_)) {
        if (!std::binary_search(wanted.begin(), wanted.end(), indexPath))
            recycle(indexPath);
    }
    for (IndexPath indexPath : wanted) {
        Rect frame = frames_[static_cast<size_t>(indexPath.section)][static_cast<size_t>(indexPath.row)];
        if (auto found = visible_.find(indexPath); found != visible_.end()) {
            // A cell already shown is only moved, not configured anew; that is why reloadItems()
            // recycles its cells first.
            found->second->setFrame(frame);
            continue;
        }
        auto source = dataSource.lock();
        if (!source)
            break;
        auto cell = source->cellForItemAt(*this, indexPath);
        if (weak.expired())
            return;
        if (!cell)
            cell = std::make_shared<CollectionViewCell>();
        cell->setFrame(frame);
        addSubview(cell);
        visible_[indexPath] = cell;
        // A recycled cell can still carry the selected flag of its last item, since the base
        // prepareForReuse() clears only the highlight.
        cell->setSelected(selection_.contains(indexPath));
        if (auto keep = delegate.lock())
            keep->willDisplay(*this, *cell, indexPath);
        if (weak.expired())
            return;
        displayObservers_.notify(indexPath, weak);
        if (weak.expired())
            return;
        // A callback asked for a full reload, so the rest of wanted is out of date; the next load
        // starts over.
        if (needsReload_)
            break;
    }
    updating_ = false;
}

void CollectionView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    if (needsReload_) {
        reloadNow();
        return;
    }
    if (laidOutFor_ != bounds().size)
        computeLayout();
    updateVisibleCells();
}

void CollectionView::contentOffsetDidChange()
{
    if (updating_ || needsReload_)
        return;
    updateVisibleCells();
}

CollectionViewCell* CollectionView::cellForItem(IndexPath indexPath)
{
    ensureLoaded();
    auto found = visible_.find(indexPath);
    return found == visible_.end() ? nullptr : found->second.get();
}

std::vector<CollectionViewCell*> CollectionView::visibleCells()
{
    ensureLoaded();
    return detail::cellsOf(visible_);
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems()
{
    ensureLoaded();
    return detail::indexPathsOf(visible_);
}

std::optional<IndexPath> CollectionView::indexPathForCell(CollectionViewCell const& cell) const { return detail::indexPathOf(visible_, cell); }

Rect CollectionView::frameForItem(IndexPath indexPath)
{
    ensureLoaded();
    if (!isValid(indexPath))
        return {};
    return frames_[static_cast<size_t>(indexPath.section)][static_cast<size_t>(indexPath.row)];
}

void CollectionView::scrollToItem(IndexPath indexPath, CollectionViewScrollPosition position, bool animated)
{
    ensureLoaded();
    if (!isValid(indexPath))
        return;
    Rect item = frameForItem(indexPath);
    Point offset = contentOffset();
    Size size = bounds().size;
    switch (position) {
    case CollectionViewScrollPosition::Top:
        offset.y = item.minY();
        break;
    case CollectionViewScrollPosition::CenteredVertically:
        // An item from 500 to 600 on a screen 400 high gives 550 - 200 = 350, which leaves 150
        // above and below it.
        offset.y = item.midY() - size.height / 2;
        break;
    case CollectionViewScrollPosition::Bottom:
        offset.y = item.maxY() - size.height;
        break;
    case CollectionViewScrollPosition::Left:
        offset.x = item.minX();
        break;
    case CollectionViewScrollPosition::CenteredHorizontally:
        offset.x = item.midX() - size.width / 2;
        break;
    case CollectionViewScrollPosition::Right:
        offset.x = item.maxX() - size.width;
        break;
    case CollectionViewScrollPosition::None:
        // Moves each axis just far enough: with the screen at 0 to 400, an item from 500 to 600
        // gives an offset of 200, and one already in view changes nothing.
        if (item.minX() < offset.x)
            offset.x = item.minX();
        else if (item.maxX() > offset.x + size.width)
            offset.x = item.maxX() - size.width;
        if (item.minY() < offset.y)
            offset.y = item.minY();
        else if (item.maxY() > offset.y + size.height)
            offset.y = item.maxY() - size.height;
        break;
    }
    Point minimum = minimumContentOffset();
    Point maximum = maximumContentOffset();
    offset = { std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y) };
    setContentOffset(offset, animated);
}

detail::SelectionModel::Hooks CollectionView::selectionHooks()
{
    // Called from selection_'s initialiser while the collection is still being constructed, so the
    // lambdas capture this and touch no member until they run.
    return {
        .show =
            [this](IndexPath indexPath, bool selected, bool) {
                // An off-screen item has no cell to mark; updateVisibleCells() sets the flag when
                // it appears.
                if (auto found = visible_.find(indexPath); found != visible_.end())
                    found->second->setSelected(selected);
            },
        .willSelect =
            [this](IndexPath indexPath) -> std::optional<IndexPath> {
                auto keep = delegate.lock();
                if (keep && !keep->shouldSelectItemAt(*this, indexPath))
                    return std::nullopt;
                return indexPath;
            },
        .didSelect =
            [this](IndexPath indexPath) {
                if (auto keep = delegate.lock())
                    keep->didSelectItemAt(*this, indexPath);
            },
        .didDeselect =
            [this](IndexPath indexPath) {
                if (auto keep = delegate.lock())
                    keep->didDeselectItemAt(*this, indexPath);
            },
    };
}

void CollectionView::selectItem(std::optional<IndexPath> indexPath, bool animated, CollectionViewScrollPosition position)
{
    ensureLoaded();
    bool selected = selection_.select(indexPath, allowsMultipleSelection, animated, [this](IndexPath item) { return isValid(item); });
    // None means no scrolling here, whereas scrollToItem() itself takes it as the shortest move
    // that shows the item.
    if (selected && position != CollectionViewScrollPosition::None)
        scrollToItem(*indexPath, position, animated);
}

void CollectionView::deselectItem(IndexPath indexPath, bool animated) { selection_.deselect(indexPath, animated); }

bool CollectionView::tapItem(IndexPath indexPath)
{
    ensureLoaded();
    // Either flag is enough, so multiple selection works even with allowsSelection off.
    if (!allowsSelection && !allowsMultipleSelection)
        return false;
    auto found = visible_.find(indexPath);
    if (found == visible_.end() || found->second->isHidden() || !found->second->isUserInteractionEnabled())
        return false;
    return selection_.tap(indexPath, allowsMultipleSelection, [this](IndexPath item) { return isValid(item); }, weak_from_this());
}

int CollectionView::addSelectionObserver(std::function<void(IndexPath, bool)> observer) { return selection_.addObserver(std::move(observer)); }

void CollectionView::removeSelectionObserver(int token) { selection_.removeObserver(token); }

// These tokens come from displayObservers_, not selection_, so each must go back to its own remove
// method.
int CollectionView::addDisplayObserver(std::function<void(IndexPath)> observer) { return displayObservers_.add(std::move(observer)); }

void CollectionView::removeDisplayObserver(int token) { displayObservers_.remove(token); }

}
