// An animated figure made of sprites on bones, in the world or under a canvas. docs/assets.md describes its file.
#pragma once

#include "engine/core/signal.h"
#include "engine/render/drawable.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct BonePose;
struct SkeletonClip;
struct SkeletonData;

// The pose follows from the skin and the tracks whenever it is drawn, so a change shows in the same frame with nothing
// to reset or apply. A missing file, clip or skin logs an error and changes nothing.
class Skeleton : public Drawable {
public:
    static constexpr float kDefaultMixSeconds = 0.1f;

    // `name` means "skeletons/<name>.json"; without one it shows nothing until Load.
    explicit Skeleton(std::string_view name = {}, int sortingOrder = 0);

    // Starts afresh as that skeleton, in its default skin, looping its start clip if it has one.
    void Load(std::string_view name);
    const std::string& Name() const { return m_name; }

    // Starts the clip from its beginning, drops what was queued, and returns the clip's duration. A higher track
    // overrides what it keys of a lower one. A clip that does not loop holds its last pose.
    float Play(std::string_view clip, bool loop = false, int track = 0);
    // Plays it once the clips before it have ended, or a looping one has finished its round.
    void Queue(std::string_view clip, bool loop = false, int track = 0);
    void ClearTrack(int track = 0);
    // Clears every track.
    void SetToSetupPose() { m_tracks.clear(); }

    bool HasClip(std::string_view clip) const;
    // In alphabetical order.
    std::vector<std::string> ClipNames() const;
    // Durations are in the skeleton's own time, whatever its time scale.
    float Duration(std::string_view clip) const;
    // Empty, and 0, for a track without a clip.
    std::string_view CurrentClip(int track = 0) const;
    float CurrentDuration(int track = 0) const;

    bool HasSkin(std::string_view skin) const;
    const std::string& Skin() const { return m_skin; }
    void SetSkin(std::string_view skin);

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    // How long one clip takes to blend into the next.
    void SetMixSeconds(float seconds) { m_mixSeconds = seconds; }
    // Hides the figure while its clips go on.
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // With the clip's name, when it ends or a looping one finishes a round.
    Signal<std::string> onComplete;

    void OnAnimate() override;
    // Moves the clips on by that much of the skeleton's own time.
    void Advance(float seconds);
    void Draw(DrawList& list) const override;
    void ListTextures(std::vector<const Texture*>& textures) const override;

private:
    struct Playback {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        float time = 0;
        bool ended = false;
    };
    struct Track {
        Playback current;
        bool advanced = false;
        Playback fading;
        float mixLeft = 0;
        std::deque<Playback> queued;
    };

    const SkeletonClip* FindClip(std::string_view clip) const;
    const SkeletonClip* ClipOn(int track) const;
    Track& TrackAt(int track);
    void Begin(Track& track, Playback playback) const;
    // Answers with the clip that has completed, if one has.
    const SkeletonClip* AdvanceTrack(Track& track, float seconds) const;
    std::vector<BonePose> Pose() const;

    std::string m_name;
    std::shared_ptr<const SkeletonData> m_data;
    std::string m_skin;
    std::vector<Track> m_tracks;
    float m_timeScale = 1;
    float m_mixSeconds = kDefaultMixSeconds;
    bool m_visible = true;
};

} // namespace Engine
