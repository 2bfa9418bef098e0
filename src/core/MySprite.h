#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/InputListener.h"
#include "engine/scene/Sprite.h"

/// What a button does while it is pressed.
enum class ClickAction { None = 0, Grey = 1, Shrink = 2, ShrinkAlike = 3 };

/// The game's button: a picture, or only an area, that gives feedback while it is pressed and calls
/// back when it is released. It is anchored at its middle, and its opacity reaches its children.
class MySprite : public engine::Node {
public:
    using Callback = std::function<void(MySprite*)>;

    /// A missing frame gives a button without a size.
    static MySprite* createWithSpriteFrameName(const std::string& frameName, Callback callback,
                                               ClickAction action = ClickAction::Shrink);
    static MySprite* createEmpty(engine::Size size, Callback callback,
                                 ClickAction action = ClickAction::Shrink);

    MySprite(Callback callback, ClickAction action);
    bool initFrameName(const std::string& frameName);
    bool initWithFile(const std::string& path);

    /// Swaps the picture; the size and the touch area stay.
    void setSpriteFrame(engine::SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Also enables or disables the button.
    void setVisible(bool visible) override;
    /// A button in a list does not swallow, and then gives up a press that is dragged.
    void setIsSwallowTouch(bool swallows) { m_listener->swallows = swallows; }
    /// Whether that drag is measured vertically, as at first, or horizontally.
    bool getIsSwallowVertical() const { return m_isSwallowVertical; }
    void setIsSwallowVertical(bool vertical) { m_isSwallowVertical = vertical; }

    /// The touch area is centred on the button.
    engine::Size getTouchAreaSize() const { return m_touchAreaSize; }
    void setTouchAreaSize(engine::Size area) { m_touchAreaSize = area; }
    void setTouchAreaSizeScale(float factor) { m_touchAreaSize = size() * factor; }
    ClickAction getClickEffect() const { return m_clickEffect; }
    void setClickEffect(ClickAction action) { m_clickEffect = action; }

    // For the owner's own use.
    bool getIsClickFinished() const { return m_isClickFinished; }
    void setIsClickFinished(bool finished) { m_isClickFinished = finished; }
    std::string getState() const { return m_state; }
    void setState(std::string state) { m_state = std::move(state); }

protected:
    void onExit() override;

private:
    bool initWithSprite(engine::Sprite* sprite);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch);
    bool hits(engine::Vec2 world) const;
    bool isReachableAt(engine::Vec2 world) const;
    bool shrinks() const;
    void showPressed();
    void returnToRest();
    void snapToRest();
    void click();

    Callback m_callback;
    ClickAction m_clickEffect;
    engine::InputListener* m_listener;
    engine::Sprite* m_sprite = nullptr;
    engine::Size m_touchAreaSize;
    bool m_enabled = true;
    bool m_isSwallowVertical = true;
    bool m_isClickFinished = false;
    std::string m_state;

    /// The finger whose press has been neither released nor abandoned.
    std::optional<int> m_finger;
    /// From the press until the button is back at rest.
    bool m_busy = false;
    engine::Vec2 m_restScale{1, 1};
};
