/*
 * Keeps one music source and two effect sources behind the player's two switches. Awake loads both
 * switches before Start begins the home track. Music requests pass through PlayMusic and effects
 * through PlaySingle, and each checks its own switch there, so callers need not ask first.
 */
#include "core/audio/sound_manager.h"

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"

#include <fmt/format.h>

#include <utility>

namespace {

// A key that was never written counts as on, so the first toggle of a fresh profile stores false
// and returns false.
bool Toggle(std::string_view key) {
    const bool isOn = !PlayerPrefUtils::GetBool(key, true);
    PlayerPrefUtils::SetBool(key, isOn);
    return isOn;
}

std::string_view TrackFor(BallType targetType) {
    switch (targetType) {
    case BallType::QuestCollectBall:
        return "collect_chestnut";
    case BallType::QuestDefeatBall:
        return "fox_boss";
    case BallType::QuestWorm:
        return "save_lavar";
    case BallType::QuestSquirrel:
        return "save_squirrel";
    // Ball types not listed share this track; PlayMissionStart has the same default group, so a
    // new quest type needs a case in both.
    default:
        return "save_flumos";
    }
}

} // namespace

void SoundManager::Awake() {
    PersistentSingleton::Awake();
    m_isSoundOn = PlayerPrefUtils::GetBool(PlayerPrefConsts::PREFS_SOUND_SWITCH, true);
    m_isMusicOn = PlayerPrefUtils::GetBool(PlayerPrefConsts::PREFS_MUSIC_SWITCH, true);
}

void SoundManager::Start() {
    // A second manager lives to the end of its frame, and would take the first one's music with it.
    if (GetNode().IsDestroyed())
        return;
    // UnMuteMusic restores this volume, so it is read while the source still has its normal level.
    m_currentMusicVolumn = musicSource.Volume();
    PlayHomeMusic();
}

void SoundManager::SwitchSound() {
    m_isSoundOn = Toggle(PlayerPrefConsts::PREFS_SOUND_SWITCH);
}

void SoundManager::SwitchMusic() {
    m_isMusicOn = Toggle(PlayerPrefConsts::PREFS_MUSIC_SWITCH);
    // Switching on replays the clip the source already holds. If music has been off since launch
    // no clip was ever set, and the home track starts instead.
    if (!m_isMusicOn)
        musicSource.Stop();
    else if (musicSource.Clip())
        musicSource.Play();
    else
        PlayHomeMusic();
}

void SoundManager::PlayHomeMusic() {
    PlayMusic("home-map");
}

void SoundManager::PlayInGameMusic(BallType targetType) {
    PlayMusic(TrackFor(targetType));
}

void SoundManager::PlaySingle(const Engine::AudioClip& clip) {
    if (m_isSoundOn)
        (m_random.Range(0, 2) == 0 ? efxSource1 : efxSource2).PlayOneShot(clip);
}

void SoundManager::PlayCoinsLanded() {
    const std::uint64_t frame = Engine::Time::Frame();
    // The exchange stores this frame and yields the previous one. The first call finds an empty or
    // older value and plays; a second call in the same frame finds an equal value and stays
    // silent.
    if (std::exchange(m_coinsLandedFrame, frame) != frame)
        PlaySingle(coinsLanded);
}

void SoundManager::PlayWin() {
    PlaySingle(winSound);
    musicSource.Stop();
}

void SoundManager::PlayFailed() {
    PlaySingle(failedSound);
    musicSource.Stop();
}

void SoundManager::PlayMissionStart(BallType targetType) {
    switch (targetType) {
    case BallType::QuestCollectBall:
        return PlaySingle(chesnutMission);
    case BallType::QuestDefeatBall:
        return PlaySingle(bossMission);
    case BallType::QuestWorm:
        return PlaySingle(wormMission);
    case BallType::QuestSquirrel:
        return PlaySingle(squirrelMission);
    default:
        return PlaySingle(flumoMission);
    }
}

std::vector<Engine::AudioClip> SoundManager::Numbered(std::string_view name, int count) {
    std::vector<Clip> clips;
    // File numbers start at 1 while the vector starts at 0, so star index 2 plays the clip ending
    // in _3.
    for (int number = 1; number <= count; ++number)
        clips.emplace_back(fmt::format("{}_{}", name, number));
    return clips;
}

void SoundManager::PlayMusic(std::string_view track) {
    if (!m_isMusicOn)
        return;
    musicSource.SetClip(Clip(fmt::format("Musics/{}", track)));
    musicSource.Play();
}

void RegisterAudioTemplates() {
    Engine::Templates::Register(SoundManager::kTemplatePath, [](Node& root) { root.Add<SoundManager>(); });
}
