// ErrorViewDelegate.h - how an error view asks its screen to try again.
#pragma once

namespace plenwick {

/// Adopted by the screens that show an ErrorView; held without ownership.
class ErrorViewDelegate {
public:
    virtual ~ErrorViewDelegate();
    virtual void retryActionTapped() = 0;
};

}
