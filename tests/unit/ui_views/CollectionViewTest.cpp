/*
 * Lays out, scrolls, selects and pages a collection view fed by one object that is both its data
 * source and its delegate. That object logs the items it is asked to configure and those selected
 * or deselected, and the tests compare these logs with frames and indices worked out by hand. The
 * shared fixture sets the layout, registers the cell, connects the source, reloads and runs the
 * clock until idle, so the first cells exist before a test looks at them. The paging test builds
 * its own collection with a horizontal layout instead.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/CollectionViewCell.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ui::CollectionView;
using ui::IndexPath;

class Tiles : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    int numberOfItemsInSection(CollectionView&, int) override { return count; }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAt(CollectionView& collection, IndexPath indexPath) override
    {
        // Logged before the cell is fetched, so the list shows the order in which items were
        // requested. Items that come on screen later are added as they are asked for.
        configured.push_back(indexPath.item());
        return collection.dequeueReusableCell("Tile", indexPath);
    }
    ui::Size sizeForItemAt(CollectionView&, ui::CollectionViewFlowLayout&, IndexPath indexPath) override
    {
        // Item 0 is 300 wide, exactly what the 320-point view leaves between two insets of 10, so
        // it fills a line alone. The others are 90 wide and break into lines of three.
        return indexPath.item() == 0 ? ui::Size { 300, 50 } : ui::Size { 90, 100 };
    }
    void didSelectItemAt(CollectionView&, IndexPath indexPath) override { selected.push_back(indexPath.item()); }
    void didDeselectItemAt(CollectionView&, IndexPath indexPath) override { deselected.push_back(indexPath.item()); }

    int count = 40;
    std::vector<int> configured;
    std::vector<int> selected;
    std::vector<int> deselected;
};

struct CollectionFixture {
    test::ManualClockScope clock;
    std::shared_ptr<Tiles> tiles = std::make_shared<Tiles>();
    std::shared_ptr<CollectionView> collection = std::make_shared<CollectionView>(ui::Rect { 0, 0, 320, 400 });

    CollectionFixture()
    {
        auto& layout = collection->collectionViewLayout();
        layout.sectionInset = { 10, 10, 10, 10 };
        layout.minimumInteritemSpacing = 10;
        layout.minimumLineSpacing = 20;
        // The identifier has to match the one passed to dequeueReusableCell, and is registered
        // before the reload asks for cells.
        collection->registerCell<ui::CollectionViewCell>("Tile");
        collection->dataSource = tiles;
        collection->delegate = tiles;
        collection->reloadData();
        clock.runUntilIdle();
    }
};

TEST(CollectionView, flowLayoutFillsLinesWithDelegateSizesAndSpacing)
{
    CollectionFixture fixture;
    auto& c = *fixture.collection;
    // An index path is written item first, then section, so { 1, 0 } is the second item of the
    // first section.
    EXPECT_EQ(c.frameForItem({ 0, 0 }), (ui::Rect { 10, 10, 300, 50 }));
    // Three 90-point items fit in 300 points with 10 between them.
    EXPECT_EQ(c.frameForItem({ 1, 0 }), (ui::Rect { 10, 80, 90, 100 }));
    // The third item on its line: 10 + 2 * (90 + 10) = 210. The next item would start at 310 and
    // overrun the right inset, so it goes to y = 80 + 100 + 20 = 200.
    EXPECT_EQ(c.frameForItem({ 3, 0 }), (ui::Rect { 210, 80, 90, 100 }));
    EXPECT_EQ(c.frameForItem({ 4, 0 }), (ui::Rect { 10, 200, 90, 100 }));
    // The 39 items after the first make 13 lines of three with 12 gaps between them. With the
    // insets and the first line the height is 1630.
    EXPECT_EQ(c.contentSize().height, 10 + 50 + 20 + 13 * 100 + 12 * 20 + 10);
}

TEST(CollectionView, configuresItemsOnScreenAndMoreAsItScrolls)
{
    CollectionFixture fixture;
    // Lines at 10, 80, 200, 320 begin on screen; 440 does not.
    EXPECT_EQ(fixture.tiles->configured, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    fixture.tiles->configured.clear();
    // The view now covers 100 to 500, so the line at 440 comes in with items 10 to 12. The first
    // line ended at 60 and is gone.
    fixture.collection->drag({ 0, 100 });
    EXPECT_EQ(fixture.tiles->configured, (std::vector<int> { 10, 11, 12 }));
    EXPECT_EQ(fixture.collection->cellForItem({ 0, 0 }), nullptr) << "the first line left the screen";
}

TEST(CollectionView, singleAndMultipleSelection)
{
    CollectionFixture fixture;
    auto& c = *fixture.collection;
    c.tapItem({ 1, 0 });
    // In single selection a tap on another item deselects the previous one and tells the delegate
    // about it.
    c.tapItem({ 2, 0 });
    EXPECT_EQ(fixture.tiles->deselected, (std::vector<int> { 1 }));
    EXPECT_EQ(c.indexPathsForSelectedItems(), (std::vector<IndexPath> { { 2, 0 } }));

    // The earlier selection of item 2 is kept when the mode changes. From here a tap toggles only
    // its own item, so tapping item 3 twice leaves item 2 alone selected.
    c.allowsMultipleSelection = true;
    c.tapItem({ 3, 0 });
    EXPECT_EQ(c.indexPathsForSelectedItems().size(), 2u);
    c.tapItem({ 3, 0 });
    EXPECT_EQ(fixture.tiles->deselected, (std::vector<int> { 1, 3 }));
    EXPECT_TRUE(c.cellForItem({ 2, 0 })->isSelected());
    EXPECT_FALSE(c.cellForItem({ 3, 0 })->isSelected());
}

TEST(CollectionView, horizontalPagingMovesAPageAtATime)
{
    test::ManualClockScope clock;
    auto tiles = std::make_shared<Tiles>();
    tiles->count = 5;
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
    // Without a gap each item is exactly one page wide, so item n starts at n * 320 and pages and
    // items stay aligned.
    layout->minimumLineSpacing = 0;
    layout->itemSize = { 320, 200 };
    // Overrides the mixed tile sizes of the base class with the layout's own size; otherwise the
    // delegate's 300 and 90 point widths would apply.
    struct Pages : Tiles {
        ui::Size sizeForItemAt(CollectionView&, ui::CollectionViewFlowLayout& layout, IndexPath) override { return layout.itemSize; }
    };
    auto pages = std::make_shared<Pages>();
    pages->count = 5;
    auto collection = std::make_shared<CollectionView>(ui::Rect { 0, 0, 320, 200 }, layout);
    collection->registerCell<ui::CollectionViewCell>("Tile");
    collection->dataSource = pages;
    collection->delegate = pages;
    collection->isPagingEnabled = true;
    clock.runUntilIdle();
    EXPECT_EQ(collection->contentSize(), (ui::Size { 1600, 200 }));
    collection->drag({ 500, 0 });
    // 500 / 320 is about 1.56, which is nearest to page 2, at 640. The swipe then goes back one
    // page to 320, where only item 1 is visible.
    EXPECT_EQ(collection->contentOffset().x, 640) << "snapped to the nearest page";
    collection->swipePage(-1, /*horizontal=*/true);
    EXPECT_EQ(collection->contentOffset().x, 320);
    EXPECT_EQ(collection->indexPathsForVisibleItems(), (std::vector<IndexPath> { { 1, 0 } }));
}

}
