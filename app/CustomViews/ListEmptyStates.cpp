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

/// The band addErrorView lays. Where the list's rows reach down to its place (rows that fill the
/// list), the list ends above it while it shows, so that no row scrolls under it; rows that come
/// later (another read of the page, a page that loads) lay it again below them.
class ListErrorBand final : public ErrorView {
public:
    using ErrorView::ErrorView;

    ~ListErrorBand() override
    {
        if (auto list = followed_.lock())
            removeObserver(*list);
    }

    void lay()
    {
        auto* page = superview();
        if (!page)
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
        double overlap = room.frame.maxY() - (band.minY() - bandGap);
        // Rows reaching under the band, and a list left tall enough to show one.
        if (room.rowsEnd <= band.minY() || overlap <= 0 || room.frame.height() - overlap < 44)
            return;
        bool atEnd = list->contentOffset().y >= list->maximumContentOffset().y - 0.5;
        auto frame = list->frame();
        frame.size.height -= overlap;
        list->setFrame(frame);
        shortened_ = list->weakSelfAs<ui::ScrollView>();
        shortenedBy_ = overlap;
        shortBottom_ = frame.maxY();
        // The band lies between the list's end and the floating button: the room the list kept
        // at its end for the button would only hide its last row.
        auto inset = list->contentInset();
        keptInset_ = inset.bottom;
        inset.bottom = 0;
        list->setContentInset(inset);
        // Scrolled to its end (a page that failed after it), the last rows stay in sight over the band.
        if (atEnd)
            list->setContentOffset(list->maximumContentOffset());
    }

    /// The list takes back its height, unless its screen has moved its end since.
    void giveBackList()
    {
        auto list = shortened_.lock();
        shortened_.reset();
        if (!list || std::abs(list->frame().maxY() - shortBottom_) > 0.5)
            return;
        auto frame = list->frame();
        frame.size.height += shortenedBy_;
        list->setFrame(frame);
        auto inset = list->contentInset();
        inset.bottom = keptInset_;
        list->setContentInset(inset);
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

    std::weak_ptr<ui::ScrollView> followed_;
    std::weak_ptr<ui::ScrollView> shortened_;
    double shortenedBy_ = 0;
    double shortBottom_ = 0;
    double keptInset_ = 0;
    double laidContentHeight_ = 0;
    int observer_ = -1;
    bool pending_ = false;
};

}

ui::Rect errorViewFrame(ui::View const& page)
{
    constexpr double floatingButtonGap = 8;
    auto band = emptyViewFrame();
    // A page shorter than the screen (a pager's page under a header) would end above the band's
    // foot, and the floating button over the tab bar would stand on it: the band moves up, never
    // above the page's top, and keeps its height.
    auto screen = ui::Window::mainScreenBounds();
    services::FloatingActionButtonConfiguration button;
    double buttonTop = screen.height() - ui::TabBar::height - button.margin - button.size - floatingButtonGap;
    double foot = std::min(page.bounds().height(), buttonTop - page.convert({ 0, 0 }, nullptr).y);
    double lowest = std::max(0.0, foot - band.height());
    // Its place is the list's room: at its top, just below what the page shows above it, and
    // below the rows it shows; where they fill the list, its lowest place (the list then ends
    // above the band). A page without a list keeps the usual place.
    double wanted = std::max(0.0, std::min(band.minY(), lowest));
    double highest = 0;
    if (auto const* list = pageList(page)) {
        auto room = roomOf(*list, page);
        double top = room.rowsEnd > room.frame.minY() ? room.rowsEnd + bandGap : room.frame.minY();
        double lowestInList = std::min(lowest, room.frame.maxY() - band.height());
        wanted = std::clamp(std::min(top, lowestInList), 0.0, lowest);
        highest = wanted; // never up over the rows, nor above the list
    }
    // Nor does it lie over what the page shows outside its lists (a header's caption, a tile, a
    // button): of the places clear of them, the one nearest its place.
    auto spans = occupiedSpans(page);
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
    errorView->lay();
}

void removeErrorViews(ui::ViewController& screen)
{
    auto subviews = screen.view()->subviews();
    for (auto const& subview : subviews) {
        if (auto band = std::dynamic_pointer_cast<ListErrorBand>(subview))
            band->giveBackList();
        if (std::dynamic_pointer_cast<ErrorView>(subview))
            subview->removeFromSuperview();
    }
}

void addNoRecordsFoundView(ui::ViewController& screen, std::string const& description)
{
    auto noRecord = std::make_shared<NoRecordView>(mainScreenFrame());
    noRecord->descriptionLbl->setText(description);
    noRecord->titleLbl->setText("");
    screen.view()->addSubview(noRecord);
}

}
