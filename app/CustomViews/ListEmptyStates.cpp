#include "app/CustomViews/ListEmptyStates.h"

#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Constants.h"
#include "app/Helper/Extension/BlankText.h"
#include "app/Helper/OverlaidRequest.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace plenwick {

rx::Disposable showProgressWhileLoading(rx::Observable<bool> const& loading, NoRecordViewProtocol& screen)
{
    return overlayWhileBusy(loading.doOnNext([&screen](bool isLoading) {
        if (isLoading)
            screen.removeNoRecordView();
    }));
}

namespace {

/// The spans, top to bottom in `page`, of what a person reads or taps there outside its lists:
/// texts, controls, pictures and cards. A list's rows are what the failed read would have
/// brought, so a list is room for the band.
std::vector<std::pair<double, double>> occupiedSpans(ui::View const& page)
{
    std::vector<std::pair<double, double>> spans;
    double half = page.bounds().height() / 2;
    std::function<void(ui::View const&)> walk = [&](ui::View const& view) {
        if (view.isHidden() || view.alpha() <= 0.01 || dynamic_cast<ErrorView const*>(&view) || dynamic_cast<ui::TableView const*>(&view)
            || dynamic_cast<ui::CollectionView const*>(&view))
            return;
        auto const* label = dynamic_cast<ui::Label const*>(&view);
        auto const* image = dynamic_cast<ui::ImageView const*>(&view);
        auto ground = view.backgroundColor();
        bool card = view.layer().shadowOpacity > 0 || view.layer().borderWidth > 0 || (ground && ground->alpha > 0.99);
        bool shown = (label && !isBlank(label->text().value_or(""))) || dynamic_cast<ui::Control const*>(&view) || (image && image->image())
            || (card && view.bounds().height() < half);
        if (shown) {
            auto top = view.convert({ 0, 0 }, &page).y;
            spans.emplace_back(top, top + view.bounds().height());
        }
        if (!label && !dynamic_cast<ui::Control const*>(&view))
            for (auto const& child : view.subviews())
                walk(*child);
    };
    for (auto const& child : page.subviews())
        walk(*child);
    return spans;
}

bool isShownList(ui::View const& view)
{
    return (dynamic_cast<ui::TableView const*>(&view) || dynamic_cast<ui::CollectionView const*>(&view)) && !view.isHidden()
        && view.alpha() > 0.01 && view.bounds().height() > 0 && view.bounds().width() > 0;
}

/// The page's list (the largest it shows): where what the failed read would have brought lies.
ui::ScrollView* pageList(ui::View const& page)
{
    ui::ScrollView* best = nullptr;
    double bestArea = 0;
    std::function<void(ui::View const&)> walk = [&](ui::View const& view) {
        if (view.isHidden() || view.alpha() <= 0.01 || dynamic_cast<ErrorView const*>(&view) || dynamic_cast<NoRecordView const*>(&view))
            return;
        if (isShownList(view)) {
            double area = view.bounds().width() * view.bounds().height();
            if (area > bestArea) {
                bestArea = area;
                best = const_cast<ui::ScrollView*>(static_cast<ui::ScrollView const*>(&view));
            }
            return; // a list inside a row belongs to that row
        }
        for (auto const& child : view.subviews())
            walk(*child);
    };
    for (auto const& child : page.subviews())
        walk(*child);
    return best;
}

/// A list's frame in the page, and where the rows it shows end there (its top when it shows
/// none): headers and sections included, no further than its frame.
struct ListRoom {
    ui::Rect frame;
    double rowsEnd = 0;
};

ListRoom roomOf(ui::ScrollView const& list, ui::View const& page)
{
    auto origin = list.convert(list.bounds().origin, &page);
    ui::Rect frame { origin.x, origin.y, list.bounds().width(), list.bounds().height() };
    double content = list.contentSize().height - list.contentOffset().y;
    return { frame, std::clamp(frame.minY() + std::max(0.0, content), frame.minY(), frame.maxY()) };
}

constexpr double bandGap = 4;
constexpr double floatingButtonGap = 8;

/// Where, in `page`, the band's lowest place ends: the page's foot, or above the floating button
/// over the tab bar where that stands higher.
double bandFoot(ui::View const& page)
{
    auto screen = ui::Window::mainScreenBounds();
    services::FloatingActionButtonConfiguration button;
    double buttonTop = screen.height() - ui::TabBar::height - button.margin - button.size - floatingButtonGap;
    return std::min(page.bounds().height(), buttonTop - page.convert({ 0, 0 }, nullptr).y);
}

/// How much of the list's end the tab bar and the floating button stand over: the band at the
/// list's end stays clear of them, as a last row does.
double coveredEnd(ui::ScrollView const& list)
{
    auto const* window = list.window();
    if (!window)
        return 0;
    double end = list.convert({ 0, list.bounds().maxY() }, nullptr).y;
    double clear = end;
    auto shown = [](ui::View const& view) {
        for (auto const* up = &view; up; up = up->superview()) {
            if (up->isHidden() || up->alpha() <= 0.01)
                return false;
        }
        return true;
    };
    for (auto* overlay : window->overlays()) {
        if (dynamic_cast<services::FloatingActionButton*>(overlay) && shown(*overlay))
            clear = std::min(clear, overlay->convert({ 0, 0 }, nullptr).y - floatingButtonGap);
    }
    for (auto const* up = list.superview(); up; up = up->superview()) {
        for (auto const& child : up->subviews()) {
            if (dynamic_cast<ui::TabBar const*>(child.get()) && shown(*child))
                clear = std::min(clear, child->convert({ 0, 0 }, nullptr).y);
        }
    }
    return std::max(0.0, end - clear);
}

/// The spans, top to bottom in `page`, of each view it shows, a list's shown rows in place of the
/// list (within its frame).
std::vector<std::pair<double, double>> shownBlocks(ui::View& page)
{
    std::vector<std::pair<double, double>> blocks;
    for (auto const& child : page.subviews()) {
        if (child->isHidden() || child->alpha() <= 0.01 || dynamic_cast<ErrorView*>(child.get()))
            continue;
        auto frame = child->frame();
        std::vector<ui::View*> rows;
        if (auto* table = dynamic_cast<ui::TableView*>(child.get()))
            std::ranges::copy(table->visibleCells(), std::back_inserter(rows));
        else if (auto* collection = dynamic_cast<ui::CollectionView*>(child.get()))
            std::ranges::copy(collection->visibleCells(), std::back_inserter(rows));
        else {
            blocks.emplace_back(frame.minY(), frame.maxY());
            continue;
        }
        for (auto* row : rows) {
            double top = row->convert({ 0, 0 }, &page).y;
            double bottom = std::min(top + row->bounds().height(), frame.maxY());
            top = std::max(top, frame.minY());
            if (bottom > top)
                blocks.emplace_back(top, bottom);
        }
    }
    return blocks;
}

/// The band addErrorView lays. Where the list's rows reach down past the band's lowest place
/// (rows that fill the list), the band follows them in the list, under its last row, and the
/// list's end grows by the band so that it scrolls clear of the floating button like a last row:
/// no row lies under it and every row shows whole. A list scrolled to its end (a later page that
/// failed) is brought on to show it. Rows that come later (another read of the page, a page that
/// loads) lay it again below them.
class ListErrorBand final : public ErrorView {
public:
    using ErrorView::ErrorView;

