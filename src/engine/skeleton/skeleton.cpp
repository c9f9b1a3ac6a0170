/*
 * Plays clips on numbered tracks and draws the resulting figure. Play and Queue fill the tracks,
 * Advance moves their times on and reports completed clips, and Pose works the bones out afresh
 * from the setup pose whenever Draw asks. Tracks point straight at clips inside m_data, so they
 * are valid only as long as that data is held.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_data.h"

namespace Engine {

Skeleton::Skeleton(std::string_view name, int sortingOrder) {
    SetSortingOrder(sortingOrder);
    Load(name);
}

void Skeleton::Load(std::string_view name) {
    m_name = name;
    m_data = name.empty() ? std::make_shared<SkeletonData>() : SkeletonData::Load(name);
    m_skin = SkeletonData::kDefaultSkin;
    // The old tracks point into the data just let go, so they must be emptied before anything
    // reads them.
    m_tracks.clear();
    if (!m_data->startClip.empty())
        Play(m_data->startClip, true);
}

float Skeleton::Play(std::string_view clip, bool loop, int track) {
    const SkeletonClip* found = FindClip(clip);
    if (!found)
        return 0;
    // The lookup comes first, so an unknown clip leaves both the running clip and the queue as
    // they were.
    TrackAt(track).queued.clear();
    Begin(TrackAt(track), {found, loop});
    return found->duration;
}

void Skeleton::Queue(std::string_view clip, bool loop, int track) {
    // With nothing running there is no completion to wait for, so the clip starts at once.
    if (!ClipOn(track) || TrackAt(track).current.ended)
        Play(clip, loop, track);
    else if (const SkeletonClip* found = FindClip(clip))
        TrackAt(track).queued.push_back({found, loop});
}

void Skeleton::ClearTrack(int track) {
    TrackAt(track) = {};
}

bool Skeleton::HasClip(std::string_view clip) const {
    return m_data->clips.contains(clip);
}

std::vector<std::string> Skeleton::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : m_data->clips)
        names.push_back(name);
    return names;
}

float Skeleton::Duration(std::string_view clip) const {
    const SkeletonClip* found = FindClip(clip);
    return found ? found->duration : 0;
}

std::string_view Skeleton::CurrentClip(int track) const {
    return ClipOn(track) ? ClipOn(track)->name : std::string_view();
}

float Skeleton::CurrentDuration(int track) const {
    return ClipOn(track) ? ClipOn(track)->duration : 0;
}

bool Skeleton::HasSkin(std::string_view skin) const {
    return m_data->skins.contains(skin);
}

void Skeleton::SetSkin(std::string_view skin) {
    if (HasSkin(skin))
        m_skin = skin;
    else
        Log::Error("The skeleton \"{}\" has no skin \"{}\"", m_name, skin);
}

void Skeleton::OnAnimate() {
    Advance(Time::Delta() * m_timeScale);
}

void Skeleton::Advance(float seconds) {
    // By index, and with a copy of the name: a listener may change the tracks or load another skeleton.
    for (size_t index = 0; index < m_tracks.size(); ++index)
        if (const SkeletonClip* completed = AdvanceTrack(m_tracks[index], seconds))
            onComplete(std::string(completed->name));
}

void Skeleton::ListTextures(std::vector<const Texture*>& textures) const {
    if (const auto skin = m_data->skins.find(m_skin); skin != m_data->skins.end())
        for (const Sprite& sprite : skin->second)
            if (sprite)
                textures.push_back(sprite.Page());
}

void Skeleton::Draw(DrawList& list) const {
    if (!m_visible || m_data->bones.empty())
        return;

    struct Placed {
        Affine transform;
        Color color;
    };
    const std::vector<BonePose> pose = Pose();
    const float unit = list.UnitsPerPixel();
    std::vector<Placed> placed(pose.size());
    // A parent is placed before its children, which build on its transform and colour. Tint and
    // alpha are therefore handed down: a faded parent fades all that hangs from it.
    for (const size_t index : m_data->parentsFirst) {
        const std::optional<size_t> parent = m_data->bones[index].parent;
        const Placed above = parent ? placed[*parent] : Placed{{}, GetColor()};
        const BonePose& bone = pose[index];
        placed[index] = {above.transform * Affine::From(bone.position * unit, bone.rotation, bone.scale),
                         above.color * bone.tint * Color::White().WithAlpha(Clamp01(bone.alpha))};
    }

    // The reader always fills in the default skin and SetSkin accepts only known ones, so for a
    // skeleton that was read this lookup succeeds.
    const std::vector<Sprite>& sprites = m_data->skins.find(m_skin)->second;
    // Sprites are added in the file's order of bones, not in parent order, so the file decides how
    // they overlap.
    for (size_t index = 0; index < pose.size(); ++index) {
        const Sprite sprite = sprites[pose[index].sprite];
        // Only the bone's own sprite is skipped. Its children have been placed already and are
        // judged by themselves.
        if (!sprite || placed[index].color.a <= 0)
            continue;
        list.SetBlend(m_data->bones[index].additive ? Blend::Additive : Blend::Normal);
        list.AddSprite(sprite, placed[index].transform, placed[index].color);
    }
}

const SkeletonClip* Skeleton::FindClip(std::string_view clip) const {
    if (const auto found = m_data->clips.find(clip); found != m_data->clips.end())
        return &found->second;
    Log::Error("The skeleton \"{}\" has no clip \"{}\"", m_name, clip);
    return nullptr;
}

const SkeletonClip* Skeleton::ClipOn(int track) const {
    // A negative track turns into a huge number here and counts as one without a clip.
    return static_cast<size_t>(track) < m_tracks.size() ? m_tracks[track].current.clip : nullptr;
}

Skeleton::Track& Skeleton::TrackAt(int track) {
    // Asking for track 2 of an empty list creates tracks 0 to 2. Growing may move the tracks, so a
    // reference from an earlier call must not be kept. A negative track throws from at().
    if (track >= std::ssize(m_tracks))
        m_tracks.resize(track + 1);
    return m_tracks.at(track);
}

void Skeleton::Begin(Track& track, Playback playback) const {
    // A clip that is replaced before it has moved was never seen, so there is nothing to blend from.
    if (track.advanced) {
        // The old clip is kept with its time, which no longer advances, so the blend starts from
        // the pose where it stopped. If A has moved, then B and C are played at once, B is skipped
        // here and C still blends from A.
        track.fading = track.current;
        track.mixLeft = m_mixSeconds;
    }
    track.current = playback;
    track.advanced = false;
}

const SkeletonClip* Skeleton::AdvanceTrack(Track& track, float seconds) const {
    Playback& playback = track.current;
    // Held apart from the playback, because Begin below overwrites track.current and the finished
    // clip must still be returned.
    const SkeletonClip* clip = playback.clip;
    if (!clip || seconds <= 0)
        return nullptr;
    track.advanced = true;
    track.mixLeft -= seconds;
    playback.time += seconds;
    // An ended clip goes on counting time without completing again. The blend into it can still
    // finish, and Apply holds its last pose.
    if (playback.ended || playback.time < clip->duration)
        return nullptr;

    if (!track.queued.empty()) {
        // The next clip starts at 0; time beyond the end of the old one is not carried over. A
        // queue also ends a looping clip at the close of its round.
        Begin(track, track.queued.front());
        track.queued.pop_front();
    } else if (playback.loop && clip->duration > 0) {
        // A 1 second loop that reaches 2.5 goes on from 0.5 and reports one completion for the
        // step, not two. A clip of no length takes the branch below, as fmod by 0 gives no usable
        // time.
        playback.time = std::fmod(playback.time, clip->duration);
    } else {
        playback.ended = true;
    }
    return clip;
}

std::vector<BonePose> Skeleton::Pose() const {
    std::vector<BonePose> pose = m_data->SetupPose();
    // Tracks are applied from the lowest up, so a later one overwrites the bone values it keys.
    for (const Track& track : m_tracks) {
        if (!track.current.clip)
            continue;
        // A positive mixLeft implies a fading clip, since Begin sets both together. With a mix of
        // 0.1 and 0.025 left, the weight is 0.75. The clamp matters when the mix time is shortened
        // during a blend.
        if (track.mixLeft > 0 && m_mixSeconds > 0)
            track.current.clip->ApplyMixed(track.current.time, *track.fading.clip, track.fading.time,
                                           Clamp01(1 - track.mixLeft / m_mixSeconds), pose);
        else
            track.current.clip->Apply(track.current.time, pose);
    }
    return pose;
}

} // namespace Engine
