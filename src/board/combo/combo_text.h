// The lettering that calls out each step of a combo.
#pragma once

#include "core/base_behaviour.h"

#include <string>

class ComboText : public BaseBehaviour {
public:
    static ComboText& Build(Node& parent);

    // `comboLevel` is the tree's step. The first step is no combo yet, so the second reads "x1".
    void Show(int comboLevel);

    Ref<Skeleton> animation;
    std::string comboAnimation = "show";
    // Skins.
    std::string comboX1 = "x1";
    std::string comboX2 = "x2";
    std::string comboX3 = "x3";
    std::string comboX4 = "x4";
    std::string comboX5 = "x5";

private:
    const std::string& SkinOf(int comboLevel) const;
    Routine DoShow();

    RoutineHandle m_showRoutine;
};
