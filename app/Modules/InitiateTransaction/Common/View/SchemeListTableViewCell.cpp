/*
 * Shows one scheme name per row, following the row model's name stream for as long as the cell
 * holds that row.
 */
#include "app/Modules/InitiateTransaction/Common/View/SchemeListTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/Image.h"

namespace plenwick {

SchemeListTableViewCell::~SchemeListTableViewCell() = default;

void SchemeListTableViewCell::setSchemeCellViewModel(std::optional<SchemeCellViewModel> row)
{
    schemeCellViewModel_ = std::move(row);
    // Replacing the bag ends the former row's subscription before the new one starts. The
    // subscription below holds a plain label pointer; the bag is declared after `titleLabel`, so
    // it is destroyed first.
    disposeBag = rx::DisposeBag();
    if (!schemeCellViewModel_)
        return;
    auto* label = titleLabel.get();
    schemeCellViewModel_->schemeName.subscribe([label](std::string const& name) { label->setText(name); }).disposed(disposeBag);
}

void SchemeListTableViewCell::showGridSelection()
{
    auto selection = std::make_shared<ui::View>();
    selection->setBackgroundColor(ui::patternColor(ui::Image::named("bgGridSelection")));
    selectedBackgroundView = std::move(selection);
}

}
