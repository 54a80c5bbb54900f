// CollectionView.h - a scrolling grid of items laid out by a flow layout.
#pragma once

#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SelectionModel.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui {

enum class CollectionViewScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

/// The items of a collection; methods are named after the platform's first argument label.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource();
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItemsInSection(CollectionView&, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView&, IndexPath indexPath) = 0;
};

/// Display, selection and the flow layout's per-item questions, with the platform's defaults.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    ~CollectionViewDelegate() override;
    virtual Size sizeForItemAt(CollectionView&, CollectionViewFlowLayout& layout, IndexPath) { return layout.itemSize; }
    virtual EdgeInsets insetForSectionAt(CollectionView&, CollectionViewFlowLayout& layout, int) { return layout.sectionInset; }
    virtual double minimumLineSpacingForSectionAt(CollectionView&, CollectionViewFlowLayout& layout, int) { return layout.minimumLineSpacing; }
    virtual double minimumInteritemSpacingForSectionAt(CollectionView&, CollectionViewFlowLayout& layout, int) { return layout.minimumInteritemSpacing; }
    virtual void willDisplay(CollectionView&, CollectionViewCell&, IndexPath) { }
    virtual void didEndDisplaying(CollectionView&, CollectionViewCell&, IndexPath) { }
    virtual bool shouldSelectItemAt(CollectionView&, IndexPath) { return true; }
    virtual void didSelectItemAt(CollectionView&, IndexPath) { }
    virtual void didDeselectItemAt(CollectionView&, IndexPath) { }
};

/// Stands in for the platform collection view with a flow layout. Like the table, it asks for
/// cells only for items on screen, at the next layout pass after reloadData() (or at once when
/// visible cells are read), and configures items as scrolling brings them into view.
class CollectionView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;

    explicit CollectionView(Rect frame = {}, std::shared_ptr<CollectionViewFlowLayout> layout = nullptr);
    explicit CollectionView(Coder const& coder);
    ~CollectionView() override;

    CollectionViewFlowLayout& collectionViewLayout() { return *layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewFlowLayout> layout, bool animated = false);
    std::weak_ptr<CollectionViewDataSource> dataSource;
    std::weak_ptr<CollectionViewDelegate> delegate;
    /// Keeps a data source alive for as long as the collection (reactive item bindings use it).
    void retainDataSource(std::shared_ptr<CollectionViewDataSource> source);
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    std::shared_ptr<View> backgroundView;

    void registerCell(std::string const& reuseIdentifier, CellFactory factory);
    template<class Cell>
    void registerCell(std::string const& reuseIdentifier)
    {
        registerCell(reuseIdentifier, [] { return std::make_shared<Cell>(); });
    }
    /// The identifiers cells are registered under, in order.
    std::vector<std::string> registeredCellIdentifiers() const;
    /// A recycled or new cell; an unregistered identifier asserts (a plain cell in release).
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(std::string const& withReuseIdentifier, IndexPath indexPath);
    template<class Cell>
    std::shared_ptr<Cell> dequeue(std::string const& identifier, IndexPath indexPath)
    {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(identifier, indexPath));
    }

    void reloadData();
    void reloadSections(std::set<int> const& sections);
    void reloadItems(std::vector<IndexPath> const& indexPaths);
    /// Lays out the new items, keeping the cells of the items already shown.
    void insertItems(std::vector<IndexPath> const& indexPaths);
    int numberOfSections();
    int numberOfItems(int inSection);

    CollectionViewCell* cellForItem(IndexPath indexPath);
    std::vector<CollectionViewCell*> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleItems();
    std::optional<IndexPath> indexPathForCell(CollectionViewCell const& cell) const;
    /// The item's frame in content coordinates (zero for an item that does not exist).
    Rect frameForItem(IndexPath indexPath);
    void scrollToItem(IndexPath indexPath, CollectionViewScrollPosition position, bool animated);

    std::vector<IndexPath> indexPathsForSelectedItems() const { return { selection_.selected().begin(), selection_.selected().end() }; }
    /// Selects in code: no delegate calls. Nothing deselects every item.
    void selectItem(std::optional<IndexPath> indexPath, bool animated, CollectionViewScrollPosition position);
    void deselectItem(IndexPath indexPath, bool animated);
    /// A person's tap on an item on screen: shouldSelect, then deselect/select with the
    /// delegate's calls (a second tap deselects in multiple selection).
    bool tapItem(IndexPath indexPath);

    /// Observers of a person's selections (true) and deselections (false), told after the
    /// delegate; the reactive itemSelected uses them. Returns a token for removal.
    int addSelectionObserver(std::function<void(IndexPath, bool)> observer);
    void removeSelectionObserver(int token);
    /// Observers of each item about to show, told after the delegate's willDisplay.
    int addDisplayObserver(std::function<void(IndexPath)> observer);
    void removeDisplayObserver(int token);

    Reactive<CollectionView> rx();
    void layoutSubviews() override;

protected:
    std::shared_ptr<ScrollViewDelegate> scrollDelegate() const override { return delegate.lock(); }
    void contentOffsetDidChange() override;

private:
    void reloadNow();
    detail::SelectionModel::Hooks selectionHooks();
    void ensureLoaded();
    void computeLayout();
    void updateVisibleCells();
    void recycle(IndexPath indexPath);
    bool isValid(IndexPath indexPath) const;

    std::shared_ptr<CollectionViewFlowLayout> layout_;
    std::shared_ptr<CollectionViewDataSource> retainedDataSource_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<CollectionViewCell>>> reusePool_;
    std::vector<std::vector<Rect>> frames_; // per section, per item
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
    detail::SelectionModel selection_ { selectionHooks() };
    detail::DisplayObservers displayObservers_;
    bool needsReload_ = true;
    bool updating_ = false;
    Size laidOutFor_;
};

}
