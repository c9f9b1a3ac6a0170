// Fades a node with everything below it, and switches their input on and off together.
#pragma once

#include "engine/render/draw_state.h"

namespace Engine {

class CanvasGroup : public DrawModifier {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }

    // When off, the controls below still catch the pointer but do not react.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    // When off, the pointer passes through everything below.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    void Modify(DrawState& state) const override { state.alpha *= Clamp01(m_alpha); }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace Engine
