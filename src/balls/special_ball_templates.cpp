/*
 * Registers a builder for each special ball, under a path made by BallPath, and for the loose
 * characters and effects under PrefabManager's keys. A builder adds child nodes to a view's node
 * and stores what it made in the view's fields, so that the view can drive it. Balls that differ
 * only in view, character or skeleton share the templated helpers; those with numbers, trails or
 * sparks add these in builders of their own. RegisterSpecialBallTemplates runs the four groups,
 * none of which uses what another has registered.
 */
#include "balls/special_ball_templates.h"

#include "balls/ammo/change_ammo_ball_view.h"
#include "balls/ammo/change_ammo_text.h"
#include "balls/boosters/area_exploding_ball_view.h"
#include "balls/boosters/booster_rainbow_ball_view.h"
#include "balls/boosters/gift_ball_animation.h"
#include "balls/boosters/horizontal_exploding_ball_view.h"
#include "balls/boosters/rocket.h"
#include "balls/boosters/vertical_exploding_ball_view.h"
#include "balls/changing/clock_ball_view.h"
#include "balls/changing/color_change_ball_view.h"
#include "balls/changing/egg_ball_view.h"
#include "balls/changing/mask_ball_view.h"
#include "balls/changing/smoke_ball_view.h"
#include "balls/changing/switch_spike_ball_view.h"
#include "balls/character_templates.h"
#include "balls/combo/combo_ball_view.h"
#include "balls/obstacles/cloud_ball_view.h"
#include "balls/obstacles/death_ball_view.h"
#include "balls/obstacles/drum_ball_view.h"
#include "balls/obstacles/obstacle_ball_view.h"
#include "balls/obstacles/prickly_ball_view.h"
#include "balls/quest/quest_defeat_ball_view.h"
#include "balls/quest/quest_rescue_ball_view.h"
#include "balls/rescue/rescue_ball_view.h"
#include "balls/rescue/squirrel_character.h"
#include "board/settings/board_constants.h"
#include "board/view/board_templates.h"
#include "board/view/prefab_manager.h"
#include "engine/particles/particle_system.h"

