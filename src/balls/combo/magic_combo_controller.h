// Flies the creature of a popped magic or dark ball to the combo tree, where it raises or ends the combo.
#pragma once

#include "core/base_behaviour.h"

class ComboController;
class MagicBallAnimation;

class MagicComboController : public BaseBehaviour {
public:
    enum class Type { DARK_POWER, MAGIC };
    enum class State { IDLE, PROCESSING };

    void Configure(Ref<ComboController> controller) { m_ComboController = controller; }
    // Only a creature of this kind may fly.
    void ConfigureType(Type type) { m_type = type; }
    State CurrentState() const { return m_state; }

    // One creature flies at a time. For any other, `onFinish` is called at once and it stays with its ball.
    void PopMagicBall(Type type, Ref<MagicBallAnimation> character, Action onFinish);

    Ref<Node> comboTreeTargetTrans;

private:
    Routine DoPopMagicBall(Ref<MagicBallAnimation> character, Action onFinish);

    Type m_type = Type::DARK_POWER;
    State m_state = State::IDLE;
    Ref<ComboController> m_ComboController;
};
