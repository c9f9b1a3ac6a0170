/*
 * Turns a skeleton's JSON into the data that is played and drawn. Reader goes through it in a
 * fixed order: bones, parents, clips, then skins. Bones and clips refer to sprites by place in
 * m_spriteNames, which grows as names turn up, and each skin finally becomes a list of sprites in
 * that same order. Bad input ends the reading with an exception from Refuse.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/resources/authored.h"

namespace Engine {
namespace {

constexpr Ease kUsualEase = Ease::InOutSine;
constexpr std::array kBallColours{"blue", "green", "orange", "red", "violet"};

// A skin as it is written: a value for each placeholder.
using SkinValues = std::map<std::string, std::string>;

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// Empty when a placeholder has no value.
std::string FillIn(std::string name, const SkinValues& values) {
    // With colour set to "red", "ball_{colour}" has its brace at 5 and a length of 8; the key is
    // the 6 characters between the braces, and the result is "ball_red".
    for (size_t open = name.find('{'); open != name.npos; open = name.find('{', open)) {
        const size_t length = name.find('}', open) - open + 1;
        const auto value = values.find(name.substr(open + 1, length - 2));
        if (value == values.end() || value->second.empty() || value->second == "-")
            return {};
        name.replace(open, length, value->second);
        // Continues behind the inserted value, so braces within a value are not filled in again.
        open += value->second.size();
    }
    return name;
}

class Reader {
public:
    SkeletonData Read(const Json& json) {
        Authored::CheckKeys(json, {"atlas", "bones", "skins", "start", "clips"});
        for (const Json& bone : json["bones"].Items())
            ReadBone(bone);
        // Parents are looked up in a second pass, because a bone may be listed before its parent.
        for (size_t index = 0; index < m_data.bones.size(); ++index)
            if (const Json parent = json["bones"][index]["parent"]; !parent.IsNull())
                m_data.bones[index].parent = BoneIndex(parent.AsString());
        SortParentsFirst();
        for (const auto& [name, clip] : json["clips"].Members())
            m_data.clips[name] = ReadClip(name, clip);
        // Skins come last: clips can name sprites that no bone starts with, and each skin needs a
        // place for every one of them.
        ReadSkins(json["skins"], json["atlas"].AsString());
        m_data.startClip = json["start"].AsString();
        return std::move(m_data);
    }

private:
    void ReadBone(const Json& json) {
        Authored::CheckKeys(json, {"name", "parent", "at", "rotate", "scale", "sprite", "tint", "alpha", "additive"});
        const std::string name = json["name"].AsString();
        // The size before the bone is added is the index it will get.
        if (!m_boneIndices.emplace(name, m_data.bones.size()).second)
            Refuse("two bones are named \"{}\"", name);
        const BonePose setup{.position = Authored::Pair(json["at"]),
                             .rotation = json["rotate"].AsFloat(),
                             .scale = Authored::Pair(json["scale"], {1, 1}),
                             .tint = ReadColor(json["tint"].AsString("#fff")),
                             .alpha = json["alpha"].AsFloat(1),
                             .sprite = SpriteIndex(json["sprite"].AsString())};
        m_data.bones.push_back({name, {}, setup, json["additive"].AsBool()});
    }

    // Goes breadth first, with the result serving as its own queue. For hand (0) on arm (1) on
    // body (2), the roots give 2, then its child 1, then 0.
    void SortParentsFirst() {
        std::vector<size_t>& order = m_data.parentsFirst;
        const auto appendChildrenOf = [&](std::optional<size_t> parent) {
            for (size_t index = 0; index < m_data.bones.size(); ++index)
                if (m_data.bones[index].parent == parent)
                    order.push_back(index);
        };
        appendChildrenOf(std::nullopt);
        // The list grows while it is read, so it is walked by index and its size is asked for each
        // time.
        for (size_t done = 0; done < order.size(); ++done)
            appendChildrenOf(order[done]);
        // Bones in a ring are never reached from a root, so they are missing from the order.
        if (order.size() < m_data.bones.size())
            Refuse("a bone is its own ancestor");
    }

    SkeletonClip ReadClip(const std::string& name, const Json& json) {
        SkeletonClip clip{.name = name};
        for (const auto& [bone, timelines] : json.Members()) {
            // This key shares the object with the bone names, so a bone called "duration" cannot
            // be keyed.
            if (bone == "duration")
                continue;
            // Errors from the readers do not say where they arose, so the clip and bone are added
            // on the way out.
            try {
                const BoneAnimation& keyed = clip.bones.emplace_back(ReadAnimation(BoneIndex(bone), timelines));
                clip.duration = std::max({clip.duration, keyed.position.End(), keyed.rotation.End(), keyed.scale.End(),
                                          keyed.tint.End(), keyed.alpha.End(), keyed.sprite.End()});
            } catch (const std::invalid_argument& error) {
                Refuse("clip \"{}\", bone \"{}\": {}", name, bone, error.what());
            }
        }
        // A duration in the file wins over the last key. With a last key at 0.8 and a duration of
        // 1.2, the final pose is held for 0.4.
        clip.duration = json["duration"].AsFloat(clip.duration);
        return clip;
    }

    BoneAnimation ReadAnimation(size_t bone, const Json& json) {
        Authored::CheckKeys(json, {"move", "rotate", "scale", "tint", "alpha", "sprite"});
        const BonePose& setup = m_data.bones[bone].setup;
        // Moves and turns are added to the setup pose and scales multiply it, while tint, alpha
        // and sprite replace it. On a bone at (10, 0), a move of (5, 0) is stored as (15, 0); a
        // scale of 2 on a setup of 0.5 becomes 1.
        const auto keyed = [&]<class T>(std::string_view key, T start, auto read) {
            return Timeline<T>(json[key].AsString(), start, kUsualEase, read);
        };
        return {bone,
                keyed("move", setup.position, [&](auto& text) { return setup.position + ReadPair(text); }),
                keyed("rotate", setup.rotation, [&](auto& text) { return setup.rotation + ReadNumber(text); }),
                keyed("scale", setup.scale, [&](auto& text) { return setup.scale * ReadPair(text); }),
                keyed("tint", setup.tint, ReadColor),
                keyed("alpha", setup.alpha, ReadNumber),
                keyed("sprite", setup.sprite, [&](auto& text) { return SpriteIndex(text); })};
    }

    void ReadSkins(const Json& json, const std::string& atlas) {
        std::map<std::string, SkinValues> skins{{SkeletonData::kDefaultSkin, {}}};
        // The ball colours become skins by themselves, but only if some sprite name asks for a
        // colour. The file's own skins are laid over them next and may change their values.
        if (std::ranges::any_of(m_spriteNames, [](auto& name) { return name.find("{colour}") != name.npos; }))
            for (const char* colour : kBallColours)
                skins[colour]["colour"] = colour;
        for (const auto& [name, skin] : json.Members()) {
            SkinValues& values = skins[name];
            for (const auto& [placeholder, value] : skin.Members())
                values[placeholder] = value.AsString();
        }

        // A copy, because the loop below also writes to the default skin's own entry.
        const SkinValues defaults = skins[SkeletonData::kDefaultSkin];
        for (auto& [name, values] : skins) {
            // For a map, insert leaves existing keys alone, so a skin's own values win and the
            // defaults only fill the gaps.
            values.insert(defaults.begin(), defaults.end());
            for (const std::string& pattern : m_spriteNames) {
                const std::string sprite = FillIn(pattern, values);
                // With the atlas "cat", "eye" loads "cat/eye", while a name that has a slash is
                // taken as a full path.
                const std::string prefix = sprite.find('/') == sprite.npos ? atlas + "/" : "";
                // An empty sprite is pushed as well, since places must match m_spriteNames in
                // every skin.
                m_data.skins[name].push_back(sprite.empty() ? Sprite() : Sprite::Load(prefix + sprite));
            }
        }
    }

    size_t BoneIndex(const std::string& name) const {
        if (!m_boneIndices.contains(name))
            Refuse("there is no bone \"{}\"", name);
        return m_boneIndices.at(name);
    }

    size_t SpriteIndex(const std::string& name) {
        if (name == "-")
            return 0;
        // A name seen before keeps its place, so bones and clips that use the same sprite share
        // one entry.
        const size_t index = std::ranges::find(m_spriteNames, name) - m_spriteNames.begin();
        if (index == m_spriteNames.size())
            m_spriteNames.push_back(name);
        return index;
    }

    SkeletonData m_data;
    std::map<std::string, size_t> m_boneIndices;
    std::vector<std::string> m_spriteNames{""};
};

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    return Authored::Load<SkeletonData>(fmt::format("skeletons/{}.json", name));
}

SkeletonData SkeletonData::Parse(const Json& json) {
    // Each parse needs a new Reader, as Read moves its data out and the name tables keep what they
    // gathered.
    return Reader().Read(json);
}

std::vector<BonePose> SkeletonData::SetupPose() const {
    std::vector<BonePose> pose(bones.size());
    std::ranges::transform(bones, pose.begin(), &Bone::setup);
    return pose;
}

} // namespace Engine
