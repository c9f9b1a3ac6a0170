// The scenes "Splash" and "Home", with which every run begins.
#pragma once

void BuildSplashScene();
void BuildHomeScene();
