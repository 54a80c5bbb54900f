// StackView.h - lays out its arranged subviews in a row or a column.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <vector>

namespace ui {

enum class LayoutAxis { Horizontal, Vertical };
enum class StackViewDistribution { Fill, FillEqually, FillProportionally, EqualSpacing, EqualCentering };
enum class StackViewAlignment { Fill, Leading, Top = Leading, FirstBaseline, Center, Trailing, Bottom = Trailing, LastBaseline };

/// Stands in for the platform stack view. Hidden arranged views take no place. Sizes along the
/// axis come from each view's intrinsic size (else its current frame); with Fill, the space
/// left over goes to the views without an intrinsic size, else to the last view.
class StackView : public View {
public:
    StackView();
    explicit StackView(std::vector<std::shared_ptr<View>> arrangedSubviews);
    explicit StackView(Rect frame);
    explicit StackView(Coder const& coder);
    ~StackView() override;

    std::vector<View*> const& arrangedSubviews() const { return arranged_; }
    /// Adds the view as a subview too.
    void addArrangedSubview(std::shared_ptr<View> view);
    void insertArrangedSubview(std::shared_ptr<View> view, size_t at);
    /// Stops arranging the view; it stays a subview, as on the platform.
    void removeArrangedSubview(View* view);

    LayoutAxis axis() const { return axis_; }
    void setAxis(LayoutAxis axis);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    StackViewDistribution distribution() const { return distribution_; }
    void setDistribution(StackViewDistribution distribution);
    StackViewAlignment alignment() const { return alignment_; }
    void setAlignment(StackViewAlignment alignment);

    void layoutSubviews() override;
    Size intrinsicContentSize() const override;

protected:
    void willRemoveSubview(View* view) override;

private:
    std::vector<View*> visibleArranged() const;
    static Size naturalSize(View const* view);

    std::vector<View*> arranged_; // not owning: each is also a subview
    LayoutAxis axis_ = LayoutAxis::Horizontal;
    double spacing_ = 0;
    StackViewDistribution distribution_ = StackViewDistribution::Fill;
    StackViewAlignment alignment_ = StackViewAlignment::Fill;
};

}
