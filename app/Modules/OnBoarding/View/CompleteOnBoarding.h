// CompleteOnBoarding.h - the one way out of the onboarding introduction.
#pragma once

namespace plenwick {

/// Stores "OnBoardingCompleted" under "OnBoarding", so the introduction never shows again, and
/// has the application delegate (when there is one) install the root for the initial state:
/// the tokens reset to the client credential, the signed-out stack in the side-menu drawer.
/// The introduction's screens are released on the way: callers touch nothing of theirs after.
void completeOnBoarding();

}
