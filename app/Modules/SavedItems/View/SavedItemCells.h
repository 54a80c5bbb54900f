// SavedItemCells.h - the rows of the saved-items list: a drafted folio and an unfinished transaction.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <memory>

namespace ui {
class Button;
}

namespace plenwick {

class CardHeadingLabel;
class GridHeadingLabel;
struct SavedFolioViewModel;
struct SavedItemsCellViewModel;

// Receives the taps of drafted-folio rows. The method names differ from those of
// SavedItemCellDelegate, so one controller can implement both and still tell the sections apart.
class SavedFolioItemCellDelegate {
public:
    virtual ~SavedFolioItemCellDelegate();
    // The index is the row within the folio section, as it stood when the cell was last
    // configured.
    virtual void deleteFolioButtonTapped(int index) = 0;
    virtual void editFolioButtonTapped(int index) = 0;
};

// Receives the taps of unfinished-transaction rows, with the index counted within their own
// section.
class SavedItemCellDelegate {
public:
    virtual ~SavedItemCellDelegate();
    virtual void deleteButtonTapped(int index) = 0;
    virtual void editButtonTapped(int index) = 0;
};

/// The buttons call the delegate with their tag, the row.
class SavedFolioTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SavedFolioTableViewCell() override;

    ui::Outlet<GridHeadingLabel> holdingStatusLabel { this, "holdingStatusLabel" };
    ui::Outlet<CardHeadingLabel> nameLabel { this, "nameLabel" };
    ui::Outlet<ui::Label> initiateDateLabel { this, "initiateDateLabel" };
    ui::Outlet<ui::Button> deleteButton { this, "deleteButton" };
    ui::Outlet<ui::Button> editButton { this, "editButton" };
    // Weak, so that a cell does not keep the list alive. The list sets it again each time it
    // configures a row.
    std::weak_ptr<SavedFolioItemCellDelegate> delegate;

    void awakeFromNib() override;
    void layoutSubviews() override;
    // Sets the texts only; the button tags and the delegate are the caller's to set.
    void configCell(SavedFolioViewModel const& modelObj);
    void deleteButtonTapped();
    void editButtonTapped();
};

// The row for an unfinished transaction, with the same contract for tags and delegate as the folio
// row.
class SavedItemsTableCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SavedItemsTableCell() override;

    ui::Outlet<GridHeadingLabel> transactionTypeLabel { this, "transactionTypeLabel" };
    ui::Outlet<CardHeadingLabel> nameLabel { this, "nameLabel" };
    ui::Outlet<ui::Label> initiateDateLabel { this, "initiateDateLabel" };
    ui::Outlet<ui::Button> deleteButton { this, "deleteButton" };
    ui::Outlet<ui::Button> editButton { this, "editButton" };
    std::weak_ptr<SavedItemCellDelegate> delegate;

    void awakeFromNib() override;
    void layoutSubviews() override;
    void configCell(SavedItemsCellViewModel const& modelObj);
    void deleteButtonTapped();
    void editButtonTapped();
};

}
