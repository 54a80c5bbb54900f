// TableView.h - a scrolling list of rows in sections.
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SelectionModel.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

enum class TableViewStyle { Plain, Grouped, InsetGrouped };
enum class TableViewCellSeparatorStyle { None, SingleLine };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };

/// The rows of a table. A platform method named only after its sender is named here after its
/// first argument label: tableView(_:cellForRowAt:) is cellForRowAt(tableView, indexPath).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource();
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRowsInSection(TableView&, int section) = 0;
    /// Usually a cell from tableView.dequeueReusableCell(identifier, indexPath).
    virtual std::shared_ptr<TableViewCell> cellForRowAt(TableView&, IndexPath indexPath) = 0;
    virtual std::optional<std::string> titleForHeaderInSection(TableView&, int) { return std::nullopt; }
    virtual std::optional<std::string> titleForFooterInSection(TableView&, int) { return std::nullopt; }
};

/// Heights, header views, display and selection; every method has the platform's default.
class TableViewDelegate : public ScrollViewDelegate {
public:
    ~TableViewDelegate() override;
    /// The table's rowHeight unless overridden; TableView::automaticDimension uses the estimate.
    virtual double heightForRowAt(TableView&, IndexPath);
    virtual double estimatedHeightForRowAt(TableView&, IndexPath);
    virtual double heightForHeaderInSection(TableView&, int section);
    virtual double heightForFooterInSection(TableView&, int section);
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView&, int) { return nullptr; }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView&, int) { return nullptr; }
    /// Called as a row comes into view, after its cell was configured (paging triggers go here).
    virtual void willDisplay(TableView&, TableViewCell&, IndexPath) { }
    virtual void didEndDisplaying(TableView&, TableViewCell&, IndexPath) { }
    /// Called as a section's header (footer) comes into view; titled ones are TableViewHeaderFooterViews.
    virtual void willDisplayHeaderView(TableView&, View&, int /*forSection*/) { }
    virtual void willDisplayFooterView(TableView&, View&, int /*forSection*/) { }
    /// May redirect a person's selection, or refuse it with nothing.
    virtual std::optional<IndexPath> willSelectRowAt(TableView&, IndexPath indexPath) { return indexPath; }
    virtual void didSelectRowAt(TableView&, IndexPath) { }
    virtual void didDeselectRowAt(TableView&, IndexPath) { }
};

