// The base of every ball that the player sees: on the board, in the cannon and in flight.
#pragma once

#include "board/cannon/way_point.h"
#include "board/model/ball_stats.h"
#include "board/model/damage_attribute.h"
#include "core/base_behaviour.h"

#include <string>
#include <vector>

class BaseCollider;

class BaseBallView : public BaseBehaviour {
public:
    /// Gives a template's root its view, with the two sprites and the collider container that every ball has.
    template <std::derived_from<BaseBallView> View>
    static View& Build(Node& root) {
        View& view = root.Add<View>();
        view.BuildParts();
        return view;
    }

    /// The record must outlive the view, as those of BallsConfigure do.
    void Configure(const BallStats& ballStats);

    virtual void ConfigureEvents() {}
    virtual void ConfigureStats(const BallStats& ballStats);
    virtual void ConfigureTexture();
    virtual void ConfigureBallInBoard();
    virtual void ConfigureBallInTopUI();
    virtual void ConfigureBallSortingOrder(int order, bool isUILayer);
    virtual void ConfigureBallInQueue();
    virtual void ConfigureBallInCannon();
    virtual void ConfigureBallWhenDropping();
    virtual void ConfigureUnderControlBallIndex(const std::vector<int>& ballIndexList);
    virtual Tween DoScale(Vec2 toScale, float duration);
    virtual void AddBallTrail(const std::string& particlePrefab, bool autoChangeColor);
    virtual void RemoveBallTrail();
    virtual void Pop(int score, DamageType damageType, Action onFinishPopping);
    virtual float GetPoppingBallParticleDuration();
    virtual void Drop(float toPositionY, float maxDuration, int score, Action onComplete);
    /// A flying ball has touched this one.
    virtual void OnBallHitted() {}
    /// A damped shake along the line between the points, the weaker the longer that line is.
    virtual void Sway(Vec2 fromLocalPoint, Vec2 toLocalPoint, float force);
    virtual void Despawn();
    virtual void HideSprite();
    virtual void DisplaySprite();
    virtual void AddCollider(BaseCollider& collider, int ballIndexInHexArray);

    /// Asked of clocks after every shot: one that has run out is blown up.
    virtual bool HasRunOut() const { return false; }
    /// Told to the prickly ball that a shot is drawn into.
    virtual void Attack() {}

    const BallStats& Stats() const;
    BallType Type() const { return Stats().Type(); }
    int Subtype() const { return Stats().Subtype(); }
    /// The shield that the ball has now; its record may still name one that has broken.
    ShieldType Shield() const { return m_shield; }
    bool CompareTo(BallType type, int subtype, ShieldType shieldType) const;
    bool IsBooster() const;
    Vec2 Size() const;

    /// The cells that the ball covers, and those whose balls it controls.
    const std::vector<int>& IndexGroup() const { return m_indexGroup; }
    const std::vector<int>& UnderControlBallIndexList() const { return m_underControlBallIndexList; }
    Vec2 PositionInBoard() const { return m_positionInBoard; }
    void SetPositionInBoard(Vec2 position) { m_positionInBoard = position; }
    int RoundIndex() const { return m_roundIndexInHexArray; }
    void SetRoundIndex(int index) { m_roundIndexInHexArray = index; }

    /// The marks that the grid's searches leave on a ball.
    bool ConnectedToRoof() const { return m_connectedToRoof; }
    void SetConnectedToRoof(bool connected) { m_connectedToRoof = connected; }
    bool HasChecked() const { return m_hasChecked; }
    void SetHasChecked(bool checked) { m_hasChecked = checked; }
    int TreeIndex() const { return m_treeIndex; }
    void SetTreeIndex(int depth) { m_treeIndex = depth; }
    DamageAttribute& Damage() { return m_damageAttribute; }
    const DamageAttribute& Damage() const { return m_damageAttribute; }

    const std::vector<Ref<BaseCollider>>& Colliders() const { return m_colliders; }
    void EnableCollider(bool enableCollider);
    void CleanColldiers();

    /// Flies along world points at `ballSpeed` units a second. Fewer than two are refused, and `onComplete` is lost.
    void MovePath(std::vector<WayPoint> hitWayPointPath, float ballSpeed, Action onComplete);
    void MovePath(const std::vector<Vec2>& hitPositionPath, float ballSpeed, Action onComplete);
    /// The same flight as one tween, which tells no ball on the way.
    void TweenPath(std::vector<Vec2> hitPositionPath, float ballSpeed, Action onComplete);

    void SwayFrom(Vec2 fromLocalPoint, float forcePower);
    void SwayTo(Vec2 toLocalPoint, float forcePower);
    /// The end of a shot that met no ball.
    void HitTheGround();

    static const char* GetPoppingBallParticle(DamageType damageType);
    void ShowPoppingBallParticle(DamageType damageType, Vec2 position);
    void ShowBallJoinEffect();
    void ShowDropBallParticle(Vec2 position);
    void SpawnFloatingScore(int score, Vec2 position, int sortingOrder);

    Ref<Node> collidersContainer;
    Ref<SpriteRenderer> ballSprite;
    Ref<SpriteRenderer> shieldSprite;

protected:
    /// Swaps the record for the shipped one of that kind; the look and `Shield` are left as they are.
    void ReplaceStats(BallType type, int subtype, ShieldType shield);
    void ShowTexture();
    /// Plays a one-off effect at the size of this board's balls and in this ball's colour.
    void ShowEffect(const std::string& prefabPath, Vec2 position);

    const BallStats* m_ballStats = nullptr;
    ShieldType m_shield = ShieldType::None;

private:
    struct SwayingChild {
        Ref<Node> node;
        Vec2 rest{};
    };

    void BuildParts();
    Routine DoMovePath(std::vector<WayPoint> path, float ballSpeed, Action onComplete);
    Ref<BaseBallView> FindPricklyNeighbour() const;
    void VanishInto(BaseBallView& prickly, Action onFinishPopping);
    void SetSwayOffset(Vec2 offset);

    std::vector<Ref<BaseCollider>> m_colliders;
    bool m_connectedToRoof = false;
    bool m_hasChecked = false;
    int m_treeIndex = -1;
    DamageAttribute m_damageAttribute;
    Vec2 m_positionInBoard{};
    std::vector<int> m_indexGroup;
    std::vector<int> m_underControlBallIndexList;
    int m_roundIndexInHexArray = 0;
    Ref<Node> m_ballTrail;
    std::vector<SwayingChild> m_canSwayChilds;
    Tween m_sway;
    Vec2 m_swayOffset{};
};