    ~ListErrorBand() override
    {
        if (auto list = followed_.lock())
            removeObserver(*list);
    }

    void lay(std::weak_ptr<ui::View> page)
    {
        page_ = std::move(page);
        lay();
    }

    void lay()
    {
        auto page = page_.lock();
        if (!page || !superview())
            return;
        giveBackList();
        page->layoutIfNeeded();
        auto band = errorViewFrame(*page);
        setFrame(band);
        auto* list = pageList(*page);
        if (!list)
            return;
        follow(*list);
        laidContentHeight_ = list->contentSize().height;
        auto room = roomOf(*list, *page);
        if (room.rowsEnd <= band.minY() + 0.5)
            return; // below the rows already, or at the top of an empty list
        // A list too short to show the whole band above what covers its end (a few tiles under
        // a chart) could never bring it into sight: it stays over the page, in sight, where
        // errorViewFrame put it.
        auto inset = list->contentInset();
        double covered = std::max(inset.bottom, coveredEnd(*list));
        if (room.frame.height() - inset.top - covered < bandGap + band.height())
            return;
        // Only a list scrolled away from its top to its end follows the band down; one that shows
        // its top keeps it.
        bool atEnd = list->contentOffset().y >= list->maximumContentOffset().y - 0.5
            && list->contentOffset().y > list->minimumContentOffset().y + 0.5;
        keptInset_ = inset.bottom;
        inset.bottom = bandGap + band.height() + covered;
        list->setContentInset(inset);
        setFrame({ 0, list->contentSize().height + bandGap, list->bounds().width(), band.height() });
        list->addSubview(weakSelfAs<ListErrorBand>().lock());
        inList_ = list->weakSelfAs<ui::ScrollView>();
        if (atEnd)
            list->setContentOffset(list->maximumContentOffset());
    }

