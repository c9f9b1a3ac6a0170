/*
 * Drives the sound manager through its public calls and reads the outcome from the engine's list
 * of played clips. The list keeps the order of playing, so its last entry is the newest clip and
 * its full content also shows what stayed silent. The switches are saved preferences, and a test
 * that needs one off from the beginning must set it before Start().
 */
#include "core/audio/sound_manager.h"

#include "core/persistence/player_pref_utils.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "platform/services.h"
#include "support/world_test.h"

using Engine::PlayedClips;
using testing::ElementsAre;

namespace {

class SoundManagerTest : public WorldTest {
protected:
    // Puts a copy of the template into the world and gives it a frame. A second call adds a second
    // copy, which the first test uses to show that the home music does not begin twice.
    SoundManager& Start() {
        Engine::Templates::Instantiate(SoundManager::kTemplatePath);
        Step();
        return SoundManager::Instance();
    }
    void SetUp() override { RegisterAudioTemplates(); }

    Platform::Services services;
};

TEST_F(SoundManagerTest, StartsTheHomeMusicOnceAndHasEveryClip) {
    // Opened before Start(), so that errors logged while the clips load are caught.
    const Engine::Log::Capture errors;
    Start();
    EXPECT_TRUE(Start().musicSource.IsPlaying());
    EXPECT_THAT(PlayedClips(), ElementsAre("Musics/home-map"));
    EXPECT_THAT(errors.Lines(), ElementsAre());
}

TEST_F(SoundManagerTest, EachTargetHasItsTrackAndItsMissionSound) {
    const std::tuple<BallType, std::string, std::string> cases[] = {
        {BallType::QuestCollectBall, "collect_chestnut", "chestnut"},
        {BallType::QuestDefeatBall, "fox_boss", "boss"},
        {BallType::QuestWorm, "save_lavar", "worm"},
        {BallType::QuestSquirrel, "save_squirrel", "squirrel"},
        {BallType::RandomColorBall, "save_flumos", "flumo"},
    };
    SoundManager& sound = Start();
    for (const auto& [target, track, mission] : cases) {
        sound.PlayInGameMusic(target);
        EXPECT_EQ(PlayedClips().back(), "Musics/" + track);
        sound.PlayMissionStart(target);
        EXPECT_EQ(PlayedClips().back(), "sounds/mission_" + mission);
    }
}

TEST_F(SoundManagerTest, WithSoundOffAWinOnlyStopsTheMusic) {
    SoundManager& sound = Start();
    sound.SwitchSound();
    sound.PlayWin();
    // The default is true, so reading false shows that the switch was really saved.
    EXPECT_FALSE(PlayerPrefUtils::GetBool("sound_switch", true));
    EXPECT_FALSE(sound.musicSource.IsPlaying());
    EXPECT_THAT(PlayedClips(), ElementsAre("Musics/home-map"));
}

TEST_F(SoundManagerTest, SwitchingMusicOnPlaysTheCurrentTrackOrElseTheHomeOne) {
    PlayerPrefUtils::SetBool("music_switch", false);
    SoundManager& sound = Start();
    EXPECT_THAT(PlayedClips(), ElementsAre());

    // No track has been chosen yet, so switching on falls back to the home music. After the boss
    // track, off and on again plays that track a second time, which makes three entries.
    sound.SwitchMusic();
    sound.PlayInGameMusic(BallType::QuestDefeatBall);
    sound.SwitchMusic();
    EXPECT_FALSE(sound.musicSource.IsPlaying());
    sound.SwitchMusic();
    EXPECT_THAT(PlayedClips(), ElementsAre("Musics/home-map", "Musics/fox_boss", "Musics/fox_boss"));
}

TEST_F(SoundManagerTest, PicksAmongItsClipsWithoutTheGamesChance) {
    SoundManager& sound = Start();
    // A copy of the game's generator in its present state. If popping drew from the game's own,
    // the next values would differ at the end.
    Engine::RandomGenerator untouched = Engine::Random::Generator();
    std::set<std::string> heard;
    for (int pop = 0; pop < 40; ++pop) {
        sound.PlayBallPopping();
        heard.insert(PlayedClips().back());
    }
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(Engine::Random::Value(), untouched.Value());
}

} // namespace
