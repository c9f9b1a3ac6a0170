// A popup's side of a rewarded video, to hold as a member: it listens only while its video shows, and hears of that
// video once.
#pragma once

#include "engine/core/object.h"

#include <functional>
#include <string>

class RewardedVideo : public Engine::Object {
public:
    static bool IsLoaded(const std::string& placement);

    // `onResult` tells whether the video was watched to its end. While a result is still due, this does nothing.
    void Show(const std::string& placement, std::function<void(bool watched)> onResult);
    // For a popup that closes: a result that is still due goes nowhere.
    void Cancel();
    bool IsShowing() const { return static_cast<bool>(m_onResult); }

private:
    void HandleResult(bool watched);

    std::function<void(bool)> m_onResult;
};