    /// The list takes back its end, and the band goes back to the page.
    void giveBackList()
    {
        auto list = inList_.lock();
        inList_.reset();
        if (!list)
            return;
        auto inset = list->contentInset();
        inset.bottom = keptInset_;
        list->setContentInset(inset);
        auto offset = list->contentOffset();
        if (offset.y > list->maximumContentOffset().y)
            list->setContentOffset({ offset.x, list->maximumContentOffset().y });
        if (auto page = page_.lock(); page && superview() == list.get())
            page->addSubview(weakSelfAs<ListErrorBand>().lock());
    }

private:
    void follow(ui::ScrollView& list)
    {
        if (followed_.lock().get() == &list)
            return;
        if (auto old = followed_.lock())
            removeObserver(*old);
        followed_ = list.weakSelfAs<ui::ScrollView>();
        auto again = [weak = weakSelfAs<ListErrorBand>()](ui::IndexPath) {
            auto band = weak.lock();
            if (!band || band->pending_)
                return;
            band->pending_ = true;
            // After the work that showed the row: the list has its new rows laid by then.
            dispatch::MainQueue::main().async([weak] {
                auto band = weak.lock();
                if (!band)
                    return;
                band->pending_ = false;
                auto list = band->followed_.lock();
                if (list && std::abs(list->contentSize().height - band->laidContentHeight_) > 0.5)
                    band->lay();
            });
        };
        if (auto* table = dynamic_cast<ui::TableView*>(&list))
            observer_ = table->addDisplayObserver(again);
        else if (auto* collection = dynamic_cast<ui::CollectionView*>(&list))
            observer_ = collection->addDisplayObserver(again);
    }

    void removeObserver(ui::ScrollView& list)
    {
        if (auto* table = dynamic_cast<ui::TableView*>(&list))
            table->removeDisplayObserver(observer_);
        else if (auto* collection = dynamic_cast<ui::CollectionView*>(&list))
            collection->removeDisplayObserver(observer_);
    }

    std::weak_ptr<ui::View> page_;
    std::weak_ptr<ui::ScrollView> followed_;
    std::weak_ptr<ui::ScrollView> inList_;
    double keptInset_ = 0;
    double laidContentHeight_ = 0;
    int observer_ = -1;
    bool pending_ = false;
};

}

