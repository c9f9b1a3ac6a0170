// Paints the part of the main map that the camera sees. All of it comes from one atlas page, in one draw call.
#pragma once

#include "engine/render/drawable.h"
#include "map/landscape/map_region.h"

#include <map>

class MapLandscape : public Engine::Drawable {
public:
    // A bank of clouds lies across the road at `endY`.
    explicit MapLandscape(float endY) : m_endY(endY) {}

    void Draw(Engine::DrawList& list) const override;
    void ListTextures(std::vector<const Engine::Texture*>& textures) const override;

private:
    // Painted when it first comes into view.
    const MapRegion& Region(std::size_t index) const;
    void DrawClouds(Engine::DrawList& list) const;

    float m_endY;
    mutable std::map<std::size_t, MapRegion> m_regions;
};
