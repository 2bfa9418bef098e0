/*
 * Draws the stencil into a mask and then the children inside it, in the order that the renderer's
 * mask calls need. Without a stencil nothing is drawn.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil, float alphaThreshold)
    : m_stencil(stencil), m_alphaThreshold(alphaThreshold) {}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    if (!m_stencil) return;
    renderer.beginMask(m_alphaThreshold);
    // Only the transform is passed on, so this node's opacity does not lower the alpha that is
    // compared with the threshold.
    m_stencil->visit(renderer, {state.transform});
    renderer.applyMask();
    Node::drawTree(renderer, state);
    renderer.endMask();
}

}  // namespace engine
