/*
 * Draws the booster inventory on four buttons and turns their presses into GameManager::UseBooster
 * calls. Configure connects the buttons and the onBoostersChanged signal, and each change makes
 * UpdateGUI read the inventory afresh, as no copy is kept here. The inventory is reached through
 * the current game's board, so both must exist before Configure. Reset drops the same connections.
 */
#include "level_ui/bars/gui_booster_bar.h"

#include "ads/ads_consts.h"
#include "board/flow/game_manager.h"
#include "board/turn/board_manager.h"
#include "board/view/board_spawner.h"
#include "economy/rewards/rewards.h"
#include "ui/kit/kit.h"

namespace {

using enum BoosterIndexEnum;

// The enum values double as indices into the arrays in GetTextureBooster and ButtonOf and into the
// inventory's state arrays, so the order of those arrays must follow the enum.
constexpr std::array kSlots{ExtendAim, Rainbow, RandomBooster, Swap3};
constexpr float kHeight = 124;
constexpr float kTrayWidth = 530;
constexpr float kSlotPitch = 124;
// The tray runs on behind the banner and off the screen.
constexpr float kUnderhang = 200;

BoosterInventory& Inventory() {
    return Zorvik::GameManager::s_Instance()->Board()->Inventory();
}

// Picks the icon of the ball that the random booster currently stands for; a type other than these
// three shows the lock.
const char* BallIconOf(BallType type) {
    switch (type) {
    case BallType::BoosterFireball:
        return BoardSpawner::fireballBoosterSprite;
    case BallType::BoosterRocket:
        return BoardSpawner::rocketBoosterSprite;
    case BallType::BoosterLighting:
        return BoardSpawner::lightingBoosterSprite;
    default:
        return BoardSpawner::lockSprite;
    }
}

} // namespace

GUIBoosterBar& GUIBoosterBar::Build(Node& parent) {
    Node& root = Kit::Group(parent, "Booster Bar", {}, {Canvas::kReferenceSize.x - 2 * kSideMargin, kHeight});
    root.SetPivot(Anchor::kBottomRight).At(Anchor::kBottomRight, -kSideMargin, AdsConsts::kBannerHeight);
    auto& bar = root.Add<GUIBoosterBar>();
    // The wood is taller than the bar by kUnderhang and moved down by half of it, which keeps the
    // two top edges level: 324 tall, centred 100 below the bar's middle.
    Kit::Wood(root, {0, -kUnderhang / 2}, {kTrayWidth, kHeight + kUnderhang});

    const auto addButton = [&root](BoosterIndexEnum slot) -> GUIBooster& {
        // Slot values 0 to 3 give x offsets of -186, -62, 62 and 186, even about the middle.
        return GUIBooster::Build(root, slot, {(static_cast<float>(slot) - 1.5f) * kSlotPitch, -4});
    };
    bar.longAimBooster = addButton(ExtendAim);
    bar.rainbowBooster = addButton(Rainbow);
    bar.randomBooster = addButton(RandomBooster);
    bar.swap3BallsBooster = addButton(Swap3);
    return bar;
}

void GUIBoosterBar::Configure() {
    longAimBooster->onPressed.Connect(this, &GUIBoosterBar::OnPressedLongAim);
    rainbowBooster->onPressed.Connect(this, &GUIBoosterBar::OnPressedRainbow);
    randomBooster->onPressed.Connect(this, &GUIBoosterBar::OnPressedRandomBooster);
    swap3BallsBooster->onPressed.Connect(this, &GUIBoosterBar::OnPressedSwap3Balls);
    // The signal's arguments are ignored, because UpdateGUI redraws all four slots anyway.
    Rewards::Signals().onBoostersChanged.Connect(this, [this](const std::string&, int) { UpdateGUI(); });
    UpdateGUI();
}

void GUIBoosterBar::Reset() {
    Rewards::Signals().onBoostersChanged.Disconnect(this);
    for (const BoosterIndexEnum slot : kSlots)
        ButtonOf(slot).onPressed.Disconnect(this);
}

void GUIBoosterBar::UpdateGUI() {
    const BoosterInventory& inventory = Inventory();
    for (const BoosterIndexEnum slot : kSlots) {
        const auto index = static_cast<std::size_t>(slot);
        const bool isLocked = inventory.LockBoosterStateArray().at(index);
        ButtonOf(slot).Configure(GetTextureBooster(slot, isLocked), inventory.Amount(slot), inventory.State(slot),
                                 isLocked, inventory.UnlimitedAmountStateArray().at(index));
    }
}

void GUIBoosterBar::SetReady(bool ready) {
    // This acts on the Button component and not on GUIBooster::canPress, so making the bar ready
    // again does not open a slot that Configure has closed.
    for (const BoosterIndexEnum slot : kSlots)
        Kit::SetReady(*ButtonOf(slot).GetNode().Get<Button>(), ready);
}

Sprite GUIBoosterBar::GetTextureBooster(BoosterIndexEnum boosterIndex, bool isLock) const {
    // All four icons are looked up even for a locked slot, so the inventory must be reachable on
    // each call.
    const std::array icons{BoardSpawner::longAimBoosterSprite, BoardSpawner::rainbowBoosterSprite,
                           BallIconOf(Inventory().RandomBoosterType()), BoardSpawner::swap3BallsBoosterSprite};
    return Sprite::Load(isLock ? BoardSpawner::lockSprite : icons.at(static_cast<std::size_t>(boosterIndex)));
}

GUIBooster& GUIBoosterBar::ButtonOf(BoosterIndexEnum slot) const {
    // The array is a temporary, but the result refers to the button its Ref points at, not to the
    // array's element. A slot value past 3 makes at() throw.
    return *std::array{longAimBooster, rainbowBooster, randomBooster, swap3BallsBooster}.at(
        static_cast<std::size_t>(slot));
}

void GUIBoosterBar::OnPressedLongAim() {
    Zorvik::GameManager::s_Instance()->UseBooster(ExtendAim);
}

void GUIBoosterBar::OnPressedRainbow() {
    Zorvik::GameManager::s_Instance()->UseBooster(Rainbow);
}

void GUIBoosterBar::OnPressedRandomBooster() {
    Zorvik::GameManager::s_Instance()->UseBooster(RandomBooster);
}

void GUIBoosterBar::OnPressedSwap3Balls() {
    Zorvik::GameManager::s_Instance()->UseBooster(Swap3);
}
