/*
 * Gives each learning topic its fixed subtitle; the views returned point at string literals, so
 * they stay valid for the whole run.
 */
#include "app/Helper/Enums/LearnTypes.h"

namespace plenwick {

std::string_view description(LearnTypes learnType)
{
    switch (learnType) {
    case LearnTypes::beginner:
        return "New to Mutual funds";
    case LearnTypes::intermediate:
        return "Know about Mutual funds";
    case LearnTypes::advanced:
        return "An expert on Mutual funds";
    case LearnTypes::takeQuiz:
        return "Know your financial literacy";
    case LearnTypes::childEducation:
        return "Ideal for saving for key milestones of your life like retirement planning, buying a home or "
               "planning for your child's education";
    case LearnTypes::video:
    case LearnTypes::calculators:
        return "";
    }
    // Reached only by a value outside the enumeration; without a default label a compiler can warn
    // when a new topic is left out.
    return {};
}

}
