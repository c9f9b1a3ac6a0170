#pragma once

/// The series that a level belongs to: the main map, or the level chain of a live event.
enum class LevelMode { NORMAL, DAILY_QUEST, TREASURE_HUNT, CLIMB_TREE, TOURNAMENT };
