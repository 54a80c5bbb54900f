// ErrorViewDelegate.h - how an error view asks its screen to try again.
#pragma once

namespace plenwick {

/// What an ErrorView asks when its `onRetry` is not set; held without ownership. Screens set
/// `onRetry` to one of their methods instead of adopting this.
class ErrorViewDelegate {
public:
    virtual ~ErrorViewDelegate();
    virtual void retryActionTapped() = 0;
};

}
