// Button.h - a push button with per-state titles and images.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {

enum class ButtonType { Custom, System, DetailDisclosure, InfoLight, InfoDark, ContactAdd, Close };
enum class ContentHorizontalAlignment { Center, Left, Right, Fill, Leading, Trailing };
enum class ContentVerticalAlignment { Center, Top, Bottom, Fill };

/// Stands in for the platform button. Titles, title colours, images and background images are
/// kept per state; a state without its own value shows the normal state's, as on the platform.
/// The title label and image view are subviews that always show the current values.
class Button : public Control {
public:
    Button();
    explicit Button(ButtonType type);
    explicit Button(Rect frame);
    explicit Button(Coder const& coder, ButtonType type = ButtonType::Custom);
    ~Button() override;

    /// Reactive extensions (Reactive.h).
    Reactive<Button> rx();

    // No setter is declared, so a caller picks the type when constructing the button.
    ButtonType buttonType() const { return buttonType_; }

    void setTitle(std::optional<std::string> title, ControlState state);
    std::optional<std::string> title(ControlState state) const;
    void setTitleColor(std::optional<Color> color, ControlState state);
    std::optional<Color> titleColor(ControlState state) const;
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state);
    std::optional<AttributedString> attributedTitle(ControlState state) const;
    void setImage(std::shared_ptr<Image> image, ControlState state);
    std::shared_ptr<Image> image(ControlState state) const;
    void setBackgroundImage(std::shared_ptr<Image> image, ControlState state);
    std::shared_ptr<Image> backgroundImage(ControlState state) const;

    // Looks the title up under the control's state at the time of the call, so the answer can
    // change when the state does, with no setTitle() in between.
    std::optional<std::string> currentTitle() const { return title(state()); }
    // Returns a plain Color where titleColor() returns an optional, so the caller has no missing
    // colour to handle here.
    Color currentTitleColor() const;
    std::shared_ptr<Image> currentImage() const { return image(state()); }
    std::shared_ptr<Image> currentBackgroundImage() const { return backgroundImage(state()); }

    // The pointer is borrowed. The button holds the label through titleLabel_, so don't delete it
    // or keep it beyond the button's life.
    Label* titleLabel() const { return titleLabel_.get(); }
    ImageView* imageView() const { return imageView_.get(); }

    // The insets, alignments and flags below are plain fields: assigning one runs no code of the
    // button, unlike a call to a setter.
    EdgeInsets contentEdgeInsets;
    EdgeInsets imageEdgeInsets;
    EdgeInsets titleEdgeInsets;
    ContentHorizontalAlignment contentHorizontalAlignment = ContentHorizontalAlignment::Center;
    ContentVerticalAlignment contentVerticalAlignment = ContentVerticalAlignment::Center;
    bool adjustsImageWhenHighlighted = true;
    bool showsTouchWhenHighlighted = false;

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;
    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;

private:
    // An absent key and a key stored with nullopt or a null pointer are different things to the
    // map, so code that reads one must decide what each means.
    template<class T>
    using PerState = std::map<ControlState, T>;
    // Works on the map passed in and needs no button, so one template can serve all five maps
    // below. The result is a copy, although a copied shared_ptr still points to the same image.
    template<class T>
    static T lookup(PerState<T> const& values, ControlState state);
    void build();
    void updateContent();

    ButtonType buttonType_ = ButtonType::Custom;
    PerState<std::optional<std::string>> titles_;
    PerState<std::optional<Color>> titleColors_;
    PerState<std::optional<AttributedString>> attributedTitles_;
    PerState<std::shared_ptr<Image>> images_;
    PerState<std::shared_ptr<Image>> backgroundImages_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
};

}
