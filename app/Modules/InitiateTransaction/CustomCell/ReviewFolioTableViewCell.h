// ReviewFolioTableViewCell.h - the folio line of the SIP review.
#pragma once

#include "platform/ui/TableViewCell.h"

#include <optional>
#include <string>

namespace ui {
class StackView;
class Label;
}

namespace plenwick {

class DarkContentLabel;

/// A review row: the nib holds the captions; configuring fills the values. With no view model
/// the cell is left as it was; an absent value shows as an empty text.
class ReviewFolioTableViewCell : public ui::TableViewCell {
public:
    ReviewFolioTableViewCell();
    explicit ReviewFolioTableViewCell(ui::Coder const& coder);
    ~ReviewFolioTableViewCell() override;

    DarkContentLabel* transactionTypeLabel = nullptr;
    DarkContentLabel* folioNumberLabel = nullptr;

    /// The request's folio number; with none both labels keep their nib text.
    void configureCell(std::optional<std::string> const& folioId);
};

}
