// NoRecordView.h - what a list shows when its request returned nothing.
#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace plenwick {

/// A title ("No Records Found!" until the owner sets it) and a wrapped, centred description
/// inset 30 points from each side, from the top. Made from a frame only; a screen removes it
/// again with NoRecordViewProtocol's removeNoRecordView().
class NoRecordView : public ui::View {
public:
    explicit NoRecordView(ui::Rect frame);
    ~NoRecordView() override;

    std::shared_ptr<ui::Label> const titleLbl;
    std::shared_ptr<ui::Label> const descriptionLbl;

    void addCustomView();
    /// Places the labels as their constraints would; the description is as high as its
    /// wrapped text.
    void layoutSubviews() override;
};

}
