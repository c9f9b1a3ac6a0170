// The record of one kind of ball: what it is, what it scores and how it looks. Records are owned by BallsConfigure
// and shared by every cell and view of that kind.
#pragma once

#include "board/model/ball_shape.h"
#include "board/model/ball_type.h"

#include <memory>
#include <string>
#include <utility>

class BallStats {
public:
    using BallType = ::BallType;
    using ShieldType = ::ShieldType;

    BallStats() = default;
    BallStats(BallType type, int subtype, ShieldType shield = ShieldType::None)
        : m_type(type), m_subtype(subtype), m_shieldType(shield) {}

    void Clone(const BallStats& ballStats) { *this = ballStats; }

    BallType Type() const { return m_type; }
    /// The colour of a coloured kind, the turns left of a clock, the orientation of a drum.
    int Subtype() const { return m_subtype; }
    ShieldType Shield() const { return m_shieldType; }
    int Score() const { return m_score; }
    /// Moves given (positive) or taken (negative) when the ball pops.
    int AmmoChangeAmount() const { return m_ammoChangeAmount; }
    int TurnsToAction() const { return m_turnsToAction; }
    int BallsToSpawn() const { return m_ballsToSpawn; }
    const std::string& Name() const { return m_name; }
    /// Pictures are sprite names; empty stands for none.
    const std::string& Icon() const { return m_icon; }
    const std::string& Texture() const { return m_texture; }
    const std::string& BackgroundTexture() const { return m_backgroundTexture; }
    const std::string& Prefab() const { return m_prefab; }
    /// The template from which the board spawns this ball's view.
    const std::string& PrefabPath() const { return m_prefabPath; }
    /// Null for a ball of one cell.
    const BallShape* Shape() const { return m_ballShape.get(); }

    void SetType(BallType type) { m_type = type; }
    void SetSubtype(int subtype) { m_subtype = subtype; }
    void SetShield(ShieldType shield) { m_shieldType = shield; }
    void SetScore(int score) { m_score = score; }
    void SetAmmoChangeAmount(int amount) { m_ammoChangeAmount = amount; }
    void SetTurnsToAction(int turns) { m_turnsToAction = turns; }
    void SetBallsToSpawn(int balls) { m_ballsToSpawn = balls; }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetIcon(std::string sprite) { m_icon = std::move(sprite); }
    void SetTexture(std::string sprite) { m_texture = std::move(sprite); }
    void SetBackgroundTexture(std::string sprite) { m_backgroundTexture = std::move(sprite); }
    void SetPrefab(std::string prefab) { m_prefab = std::move(prefab); }
    void SetPrefabPath(std::string path) { m_prefabPath = std::move(path); }
    void SetShape(std::shared_ptr<const BallShape> shape) { m_ballShape = std::move(shape); }

private:
    std::string m_name = "Base Ball";
    std::string m_icon;
    std::string m_texture;
    std::string m_backgroundTexture;
    std::string m_prefab;
    std::string m_prefabPath;
    std::shared_ptr<const BallShape> m_ballShape;
    BallType m_type = BallType::ColorBall;
    int m_subtype = 0;
    ShieldType m_shieldType = ShieldType::None;
    int m_score = 0;
    int m_turnsToAction = 0;
    int m_ballsToSpawn = 0;
    int m_ammoChangeAmount = 0;
};
