// TableViewCell.h - a row of a table view.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace ui {

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class TableViewCellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };

/// Stands in for the platform table cell. Subviews go into `contentView`; the standard labels and
/// image view are made on first use, so custom cells carry none of them. A cell is reused by its
/// table: prepareForReuse() runs before it is handed out again.
class TableViewCell : public View {
public:
    TableViewCell();
    TableViewCell(TableViewCellStyle style, std::string reuseIdentifier);
    explicit TableViewCell(Rect frame);
    explicit TableViewCell(Coder const& coder);
    ~TableViewCell() override;

    TableViewCellStyle style() const { return style_; }
    std::string reuseIdentifier;

    View* contentView() const { return contentView_.get(); }
    Label* textLabel();
    /// Made only for the styles that have one (Value1, Value2, Subtitle), else nullptr.
    Label* detailTextLabel();
    ImageView* imageView();

    TableViewCellAccessoryType accessoryType = TableViewCellAccessoryType::None;
    std::shared_ptr<View> const& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);
    TableViewCellSelectionStyle selectionStyle = TableViewCellSelectionStyle::Default;
    std::shared_ptr<View> backgroundView;
    std::shared_ptr<View> selectedBackgroundView;
    EdgeInsets separatorInset { 0, 15, 0, 0 };

    bool isSelected() const { return isSelected_; }
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return isHighlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated);
    /// Resets the cell before its table hands it out again; subclasses call the base.
    virtual void prepareForReuse();

    void layoutSubviews() override;

protected:
    /// A tap inside the cell (not on a control) selects its row, as a person's tap does.
    bool handleTapInside(View& origin) override;

private:
    void build();

    TableViewCellStyle style_ = TableViewCellStyle::Default;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<View> accessoryView_;
    bool isSelected_ = false;
    bool isHighlighted_ = false;
};

}
