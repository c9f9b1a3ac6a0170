/*
 * Fills a row of ready-made marks with level numbers and gift boxes. The spawner collects the
 * marks from its container at each Configure, hides them all, and then shows as many as there are
 * entries, so the container must hold at least that many.
 */
#include "events/dungeon/gui_dungeon_mark.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

void GUIDungeon_Mark::Configure(const GUIDungeon_MarkData& data, Sprite giftBox) {
    giftBoxImage->GetNode().SetActive(data.hasRewards);
    if (data.hasRewards)
        giftBoxImage->SetSprite(giftBox).SetNativeSize();
    levelIdText->SetText(std::to_string(data.levelId));
}

void GUIDungeon_MarkSpawner::Configure(const std::vector<GUIDungeon_MarkData>& datas) {
    m_guiMarkList.clear();
    for (const Ref<Node>& child : markContainer->Children())
        if (const auto mark = child->Get<GUIDungeon_Mark>())
            m_guiMarkList.push_back(mark);
    HideAllMarks();

    // Aligns the boxes to the end of the list: 5 boxes and 3 marks use indices 2, 3 and 4, at
    // shares 1/3, 2/3 and 1 of the width.
    const std::size_t firstGiftBox = giftBoxList.size() - datas.size();
    for (std::size_t i = 0; i < datas.size(); ++i) {
        GUIDungeon_Mark& mark = *m_guiMarkList.at(i);
        mark.Configure(datas[i], giftBoxList.at(firstGiftBox + i));
        const float share = static_cast<float>(i + 1) / static_cast<float>(datas.size());
        mark.GetNode().At(Vec2{share, 0.5f}, 0, 0).SetActive(true);
    }
}

void GUIDungeon_MarkSpawner::HideAllMarks() {
    for (const Ref<GUIDungeon_Mark>& mark : m_guiMarkList)
        mark->GetNode().SetActive(false);
}