namespace {

// In front of the scenery and behind every ball.
constexpr int kRainbowOrder = LayerOrderContants::DROP_BALLS - 1;
// These trails are broad enough to hide the ball that they follow.
constexpr int kTrailOrder = LayerOrderContants::BALL_IN_CANON - 1;

// The numbers on balls, for a ball one unit wide.
constexpr Vec2 kDialPlace{0, -0.1f};
// A little lower than the clock's number, for the balls that change the ammo.
constexpr Vec2 kBellyPlace{0, -0.15f};
constexpr float kNumberFontSize = 46;
constexpr float kNumberOutlineWidth = 4.5f;
constexpr Color kNumberOutlineColor = Color::Hex(0x3A2018);

// "QuestWorm" becomes "Prefabs/Balls/QuestWorm". This path is the template's key, so a ball must
// be asked for by the same spelling.
std::string BallPath(const char* name) {
    return std::string("Prefabs/Balls/") + name;
}

// The character is by default the type that the view itself names. A second argument builds
// another type, which must be assignable to the view's character field.
template <class View, class Character = typename View::Character>
void RegisterCharacterBall(const char* name, const char* skeleton) {
    // The lambda captures the pointer and not the text, so the skeleton's name must live as long
    // as the builder; the callers pass literals.
    RegisterBallTemplate<View>(BallPath(name), [skeleton](View& view) {
        view.character = AddCharacter<Character>(view.GetNode().AddChild("Character"), skeleton);
    });
}

// Builds Inside under the ball, with Character and Bubble side by side beneath it. The two can
// thus move apart from each other, yet both follow Inside.
template <class View>
void RegisterBubbleBall(const char* name, const char* skeleton, const char* bubbleSkin) {
    RegisterBallTemplate<View>(BallPath(name), [=](View& view) {
        // A sway moves this node, and so leaves the bubble's shake and the creature's flight alone.
        Node& inside = view.GetNode().AddChild("Inside");
        view.character = AddCharacter<typename View::Character>(inside.AddChild("Character"), skeleton);
        // All bubble balls share this one skeleton and differ by skin.
        view.bubbleAnimation = inside.AddChild("Bubble").Add<Skeleton>("bubble");
        view.bubbleAnimation->SetSkin(bubbleSkin);
    });
}

// The number becomes a child of the character's node and so moves and scales with the character
// rather than with the ball alone. The reference returned is what the view keeps to change the
// text later.
Text& AddNumber(Node& character, Vec2 place) {
    Text& number =
        character.AddChild("Number").SetLocalPosition(place).Add<Text>("", kNumberFontSize, Engine::Font::Heading());
    return number.SetOutline(kNumberOutlineColor, kNumberOutlineWidth);
}

// The balls that give and take moves have the same view and animation classes; here they differ
// just in path and skeleton.
void RegisterChangeAmmoBall(const char* name, const char* skeleton) {
    RegisterBallTemplate<ChangeAmmoBallView>(BallPath(name), [skeleton](ChangeAmmoBallView& view) {
        view.character = AddCharacter<ChangeAmmoBallAnimation>(view.GetNode().AddChild("Character"), skeleton);
        // Needs the character from the line above, as the number hangs from its node.
        view.amountText = AddNumber(view.character->GetNode(), kBellyPlace);
    });
}

// Takes the base class, so that any booster view with a trail can be passed, whether or not it
// explodes.
void AddTrail(BoosterBallView& view, const char* particles) {
    view.trailParticle = view.GetNode().AddChild("Trail").Add<ParticleSystem>(particles, kTrailOrder);
    // Enabling the ball must not start the trail; it waits for an explicit start. The sparks of
    // AddIdleParticle get no such setting.
    view.trailParticle->SetPlayOnEnable(false);
}

void AddIdleParticle(ExplodingBallView& view, const char* particles) {
    view.idleParticle = view.GetNode().AddChild("Sparks").Add<ParticleSystem>(particles);
}

// The flumo and the squirrel are registered twice: inside a ball, and as a character without one.
// A change of skeleton has to be made in both places.
void RegisterTargets() {
    RegisterCharacterBall<QuestMatchingRescueBallView>("QuestFlumo", "flumo");
    // Both rescue views inherit the same character type, so without the second argument the
    // squirrel would get the flumo's skins and fall times.
    RegisterCharacterBall<QuestSquirrelBallView, SquirrelCharacter>("QuestSquirrel", "squirrel");
    RegisterCharacterTemplate<RescueCharacter>(PrefabManager::RescueFlumoCharacter, "flumo");
    RegisterCharacterTemplate<SquirrelCharacter>(PrefabManager::RescueSquirrelCharacter, "squirrel");
    RegisterBubbleBall<QuestDefeatBallView>("QuestDefeatBall", "fox", "royal");
    RegisterBubbleBall<QuestRescueBallView>("QuestWorm", "worm", "default");
}

// The fireball has both sparks and a trail, the lightning and the rocket only sparks, and the
// rainbow only a trail.
void RegisterBoosters() {
    RegisterBallTemplate<AreaExplodingBallView>(BallPath("BoosterFireball"), [](AreaExplodingBallView& view) {
        AddIdleParticle(view, "fireball_idle");
        AddTrail(view, "fireball_trail");
    });
    RegisterBallTemplate<HorizontalExplodingBallView>(BallPath("BoosterLighting"),
                                                      [](auto& view) { AddIdleParticle(view, "lightning_idle"); });
    RegisterBallTemplate<VerticalExplodingBallView>(BallPath("BoosterRocket"),
                                                    [](auto& view) { AddIdleParticle(view, "rocket_idle"); });
    RegisterBallTemplate<BoosterRainbowBallView>(BallPath("BoosterRainbow"),
                                                 [](auto& view) { AddTrail(view, "rainbow_trail"); });

    RegisterCharacterTemplate<GiftBallAnimation>(PrefabManager::GiftBallAnimation, "gift_box");
    // This is the rocket as a character of its own, apart from the ball registered above. It gets
    // its own sorting order, unlike the gift box, which keeps the default.
    RegisterCharacterTemplate<Rocket>(PrefabManager::RocketBooster, "rocket", LayerOrderContants::ROCKET_RENDERER);
    RegisterEffectTemplate(PrefabManager::FireballExplodeParticle, "fireball_blast");
    RegisterEffectTemplate(PrefabManager::LightingParticle, "lightning_blast");
    RegisterEffectTemplate(PrefabManager::RocketExploding, "rocket_blast", LayerOrderContants::ROCKET_LAST_EXPLODING);
    // The explicit order puts this blast behind the balls, where the fireball's and the
    // lightning's use the default.
    RegisterEffectTemplate(PrefabManager::RainbowEffectInBackground, "rainbow_blast", kRainbowOrder);
}

void RegisterColoredCreatures() {
    RegisterCharacterBall<MagicBallView>("MagicBall", "wizard");
    RegisterCharacterBall<ColorChangeBallView>("ColorChangeBall", "chameleon");
    RegisterCharacterBall<MaskBallView>("MaskBall", "mask");
    RegisterChangeAmmoBall("AddMovesBall", "moves_giver");
    RegisterChangeAmmoBall("RemoveMovesBall", "moves_thief");
    // Neither a ball nor a character: the text has its own build function, and goes straight to
    // the engine's templates.
    Engine::Templates::Register(PrefabManager::ChangeAmmoText, ChangeAmmoText::Build);
}

void RegisterObstacles() {
    RegisterCharacterBall<ObstacleBallView>("ObstacleBall", "turtle");
    RegisterCharacterBall<PricklyBallView>("PricklyBall", "hedgehog");
    RegisterCharacterBall<CloudBallView>("CloudBall", "cloud");
    RegisterCharacterBall<DrumBallView>("DrumBall", "drum");
    RegisterCharacterBall<DeathBallView>("DeathBall", "pumpkin");
    // As with the squirrel, the character type is given by hand instead of being taken from the
    // view.
    RegisterCharacterBall<DarkBallView, DarkBallAnimation>("DarkPowerBall", "bat");
    RegisterCharacterBall<EggBallView>("EggBall", "egg");
    RegisterCharacterBall<SwitchSpikeBallView>("SwitchSpike", "spike");
    RegisterCharacterBall<SmokeBallView>("SmokeBall", "smoke_pot");
    // The smoke is a template apart from the pot that is registered above, so it can be made
    // without a ball.
    RegisterCharacterTemplate<SmokeAnimation>(PrefabManager::SmokeAnimation, "smoke");

    // Written out because RegisterCharacterBall has no place for a number. The character must be
    // made before the number that hangs from it.
    RegisterBallTemplate<ClockBallView>(BallPath("ClockBall"), [](ClockBallView& view) {
        view.character = AddCharacter<ClockBallAnimation>(view.GetNode().AddChild("Character"), "clock");
        view.timeCountText = AddNumber(view.character->GetNode(), kDialPlace);
    });
    RegisterEffectTemplate(PrefabManager::ClockBallExplodeParticle, "clock_blast");
}

} // namespace

void RegisterSpecialBallTemplates() {
    RegisterTargets();
    RegisterBoosters();
    RegisterColoredCreatures();
    RegisterObstacles();
}
