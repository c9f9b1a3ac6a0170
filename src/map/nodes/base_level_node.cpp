/*
 * Lets one node stand for one level after another: Occupy ends a running jump, then sets number
 * and place, and opens or locks the node through hooks that a derived class overrides.
 */
#include "map/nodes/base_level_node.h"

#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "map/camera/button_click_checker.h"
#include "map/nodes/level_config_database.h"

void BaseLevelNode::MakeTappable(Node& root, float radius) {
    root.SetTag(ButtonClickChecker::LevelSeclectBtnLayer).SetLayer(ButtonClickChecker::LevelSeclectBtnLayer);
    root.Add<Engine::CircleCollider>(radius);
}

void BaseLevelNode::ConfigureId(int id) {
    m_levelId = id;
    indexText->SetText(std::to_string(id));
}

void BaseLevelNode::Occupy(const LevelSelectData& entry, int highestLevelWon) {
    // A jump would carry the node back to where it began.
    m_jump.Complete();
    ConfigureId(entry.levelID);
    GetNode().SetLocalPosition(entry.position);
    // With level 4 the highest won, level 5 gives 4 > 4 and stays open, while level 6 gives 5 > 4
    // and is locked.
    if (entry.levelID - 1 > highestLevelWon)
        DisableSelection();
    else
        EnableSelection();
}

Ref<Engine::Collider> BaseLevelNode::VCollider() const {
    return GetNode().Get<Engine::Collider>();
}

void BaseLevelNode::JumpAndScale(float tempo, float peakScale) {
    struct Beat {
        Vec2 scale;
        float lift;
        float seconds;
    };
    const Beat beats[] = {
        {{0.8f, 1.1f}, 0.1f, 1}, {{1.1f, 0.7f}, -0.1f, 0.8f}, {Vec2{peakScale}, 0, 0.5f}, {{1, 1}, 0, 0.3f}};

    m_jump.Complete();
    Node& node = GetNode();
    m_jump = Tween::Sequence(this);
    // Scale and height are read while the sequence is still being built, so each beat is a
    // multiple of the resting size, not of the beat before.
    for (const Beat& beat : beats)
        m_jump.Append(Tween::Scale(node, node.LocalScale() * beat.scale, beat.seconds / tempo).SetEase(Ease::InOutSine))
            .Join(Tween::MoveY(node, node.Position().y + beat.lift, beat.seconds / tempo).SetEase(Ease::InOutSine));
}
