/*
 * Lays a mark out for each point after the first, then passes the bar's progress on to the mark
 * concerned. Configure has to run before the two handlers, which index the list it collects.
 */
#include "events/progress/gui_mark_spawner.h"

#include "core/array_extensions.h"
#include "events/progress/gui_mark.h"

namespace {

constexpr float kMarkY = -30;

} // namespace

void GUIMarkSpawner::Configure(const std::vector<int>& pointArray) {
    m_guiMarkList = markContainer->GetAllInChildren<GUIMark>(true);
    HideAllMarks();

    const int count = static_cast<int>(pointArray.size()) - 1;
    for (int i = 0; i < count; ++i) {
        // With four points on a container 600 wide, count is 3 and the marks stand at 200, 400 and
        // 600.
        const float x = markContainer->Size().x * static_cast<float>(i + 1) / static_cast<float>(count);
        GUIMark& mark = *m_guiMarkList.at(i);
        mark.Configure(*ArrayExtensions::NearestAt(giftBoxList, i));
        mark.GetNode().SetLocalScale(1).At(x, kMarkY).SetActive(true);
    }
}

void GUIMarkSpawner::HideAllMarks() {
    for (const Ref<GUIMark>& mark : m_guiMarkList)
        mark->GetNode().SetActive(false);
}

void GUIMarkSpawner::HandleProgressPassMark(int markIndex) {
    if (markIndex > 0)
        m_guiMarkList.at(markIndex - 1)->AnimateReachTheMark();
}

void GUIMarkSpawner::HandleProgressAnimateCompleted(int nextMark) {
    if (nextMark > 0)
        m_guiMarkList.at(nextMark - 1)->AnimateGiftBox();
}
