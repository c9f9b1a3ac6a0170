/*
 * Keeps the level's score, target count and stars in step with the board. A new score goes to the
 * progress widget, whose onPassMark signal comes back through HandleProgressPassMark and sends a
 * star flying to its socket. The star image is switched on by the callback handed to that flight,
 * not when the mark is passed. Configure has to come before UpdateTargetProgress, which reads the
 * level data, and Reset drops the signal connection that Configure made.
 */
#include "level_ui/bars/board_status_bar.h"

#include "board/level/level_data.h"
#include "board/settings/icon_for_target_configures.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "core/utils.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level_ui/feedback/flying_icon.h"
#include "ui/widgets/gui_custom_mark_progress.h"

#include <fmt/format.h>

void BoardStatusBar::Configure(std::shared_ptr<LevelData> levelData) {
    m_levelData = std::move(levelData);
    for (const Ref<Image>& star : starImages)
        star->SetEnabled(false);
    scoreLabel->SetText("0");
    targetIcon->SetSprite(GetIconSpriteByBallType(m_levelData->targetBallType));
    UpdateTargetProgress(0);

    // The stars are evenly spaced, whatever their scores.
    const auto& goals = m_levelData->goalPointArray;
    // Mark 0 is an added start at score 0. With goals 100, 250 and 600 the points become 0, 100,
    // 250, 600 and the positions 0, 1/3, 2/3, 1, because points.size() is read before each goal is
    // pushed.
    std::vector<int> points{0};
    std::vector<float> positions{0};
    for (const int goal : goals) {
        positions.push_back(static_cast<float>(points.size()) / static_cast<float>(goals.size()));
        points.push_back(goal);
    }
    m_customProgress->Configure(points, positions, 0);
    m_customProgress->onPassMark.Connect(this, &BoardStatusBar::HandleProgressPassMark);
}

void BoardStatusBar::Reset() {
    m_customProgress->onPassMark.Disconnect(this);
}

void BoardStatusBar::UpdateScore(float score) {
    // The cast drops the fraction, so 99.9 counts as 99 for the marks as well as for the label.
    const int points = static_cast<int>(score);
    m_customProgress->UpdateProgress(points);
    scoreLabel->SetText(Zorvik::Utils::FormatScore(points));
}

void BoardStatusBar::UpdateTargetProgress(int currentTargetProgress) {
    targetAmountLabel->SetText(fmt::format("{}/{}", currentTargetProgress, m_levelData->targetBallAmount));
}

void BoardStatusBar::HandleProgressPassMark(int markIndex) {
    // Mark 0 is the start.
    if (markIndex >= 1)
        AnimateEarnStar(markIndex - 1);
}

void BoardStatusBar::AnimateEarnStar(int starIndex) {
    // The index comes from the goal's place in the level data, so there must be a star image for
    // each goal; at() throws otherwise.
    const Ref<Image> star = starImages.at(starIndex);
    // The lambda holds its own copies of the Ref and the index, because it runs after this method
    // has returned.
    ShowFlyingStar({}, *star, [star, starIndex] {
        star->SetEnabled(true);
        ShowFlyingStarParticle(star->GetNode().Position());
        SoundManager::Instance().PlayInGameStar(starIndex);
    });
}

void BoardStatusBar::ShowFlyingTargetIcon(BallType ballType, Vec2 startPos) {
    ShowFlyingIcon(GetIconSpriteByBallType(ballType), startPos, *targetIcon, false,
                   [icon = targetIcon] { ShowFlyingStarParticle(icon->GetNode().Position()); });
}

void BoardStatusBar::ShowFlyingStar(Vec2 startPos, const Image& targetImage, Action onComplete) {
    ShowFlyingIcon(starSprite, startPos, targetImage, true, std::move(onComplete));
}

void BoardStatusBar::ShowFlyingIcon(Sprite iconSprite, Vec2 startPos, const Image& targetImage, bool enableStarEffect,
                                    Action onComplete) {
    const Node& target = targetImage.GetNode();
    // Size() is in canvas units. The canvas's scale factor makes screen pixels of it, and
    // PixelToUnits then makes world units, since the flying icon lives in the world and not on the
    // canvas.
    const float pixelsWide = target.Size().x * target.GetInParent<Canvas>()->ScaleFactor();
    BoardSpawner::Instance()
        .SpawnOutsidePool(PrefabManager::FlyingIcon, startPos)
        .Get<FlyingIcon>()
        ->Show(iconSprite, target.Position(), PixelToUnits(pixelsWide), enableStarEffect, std::move(onComplete));
}

void BoardStatusBar::ShowFlyingStarParticle(Vec2 position) {
    BoardSpawner::Instance().PlayEffect(PrefabManager::GuiEarningStarParticle, position);
}

float BoardStatusBar::PixelToUnits(float pixels) {
    // The camera's view spans the screen's width, so with a view 10 units wide on a screen of 1000
    // pixels, 50 pixels give 0.5 units.
    return pixels * Camera::MainView().Width() / Engine::Screen::Size().x;
}

Sprite BoardStatusBar::GetIconSpriteByBallType(BallType ballType) {
    const std::string icon = IconForTargetConfigures::Shipped().GetIconByTargetType(ballType);
    // A ball type without a configured icon gives an empty sprite instead of a load with an empty
    // name.
    return icon.empty() ? Sprite{} : Sprite::Load(icon);
}
