#include "board/grid/board_logic.h"
#include "board/level/board_loader.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/tag_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"

namespace {

constexpr float kBoundThickness = 2;
// Far beyond anything that a shot can reach on a board that is scrolled all the way up.
constexpr float kBoundLength = 400;

// The box lies wholly on the `outwards` side of its node, so that the node marks the face that is hit.
Node& AddBound(Node& board, std::string name, const char* tag, Vec2 outwards) {
    Node& bound = board.AddChild(std::move(name)).SetTag(tag);
    const Vec2 size = outwards.x != 0 ? Vec2{kBoundThickness, kBoundLength} : Vec2{kBoundLength, kBoundThickness};
    bound.Add<Engine::BoxCollider>(size).SetOffset(outwards * (kBoundThickness / 2));
    return bound;
}

} // namespace

BoardSpawner& BoardSpawner::Build(Node& board) {
    board.Add<Zorvik::Board::BoardLoader>();
    board.Add<BoardScaler>();
    BoardSpawner& spawner = board.Add<BoardSpawner>();
    spawner.m_logic = board.Add<BoardLogic>();
    spawner.ballContainer = board.AddChild("Balls");
    spawner.leftBounding = AddBound(board, "Left Wall", TagManager::WALL, {-1, 0});
    spawner.rightBounding = AddBound(board, "Right Wall", TagManager::WALL, {1, 0});
    spawner.bottomBounding = AddBound(board, "Bottom Bound", TagManager::GROUND, {0, -1});
    spawner.m_pool = board.AddChild("Pool").Add<Engine::Pool>();
    return spawner;
}
