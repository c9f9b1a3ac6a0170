#pragma once

/// The kind of screen that the player is looking at.
enum class ScreenType {
    NORMAL,
    HOME,
    MAP,
    LOADING,
    COMPLETE,
    LOSE,
    INGAME,
    SELECT_LEVEL,
    // Native screens: they cover the game and give the focus back when they close.
    RATING_NATIVE,
    IAP_NATIVE,
    MORE_APP_NATIVE,
    CLICK_ADS,
    SHOW_INTERSTITIAL_ADS,
    WATCH_VIDEO,
};
