// The marks along an event map's progress bar: one for each level in view, with a gift box where a reward falls.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

#include <vector>

struct GUIDungeon_MarkData {
    int levelId = 0;
    bool hasRewards = false;
};

class GUIDungeon_Mark : public BaseBehaviour {
public:
    void Configure(const GUIDungeon_MarkData& data, Sprite giftBox);

    Ref<Image> giftBoxImage;
    Ref<Text> levelIdText;
};

class GUIDungeon_MarkSpawner : public BaseBehaviour {
public:
    // Spreads the marks evenly over the container's width, the last at its end.
    void Configure(const std::vector<GUIDungeon_MarkData>& datas);
    void HideAllMarks();

    Ref<Node> markContainer;
    // From the smallest to the biggest, which the last mark gets. No shorter than the row of marks.
    std::vector<Sprite> giftBoxList;

private:
    std::vector<Ref<GUIDungeon_Mark>> m_guiMarkList;
};
