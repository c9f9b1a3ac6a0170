// The way from the map to the home scene, which the pause menu and the side menu share.
#pragma once

// Reports the event "back" and loads "Home" behind the transition screen.
void LeaveMapForHome();
