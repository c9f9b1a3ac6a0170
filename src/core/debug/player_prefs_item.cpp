/*
 * Shows one preference as a pressable card with its key above its value. Build makes an empty row,
 * and Configure may be called again to give it other data.
 */
#include "core/debug/player_prefs_item.h"

#include "ui/kit/kit.h"

#include <fmt/format.h>

namespace Zorvik::DebugView {

namespace {

// A cached remote text runs to thousands of letters.
constexpr std::size_t kLongestPreview = 48;

} // namespace

std::string PlayerPrefs_Data::ValueText() const {
    // Formats whichever type the variant holds; a missing value gives empty text.
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "";
}

PlayerPrefs_Item& PlayerPrefs_Item::Build(Node& parent) {
    Node& row = Kit::Card(parent, {}, {560, 92}).SetRaycastTarget(true).GetNode();
    auto& item = row.Add<PlayerPrefs_Item>();
    item.keyText = Kit::AlignLeft(Kit::Label(row, "", {-256, 20}, 26, 512));
    item.valueText = Kit::AlignLeft(Kit::Label(row, "", {-256, -16}, 22, 512));
    item.valueText->SetColor(Kit::Palette::kSoftInk);
    Kit::MakeButton(row).onClick.Connect(&item, &PlayerPrefs_Item::Press);
    return item;
}

void PlayerPrefs_Item::Configure(PlayerPrefs_Data data) {
    m_data = std::move(data);
    GetNode().SetName(m_data.key);
    keyText->SetText(m_data.key);
    // Only the label is shortened; m_data keeps the full value. Shorter texts pass through substr
    // whole.
    std::string preview = m_data.ValueText().substr(0, kLongestPreview);
    // Line breaks become blanks so the preview stays on one line.
    std::ranges::replace(preview, '\n', ' ');
    valueText->SetText(preview);
}

} // namespace Zorvik::DebugView
