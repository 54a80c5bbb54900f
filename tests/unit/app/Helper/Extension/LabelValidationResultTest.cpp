#include "app/Helper/Extension/LabelValidationResult.h"

#include "app/Modules/Validation/ValidationColors.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Label.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

using plenwick::ValidationColors;
using plenwick::ValidationResult;

TEST(LabelValidationResult, colourAndTextFollowTheResult)
{
    test::ManualClockScope clock;
    auto label = std::make_shared<ui::Label>();
    rx::PublishSubject<ValidationResult> results;
    auto subscription = results.asObservable().bind(plenwick::validationResult(*label));

    struct Case {
        char const* why;
        ValidationResult result;
        char const* text;
        ui::Color color;
    };
    Case const cases[] = {
        { "success in green", ValidationResult::success(" "), " ", ValidationColors::okColor },
        { "failure in red", ValidationResult::failed("Invalid PAN"), "Invalid PAN", ValidationColors::errorColor },
        { "validating in black", ValidationResult::validating(), "validating ...", ui::Color::black() },
        { "failure without message", ValidationResult::failed(), "", ValidationColors::errorColor },
        { "empty in black", ValidationResult::empty(), "", ui::Color::black() },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        results.onNext(c.result);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->textColor(), c.color);
    }

    EXPECT_EQ(ValidationColors::okColor, ui::Color(138.0 / 255, 221.0 / 255, 109.0 / 255, 1));
    EXPECT_EQ(ValidationColors::errorColor, ui::Color(242.0 / 255, 22.0 / 255, 22.0 / 255, 1));

    std::weak_ptr<ui::Label> gone = label;
    label.reset();
    results.onNext(ValidationResult::failed("after the screen closed")); // dropped, no crash
    EXPECT_TRUE(gone.expired()) << "the binding does not keep the label";
    subscription.dispose();
}

}