ui::Rect errorViewFrame(ui::View const& page)
{
    auto band = emptyViewFrame();
    // A page shorter than the screen (a pager's page under a header) would end above the band's
    // foot, and the floating button over the tab bar would stand on it: the band moves up, never
    // above the page's top, and keeps its height.
    double lowest = std::max(0.0, bandFoot(page) - band.height());
    // Its place is the list's room: at its top, just below what the page shows above it, and
    // below the rows it shows; where they fill the list, its lowest place (the band then goes
    // into the list, under its last row). A page without a list has it just under the lowest of
    // what it shows (the read's figures would have filled that), or at the usual place on a blank
    // page.
    auto spans = occupiedSpans(page);
    double wanted = std::max(0.0, std::min(band.minY(), lowest));
    double highest = 0;
    if (!spans.empty())
        wanted = std::clamp(std::ranges::max(spans, {}, [](auto const& span) { return span.second; }).second + bandGap, 0.0, lowest);
    if (auto const* list = pageList(page)) {
        auto room = roomOf(*list, page);
        double top = room.rowsEnd > room.frame.minY() ? room.rowsEnd + bandGap : room.frame.minY();
        double lowestInList = std::min(lowest, room.frame.maxY() - band.height());
        wanted = std::clamp(std::min(top, lowestInList), 0.0, lowest);
        highest = wanted; // never up over the rows, nor above the list
    }
    // Nor does it lie over what the page shows outside its lists (a header's caption, a tile, a
    // button): of the places clear of them, the one nearest its place.
    auto clear = [&](double top) {
        return std::ranges::none_of(spans, [&](auto const& span) { return span.first < top + band.height() && span.second > top; });
    };
    std::vector<double> places { wanted };
    for (auto const& [top, bottom] : spans) {
        places.push_back(bottom + bandGap);
        places.push_back(top - bandGap - band.height());
    }
    std::optional<double> best;
    for (double place : places) {
        if (place >= highest && place <= lowest && clear(place) && (!best || std::abs(place - wanted) < std::abs(*best - wanted)))
            best = place;
    }
    band.origin.y = best.value_or(wanted);
    return band;
}

void addErrorView(ui::ViewController& screen, std::string const& message, std::function<void()> onRetry)
{
    // One band a screen: a second failure (the page read again as it shows) replaces the first.
    removeErrorViews(screen);
    auto errorView = std::make_shared<ListErrorBand>(emptyViewFrame());
    errorView->onRetry = std::move(onRetry);
    errorView->descriptionLbl->setText(message);
    screen.view()->addSubview(errorView);
    errorView->lay(screen.view()->weakSelfAs<ui::View>());
}

void addErrorViewUnder(ui::ViewController& screen, ui::View const& above, std::string const& message, std::function<void()> onRetry)
{
    removeErrorViews(screen);
    auto& page = *screen.view();
    auto band = emptyViewFrame();
    double foot = bandFoot(page);
    band.origin.y = std::clamp(above.convert({ 0, above.bounds().maxY() }, &page).y, 0.0, std::max(0.0, foot - band.height()));
    // Where its foot would cut what the page shows (a chart, a row of tiles), it reaches down over
    // the whole of it and its shadow, as far as the page leaves it room: what shows is shown whole.
    double end = band.maxY();
    for (bool grew = true; grew;) {
        grew = false;
        for (auto const& [top, bottom] : shownBlocks(page)) {
            if (top < end && bottom > end && bottom <= foot) {
                end = std::min(bottom + bandGap, foot);
                grew = true;
            }
        }
    }
    band.size.height = end - band.minY();
    auto errorView = std::make_shared<ErrorView>(band);
    errorView->onRetry = std::move(onRetry);
    errorView->descriptionLbl->setText(message);
    page.addSubview(errorView);
}

void removeErrorViews(ui::ViewController& screen)
{
    // Each band gives its list back first (one laid in its list comes back to the page).
    std::vector<std::shared_ptr<ListErrorBand>> bands;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        for (auto const& child : view.subviews()) {
            if (auto band = std::dynamic_pointer_cast<ListErrorBand>(child))
                bands.push_back(band);
            else
                walk(*child);
        }
    };
    walk(*screen.view());
    for (auto const& band : bands)
        band->giveBackList();
    auto subviews = screen.view()->subviews();
    for (auto const& subview : subviews) {
        if (std::dynamic_pointer_cast<ErrorView>(subview))
            subview->removeFromSuperview();
    }
}

void addNoRecordsFoundView(ui::ViewController& screen, std::string const& description)
{
    addNoRecordsFoundView(screen, mainScreenFrame(), description);
}

void addNoRecordsFoundView(ui::ViewController& screen, ui::Rect frame, std::string const& description)
{
    auto noRecord = std::make_shared<NoRecordView>(frame);
    noRecord->descriptionLbl->setText(description);
    noRecord->titleLbl->setText("");
    screen.view()->addSubview(noRecord);
}

}
