// What sets single kinds of ball apart, turn by turn.
#include "balls/ball_test.h"

#include "balls/ammo/change_ammo_ball_view.h"
#include "balls/boosters/exploding_ball_view.h"
#include "balls/boosters/gift_ball_animation.h"
#include "balls/changing/clock_ball_view.h"
#include "balls/changing/color_change_ball_view.h"
#include "balls/changing/egg_ball_view.h"
#include "balls/changing/egg_balls_controller.h"
#include "balls/changing/mask_ball_view.h"
#include "balls/changing/switch_spike_ball_view.h"
#include "balls/changing/switch_spike_balls_controller.h"
#include "balls/combo/combo_ball_view.h"
#include "balls/obstacles/cloud_ball_view.h"
#include "balls/obstacles/death_ball_view.h"
#include "balls/obstacles/drum_ball_view.h"
#include "balls/obstacles/obstacle_ball_view.h"
#include "balls/obstacles/prickly_ball_view.h"
#include "balls/quest/defeat_character.h"
#include "balls/quest/quest_rescue_ball_view.h"
#include "balls/rescue/rescue_ball_view.h"
#include "balls/rescue/rescue_character_spawner.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/const.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/text/text.h"

using testing::ElementsAre;

namespace {

// Opens a board written as text, plays turns on it and looks at the views and their skeletons
// afterwards. A token stands for a cell and a line for a row, and At takes the row and then the
// column, from 0: on "B . . . R r R", At(0, 5) is the r. The helpers below reach a view's figure,
// or spawn one to check its clips.
class BallRulesTest : public BallTest {
protected:
    // A shot that matches nothing; a prickly ball in the line of fire leaves no trace of it.
    void PassTurn() { PlayTurn(StrangeColor()); }

    template <class View>
    static Skeleton& Figure(Ref<View> view) {
        return *view->character->characterAnimation;
    }

