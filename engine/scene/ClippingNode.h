#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node in its own space, is opaque enough.
class ClippingNode : public Node {
public:
    ClippingNode(Node* stencil, float alphaThreshold);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold;
};

}  // namespace engine
