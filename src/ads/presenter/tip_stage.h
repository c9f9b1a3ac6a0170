// A little framed board on which a tip is played out, over and over. It runs in real time, as the game stands still
// behind an ad.
#pragma once

#include "ads/presenter/ad_tips.h"
#include "core/base_behaviour.h"

class TipStage : public BaseBehaviour {
public:
    static constexpr float kPlaySeconds = 4;

    static TipStage& Build(Node& parent);

    void Play(const AdTip& tip);

private:
    Routine DoPlay(AdTip tip);
    Routine DoAim(std::vector<Vec2> path, Node& guide);
    void Strike(const AdTip::Ball& ball, Node& node, float delay);
    void Pop(Node& ball, float delay);
    void FreeFlumo(Vec2 position, float delay);

    Ref<Node> m_board;
    Ref<Node> m_cannon;
};
