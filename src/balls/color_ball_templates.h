#pragma once

/// The coloured ball with its shields and their effects, and the chestnut.
void RegisterColorBallTemplates();
