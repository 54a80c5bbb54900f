// CustomTextField.h - the text field of every form: floating placeholder, underline, warning.
#pragma once

#include "platform/ui/TextField.h"

#include <memory>
#include <string>

namespace plenwick {

/// A text field with three decorations the forms rely on, all lying outside its bounds:
/// - while it holds text, a small copy of its placeholder floats 12 points above it;
/// - a one-point underline just below it, light grey while empty and blue while filled;
/// - one warning label under it, where screens show the field's validation message.
/// The decorations are set up at the drawing pass and follow the text at every layout pass
/// and every edit. `numberOfCharacters` is for the screens' own checks; the field does not
/// enforce it.
class CustomTextField : public ui::TextField {
public:
    explicit CustomTextField(ui::Rect frame = {});
    explicit CustomTextField(ui::Coder const& coder);
    ~CustomTextField() override;

    double insetX = 0;
    double insetY = 0;
    /// Maximum length for the screens' checks; 0 means no limit.
    int numberOfCharacters = 0;
    /// The warning shown when the field is first drawn.
    std::string warningLabelTitle;
    /// Given to the warning label each time a warning is shown.
    ui::Color warningTextColor = ui::Color::rgb255(22, 59, 131);

    /// The floating placeholder.
    std::shared_ptr<ui::Label> const placeholderLabel = std::make_shared<ui::Label>();
    /// The warning line; screens may set its text or colour directly.
    std::shared_ptr<ui::Label> const warningLabel = std::make_shared<ui::Label>();
    /// The underline (a label used as a coloured bar).
    std::shared_ptr<ui::Label> const lineLabel = std::make_shared<ui::Label>();

    /// Shows `str` under the field (an empty text clears the warning; the label stays). The
    /// first call places the label `warningTop` points below the field, 30 high, across its width.
    void showWarningLabelWithString(std::string const& str);
    /// The field's own editing-changed action: follows the text and the field's width.
    void textViewDidChange();

    /// A disabled field is drawn faded, as a disabled button is (alpha 0.5); enabled again,
    /// it takes back full alpha unless the screen has set another meanwhile.
    void setEnabled(bool enabled) override;

    ui::Rect editingRect(ui::Rect bounds) const override;
    void draw(ui::Rect rect) override;
    void layoutSubviews() override;

    static constexpr ui::Color fieldTextColor = ui::Color::rgb255(57, 57, 57);
    static constexpr ui::Color emptyLineColor = ui::Color::rgb255(215, 219, 220);
    static constexpr ui::Color filledLineColor = ui::Color::rgb255(36, 133, 189);
    static constexpr double disabledAlpha = 0.5;
    /// How far under the field its warning starts, and how high it is for up to two of its lines.
    static constexpr double warningTop = 5;
    static constexpr double warningHeight = 30;

private:
    void applyFloatingPlaceholder();
    void placeWarningLabel();

    bool isObservingEdits_ = false;
    bool isFadedForDisabled_ = false;
};

}
