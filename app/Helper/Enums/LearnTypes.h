// LearnTypes.h - the topics of the learning screen.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class LearnTypes {
    beginner,
    intermediate,
    advanced,
    takeQuiz,
    childEducation,
    video,
    calculators,
};

template<>
struct RawValues<LearnTypes> {
    static constexpr std::pair<LearnTypes, std::string_view> table[] = {
        { LearnTypes::beginner, "beginner" },
        { LearnTypes::intermediate, "intermediate" },
        { LearnTypes::advanced, "advanced" },
        { LearnTypes::takeQuiz, "takeQuiz" },
        { LearnTypes::childEducation, "childEducation" },
        { LearnTypes::video, "video" },
        { LearnTypes::calculators, "calculators" },
    };
};

/// The subtitle of the topic's row; "" for `video` and `calculators`.
std::string_view description(LearnTypes);

}
