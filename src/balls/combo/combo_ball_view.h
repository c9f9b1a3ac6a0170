// The two balls that act on the combo: the magic ball raises it by a step, the dark ball ends it.
#pragma once

#include "balls/character_ball_view.h"
#include "balls/combo/magic_ball_animation.h"
#include "balls/combo/magic_combo_controller.h"

class ComboBallView : public CharacterBallView<MagicBallAnimation> {
public:
    void ConfigureTexture() override;
    void ConfigureBallInBoard() override;
    // The view stays, empty, until its creature has reached the tree.
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;

protected:
    explicit ComboBallView(MagicComboController::Type type) : m_type(type) {}

private:
    bool IsMagic() const { return m_type == MagicComboController::Type::MAGIC; }

    MagicComboController::Type m_type;
};

class MagicBallView : public ComboBallView {
public:
    MagicBallView() : ComboBallView(MagicComboController::Type::MAGIC) {}
};

class DarkBallView : public ComboBallView {
public:
    DarkBallView() : ComboBallView(MagicComboController::Type::DARK_POWER) {}
};
