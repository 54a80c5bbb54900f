#include "app/CustomViews/ListEmptyStates.h"

#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Constants.h"
#include "app/Helper/OverlaidRequest.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

rx::Disposable showProgressWhileLoading(rx::Observable<bool> const& loading, NoRecordViewProtocol& screen)
{
    return overlayWhileBusy(loading.doOnNext([&screen](bool isLoading) {
        if (isLoading)
            screen.removeNoRecordView();
    }));
}

void addErrorView(ui::ViewController& screen, std::string const& message, std::function<void()> onRetry)
{
    auto errorView = std::make_shared<ErrorView>(emptyViewFrame());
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
