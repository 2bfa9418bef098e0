#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/app/Scheduler.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class InputListener;
class Renderer;

/// What a node is drawn with: its own space in the world, and its opacity from 0 to 1.
struct DrawState {
    Transform transform;
    float opacity = 1;
    /// The part of the opacity that reaches the node's children.
    float childOpacity = 1;
};

/// An element of the scene tree: a place, a size and children, with its own actions, timers and
/// input listeners.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree. Children are kept in drawing order: by z, then by arrival.
    Node* parent() const { return m_parent; }
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// Ignores a null child, so that a piece that failed to load is just left out.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Adds the child at a position and returns it.
    template <class T>
    T* add(T* child, Vec2 position, int z = 0) {
        if (child) child->setPosition(position);
        addChild(child, z);
        return child;
    }
    Node* childWithTag(int tag) const;
    Node* childNamed(std::string_view name) const;
    /// The shallowest node of that name, this one included.
    Node* find(std::string_view name);
    bool isDescendantOf(const Node& ancestor) const;
    /// A removed node stays alive until the current tick or event has been handled. Without
    /// the clean-up it keeps its actions and timers for when it is added again.
    virtual void removeFromParentAndCleanup(bool cleanUp);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeChildWithTag(int tag);
    void removeAllChildren();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_z; }
    void setZOrder(int z);

    // Place. The position is where the anchor point lies in the parent's space.
    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    virtual void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }
    virtual void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    /// The middle of the node in its own space.
    Vec2 center() const { return m_size.center(); }
    virtual void setSize(Size size) { m_size = size; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld() * local; }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().inverse() * world; }
    Vec2 worldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    Rect worldBox() const { return transformToWorld().bounds(Rect::of(m_size)); }
    bool containsWorldPoint(Vec2 world) const { return Rect::of(m_size).contains(toLocal(world)); }

    // Look.
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    std::uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    /// Whether its opacity also reaches everything below it.
    void setCascadesOpacity(bool cascades) { m_cascadesOpacity = cascades; }
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    /// Whether its children are drawn, and its widgets touched, only inside its own box.
    bool clipsChildren() const { return m_clipsChildren; }
    void setClipsChildren(bool clips) { m_clipsChildren = clips; }

    // Actions and timers wait while the node is not running, and end with its clean-up.
    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;
    void schedule(std::string_view key, Timing timing, Scheduler::Step step);
    void scheduleEachTick(std::string_view key, Scheduler::Step step);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> step);
    void unschedule(std::string_view key);
    void unscheduleAll();

    // Listeners are asked while the node is running, visible or not.
    const std::vector<Ref<InputListener>>& listeners() const { return m_listeners; }
    /// Adds a new listener without handlers and returns it.
    InputListener* addListener();
    void removeListener(const InputListener* listener);

    /// Whether it is in the running scene.
    bool isRunning() const { return m_stage != Stage::Outside; }

    /// Draws the node and its children. `parent.opacity` is what cascades down to it.
    void visit(Renderer& renderer, const DrawState& parent);

    /// What it shows, for tools that look at the tree.
    virtual std::string shownText() const { return {}; }
    virtual std::string shownImage() const { return {}; }

protected:
    // The life cycle. The engine passes each step on to the children itself.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinished() {}
    virtual void onExitTransitionStarted() {}
    virtual void onExit() {}

    /// Draws the node's own picture, between its children of negative z and the others.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node and its children; a node that masks them wraps this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

private:
    friend class Director;

    enum class Stage { Outside, Entered, Settled, Leaving, Exiting };

    bool admitsChildren() const { return isRunning() && m_stage != Stage::Exiting; }
    void joinScene();
    void leaveScene(bool withCleanUp);
    void enter();
    void finishEnterTransition();
    void startExitTransition();
    void exit();
    void cleanUp();
    void forEachChild(void (Node::*step)());
    void insertChild(Ref<Node> child);

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<InputListener>> m_listeners;
    std::string m_name;
    int m_tag = kNoTag;
    int m_z = 0;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_cascadesOpacity = false;
    bool m_clipsChildren = false;
    Stage m_stage = Stage::Outside;
};

}  // namespace engine
