#include "app/CustomViews/ListEmptyStates.h"

#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Constants.h"
#include "app/Helper/OverlaidRequest.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace plenwick {

rx::Disposable showProgressWhileLoading(rx::Observable<bool> const& loading, NoRecordViewProtocol& screen)
{
    return overlayWhileBusy(loading.doOnNext([&screen](bool isLoading) {
        if (isLoading)
            screen.removeNoRecordView();
    }));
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
    band.origin.y = std::max(0.0, std::min(band.minY(), foot - band.height()));
    return band;
}

void addErrorView(ui::ViewController& screen, std::string const& message, std::function<void()> onRetry)
{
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
