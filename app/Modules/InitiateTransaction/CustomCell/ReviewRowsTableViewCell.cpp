/*
 * Shared base of the review cells, with a helper that matches list entries to rows by position.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"

#include "platform/ui/Label.h"

namespace plenwick {

ReviewRowsTableViewCell::ReviewRowsTableViewCell() = default;
ReviewRowsTableViewCell::ReviewRowsTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewRowsTableViewCell::~ReviewRowsTableViewCell() = default;

void ReviewRowsTableViewCell::showListRows(std::initializer_list<ui::View*> rows, std::size_t count, ui::Label* firstCaption,
    std::string const& firstTitle)
{
    std::size_t k = 0;
    for (auto* row : rows) {
        // With three rows, a count of 0 or 1 leaves only the first showing, and 2 hides just the
        // third.
        if (row)
            row->setHidden(k > 0 && k >= count);
        // Null rows are counted too, so the rows after one still match their entries.
        ++k;
    }
    if (firstCaption)
        firstCaption->setText(count == 0 ? "NA" : firstTitle);
}

}
