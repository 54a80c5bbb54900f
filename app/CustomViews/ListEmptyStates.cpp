#include "app/CustomViews/ListEmptyStates.h"

#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Constants.h"
#include "app/Helper/Extension/BlankText.h"
#include "app/Helper/OverlaidRequest.h"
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

}

ui::Rect errorViewFrame(ui::View const& page)
{
    constexpr double floatingButtonGap = 8;
    constexpr double gap = 4;
    auto band = emptyViewFrame();
    // A page shorter than the screen (a pager's page under a header) would end above the band's
    // foot, and the floating button over the tab bar would stand on it: the band moves up, never
    // above the page's top, and keeps its height.
    auto screen = ui::Window::mainScreenBounds();
    services::FloatingActionButtonConfiguration button;
    double buttonTop = screen.height() - ui::TabBar::height - button.margin - button.size - floatingButtonGap;
    double foot = std::min(page.bounds().height(), buttonTop - page.convert({ 0, 0 }, nullptr).y);
    double lowest = std::max(0.0, foot - band.height());
    double wanted = std::max(0.0, std::min(band.minY(), lowest));
    // Nor does it lie over what the page shows outside its lists (a header's caption, a tile, a
    // button): of the places clear of them, the one nearest the usual place.
    auto spans = occupiedSpans(page);
    auto clear = [&](double top) {
        return std::ranges::none_of(spans, [&](auto const& span) { return span.first < top + band.height() && span.second > top; });
    };
    std::vector<double> places { wanted };
    for (auto const& [top, bottom] : spans) {
        places.push_back(bottom + gap);
        places.push_back(top - gap - band.height());
    }
    std::optional<double> best;
    for (double place : places) {
        if (place >= 0 && place <= lowest && clear(place) && (!best || std::abs(place - wanted) < std::abs(*best - wanted)))
            best = place;
    }
    band.origin.y = best.value_or(wanted);
    return band;
}

void addErrorView(ui::ViewController& screen, std::string const& message, std::function<void()> onRetry)
{
    // One band a screen: a second failure (the page read again as it shows) replaces the first.
    removeErrorViews(screen);
    auto errorView = std::make_shared<ErrorView>(errorViewFrame(*screen.view()));
    errorView->onRetry = std::move(onRetry);
    errorView->descriptionLbl->setText(message);
    screen.view()->addSubview(errorView);
}

void removeErrorViews(ui::ViewController& screen)
{
    auto subviews = screen.view()->subviews();
    for (auto const& subview : subviews)
        if (std::dynamic_pointer_cast<ErrorView>(subview))
            subview->removeFromSuperview();
}

void addNoRecordsFoundView(ui::ViewController& screen, std::string const& description)
{
    auto noRecord = std::make_shared<NoRecordView>(mainScreenFrame());
    noRecord->descriptionLbl->setText(description);
    noRecord->titleLbl->setText("");
    screen.view()->addSubview(noRecord);
}

}
