// SchemeTypeTableViewCell.h - a row of the scheme-type filter: the type and its choice mark.
#pragma once

#include "platform/ui/TableViewCell.h"

namespace plenwick {

class SchemeTypeTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SchemeTypeTableViewCell() override;

    ui::Label* schemeTypeLabel = nullptr;
    /// Selected on the type in force.
    ui::Button* selectedButton = nullptr;
};

}
