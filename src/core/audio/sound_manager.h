// Plays the game's music and every sound effect, so that the player's two switches apply everywhere.
#pragma once

#include "board/model/ball_type.h"
#include "core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

#include <cstdint>
#include <optional>
#include <vector>

class SoundManager : public PersistentSingleton<SoundManager> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Sound Manager";

    void Awake() override;
    void Start() override;

    bool IsSoundOn() const { return m_isSoundOn; }
    bool IsMusicOn() const { return m_isMusicOn; }
    // These write the preference and leave saving it to the next save.
    void SwitchSound();
    void SwitchMusic();

    void PlayHomeMusic();
    void PlayInGameMusic(BallType targetType);
    void MuteMusic() { musicSource.SetVolume(0); }
    void UnMuteMusic() { musicSource.SetVolume(m_currentMusicVolumn); }

    void PlaySingle(const Engine::AudioClip& clip);

    void PlayButtonPressed() { PlaySingle(buttonPressed); }
    void PlayPopupIn() { PlaySingle(popupIn); }
    void PlayPopupOut() { PlaySingle(popupOut); }
    void PlayHighScore() { PlaySingle(winHighScore); }
    // The index of the star, from 0 to 2.
    void PlayWinStar(int index) { PlaySingle(winStar.at(index)); }
    void PlayInGameStar(int index) { PlaySingle(inGameStar.at(index)); }
    // These two also stop the music.
    void PlayWin();
    void PlayFailed();
    void PlayReadyGo() { PlaySingle(readyGo); }
    void PlayOutOfMove() { PlaySingle(outOfMove); }
    void PlayFireworks() { PlaySingle(m_random.Pick(fireworks)); }
    void PlayGotComboRewarded() { PlaySingle(gotComboReward); }
    void PlayLostCombo() { PlaySingle(lostCombo); }
    void PlayGotComboUp() { PlaySingle(gotComboUp); }
    void PlayMissionStart(BallType targetType);
    void PlayBallPopping() { PlaySingle(m_random.Pick(ballPopping)); }
    void PlayBallClearPopping() { PlaySingle(m_random.Pick(ballClearPopping)); }
    void PlayBallJoin() { PlaySingle(ballJoin); }
    void PlayBallFall() { PlaySingle(ballFall); }
    void PlayBallSwitch() { PlaySingle(ballSwitch); }
    void PlayIceBreak() { PlaySingle(iceBreak); }
    void PlayBoosterLighting() { PlaySingle(boosterLighting); }
    void PlayBoosterFire() { PlaySingle(boosterFire); }
    void PlayBoosterFirecracker() { PlaySingle(boosterFirecracker); }
    void PlayBoosterRainbow() { PlaySingle(boosterRainbow); }
    void PlayBallShoot() { PlaySingle(ballShoot); }
    // Coins reaching a counter. One grant may raise several counters and one claim may grant coins more than once, so
    // this clinks at most once a frame.
    void PlayCoinsLanded();

    // The volumes leave room for several effects on top of the music.
    Engine::EffectSource efxSource1{0.7f};
    Engine::EffectSource efxSource2{0.7f};
    Engine::MusicSource musicSource{0.45f};

private:
    using Clip = Engine::AudioClip;
    // "<name>_1" to "<name>_<count>".
    static std::vector<Clip> Numbered(std::string_view name, int count);

    void PlayMusic(std::string_view track);

    const Clip buttonPressed{"sounds/button_pressed"};
    const Clip popupIn{"sounds/popup_in"};
    const Clip popupOut{"sounds/popup_out"};
    const Clip winHighScore{"sounds/win_high_score"};
    const std::vector<Clip> winStar = Numbered("sounds/win_star", 3);
    const std::vector<Clip> inGameStar = Numbered("sounds/in_game_star", 3);
    const Clip winSound{"sounds/win"};
    const Clip failedSound{"sounds/failed"};
    const Clip readyGo{"sounds/ready_go"};
    const Clip outOfMove{"sounds/out_of_move"};
    const Clip flumoMission{"sounds/mission_flumo"};
    const Clip wormMission{"sounds/mission_worm"};
    const Clip squirrelMission{"sounds/mission_squirrel"};
    const Clip chesnutMission{"sounds/mission_chestnut"};
    const Clip bossMission{"sounds/mission_boss"};
    const Clip gotComboReward{"sounds/combo_reward"};
    const Clip lostCombo{"sounds/combo_lost"};
    const Clip gotComboUp{"sounds/combo_up"};
    const std::vector<Clip> ballPopping = Numbered("sounds/ball_pop", 4);
    const std::vector<Clip> ballClearPopping = Numbered("sounds/ball_clear_pop", 3);
    const Clip ballFall{"sounds/ball_fall"};
    const Clip ballJoin{"sounds/ball_join"};
    const Clip ballSwitch{"sounds/ball_switch"};
    const Clip iceBreak{"sounds/ice_break"};
    const Clip boosterLighting{"sounds/booster_lightning"};
    const Clip boosterFire{"sounds/booster_fire"};
    const Clip boosterFirecracker{"sounds/booster_firecracker"};
    const Clip boosterRainbow{"sounds/booster_rainbow"};
    const Clip ballShoot{"sounds/ball_shoot"};
    const std::vector<Clip> fireworks = Numbered("sounds/fireworks", 3);
    const Clip coinsLanded{"sounds/coins_landed"};

    bool m_isSoundOn = true;
    bool m_isMusicOn = true;
    float m_currentMusicVolumn = musicSource.Volume();
    std::optional<std::uint64_t> m_coinsLandedFrame;
    // Not the game's generator: switching the sound off must not change which balls come.
    Engine::RandomGenerator m_random;
};

void RegisterAudioTemplates();
