/*
 * Swaps a tab's picture, by which the menu marks the selected one.
 */
#include "map/side_menu/gui_side_menu_button.h"

#include "engine/ui/image.h"

void GUISideMenuButton::ConfigureTexture(Sprite sprite) {
    buttonImage->SetSprite(sprite);
}
