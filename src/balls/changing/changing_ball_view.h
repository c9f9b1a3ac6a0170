// A character's ball that changes after every turn.
#pragma once

#include "balls/character_ball_view.h"
#include "board/view/transform_end_of_turn.h"

template <class Character>
class ChangingBallView : public CharacterBallView<Character>, public Zorvik::ITransformEndOfTurn {
public:
    bool IsTransforming() const override { return m_isTransforming; }

protected:
    // Holds up the turn until the answer is called.
    [[nodiscard]] Action BeginTransform() {
        m_isTransforming = true;
        return this->WhileAlive([this] { m_isTransforming = false; });
    }

private:
    bool m_isTransforming = false;
};