    template <class Character>
    static Ref<Character> FigureOf(BallType type) {
        // Needs a shipped record of this type and takes the first one. The figure sits somewhere
        // below the ball's node, so it is searched for among the children.
        const auto& records = BallsConfigure::Shipped().Balls;
        const auto stats = std::ranges::find(records, type, &BallStats::Type);
        return BoardSpawner::Instance().SpawnBall(*stats, {}, {}).GetNode().GetInChildren<Character>(true);
    }
    template <class Character>
    static Ref<Character> FigureOf(const char* path) {
        // For figures that have a path of their own instead of a ball record.
        return BoardSpawner::Instance().SpawnOutsidePool(path).Get<Character>();
    }
    // type_identity_t keeps the list out of deduction, so Character comes from the figure alone.
    // The list may then mix in members of a base class, such as &Queued::idleAnimation, which
    // convert to the derived type.
    template <class Character>
    static void ExpectOwnClips(Ref<Character> figure,
                               std::initializer_list<std::type_identity_t<std::string Character::*>> clips) {
        // A failed ASSERT leaves only this function, so the caller goes on to the next figure; it
        // also guards the dereference below.
        ASSERT_TRUE(figure);
        const Skeleton& skeleton = *figure->characterAnimation;
        for (const auto clip : clips)
            EXPECT_TRUE(skeleton.HasClip(*figure.*clip)) << skeleton.Name() << " has no \"" << *figure.*clip << '"';
    }
};

TEST_F(BallRulesTest, AFreedFlumoLosesItsColourAndLandsBesideTheCannon) {
    OpenEndless("B . . . R r R . . . .");
    const auto ball = At<RescueBallView>(0, 5);
    // The character is kept in a variable of its own because the shot pops the ball that held it.
    const Ref<RescueCharacter> flumo = ball->character;
    EXPECT_EQ(Figure(ball).Skin(), "bong" + BallsConfigure::Shipped().ColorArray.at(ball->Subtype()));

    PlayTurn(ball->Subtype());
    driver.RunUntil([&] { return flumo->State() == RescueCharacter::RescueCharacterState::IN_GROUND; }, "the landing");
    const BoardScaler& scaler = BoardScaler::Instance();
    const float cell = scaler.GetColumnWidth();
    EXPECT_EQ(flumo->characterAnimation->Skin(), "default");
    EXPECT_FLOAT_EQ(flumo->GetNode().LocalScale().x, 1.5f * cell);
    // The spot may lie up to two cells either side of a point one cell right of a quarter of the
    // screen width, and between 0.4 and 1.2 cells above the cannon's y plus 1.
    EXPECT_NEAR(flumo->GetNode().Position().x, scaler.ScreenWidthInUnit() / 4 + cell, 2 * cell);
    EXPECT_NEAR(flumo->GetNode().Position().y, scaler.GetCannonPositionY() + 1 + 0.8f * cell, 0.4f * cell);
    EXPECT_LT(flumo->characterAnimation->SortingOrder(), Board().Ammo()->BallInSlot(1)->ballSprite->SortingOrder())
        << "it must not hide the next ball";

    // The number that JumpAnyWhere returns sets the wait, so the place is checked only after twice
    // that many seconds.
    driver.Wait(2 * flumo->JumpAnyWhere());
    const Rect area = RescueCharacterSpawner::GetMovementArea();
    EXPECT_TRUE(area.Contains(flumo->GetNode().Position()));

    Board().CharacterSpawner()->Reset();
    EXPECT_TRUE(InPlay<RescueCharacter>().empty());
}

TEST_F(BallRulesTest, MasksSpikesAndSmokeAlternateAndTheTurnWaitsForThem) {
    OpenEndless("maskR spike smoke>0,0>0,1 . . * . . . . B");
    const auto mask = At<MaskBallView>(0, 0);
    const auto spike = At<SwitchSpikeBallView>(0, 1);
    const int color = mask->Subtype();
    // The first round sees the opening state, and the PassTurn at the end of each round flips it
    // for the next.
    for (const bool isOn : {true, false, true, false}) {
        EXPECT_EQ(mask->Type(), isOn ? BallType::MaskOnBall : BallType::MaskOffBall);
        EXPECT_EQ(mask->Subtype(), color);
        EXPECT_EQ(Figure(mask).CurrentClip(), isOn ? "masked" : "unmasked");
        EXPECT_EQ(spike->Type(), isOn ? BallType::SwitchSpikeOn : BallType::SwitchSpikeOff);
        EXPECT_EQ(Figure(spike).CurrentClip(), isOn ? "armed" : "asleep");
        // Three smokes are the ball's own and one on each of the two cells it names, 0,0 and 0,1;
        // when they are off, the ball's own remains.
        EXPECT_EQ(InPlay<SmokeAnimation>().size(), isOn ? 3u : 1u);
        PassTurn();
    }

    auto& controller = Board().GetNode().Add<SwitchSpikeBallsController>();
    // Called outside a turn, the controller still has to say how long it is busy: PROCESSING at
    // once, and IDLE a tenth of a second later, or a turn that waits for it would not go on.
    controller.TransformSpikes({spike});
    EXPECT_EQ(controller.State(), SwitchSpikeBallsController::TransformState::PROCESSING);
    driver.Wait(0.1);
    EXPECT_EQ(controller.State(), SwitchSpikeBallsController::TransformState::IDLE);
}

// What changes at a turn's end, and the shields that break, are heard as well as seen.
TEST_F(BallRulesTest, EveryChangeAndBreakIsHeard) {
    struct Case {
        const char* board;
        bool matches;
        std::vector<std::string> clips;
    };
    const Case cases[] = {
        {"maskR spike nospike . . * . . . . B",
         false,
         {"sounds/balls/mask", "sounds/balls/spikes_in", "sounds/balls/spikes_out"}},
        {"changeR nosmoke>0,2 . . . * . . . . B", false, {"sounds/balls/chameleon", "sounds/balls/smoke"}},
        {"clock4 . . . . * . . . . B", false, {"sounds/balls/clock_tick"}},
        {"B . . . . R:rock . . . . .", false, {"sounds/balls/rock_break"}},
        {"B . . R:lock>0,8 R R . . R:creeper . .", true, {"sounds/balls/vine_snap"}},
    };
    for (const Case& turn : cases) {
        OpenEndless(turn.board);
        // The clip must be new in this turn; one that was already played when the board opened
        // would satisfy the check after the shot by itself.
        for (const std::string& clip : turn.clips)
            ASSERT_THAT(Engine::PlayedClips(), testing::Not(testing::Contains(clip))) << turn.board;
        // Only the last board needs a match: its shot takes the colour of the R in column 4.
        PlayTurn(turn.matches ? At(0, 4)->Subtype() : StrangeColor());
        for (const std::string& clip : turn.clips)
            EXPECT_THAT(Engine::PlayedClips(), testing::Contains(clip)) << turn.board;
    }
}

TEST_F(BallRulesTest, ACreatureThatStillHoldsItsOpeningPoseActsAtOnce) {
    OpenEndless("B");
    const auto spawn = [](BallType type) -> Ref<BaseBallView> {
        return BoardSpawner::Instance().SpawnBall(*BallsConfigure::Shipped().GetBallByType(type, 0, ShieldType::None),
                                                  {}, {});
    };
    const auto wizard = spawn(BallType::MagicBall).As<MagicBallView>()->character;
    const auto pumpkin = spawn(BallType::DeathBall).As<DeathBallView>()->character;
    const auto flumoBall = spawn(BallType::QuestFlumo).As<RescueBallView>();
    const auto flumo = flumoBall->character;
    // The flumo starts frozen; this makes sure that the time scale of 1 below is the act's doing.
    ASSERT_EQ(flumo->characterAnimation->TimeScale(), 0);

    wizard->AnimatePopping();
    pumpkin->AnimateDeath({});
    flumoBall->SpawnRescueCharacter();
    const std::pair<Ref<Skeleton>, const char*> acts[] = {{wizard->characterAnimation, "pop"},
                                                          {pumpkin->characterAnimation, "laugh"},
                                                          {flumo->characterAnimation, "fall"}};
    for (const auto& [figure, clip] : acts)
        EXPECT_EQ(figure->TimeScale(), 1) << clip;
    // The clip is looked at again after 1.1 seconds to catch an idle that starts late and takes
    // over.
    driver.Wait(1.1);
    for (const auto& [figure, clip] : acts)
        EXPECT_EQ(figure->CurrentClip(), clip) << "the idle must not cut in";
}

TEST_F(BallRulesTest, AChameleonTakesAnotherColourOfTheBoardIfThereIsOne) {
    OpenEndless("changeR . . . . * . . . . B");
    const auto chameleon = At<ColorChangeBallView>(0, 0);
    const int blue = At(0, 10)->Subtype();
    // On the first turn blue is the one other colour. On the second the chameleon is blue itself
    // and has nothing else to take, so it stays.
    for (int turn = 0; turn < 2; ++turn) {
        PassTurn();
        EXPECT_EQ(chameleon->Subtype(), blue);
        EXPECT_EQ(Figure(chameleon).Skin(), BallsConfigure::Shipped().ColorArray.at(blue));
    }

    // The list holds only its own colour, twice, so the number of entries must not be taken for a
    // choice: no transformation starts.
    Board().GetLevelData()->colorIndexArray = {blue, blue};
    chameleon->HandleTransform();
    EXPECT_FALSE(chameleon->IsTransforming());
    EXPECT_EQ(chameleon->Subtype(), blue);
}

TEST_F(BallRulesTest, AClockCountsDownAndThenEndsTheCombo) {
    OpenEndless("clock4 . . . . R R . . . B\n . . . . . . . . . B\n. . . . . . . . . . B");
    const auto clock = At<ClockBallView>(0, 0);
    const int red = At(0, 5)->Subtype();
    PlayTurn(red);
    EXPECT_EQ(clock->timeCountText->GetText(), "3");
    EXPECT_EQ(Figure(clock).CurrentClip(), "warning");
    PlayTurn(red);
    PlayTurn(red);
    EXPECT_EQ(clock->TimeCount(), 1);
    EXPECT_EQ(Figure(clock).CurrentClip(), "alert");

    // This shot makes a match and the clock runs from 1 to 0 on the same turn, so the zero combo
    // comes from the clock and not from a shot that missed.
    PlayTurn(red);
    EXPECT_FALSE(At(0, 5)) << "the shot has made a match";
    EXPECT_FALSE(At(0, 0));
    EXPECT_EQ(Combo(), 0);
    ExpectNothingLeftBehind();
}

TEST_F(BallRulesTest, ClocksAndEggsSleepFarAboveTheBottomRow) {
    // The board is 13 rows deep, with the clock and the egg in the top one. Two turns would use up
    // clock2 and add two balls from the egg if they were awake.
    std::string board = "# . . . . . . . clock2 . egg";
    for (int row = 1; row <= 12; ++row)
        board += "\n#";
    OpenEndless(board + " # # # # * B");
    const std::size_t balls = Grid().Balls().size();
    PassTurn();
    PassTurn();
    EXPECT_EQ(At<ClockBallView>(0, 8)->TimeCount(), 2);
    EXPECT_EQ(Grid().Balls().size(), balls);
}

TEST_F(BallRulesTest, EggsFillTheNearestFreeCellsAndGrowTheGrid) {
    OpenEndless("egg . egg B . * . . . . .");
    // Four balls become six. The first egg fills 0,1, the only free cell beside either of them in
    // the top row, so the second has to go into a new row 1.
    PassTurn();
    EXPECT_EQ(Grid().Balls().size(), 6u) << "the second egg must not take the first one's cell";
    EXPECT_TRUE(At(0, 1));
    EXPECT_EQ(Grid().Rows(), 2);

    const auto egg = At<EggBallView>(0, 0);
    auto& controller = Board().GetNode().Add<EggBallsController>();
    // Driven by hand, to see the controller busy after 0.7 seconds and done after 1.1; the ball at
    // 1,0 has reached its full size by then.
    egg->HandleTransform();
    controller.Spawn({egg});
    driver.Wait(0.7);
    EXPECT_EQ(controller.SpawnState(), EggBallsController::State::SPAWNING);
    driver.Wait(0.4);
    EXPECT_EQ(controller.SpawnState(), EggBallsController::State::IDLE);
    EXPECT_EQ(At(1, 0)->GetNode().LocalScale(), Vec2(1));
    ExpectNothingLeftBehind();
}

TEST_F(BallRulesTest, OneCreatureFliesToTheTreeAndADarkOneBeatsAMagicOne) {
    OpenEndless("B . . . magicR magicR R . . . .");
    Fire(At(0, 6)->Subtype());
    // Two magic balls are in this match, but after two seconds just one creature is on its way,
    // and no aiming is possible while it is.
    driver.Wait(2);
    EXPECT_EQ(InPlay<MagicBallAnimation>().size(), 1u);
    EXPECT_FALSE(Playtest::IsAiming());
    FinishTurn();
    EXPECT_GT(Combo(), 0);

    OpenEndless("B . . . magicR dark magicR . . . .\n . . . R . . R");
    PlayTurn(At(0, 4)->Subtype());
    EXPECT_FALSE(At(0, 5));
    // The shot may strike on either side of the dark ball, so it is enough that one of the magic
    // balls is gone.
    EXPECT_FALSE(At(0, 4) && At(0, 6));
    EXPECT_EQ(Combo(), 0);
    ExpectNothingLeftBehind();
}

TEST_F(BallRulesTest, TwoPumpkinsInOneTurnAskOnce) {
    OpenEndless("B . . . death death death . . . .");
    PassTurn();
    // Of four balls, the B and one pumpkin stay: the shot has set off two, and the single popup
    // answers for both.
    EXPECT_EQ(Grid().Balls().size(), 2u);
    EXPECT_EQ(Playtest::TopPopup(), Const::POPUP_DEATH_BUBBLE);
    ExpectNothingLeftBehind();
}

TEST_F(BallRulesTest, AGiftTakesOneShotToUnwrapAndASecondToSetOff) {
    OpenEndless("B B B B B lightning:gift B B B B #\n . . . . . . . . . G");
    const auto booster = At<ExplodingBallView>(0, 5);
    EXPECT_FALSE(booster->idleParticle->IsPlaying());
    PassTurn();
    // The shot only takes the wrapping off, so all twelve balls are still there.
    EXPECT_EQ(Grid().Balls().size(), 12u);
    EXPECT_EQ(booster->Shield(), ShieldType::None);
    EXPECT_TRUE(booster->idleParticle->IsPlaying());
    PassTurn();
    // The second shot clears the booster and the nine B in its row; two of twelve remain.
    EXPECT_EQ(Grid().Balls().size(), 2u);
    ExpectNothingLeftBehind();
}

TEST_F(BallRulesTest, AFireballGrowsAndShrinksWithItsFlames) {
    OpenEndless("B . . . . fire . . . . .");
    const auto fireball = At<ExplodingBallView>(0, 5);
    const Node& flames = fireball->idleParticle->GetNode();
    const float cell = fireball->Size().x;
    // From nothing, as in the cannon; then up and down again, as a booster that the player is given flies to it.
    fireball->GetNode().SetLocalScale(0);
    for (const float size : {1.0f, 1.5f, 1.0f}) {
        fireball->DoScale(Vec2{size}, 0.2f);
        // Half way through each change the flames must already be over half a cell, even when they
        // start from 0. After 0.3 seconds the 0.2 second tween is over and they match the ball,
        // 1.5 cells at its largest.
        driver.Wait(0.1);
        EXPECT_GT(flames.WorldScale().x, 0.5f * cell) << "the flames must not flicker";
        driver.Wait(0.2);
        EXPECT_FLOAT_EQ(flames.WorldScale().x, size * cell);
    }
}

TEST_F(BallRulesTest, APartingCloudStopsNoShot) {
    OpenEndless("B . . . . ~ . . . . .\n B");
    const Ref<BaseBallView> cloud = At(0, 5);
    const Vec2 underside = cloud->GetNode().Position() - Vec2{0, 0.3f};
    // Proves that the point does lie on a collider; otherwise the same query after the pop would
    // pass for nothing.
    ASSERT_TRUE(Engine::Physics::OverlapPoint(underside));
    cloud->Pop(0, DamageType::NORMAL_POP, {});
    // The cloud stays to be seen parting, but its collider goes at once.
    EXPECT_TRUE(cloud->GetNode().IsActive());
    EXPECT_FALSE(Engine::Physics::OverlapPoint(underside));
}

TEST_F(BallRulesTest, ASlantedDrumTurnsTheShotAside) {
    OpenEndless("B B B B B # B B B B B\n B . . . # . . . . B\nB . . . . drum0 . . . . B");
    const auto drum = At<DrumBallView>(2, 5);
    std::vector<Ref<BaseBallView>> hits;
    Board().onHitDrumBall.Connect(drum.Get(), [&](Ref<BaseBallView> hit) { hits.push_back(hit); });
    PassTurn();
    // Exactly one hit: the shot that the drum throws aside must not be counted a second time, and
    // the turn has to end although the shot matched nothing.
    EXPECT_THAT(hits, ElementsAre(drum));
    EXPECT_EQ(drum->GetNode().LocalRotation(), 60);
    EXPECT_EQ(Figure(drum).CurrentClip(), "rebound");
}

TEST_F(BallRulesTest, AWormButtsItsBubbleFourTimesAndFliesOffWhenFreed) {
    OpenEndless("B . . . . R R R . . .\n . . . . . . . worm");
    const auto ball = At<QuestRescueBallView>(1, 7);
    int hits = 0;
    ball->character->onHitBubble.Connect(ball.Get(), [&] { ++hits; });
    // The clip alone would not do, since "sad" may also play before the first hit; the count is
    // compared only when the tantrum is over.
    driver.RunUntil([&] { return hits > 0 && Figure(ball).CurrentClip() == "sad"; }, "a tantrum", 600);
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(ball->bubbleAnimation->GetNode().LocalPosition(), Vec2(0));

    Fire(At(0, 5)->Subtype());
    driver.RunUntil([&] { return ball->character->GetNode().Position().x < -14; }, "the flight", 5);
    ExpectNothingLeftBehind();
}

// A misspelt clip, skin or path would otherwise show only when that very ball did that very thing.
TEST_F(BallRulesTest, EveryRecordCanBeShownAndTheFoxHasAllItsClips) {
    OpenEndless("B . . . . boss . . . . .");
    DefeatCharacter& fox = *InPlay<DefeatCharacter>().at(0);
    // Each reaction must leave "idle" at once and be back in it three seconds later, ready for the
    // next round of the loop.
    for (const auto react :
         {&DefeatCharacter::OnPoppingBall, &DefeatCharacter::OnFailedShooting, &DefeatCharacter::AnimateAttack}) {
        (fox.*react)();
        EXPECT_NE(fox.characterAnimation->CurrentClip(), "idle");
        driver.Wait(3);
        EXPECT_EQ(fox.characterAnimation->CurrentClip(), "idle");
    }
    fox.OnLosing();
    EXPECT_EQ(fox.characterAnimation->CurrentClip(), "win");

    // The spawns are not checked one by one: a wrong name ends up in the log, which the last step
    // goes through.
    for (const BallStats& stats : BallsConfigure::Shipped().Balls)
        BoardSpawner::Instance().SpawnBall(stats, {}, {}).Despawn();
    Play("check-log");
}

// A clip that only some other skeleton has passes the check of every name in the code, and fails when it is played.
TEST_F(BallRulesTest, EveryCharacterFindsItsClipsInItsOwnSkeleton) {
    // An open board is needed first, as the figures come from its BoardSpawner.
    OpenEndless("B");
    using Queued = BaseCharacterAnimation;
    ExpectOwnClips(
        FigureOf<ClockBallAnimation>(BallType::ClockBall),
        {&Queued::idleAnimation, &ClockBallAnimation::warningAnimation, &ClockBallAnimation::alertAnimation});
    ExpectOwnClips(FigureOf<ColorChangeAnimation>(BallType::ColorChangeBall),
                   {&ColorChangeAnimation::idleAnimation, &ColorChangeAnimation::changeColorAnimation});
    ExpectOwnClips(FigureOf<EggAnimation>(BallType::EggBall), {&Queued::idleAnimation, &EggAnimation::spawnAnimation});
    ExpectOwnClips(FigureOf<MaskAnimation>(BallType::MaskOnBall),
                   {&MaskAnimation::maskIdleAnimation, &MaskAnimation::nonMaskIdleAnimation,
                    &MaskAnimation::switchMaskAnimation, &MaskAnimation::switchNormalAnimation,
                    &MaskAnimation::hitAnimation});
    ExpectOwnClips(FigureOf<SmokeAnimation>(BallType::SmokeBallOnAtStart),
                   {&Queued::idleAnimation, &SmokeAnimation::sprayAnimation});
    // The same class from another source: the ball's figure sprays, while the one from this path
    // appears and disappears. Each is asked only for the clips listed for it.
    ExpectOwnClips(FigureOf<SmokeAnimation>(PrefabManager::SmokeAnimation),
                   {&Queued::idleAnimation, &SmokeAnimation::appearAnimation, &SmokeAnimation::disappearAnimation});
    ExpectOwnClips(FigureOf<SwitchSpikeAnimation>(BallType::SwitchSpikeOn),
                   {&SwitchSpikeAnimation::idleMetalAnimation, &SwitchSpikeAnimation::idleNormalAnimation,
                    &SwitchSpikeAnimation::switchMetalAnimation, &SwitchSpikeAnimation::switchNormalAnimation});
    ExpectOwnClips(FigureOf<TurtleCharacter>(BallType::ObstacleBall),
                   {&TurtleCharacter::idleAnimation, &TurtleCharacter::hitAnimation, &TurtleCharacter::appearAnimation,
                    &TurtleCharacter::swayAnimation});
    ExpectOwnClips(FigureOf<PrickyCharacter>(BallType::PricklyBall),
                   {&PrickyCharacter::idleAnimation1, &PrickyCharacter::idleAnimation2,
                    &PrickyCharacter::attackAnimation, &PrickyCharacter::dieAnimation});
    ExpectOwnClips(FigureOf<CloudAnimation>(BallType::CloudBall),
                   {&CloudAnimation::idleAnimation, &CloudAnimation::partedAnimation});
    ExpectOwnClips(FigureOf<DrumAnimation>(BallType::DrumBall), {&DrumAnimation::reboundAnimation});
    ExpectOwnClips(FigureOf<GiftBallAnimation>(PrefabManager::GiftBallAnimation),
                   {&Queued::idleAnimation, &GiftBallAnimation::breakAnimation});
    // Types that share a class are checked one by one, since their skeletons may differ.
    for (const BallType type : {BallType::MagicBall, BallType::DarkPowerBall})
        ExpectOwnClips(FigureOf<MagicBallAnimation>(type),
                       {&MagicBallAnimation::idleAnimation, &MagicBallAnimation::popAnimation});
    for (const BallType type : {BallType::AddMovesBall, BallType::RemoveMovesBall})
        ExpectOwnClips(FigureOf<ChangeAmmoBallAnimation>(type), {&ChangeAmmoBallAnimation::idleAnimation});
    ExpectOwnClips(FigureOf<PumpkinAnimation>(BallType::DeathBall),
                   {&PumpkinAnimation::idleAnimation, &PumpkinAnimation::deathAnimation});
    ExpectOwnClips(FigureOf<DefeatCharacter>(BallType::QuestDefeatBall),
                   {&DefeatCharacter::idleAnimation, &DefeatCharacter::stunningAnimation,
                    &DefeatCharacter::angryAnimation, &DefeatCharacter::happyAnimation,
                    &DefeatCharacter::attackAnimation, &DefeatCharacter::loseAnimation,
                    &DefeatCharacter::winAnimation});
    ExpectOwnClips(FigureOf<WormCharacter>(BallType::QuestWorm),
                   {&WormCharacter::idleAnimation, &WormCharacter::idleToSadAnimation,
                    &WormCharacter::idleToAngryToSadAnimation, &WormCharacter::sadAnimation,
                    &WormCharacter::sadToIdleAnimation, &WormCharacter::flyAwayAnimation});
}

} // namespace
