/*
 * Keeps a popup's panel as tall as a column of changing content needs. PanelFitter compares the
 * two heights in each LateUpdate and passes the difference on to the pieces of the frame.
 */
#include "ui/kit/popup_column.h"

#include "ui/kit/containers.h"

namespace Kit {

namespace {

constexpr float kTopMargin = 66;
constexpr float kBottomMargin = 46;

class PanelFitter : public Engine::Component {
public:
    PanelFitter(Node& body, std::vector<Ref<Node>> pieces) : m_body(body), m_pieces(std::move(pieces)) {}

    void LateUpdate() override {
        Engine::LayoutGroup::RebuildNow(GetNode());
        const float growth = GetNode().Size().y + kTopMargin + kBottomMargin - m_body->Size().y;
        if (growth == 0)
            return;
        // What is centred is the panel itself; the rest hangs on its upper or lower edge.
        for (const Ref<Node>& piece : m_pieces) {
            const Vec2 at = piece->AnchoredPosition();
            // With a column of 600 in a body of 640, growth is 600 + 66 + 46 - 640 = 72: the panel
            // and the body become 712 high, and a ribbon at 316 moves to 352.
            if (at.y == 0)
                piece->SetSize(piece->Size() + Vec2{0, growth});
            else
                piece->At(at.x, at.y + (at.y > 0 ? growth : -growth) / 2);
        }
    }

private:
    Ref<Node> m_body;
    std::vector<Ref<Node>> m_pieces;
};

} // namespace

Node& PopupColumn(const PopupFrame& frame, float spacing) {
    Node& column = Column(frame.body, {0, (kBottomMargin - kTopMargin) / 2}, spacing);
    // The body is among these children, and its growing with them is what brings growth back to 0.
    column.Add<PanelFitter>(frame.body, frame.content.Children());
    return column;
}

} // namespace Kit
