/*
 * Answers ray casts and point queries from a Box2D dynamic tree that holds a box around each
 * indexed collider. Collider hooks and setters report changes to the run's index, and a query
 * first brings the tree up to date. The tree then offers candidates by their boxes, and the exact
 * shape in the entry decides. The proxy number ties the three together: the collider stores it,
 * the tree reports it, and the entries are indexed by it.
 */
#include "engine/physics/physics.h"

#include "engine/core/run_state.h"
#include "engine/scene/node.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

namespace Engine {

namespace {

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

} // namespace

// The broad phase over all live colliders. Moved colliders are only noted, and placed anew before the next query.
class ColliderIndex {
public:
    // The flag keeps a collider on the list once, however often it moves between two queries.
    void MarkStale(Collider& collider) {
        if (!std::exchange(collider.m_stale, true))
            m_stale.emplace_back(collider);
    }

    // Does nothing for a collider that was never indexed, such as one enabled and disabled between
    // two queries.
    void Remove(Collider& collider) {
        if (collider.m_proxy == Collider::kNotIndexed)
            return;
        m_tree.DestroyProxy(collider.m_proxy);
        // The slot is emptied but stays, since the tree hands out freed numbers again.
        m_entries[collider.m_proxy] = {};
        collider.m_proxy = Collider::kNotIndexed;
    }

    // In the order in which the tree finds them. With `nearestOnly` the ray is cut short at each hit.
    std::vector<RaycastHit> Cast(Vec2 origin, Vec2 direction, float distance, std::string_view layer,
                                 bool nearestOnly) {
        direction = Normalized(direction);
        std::vector<RaycastHit> hits;
        // Containing also refreshes the index, so it has to run before the tree is cast into
        // below.
        for (const Ref<Collider>& collider : Containing(origin, layer))
            hits.push_back({collider, origin, -direction, 0});
        // Without a direction or a length there is no ray for the tree, and the hits at the origin
        // stand alone. The negated comparison also catches a distance that is NaN.
        if (direction == Vec2{} || !(distance > b2_linearSlop) || (nearestOnly && !hits.empty()))
            return hits;

        // Even an infinite distance gets a finite end point this way.
        distance = std::min(distance, Physics::kFarAway);
        // The returned fraction tells the tree how much of the ray to go on with: maxFraction
        // leaves it as it is, a smaller one cuts off what lies behind the hit.
        Callback callback{[&](const b2RayCastInput& ray, int proxy) {
            const Entry& entry = m_entries[proxy];
            b2RayCastOutput out{};
            // Box2D reports no hit for a shape that the ray starts in.
            if (!entry.IsOn(layer) || !entry.Shape().RayCast(&out, ray, entry.transform, 0))
                return ray.maxFraction;
            // Fractions refer to the full ray, even after a cut: 0.25 of a distance of 8 is a hit
            // at 2.
            const float reach = out.fraction * distance;
            hits.push_back({entry.collider, origin + direction * reach, {out.normal.x, out.normal.y}, reach});
            return nearestOnly ? out.fraction : ray.maxFraction;
        }};
        m_tree.RayCast(&callback, {ToBox2d(origin), ToBox2d(origin + direction * distance), 1});
        return hits;
    }

    std::vector<Ref<Collider>> Containing(Vec2 point, std::string_view layer) {
        Refresh();
        std::vector<Ref<Collider>> found;
        Callback callback{[&](int proxy) {
            const Entry& entry = m_entries[proxy];
            if (entry.IsOn(layer) && entry.Shape().TestPoint(entry.transform, ToBox2d(point)))
                found.push_back(entry.collider);
            return true;
        }};
        // A box without size finds the colliders whose bounds cover the point. TestPoint is still
        // needed, as a circle or a turned box doesn't fill its bounds.
        m_tree.Query(&callback, {ToBox2d(point), ToBox2d(point)});
        return found;
    }

private:
    // Shape and pose are a snapshot from the insertion; the layer is read from the node at each
    // query.
    struct Entry {
        Ref<Collider> collider;
        std::variant<b2CircleShape, b2PolygonShape> shape;
        b2Transform transform{};