/// Stands in for the platform table view. As on the platform, cells are asked for only when
/// their rows are on screen: reloadData() takes effect at the next layout pass (or at once when
/// visibleCells()/cellForRow() are read), and scrolling configures the rows that come into view,
/// calling willDisplay for each. Rows off screen are recycled into the reuse queue.
///
/// Heights: the delegate's heightForRowAt, else rowHeight; automaticDimension takes the
/// estimated height, else 44. Headers and footers: the delegate's height, else for
/// automaticDimension 28 points when the section has a title or view, else 0 (18 in grouped style).
class TableView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<TableViewCell>()>;
    static constexpr double automaticDimension = -1;

    explicit TableView(TableViewStyle style = TableViewStyle::Plain);
    TableView(Rect frame, TableViewStyle style);
    explicit TableView(Coder const& coder, TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;

    TableViewStyle style() const { return style_; }
    /// Not owning: usually the screen that owns the table.
    std::weak_ptr<TableViewDataSource> dataSource;
    std::weak_ptr<TableViewDelegate> delegate;
    /// Keeps a data source alive for as long as the table (reactive item bindings use it).
    void retainDataSource(std::shared_ptr<TableViewDataSource> source);

    double rowHeight = 44;
    double estimatedRowHeight = 0;
    double sectionHeaderHeight = automaticDimension;
    double sectionFooterHeight = automaticDimension;
    double estimatedSectionHeaderHeight = 0;
    double estimatedSectionFooterHeight = 0;
    TableViewCellSeparatorStyle separatorStyle = TableViewCellSeparatorStyle::SingleLine;
    std::optional<Color> separatorColor;
    EdgeInsets separatorInset { 0, 15, 0, 0 };
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    std::shared_ptr<View> backgroundView;

    std::shared_ptr<View> const& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    std::shared_ptr<View> const& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);

    // Cells
    /// Registers how to make cells for an identifier (a prototype, a class or a nib).
    void registerCell(std::string const& reuseIdentifier, CellFactory factory);
    template<class Cell>
    void registerCell(std::string const& reuseIdentifier)
    {
        registerCell(reuseIdentifier, [] { return std::make_shared<Cell>(); });
    }
    /// The identifiers cells are registered under, in order.
    std::vector<std::string> registeredCellIdentifiers() const;
    /// A recycled cell (after prepareForReuse) or a new one. An unregistered identifier is our
    /// own bug: it asserts, and yields a plain cell in release builds.
    std::shared_ptr<TableViewCell> dequeueReusableCell(std::string const& identifier, IndexPath indexPath);
    /// The older form: nullptr when nothing is registered or queued for the identifier.
    std::shared_ptr<TableViewCell> dequeueReusableCell(std::string const& identifier);
    /// dequeueReusableCell cast to the cell's class; nullptr if it is another class.
    template<class Cell>
    std::shared_ptr<Cell> dequeue(std::string const& identifier, IndexPath indexPath)
    {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(identifier, indexPath));
    }

    void registerHeaderFooterView(std::string const& reuseIdentifier, std::function<std::shared_ptr<TableViewHeaderFooterView>()> factory);
    /// A new header-footer view for the identifier, or nullptr when none is registered.
    std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterView(std::string const& identifier);

    // Data
    void reloadData();
    void reloadSections(std::set<int> const& sections, bool animated = false);
    void reloadRows(std::vector<IndexPath> const& indexPaths, bool animated = false);
    void insertRows(std::vector<IndexPath> const& indexPaths, bool animated = false);
    void deleteRows(std::vector<IndexPath> const& indexPaths, bool animated = false);
    void beginUpdates() { }
    /// Asks for heights again, keeping the cells on screen.
    void endUpdates();
    int numberOfSections();
    int numberOfRows(int inSection);

    // What is on screen
    /// The cell of a row on screen, or nullptr.
    TableViewCell* cellForRow(IndexPath indexPath);
    std::vector<TableViewCell*> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleRows();
    std::optional<IndexPath> indexPathForCell(TableViewCell const& cell) const;
    /// The view shown for a section's header (the delegate's, or a TableViewHeaderFooterView
    /// with the title), if on screen.
    View* headerView(int forSection);
    View* footerView(int forSection);
    Rect rectForRow(IndexPath indexPath);
    /// Points under the table's foot whose rows stay laid out as on screen: a bar riding over the
    /// keyboard cuts the table short for a while, and the rows it covers stay there, as they
    /// stay under the keyboard, so that the keyboard bar's next reaches their fields.
    void setRowsKeptBelow(double points);
    void scrollToRow(IndexPath indexPath, TableViewScrollPosition position, bool animated);

    // Selection
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;
    /// Selects in code: no delegate calls. Nothing deselects every row.
    void selectRow(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position);
    void deselectRow(IndexPath indexPath, bool animated);
    /// A person's tap on a row on screen: willSelect, deselection of the previous row (single
    /// selection) or of the tapped one (multiple selection, when already selected), didSelect.
    /// Returns false when selection is off, the row is not on screen, or the delegate refused.
    bool tapRow(IndexPath indexPath);

    /// Observers of a person's selections (true) and deselections (false), told after the
    /// delegate; the reactive itemSelected uses them. Returns a token for removal.
    int addSelectionObserver(std::function<void(IndexPath, bool)> observer);
    void removeSelectionObserver(int token);
    /// Observers of each row about to show, told after the delegate's willDisplay; the reactive
    /// willDisplayCell and willDisplayLast use them. Returns a token for removal.
    int addDisplayObserver(std::function<void(IndexPath)> observer);
    void removeDisplayObserver(int token);

    Reactive<TableView> rx();
    void layoutSubviews() override;

protected:
    std::shared_ptr<ScrollViewDelegate> scrollDelegate() const override { return delegate.lock(); }
    void contentOffsetDidChange() override;

private:
    struct SectionLayout {
        double headerY = 0;
        double headerHeight = 0;
        std::vector<double> rowY;
        std::vector<double> rowHeights;
        double footerY = 0;
        double footerHeight = 0;
    };

    void build();
    detail::SelectionModel::Hooks selectionHooks();
    void reloadNow();
    void ensureLoaded();
    void computeLayout();
    void updateVisibleCells();
    void recycle(IndexPath indexPath);
    void remapRows(std::function<std::optional<IndexPath>(IndexPath)> const& map);
    bool isValid(IndexPath indexPath) const;
    double headerHeight(int section, bool hasContent);
    double footerHeight(int section, bool hasContent);
    std::shared_ptr<View> makeSupplementary(int section, bool header);

    TableViewStyle style_;
    std::shared_ptr<TableViewDataSource> retainedDataSource_;
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, std::function<std::shared_ptr<TableViewHeaderFooterView>()>> headerFactories_;
    std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> reusePool_;
    std::vector<SectionLayout> sections_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    std::map<int, std::shared_ptr<View>> headers_;
    std::map<int, std::shared_ptr<View>> footers_;
    detail::SelectionModel selection_ { selectionHooks() };
    detail::DisplayObservers displayObservers_;
    bool needsReload_ = true;
    bool updating_ = false;
    double rowsKeptBelow_ = 0;
};

}
