/*
 * Assembles the shared pieces from kit nodes and hands back references to the parts that callers
 * go on to change. The stage and the medallion start with a default character, and the sparkle
 * starts hidden until its owner activates it.
 */
#include "events/widgets/event_layout.h"

#include "core/const.h"
#include "core/localization_key_consts.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "events/widgets/event_character.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

namespace EventLayout {
namespace {

// The width that a character in an icon is given, its margin included.
constexpr float kIconCharacterSize = 214;

class FillFollower : public BaseBehaviour {
public:
    explicit FillFollower(Ref<Image> fill) : m_fill(fill) {}
    // The anchor is a share of the bar's width, so a fill of 0.25 puts the sparkle a quarter of
    // the way along.
    void LateUpdate() override { GetNode().SetAnchor({m_fill->FillAmount(), 0.5f}); }

private:
    Ref<Image> m_fill;
};

} // namespace

Stage AddStage(Node& parent) {
    Image& scenery = Kit::Picture(parent, "events/scene_meadow", {});
    auto& character = Kit::Group(scenery.GetNode(), "Character", {0, -2}).SetLocalScale(0.73f).Add<Skeleton>();
    // Showing a popup character leaves the node's scale alone, so the 0.73 also holds for a later
    // one.
    EventCharacter::ShowInPopup(character, Const::RM_EVENT_NAME_SAVE_BABY);
    return {scenery.GetNode(), scenery, character};
}

Skeleton& AddMedallion(Node& parent, Vec2 at, float size) {
    Node& window = Kit::Icon(parent, "events/medallion", at, size).GetNode();
    // The fit sits on a holder because ShowInIcon overwrites the character's own scale. A size of
    // 107 gives 0.4.
    Node& holder = Kit::Group(window, "Holder", {0, size * 0.05f}).SetLocalScale(size * 0.8f / kIconCharacterSize);
    auto& character = holder.AddChild("Character").Add<Skeleton>();
    EventCharacter::ShowInIcon(character, Const::RM_EVENT_NAME_SAVE_BABY);
    return character;
}

Node& AddFillSparkle(Image& fill) {
    Node& sparkle = fill.GetNode().AddChild("Sparkle").At(-8, 0).SetActive(false);
    sparkle.Add<FillFollower>(fill);
    sparkle.Add<ParticleSystem>("event_bar_sparkle");
    return sparkle;
}

void ShowSentence(Text& text, std::string_view sentence) {
    text.SetFont(Platform::Translate(LocalizationKeyConsts::NORMAL_FONT)).SetText(sentence);
}

} // namespace EventLayout
