// Spreads a mark for each milestone evenly along an event's progress bar.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

#include <vector>

class GUIMark;

// Indices count the bar's points, where 0 is its start and has no mark.
class GUIMarkSpawner : public BaseBehaviour {
public:
    void Configure(const std::vector<int>& pointArray);
    void HideAllMarks();
    void HandleProgressPassMark(int markIndex);
    void HandleProgressAnimateCompleted(int nextMark);

    Ref<Node> markContainer;
    std::vector<Sprite> giftBoxList;

private:
    std::vector<Ref<GUIMark>> m_guiMarkList;
};