        const b2Shape& Shape() const {
            return *std::visit([](const b2Shape& any) { return &any; }, shape);
        }
        // A query from an OnDestroy hook may have indexed a collider that was on its way out.
        bool IsOn(std::string_view layer) const {
            return collider && (layer.empty() || collider->GetNode().Layer() == layer);
        }
    };

    // Gives a lambda the names that the tree calls.
    template <class Fn>
    struct Callback {
        explicit Callback(Fn function) : fn(function) {}
        bool QueryCallback(int proxy) { return fn(proxy); }
        float RayCastCallback(const b2RayCastInput& ray, int proxy) { return fn(ray, proxy); }
        Fn fn;
    };

    void Refresh() {
        // The list is taken away first, so a collider that is marked from here on starts a new
        // one.
        for (const Ref<Collider>& collider : std::exchange(m_stale, {})) {
            if (!collider)
                continue;
            collider->m_stale = false;
            // The old entry goes even if the collider is no longer active and gets no new one.
            Remove(*collider);
            if (collider->IsActiveAndEnabled())
                Insert(*collider);
        }
    }

    void Insert(Collider& collider) {
        const Affine& pose = collider.GetNode().LocalToWorld();
        // Half the size in the world: a 2 by 1 box on a node scaled by 3 gets 3 by 1.5.
        const Vec2 half = collider.m_size * Vec2{Length(pose.xAxis), Length(pose.yAxis)} * 0.5f;
        const bool hasArea = half.x > 0 && half.y > 0; // and neither is NaN
        if (!hasArea)
            return;

        Entry entry{collider};
        entry.transform.Set(ToBox2d(pose.Apply(collider.m_offset)), AngleOf(pose.xAxis) * kDegreesToRadians);
        // A circle stays round under uneven scale and takes the larger half: a radius of 0.5 on a
        // node scaled 2 by 1 becomes 1.
        if (collider.m_shape == Collider::Shape::Circle)
            entry.shape.emplace<b2CircleShape>().m_radius = std::max(half.x, half.y);
        else
            entry.shape.emplace<b2PolygonShape>().SetAsBox(half.x, half.y);

        b2AABB bounds;
        entry.Shape().ComputeAABB(&bounds, entry.transform, 0);
        collider.m_proxy = m_tree.CreateProxy(bounds, nullptr);
        // Numbers can skip ahead of the list, because the tree's inner nodes use them too.
        m_entries.resize(std::max(m_entries.size(), static_cast<std::size_t>(collider.m_proxy) + 1));
        m_entries[collider.m_proxy] = entry;
    }

    b2DynamicTree m_tree;
    // By proxy.
    std::vector<Entry> m_entries;
    std::vector<Ref<Collider>> m_stale;
};

void Collider::SetOffset(Vec2 offset) {
    m_offset = offset;
    OnMoved();
}

void Collider::SetShapeSize(Vec2 size) {
    m_size = size;
    OnMoved();
}

void Collider::OnEnable() {
    OnMoved();
}

// Takes effect at once, unlike a move, so no entry is left for a disabled collider.
void Collider::OnDisable() {
    RunState<ColliderIndex>().Remove(*this);
}

void Collider::OnMoved() {
    RunState<ColliderIndex>().MarkStale(*this);
}

std::string_view RaycastHit::Tag() const {
    return collider ? std::string_view{GetNode().Tag()} : std::string_view{};
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, std::string_view layer) {
    // The hits found before a nearer one stay in the list, so the minimum still has to be picked.
    const auto hits = RunState<ColliderIndex>().Cast(origin, direction, distance, layer, true);
    return hits.empty() ? RaycastHit{} : *std::ranges::min_element(hits, {}, &RaycastHit::distance);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::string_view layer) {
    auto hits = RunState<ColliderIndex>().Cast(origin, direction, distance, layer, false);
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

// Where colliders overlap, the first that the tree finds wins, whatever their drawing order.
Ref<Collider> Physics::OverlapPoint(Vec2 point, std::string_view layer) {
    const auto found = RunState<ColliderIndex>().Containing(point, layer);
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
