// Gives a card its height in the shop's list, and folds it shut or open.
#pragma once

#include "core/base_behaviour.h"

class GUIShopPopup_ItemScaler : public BaseBehaviour {
public:
    enum class HeightConfigure { NORMAL, WITH_HEADER, HIDED };

    GUIShopPopup_ItemScaler(float itemHeight, float itemHeightWithHeader)
        : m_itemHeight(itemHeight), m_itemHeightWithHeader(itemHeightWithHeader), m_correctHeight(itemHeight) {}

    void ConfigureHeight(HeightConfigure configure);
    // 0 is shut and 1 open.
    void ScaleYTo(float factor);
    // The same in visible steps.
    Routine DoScaleYTo(float factor);

private:
    void Stop();
    void SetFactor(float factor);

    float m_itemHeight;
    float m_itemHeightWithHeader;
    float m_correctHeight;
};
