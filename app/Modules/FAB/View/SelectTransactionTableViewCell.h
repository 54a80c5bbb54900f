// SelectTransactionTableViewCell.h - a row with one title, from its nib.
#pragma once

#include "platform/ui/TableViewCell.h"

namespace plenwick {

/// The chooser's row; the systematic corner's and the statements' type lists reuse it.
class SelectTransactionTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SelectTransactionTableViewCell() override;

    ui::Label* titleLabel = nullptr;
};

}
