// An aid for laying a map out by hand: it moves positions between nodes and the LevelConfigDatabase beside it. The game
// never calls it.
#pragma once

#include "core/base_behaviour.h"

#include <string>
#include <vector>

class LevelConfigDatabase;

class ButtonPositionRetriver : public BaseBehaviour {
public:
    // Replaces the layout with the places of `listObject`.
    void SaveButtonPosition();
    // Puts a node on every entry of the layout.
    void SpawnButtons();
    // Writes the places of the container's nodes back, each under its level.
    void SaveButtonPositionById();

    std::vector<Ref<Node>> listObject;
    Ref<LevelConfigDatabase> database;
    Ref<Node> buttonsContainer;
    std::string nodeTemplate;

private:
    LevelConfigDatabase& Database();
};
