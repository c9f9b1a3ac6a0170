/*
 * Puts together the stage on which a level is played. The scenery comes first, since its ground
 * carries the cannon, the combo tree, the combo text, the mascot and the bag, and its forest is
 * handed to the board spawner and the camera mover. One board node then collects the components
 * that run the board, and the game manager, added last, ties the board to the cannon.
 */
#include "app/scenes/gameplay_scene.h"

#include "balls/rescue/rescue_character_spawner.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_controller.h"
#include "board/combo/combo_text.h"
#include "board/combo/combo_tree.h"
#include "board/flow/game_manager.h"
#include "board/flow/time_counter.h"
#include "board/stage/board_mover.h"
#include "board/stage/camera_mover.h"
#include "board/stage/meadow.h"
#include "board/turn/board_manager.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "characters/main_character.h"
#include "characters/more_balls_bag_controller.h"
#include "core/persistence/user_type_handler.h"
#include "engine/render/camera.h"
#include "level_ui/board_gui_manager.h"
#include "tutorial/tutorial_mask_controller.h"

#include <algorithm>

namespace {

// From the cannon's pivot.
constexpr Vec2 kMascotPlace{-5.5f, -2.5f};
constexpr Vec2 kBagPlace{-3.1f, -2.2f};
constexpr Vec2 kTreePlace{6.2f, -0.5f};
constexpr Vec2 kComboTextPlace{3.6f, 4.4f};

// A screen taller than the layout sees more sky and grass rather than smaller balls, so distances hold everywhere.
Node& BuildCamera(float layoutAspect) {
    Node& node = Node::Create("Main Camera");
    auto& camera = node.Add<Camera>();
    // With a layout aspect of 0.6 on a screen of 0.5, the factor is 1.2 and the view grows by a
    // fifth. On a screen of 0.75 the quotient is 0.8, which the lower bound lifts to 1, so the
    // view never shrinks below the default.
    camera.SetOrthographicSize(Camera::kDefaultOrthographicSize * std::max(1.0f, layoutAspect / camera.Aspect()));
    return node;
}

} // namespace

void BuildGamePlayScene() {
    const Meadow meadow = Meadow::Build(Node::Create("Scenery"));
    Node& ground = *meadow.ground;
    Node& cannonPivot = ground.AddChild("Cannon Pivot");
    auto& cannon = Zorvik::Cannon::CannonManager::Build(cannonPivot);

    Node& boardNode = Node::Create("Board");
    BoardSpawner& spawner = BoardSpawner::Build(boardNode);
    spawner.groundTransform = ground;
    spawner.backgroundContainerTrans = meadow.forest;
    spawner.background = meadow.forestPicture;
    spawner.topBackgroundPos = meadow.forestTop;
    spawner.cannonContainerTrans = cannonPivot;

    // The scaler is read without a check, so BoardSpawner::Build, which puts it on the board node,
    // has to come first.
    Node& camera = BuildCamera(boardNode.Get<BoardScaler>()->targetAspectRatio);
    boardNode.Add<CameraMover>(camera, std::vector{meadow.forest});
    boardNode.Add<BoardMover>();
    BoardGUIManager::Build(boardNode);

    ComboTree& tree = ComboTree::Build(ground);
    tree.GetNode().SetLocalPosition(kTreePlace);
    ComboText& comboText = ComboText::Build(ground);
    comboText.GetNode().SetLocalPosition(kComboTextPlace);
    boardNode.Add<ComboController>(tree, comboText);
    boardNode.Add<MagicComboController>().comboTreeTargetTrans = tree.boosterPointTransform;

    auto& board = boardNode.Add<Zorvik::Board::BoardManager>();
    board.m_RescueCharacterSpawner = boardNode.Add<RescueCharacterSpawner>();
    board.m_TutorialMaskController = TutorialMaskController::Build(tree);
    board.m_MainCharacter = MainCharacter::Build(ground);
    board.m_MainCharacter->GetNode().SetLocalPosition(kMascotPlace);
    board.m_MoreBallsBag = MoreBallsBagController::Build(ground);
    board.m_MoreBallsBag->GetNode().SetLocalPosition(kBagPlace);

    Node& manager = Node::Create("Game Manager");
    // Both helpers are added to the node while the arguments are evaluated, so they exist before
    // the game manager does. C++ leaves open which of the two comes first.
    manager.Add<Zorvik::GameManager>(board, cannon, manager.Add<Zorvik::TimeCounter>(), manager.Add<UserTypeHandler>());
}
