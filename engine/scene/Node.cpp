/*
 * Keeps the scene tree and moves its nodes through their life cycle. A parent holds counted
 * references to its children, while a child points back with a plain pointer, so both links must
 * change together. A child added to a running parent enters and settles at once; a removed one
 * starts its exit, exits and is then cleaned up if asked. Drawing goes down from visit, which
 * combines transforms and opacity, to drawTree, which places the node's own picture among its
 * children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/ActionRunner.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/input/InputListener.h"
#include "engine/render/Renderer.h"

namespace engine {

Node::Node() = default;

// A child that is referenced elsewhere can outlive its parent, so its plain back pointer has to be
// cleared here.
Node::~Node() {
    stopAllActions();
    unscheduleAll();
    notifications().removeObservers(this);
    for (const auto& child : m_children) child->m_parent = nullptr;
}

void Node::addChild(Node* child) {
    if (!child) return;
    if (child->m_parent) return log::warning("node \"%s\" was added twice", child->m_name.c_str());
    child->m_parent = this;
    insertChild(child);
    // The child is linked before it joins, because enter asks its parent whether it still admits
    // children.
    if (admitsChildren()) child->joinScene();
}

void Node::addChild(Node* child, int z) {
    if (child) child->setZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) {
    // Searches breadth first, so a shallow match wins over a deeper one. The queue grows during
    // the walk and may move in memory, hence the index instead of an iterator.
    std::vector<Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->m_name == name) return node;
        queue.insert(queue.end(), node->m_children.begin(), node->m_children.end());
    }
    return nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return m_parent && (m_parent == &ancestor || m_parent->isDescendantOf(ancestor));
}

void Node::removeFromParentAndCleanup(bool cleanUp) {
    if (!m_parent) return;
    // The parent's list may hold the last reference, and erasing it would then destroy the node
    // inside its own method.
    autorelease(this);
    leaveScene(cleanUp);
    // An exit step may have removed it already.
    if (m_parent) std::erase(std::exchange(m_parent, nullptr)->m_children, this);
}

void Node::removeChildWithTag(int tag) {
    if (Node* child = childWithTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    forEachChild(&Node::removeFromParent);
}

void Node::setZOrder(int z) {
    // Without a parent the new z is only stored, and insertChild uses it later.
    if (std::exchange(m_z, z) == z || !m_parent) return;
    // Keeps the node alive while it is in no list. Reinsertion puts it behind siblings that
    // already have the new z.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertChild(std::move(self));
}

void Node::insertChild(Ref<Node> child) {
    // Relies on the list being sorted by z and keeps it so. Among z values -1, 0, 0 and 5, a new 0
    // goes to index 3, behind its equals.
    const auto place = std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z);
    m_children.insert(place, std::move(child));
}

Transform Node::transformToParent() const {
    Transform result{{m_scale.x, 0}, {0, m_scale.y}};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // The two vectors are the images of the x and y axes. At 90 degrees the x axis becomes (0,
        // -1), a clockwise turn with y pointing up.
        result = {Vec2{cosine, -sine} * m_scale.x, Vec2{sine, cosine} * m_scale.y};
    }
    // Puts the anchor point on the position. With size 100 by 50, a middle anchor, scale 2 and
    // position (200, 100), the anchor's offset is (100, 50), so the origin is (100, 50).
    result.origin = m_position - result * m_size.at(m_anchor);
    return result;
}

Transform Node::transformToWorld() const {
    return m_parent ? m_parent->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::run(Action action, int tag) {
    if (action) actionRunner().add(*this, std::move(action), tag);
}

void Node::stopAction(int tag) {
    actionRunner().stop(*this, tag);
}

void Node::stopAllActions() {
    actionRunner().stopAll(*this);
}

bool Node::hasActions() const {
    return actionRunner().hasActions(*this);
}

void Node::schedule(std::string_view key, Timing timing, Scheduler::Step step) {
    scheduler().schedule(this, key, timing, std::move(step), this);
}

void Node::scheduleEachTick(std::string_view key, Scheduler::Step step) {
    schedule(key, {}, std::move(step));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> step) {
    scheduler().scheduleOnce(this, key, delay, std::move(step), this);
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    scheduler().unscheduleAll(this);
}

InputListener* Node::addListener() {
    return m_listeners.emplace_back(make<InputListener>());
}

void Node::removeListener(const InputListener* listener) {
    std::erase(m_listeners, listener);
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!m_visible) return;
    // With a parent opacity of 1, an own opacity of 51 gives 0.2. The children get that 0.2 if the
    // node cascades, and otherwise the parent's 1.
    const float opacity = parent.opacity * m_opacity / 255;
    const DrawState state{parent.transform * transformToParent(), opacity,
                          m_cascadesOpacity ? opacity : parent.opacity};
    if (m_clipsChildren) renderer.pushClip(state.transform.bounds(Rect::of(m_size)));
    drawTree(renderer, state);
    if (m_clipsChildren) renderer.popClip();
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    const DrawState below{state.transform, state.childOpacity};
    // The children are sorted by z, so one iterator serves both loops. It would dangle if drawing
    // changed the list.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) {
        (*child)->visit(renderer, below);
    }
    draw(renderer, state);
    for (; child != m_children.end(); ++child) (*child)->visit(renderer, below);
}

void Node::joinScene() {
    enter();
    finishEnterTransition();
}

void Node::leaveScene(bool withCleanUp) {
    exit();
    if (withCleanUp) cleanUp();
}

// Each step moves the stage on before it calls out. A node that a callback has already taken
// through the step, or past it, is therefore skipped.

void Node::enter() {
    // The parent is asked again because a callback may have made it exit since the step began. A
    // root has no parent to ask.
    if (m_stage != Stage::Outside || (m_parent && !m_parent->admitsChildren())) return;
    m_stage = Stage::Entered;
    onEnter();
    forEachChild(&Node::enter);
}

void Node::finishEnterTransition() {
    if (m_stage != Stage::Entered) return;
    m_stage = Stage::Settled;
    onEnterTransitionFinished();
    forEachChild(&Node::finishEnterTransition);
}

void Node::startExitTransition() {
    if (m_stage != Stage::Entered && m_stage != Stage::Settled) return;
    m_stage = Stage::Leaving;
    onExitTransitionStarted();
    forEachChild(&Node::startExitTransition);
}

void Node::exit() {
    // Does nothing if the exit has already started. It matters for a node that is removed
    // directly, or that was added while its parent was leaving.
    startExitTransition();
    if (m_stage != Stage::Leaving) return;
    m_stage = Stage::Exiting;
    onExit();
    forEachChild(&Node::exit);
    // Set last, so that the node counts as running until its children have exited. Meanwhile the
    // Exiting stage keeps a newly added child from entering.
    m_stage = Stage::Outside;
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : m_children) child->cleanUp();
}

void Node::forEachChild(void (Node::*step)()) {
    // A step may change the children, so it runs over a copy. The copies share one stack, which
    // lets a list move its cells in and out of the scene without allocating.
    static auto& copies = *new std::vector<Ref<Node>>;
    // Nested calls stack their copies above this one's. With three children the range is 0 to 3,
    // and the first child's own two children take 3 and 4 until its call shrinks the stack back to
    // 3.
    const std::size_t begin = copies.size();
    copies.insert(copies.end(), m_children.begin(), m_children.end());
    for (std::size_t i = begin, end = copies.size(); i < end; ++i) {
        // Moved out by index, since a nested call may reallocate the stack. The local reference
        // keeps the child alive during its step.
        const Ref<Node> child = std::move(copies[i]);
        // Skips a child that an earlier sibling's step has removed or moved to another parent.
        if (child->m_parent == this) (child.get()->*step)();
    }
    copies.resize(begin);
}

}  // namespace engine
