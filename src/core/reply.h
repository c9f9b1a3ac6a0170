// A callback that a routine can wait for, and that keeps what it was called with:
//
//     const Reply<bool> bought;
//     display->ShowDeathBubblePopup(shownTime, bought);
//     co_await bought;
//     if (bought.Get()) ...
//
// Copies share one answer, so the callee may keep its copy after the routine has ended.
#pragma once

#include "engine/routine/routine.h"

#include <memory>
#include <optional>
#include <tuple>

template <class... Values>
class Reply {
public:
    void operator()(Values... values) const { m_answer->emplace(std::move(values)...); }

    bool HasCome() const { return m_answer->has_value(); }
    // Both throw before the answer has come.
    const std::tuple<Values...>& All() const { return m_answer->value(); }
    auto Get() const { return std::get<0>(All()); }

    Engine::Until operator co_await() const {
        return Engine::Until{[answer = m_answer] { return answer->has_value(); }};
    }

private:
    using Answer = std::optional<std::tuple<Values...>>;

    std::shared_ptr<Answer> m_answer = std::make_shared<Answer>();
};
