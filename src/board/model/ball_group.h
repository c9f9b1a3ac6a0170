// One ball of a level: its record, the cells it covers and the cells it controls.
#pragma once

#include "board/model/ball_stats.h"

#include <utility>
#include <vector>

class BallGroup {
public:
    explicit BallGroup(BallStats* stats) : m_ballStats(stats) {}

    BallStats* Stats() const { return m_ballStats; }
    void SetStats(BallStats* stats) { m_ballStats = stats; }
    bool HasNullData() const { return m_ballStats == nullptr; }

    const std::vector<int>& GroupBallsIndex() const { return m_groupBallsIndex; }
    void SetGroupBallsIndex(std::vector<int> cells) { m_groupBallsIndex = std::move(cells); }
    /// The cells of the balls that a lock or a smoke ball controls.
    const std::vector<int>& ChildBallIndexList() const { return m_childBallIndexList; }
    void SetChildBallIndexList(std::vector<int> cells) { m_childBallIndexList = std::move(cells); }

    BallType Type() const { return m_ballStats->Type(); }
    int Subtype() const { return m_ballStats->Subtype(); }
    ShieldType Shield() const { return m_ballStats->Shield(); }

    /// These three write to the shared record, and so to every ball of the kind.
    void SetType(BallType type) { m_ballStats->SetType(type); }
    void SetSubtype(int subtype) { m_ballStats->SetSubtype(subtype); }
    void SetShield(ShieldType shield) { m_ballStats->SetShield(shield); }

    void CalculateGroupIndexFromShape(int rootWorldIndex, int worldMapRows, int worldMapCols);

private:
    BallStats* m_ballStats;
    std::vector<int> m_groupBallsIndex;
    std::vector<int> m_childBallIndexList;
};
