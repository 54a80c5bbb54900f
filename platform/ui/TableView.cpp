/*
 * Turns a data source into positioned rows, headers and footers, and keeps cells only for rows in
 * or just below the visible area. reloadData() merely sets a flag; the next layout pass or query
 * runs reloadNow(), where computeLayout() fills sections_ and updateVisibleCells() places views
 * from it. Scrolling repeats only that last step. Row edits first shift the index paths of live
 * cells and of the selection, then lay out again. updating_ blocks re-entry during these steps,
 * and weak pointers notice a callback that destroyed the table.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewHeaderFooterView.h"

#include <algorithm>
#include <cassert>

namespace ui {

TableViewDataSource::~TableViewDataSource() = default;

TableViewDelegate::~TableViewDelegate() = default;

// The default answers hand back the table's own properties, so a delegate that overrides none of
// them behaves like no delegate, and a negative value still means automatic to the caller.
double TableViewDelegate::heightForRowAt(TableView& tableView, IndexPath) { return tableView.rowHeight; }

double TableViewDelegate::estimatedHeightForRowAt(TableView& tableView, IndexPath) { return tableView.estimatedRowHeight; }

double TableViewDelegate::heightForHeaderInSection(TableView& tableView, int) { return tableView.sectionHeaderHeight; }

double TableViewDelegate::heightForFooterInSection(TableView& tableView, int) { return tableView.sectionFooterHeight; }

TableView::TableView(TableViewStyle style)
    : style_(style)
{
    build();
}

TableView::TableView(Rect frame, TableViewStyle style)
    : ScrollView(frame)
    , style_(style)
{
    build();
}

TableView::TableView(Coder const& coder, TableViewStyle style)
    : ScrollView(coder)
    , style_(style)
{
    build();
}

TableView::~TableView() = default;

void TableView::build()
{
    // Styles other than plain start with automatic heights, so headerHeight() and footerHeight()
    // choose by whether the section has a title.
    if (style_ != TableViewStyle::Plain)
        sectionHeaderHeight = sectionFooterHeight = automaticDimension;
}

void TableView::retainDataSource(std::shared_ptr<TableViewDataSource> source)
{
    // dataSource is a weak reference, so the retained pointer is what keeps the source alive. The
    // copy has to come before the move empties the parameter.
    dataSource = source;
    retainedDataSource_ = std::move(source);
}

void TableView::setTableHeaderView(std::shared_ptr<View> view)
{
    // The old view is removed only while it is still in this table, as it may have been moved to
    // another parent since.
    if (tableHeaderView_ && tableHeaderView_->superview() == this)
        tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_)
        addSubview(tableHeaderView_);
    // A full reload is needed because the header's height shifts every position below it.
    reloadData();
}

void TableView::setTableFooterView(std::shared_ptr<View> view)
{
    if (tableFooterView_ && tableFooterView_->superview() == this)
        tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_)
        addSubview(tableFooterView_);
    reloadData();
}

// Cells

void TableView::registerCell(std::string const& reuseIdentifier, CellFactory factory)
{
    factories_[reuseIdentifier] = std::move(factory);
}

std::vector<std::string> TableView::registeredCellIdentifiers() const
{
    std::vector<std::string> identifiers;
    for (auto const& [identifier, factory] : factories_)
        identifiers.push_back(identifier);
    return identifiers;
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(std::string const& identifier)
{
    // Recycled cells are preferred over new ones. Looking up an unknown identifier just creates an
    // empty pool and falls through to the factory.
    auto& pool = reusePool_[identifier];
    if (!pool.empty()) {
        auto cell = std::move(pool.back());
        pool.pop_back();
        // Only pooled cells are reset; a cell fresh from the factory has no earlier row's state to
        // clear.
        cell->prepareForReuse();
        return cell;
    }
    auto factory = factories_.find(identifier);
    if (factory == factories_.end() || !factory->second)
        return nullptr;
    auto cell = factory->second();
    // Stamped here so that recycle() can file the cell under the same identifier. A cell without
    // one is dropped after use.
    if (cell)
        cell->reuseIdentifier = identifier;
    return cell;
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(std::string const& identifier, IndexPath)
{
    auto cell = dequeueReusableCell(identifier);
    // Debug builds stop at an unregistered identifier. With assertions off, a plain cell stands in
    // so that the data source still gets something to fill.
    assert(cell && "no cell registered for this reuse identifier");
    if (!cell)
        cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, identifier);
    return cell;
}

void TableView::registerHeaderFooterView(std::string const& reuseIdentifier, std::function<std::shared_ptr<TableViewHeaderFooterView>()> factory)
{
    headerFactories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterView(std::string const& identifier)
{
    // Header and footer views are not pooled: each call makes a new one, and nullptr means that no
    // factory is registered or that it made nothing.
    auto factory = headerFactories_.find(identifier);
    if (factory == headerFactories_.end() || !factory->second)
        return nullptr;
    auto view = factory->second();
    if (view)
        view->reuseIdentifier = identifier;
    return view;
}

// Data

void TableView::reloadData()
{
    // Nothing is read from the data source yet, so several calls before the next layout cost one
    // reload.
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::ensureLoaded()
{
    // A query made from a callback in the middle of an update gets the current layout instead of
    // starting a reload inside that update.
    if (needsReload_ && !updating_)
        reloadNow();
}

void TableView::reloadNow()
{
    // Cleared first, so that a reloadData() made by a callback further down sets it again and is
    // not lost.
    needsReload_ = false;
    // Walks a copy, because recycle() erases from visible_.
    for (auto const& [indexPath, cell] : std::map(visible_))
        recycle(indexPath);
    for (auto& [section, view] : headers_)
        view->removeFromSuperview();
    for (auto& [section, view] : footers_)
        view->removeFromSuperview();
    headers_.clear();
    footers_.clear();
    computeLayout();
    // Must follow computeLayout(), since isValid() checks against the new sections_. If row 5 was
    // selected and its section now has three rows, that selection is dropped.
    selection_.keepOnly([this](IndexPath indexPath) { return isValid(indexPath); });
    updateVisibleCells();
}

double TableView::headerHeight(int section, bool hasContent)
{
    auto keep = delegate.lock();
    double height = keep ? keep->heightForHeaderInSection(*this, section) : sectionHeaderHeight;
    if (height >= 0)
        return height;
    // Reached for a negative, automatic height: 28 with a title, otherwise 0 in a plain table and
    // 18 in the other styles. Only a title counts as content, so a delegate's own header view in
    // an untitled plain section needs an explicit height to be shown.
    return hasContent ? 28 : (style_ == TableViewStyle::Plain ? 0 : 18);
}

double TableView::footerHeight(int section, bool hasContent)
{
    auto keep = delegate.lock();
    double height = keep ? keep->heightForFooterInSection(*this, section) : sectionFooterHeight;
    if (height >= 0)
        return height;
    return hasContent ? 28 : (style_ == TableViewStyle::Plain ? 0 : 18);
}

// Stacks everything from top to bottom with y as the running edge. For one titled section with a
// 28 point header and two 44 point rows, the header is at 0, the rows at 28 and 72, and the footer
// at 116. Every row's height is asked for here, on screen or not, but no cell is made.
void TableView::computeLayout()
{
    sections_.clear();
    auto source = dataSource.lock();
    auto keep = delegate.lock();
    double y = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
    if (tableHeaderView_)
        tableHeaderView_->setFrame({ 0, 0, bounds().width(), tableHeaderView_->frame().height() });
    // No data source or a negative count gives an empty table, with just the table's own header
    // and footer views.
    int sectionCount = source ? std::max(0, source->numberOfSections(*this)) : 0;
    for (int section = 0; section < sectionCount; ++section) {
        SectionLayout layout;
        bool hasHeader = source->titleForHeaderInSection(*this, section).has_value();
        layout.headerY = y;
        layout.headerHeight = headerHeight(section, hasHeader);
        y += layout.headerHeight;
        int rows = std::max(0, source->numberOfRowsInSection(*this, section));
        for (int row = 0; row < rows; ++row) {
            IndexPath indexPath(row, section);
            double height = keep ? keep->heightForRowAt(*this, indexPath) : rowHeight;
            // An automatic height is not measured from the cell. The estimate is used when it is
            // positive, else 44, so a row that needs another height has to get it from the
            // delegate or rowHeight.
            if (height < 0) {
                double estimate = keep ? keep->estimatedHeightForRowAt(*this, indexPath) : estimatedRowHeight;
                height = estimate > 0 ? estimate : 44;
            }
            layout.rowY.push_back(y);
            layout.rowHeights.push_back(height);
            y += height;
        }
        layout.footerY = y;
        layout.footerHeight = footerHeight(section, source->titleForFooterInSection(*this, section).has_value());
        y += layout.footerHeight;
        sections_.push_back(std::move(layout));
    }
    if (tableFooterView_) {
        tableFooterView_->setFrame({ 0, y, bounds().width(), tableFooterView_->frame().height() });
        y += tableFooterView_->frame().height();
    }
    // Changing the content size may move the offset. The flag keeps contentOffsetDidChange() from
    // placing cells before the caller is ready to do so.
    updating_ = true;
    setContentSize({ bounds().width(), y });
    updating_ = false;
}

// Valid means present in the last computed layout, not in the data source as it is now.
bool TableView::isValid(IndexPath indexPath) const
{
    return indexPath.section >= 0 && indexPath.section < static_cast<int>(sections_.size()) && indexPath.row >= 0
        && indexPath.row < static_cast<int>(sections_[static_cast<size_t>(indexPath.section)].rowY.size());
}

int TableView::numberOfSections()
{
    ensureLoaded();
    return static_cast<int>(sections_.size());
}

int TableView::numberOfRows(int inSection)
{
    ensureLoaded();
    if (inSection < 0 || inSection >= static_cast<int>(sections_.size()))
        return 0;
    return static_cast<int>(sections_[static_cast<size_t>(inSection)].rowY.size());
}

void TableView::recycle(IndexPath indexPath)
{
    auto found = visible_.find(indexPath);
    if (found == visible_.end())
        return;
    // Holds the cell while it leaves the map. It is erased before the delegate is told, so a
    // lookup of this row from didEndDisplaying finds nothing.
    auto cell = found->second;
    visible_.erase(found);
    cell->removeFromSuperview();
    if (auto keep = delegate.lock())
        keep->didEndDisplaying(*this, *cell, indexPath);
    // Pooled only after the delegate call, so the cell cannot be handed out for another row while
    // the delegate still works with it.
    if (!cell->reuseIdentifier.empty())
        reusePool_[cell->reuseIdentifier].push_back(cell);
}

// The delegate's own view wins, then a label with the data source's title. With neither, the
// result is nullptr and the space stays blank.
std::shared_ptr<View> TableView::makeSupplementary(int section, bool header)
{
    auto keep = delegate.lock();
    auto view = keep ? (header ? keep->viewForHeaderInSection(*this, section) : keep->viewForFooterInSection(*this, section)) : nullptr;
    if (view)
        return view;
    auto source = dataSource.lock();
    auto title = source ? (header ? source->titleForHeaderInSection(*this, section) : source->titleForFooterInSection(*this, section)) : std::nullopt;
    if (!title)
        return nullptr;
    auto titled = std::make_shared<TableViewHeaderFooterView>();
    titled->textLabel()->setText(*title);
    return titled;
}

void TableView::updateVisibleCells()
{
    // Callbacks below can change the offset or ask for layout; such a nested call ends here and
    // the outer pass carries on.
    if (updating_)
        return;
    updating_ = true;
    // Any callback may release the last owner of the table, so this is tested before members are
    // touched again. The table must be owned by a shared_ptr, or the pointer counts as expired
    // from the start and the pass stops at the first new cell.
    auto weak = weak_from_this();
    double top = contentOffset().y;
    // The extra points keep rows below the visible area alive as well.
    double bottom = top + bounds().height() + rowsKeptBelow_;
    double width = bounds().width();
    // Touching an edge is not enough: with top at 100, a row from 56 to 100 is out and one from 57
    // to 101 is in. Rows, headers and footers without height get no view.
    auto onScreen = [&](double y, double height) { return height > 0 && y < bottom && y + height > top; };

    // Filled by section, then by row, which gives the sorted order that the binary search below
    // depends on.
    std::vector<IndexPath> wanted;
    for (size_t s = 0; s < sections_.size(); ++s) {
        auto const& layout = sections_[s];
        for (size_t r = 0; r < layout.rowY.size(); ++r) {
            if (onScreen(layout.rowY[r], layout.rowHeights[r]))
                wanted.emplace_back(static_cast<int>(r), static_cast<int>(s));
        }
    }
    // Done before new cells are requested, so that the ones scrolled away are already in the pool
    // for cellForRowAt to dequeue.
    for (auto const& [indexPath, cell] : std::map(visible_)) {
        if (!std::binary_search(wanted.begin(), wanted.end(), indexPath))
            recycle(indexPath);
    }

    // Headers and footers of sections on screen.
    for (size_t s = 0; s < sections_.size(); ++s) {
        int section = static_cast<int>(s);
        auto const& layout = sections_[s];
        for (bool header : { true, false }) {
            auto& views = header ? headers_ : footers_;
            double y = header ? layout.headerY : layout.footerY;
            double height = header ? layout.headerHeight : layout.footerHeight;
            if (!onScreen(y, height)) {
                if (auto found = views.find(section); found != views.end()) {
                    found->second->removeFromSuperview();
                    views.erase(found);
                }
                continue;
            }
            // The view is made once when its section's header or footer comes on screen; later
            // passes only move it.
            if (!views.contains(section)) {
                auto view = makeSupplementary(section, header);
                if (!view)
                    continue;
                addSubview(view);
                views[section] = view;
                view->setFrame({ 0, y, width, height });
                if (auto keep = delegate.lock()) {
                    if (header)
                        keep->willDisplayHeaderView(*this, *view, section);
                    else
                        keep->willDisplayFooterView(*this, *view, section);
                }
                // Returns without resetting updating_, because the table and its members no longer
                // exist.
                if (weak.expired())
                    return;
            }
            views[section]->setFrame({ 0, y, width, height });
        }
    }

    for (IndexPath indexPath : wanted) {
        auto const& layout = sections_[static_cast<size_t>(indexPath.section)];
        Rect frame { 0, layout.rowY[static_cast<size_t>(indexPath.row)], width, layout.rowHeights[static_cast<size_t>(indexPath.row)] };
        // A cell that stays on screen keeps its content and gets only a new frame. To refresh the
        // content, the row has to be recycled first, as reloadRows() does.
        if (auto found = visible_.find(indexPath); found != visible_.end()) {
            found->second->setFrame(frame);
            continue;
        }
        auto source = dataSource.lock();
        if (!source)
            break;
        auto cell = source->cellForRowAt(*this, indexPath);
        if (weak.expired())
            return;
        // A null answer still fills the row, with a blank cell.
        if (!cell)
            cell = std::make_shared<TableViewCell>();
        cell->setFrame(frame);
        // Inserted at the back, so that headers and footers stay above the cells.
        insertSubview(cell, 0);
        // Recorded before the callbacks, so willDisplay and the observers can already look the
        // cell up by its row.
        visible_[indexPath] = cell;
        // The cell may have served another row, so its selected state is set from the model either
        // way.
        cell->setSelected(selection_.contains(indexPath), false);
        if (auto keep = delegate.lock())
            keep->willDisplay(*this, *cell, indexPath);
        if (weak.expired())
            return;
        displayObservers_.notify(indexPath, weak);
        if (weak.expired())
            return;
        // A delegate that reloads (a paging trigger) ends this update; the reload lays out again.
        if (needsReload_)
            break;
    }
    updating_ = false;
}

void TableView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    // A pending reload already lays out and places everything, so the steps below would only
    // repeat it.
    if (needsReload_) {
        reloadNow();
        return;
    }
    // computeLayout() sets the content width to the bounds width, so a difference means the table
    // was resized. Heights are then asked for again, as they may depend on the width.
    if (contentSize().width != bounds().width())
        computeLayout();
    updateVisibleCells();
}

void TableView::setRowsKeptBelow(double points)
{
    if (points == rowsKeptBelow_)
        return;
    rowsKeptBelow_ = points;
    setNeedsLayout();
}

void TableView::contentOffsetDidChange()
{
    // With a reload pending, sections_ may no longer match the data source, so cells wait for the
    // layout pass.
    if (updating_ || needsReload_)
        return;
    updateVisibleCells();
}

// Moves live cells to new index paths without asking the data source for them again; nullopt means
// that the row is gone and its cell is recycled. The map must describe the same change the data
// source has already made.
void TableView::remapRows(std::function<std::optional<IndexPath>(IndexPath)> const& map)
{
    // Built apart from visible_, as shifting in place could overwrite neighbours: moving row 1 to
    // 2 would replace the cell still waiting to go to 3.
    std::map<IndexPath, std::shared_ptr<TableViewCell>> moved;
    for (auto const& [indexPath, cell] : std::map(visible_)) {
        if (auto target = map(indexPath))
            moved[*target] = cell;
        else
            recycle(indexPath);
    }
    visible_ = std::move(moved);
    selection_.remap(map);
}

void TableView::reloadSections(std::set<int> const& sections, bool)
{
    // The pending reload will read everything anew, so there is nothing to update piecemeal.
    if (needsReload_)
        return;
    for (auto const& [indexPath, cell] : std::map(visible_)) {
        if (sections.contains(indexPath.section))
            recycle(indexPath);
    }
    // Dropping the header and footer makes the next pass build them again with current titles.
    for (int section : sections) {
        for (auto* views : { &headers_, &footers_ }) {
            if (auto found = views->find(section); found != views->end()) {
                found->second->removeFromSuperview();
                views->erase(found);
            }
        }
    }
    computeLayout();
    // A reloaded section may have fewer rows now, which would leave selected paths past its end.
    selection_.keepOnly([this](IndexPath indexPath) { return isValid(indexPath); });
    updateVisibleCells();
}

void TableView::reloadRows(std::vector<IndexPath> const& indexPaths, bool)
{
    if (needsReload_)
        return;
    // Recycling forces cellForRowAt to be asked again. Rows without a live cell are skipped, so
    // off-screen or repeated paths do no harm.
    for (IndexPath indexPath : indexPaths)
        recycle(indexPath);
    computeLayout();
    updateVisibleCells();
}

void TableView::insertRows(std::vector<IndexPath> const& indexPaths, bool)
{
    if (needsReload_)
        return;
    auto inserted = indexPaths;
    // Inserted paths are final positions, so they must be applied in ascending order. With rows 1
    // and 2 added, old row 1 goes to 2 and then to 3; in the order 2, 1 it would stop at 2.
    std::sort(inserted.begin(), inserted.end());
    remapRows([&](IndexPath indexPath) -> std::optional<IndexPath> {
        for (IndexPath added : inserted) {
            if (added.section == indexPath.section && added.row <= indexPath.row)
                ++indexPath.row;
        }
        return indexPath;
    });
    // Row counts are read again here, so the data source must already contain the new rows.
    computeLayout();
    updateVisibleCells();
}

void TableView::deleteRows(std::vector<IndexPath> const& indexPaths, bool)
{
    if (needsReload_)
        return;
    // The set removes repeats, so a path listed twice shifts later rows only once.
    std::set<IndexPath> removed(indexPaths.begin(), indexPaths.end());
    remapRows([&](IndexPath indexPath) -> std::optional<IndexPath> {
        if (removed.contains(indexPath))
            return std::nullopt;
        // Deleted paths are positions before the change, so the count uses the unshifted row: with
        // rows 1 and 3 deleted, old row 4 becomes 2.
        int before = 0;
        for (IndexPath gone : removed) {
            if (gone.section == indexPath.section && gone.row < indexPath.row)
                ++before;
        }
        indexPath.row -= before;
        return indexPath;
    });
    computeLayout();
    updateVisibleCells();
}

// Asks for counts and heights again but keeps live cells, so it suits a row that changed height.
// It does not shift index paths; insertRows() and deleteRows() do that themselves.
void TableView::endUpdates()
{
    if (needsReload_)
        return;
    computeLayout();
    updateVisibleCells();
}

// What is on screen

TableViewCell* TableView::cellForRow(IndexPath indexPath)
{
    ensureLoaded();
    // Finds rows with a live cell only, so a valid row that is scrolled away gives nullptr.
    auto found = visible_.find(indexPath);
    return found == visible_.end() ? nullptr : found->second.get();
}

std::vector<TableViewCell*> TableView::visibleCells()
{
    ensureLoaded();
    return detail::cellsOf(visible_);
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows()
{
    ensureLoaded();
    return detail::indexPathsOf(visible_);
}

std::optional<IndexPath> TableView::indexPathForCell(TableViewCell const& cell) const { return detail::indexPathOf(visible_, cell); }

View* TableView::headerView(int forSection)
{
    ensureLoaded();
    auto found = headers_.find(forSection);
    return found == headers_.end() ? nullptr : found->second.get();
}

View* TableView::footerView(int forSection)
{
    ensureLoaded();
    auto found = footers_.find(forSection);
    return found == footers_.end() ? nullptr : found->second.get();
}

Rect TableView::rectForRow(IndexPath indexPath)
{
    ensureLoaded();
    // An unknown row gives an empty rectangle. Off-screen rows work too, since the answer comes
    // from the layout and needs no cell.
    if (!isValid(indexPath))
        return {};
    auto const& layout = sections_[static_cast<size_t>(indexPath.section)];
    return { 0, layout.rowY[static_cast<size_t>(indexPath.row)], bounds().width(), layout.rowHeights[static_cast<size_t>(indexPath.row)] };
}

void TableView::scrollToRow(IndexPath indexPath, TableViewScrollPosition position, bool animated)
{
    ensureLoaded();
    if (!isValid(indexPath))
        return;
    Rect row = rectForRow(indexPath);
    double height = bounds().height();
    double y = contentOffset().y;
    switch (position) {
    case TableViewScrollPosition::Top:
        y = row.minY();
        break;
    case TableViewScrollPosition::Middle:
        // With a height of 600, a row from 440 to 484 has its middle at 462, which gives an offset
        // of 162.
        y = row.midY() - height / 2;
        break;
    case TableViewScrollPosition::Bottom:
        y = row.maxY() - height;
        break;
    case TableViewScrollPosition::None:
        // Scrolls as little as possible, and not at all for a row in full view. At offset 100 and
        // height 600, a row from 680 to 724 ends below 700, so the offset becomes 124.
        if (row.minY() < y)
            y = row.minY();
        else if (row.maxY() > y + height)
            y = row.maxY() - height;
        break;
    }
    // Rows near either end cannot reach the requested place, so the offset stops at the content's
    // limits.
    y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
    setContentOffset({ contentOffset().x, y }, animated);
}

// Selection

std::optional<IndexPath> TableView::indexPathForSelectedRow() const
{
    auto const& selected = selection_.selected();
    if (selected.empty())
        return std::nullopt;
    return *selected.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const { return { selection_.selected().begin(), selection_.selected().end() }; }

// Connects the selection model to this table's cells and delegate. The hooks capture this, so they
// must not be called once the table is gone.
detail::SelectionModel::Hooks TableView::selectionHooks()
{
    return {
        .show =
            [this](IndexPath indexPath, bool selected, bool animated) {
                // A row without a cell needs nothing here, as updateVisibleCells() applies the
                // selected state when its cell is placed.
                if (auto found = visible_.find(indexPath); found != visible_.end())
                    found->second->setSelected(selected, animated);
            },
        .willSelect =
            [this](IndexPath indexPath) {
                auto keep = delegate.lock();
                // Without a delegate the row passes unchanged; a delegate may return another row,
                // or nullopt to refuse.
                return keep ? keep->willSelectRowAt(*this, indexPath) : std::optional(indexPath);
            },
        .didSelect =
            [this](IndexPath indexPath) {
                if (auto keep = delegate.lock())
                    keep->didSelectRowAt(*this, indexPath);
            },
        .didDeselect =
            [this](IndexPath indexPath) {
                if (auto keep = delegate.lock())
                    keep->didDeselectRowAt(*this, indexPath);
            },
    };
}

void TableView::selectRow(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position)
{
    ensureLoaded();
    bool selected = selection_.select(indexPath, allowsMultipleSelection, animated, [this](IndexPath row) { return isValid(row); });
    // The dereference below relies on select() returning false for an empty path.
    if (selected && position != TableViewScrollPosition::None)
        scrollToRow(*indexPath, position, animated);
}

void TableView::deselectRow(IndexPath indexPath, bool animated) { selection_.deselect(indexPath, animated); }

bool TableView::tapRow(IndexPath indexPath)
{
    ensureLoaded();
    if (!allowsSelection && !allowsMultipleSelection)
        return false;
    auto found = visible_.find(indexPath);
    // A tap needs a live cell that is shown and accepts interaction, so a row scrolled out of
    // reach has to be scrolled to first.
    if (found == visible_.end() || found->second->isHidden() || !found->second->isUserInteractionEnabled())
        return false;
    return selection_.tap(indexPath, allowsMultipleSelection, [this](IndexPath row) { return isValid(row); }, weak_from_this());
}

int TableView::addSelectionObserver(std::function<void(IndexPath, bool)> observer) { return selection_.addObserver(std::move(observer)); }

void TableView::removeSelectionObserver(int token) { selection_.removeObserver(token); }

// Observers hear of a row when a cell is newly placed for it, after the delegate's willDisplay. A
// cell that merely stays on screen is not reported again. The returned token is what
// removeDisplayObserver() takes.
int TableView::addDisplayObserver(std::function<void(IndexPath)> observer) { return displayObservers_.add(std::move(observer)); }

void TableView::removeDisplayObserver(int token) { displayObservers_.remove(token); }

}
