#pragma once

#include <functional>
#include <string>

#include "engine/input/InputListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"

class MySprite;

/// Adds a mask that dims the whole window behind the parent's other children, and returns it.
engine::NineSliceSprite* create_9scale_mask(engine::Node* parent);

/// Base of the modal dialogs. It builds itself when it enters the scene (a mask, a container that
/// swells and settles, a cancel button) and keeps all touches from what lies beneath.
class BaseDialog : public engine::Layer {
public:
    using Callback = std::function<void(BaseDialog*)>;

    /// False covers the running scene with a touch blocker and true lifts it; calls are not
    /// counted.
    static void BasicDialogTouchEnable(bool enable);

    /// An override calls its base's first and then fills the container.
    virtual void initView();
    /// Tells the cancel callback, if any, and closes the dialog.
    virtual void onCancelClick(engine::Object* sender);
    /// Tells the confirm callback and closes the dialog; without one the dialog stays.
    virtual void onConfirmClick(engine::Object* sender);
    /// The back key over the dialog does what its cancel button does, and nothing while that is
    /// hidden or missing.
    virtual void onClickKeyBack();

    Callback getCancelCallback() const { return m_cancelCallback; }
    void setCancelCallback(Callback callback) { m_cancelCallback = std::move(callback); }
    Callback getConfirmCallback() const { return m_confirmCallback; }
    void setConfirmCallback(Callback callback) { m_confirmCallback = std::move(callback); }
    engine::Node* getContainer() const { return m_container; }
    void setContainer(engine::Node* container) { m_container = container; }
    /// With an empty size the dialog has only its mask.
    engine::Size getBgSize() const { return m_bgSize; }
    void setBgSize(engine::Size size) { m_bgSize = size; }
    /// With an empty name there is no cancel button.
    std::string getCancelPNG() const { return m_cancelPNG; }
    void setCancelPNG(std::string frameName) { m_cancelPNG = std::move(frameName); }

protected:
    void onEnter() override;
    void onExit() override;

    /// Stretches a frame along the container's top edge, and returns it.
    engine::Sprite* addTitleBar(const std::string& frameName);
    /// The point on the container's centre line that lies `distance` below its top.
    engine::Vec2 belowTop(float distance) const {
        return {m_bgSize.width / 2, m_bgSize.height - distance};
    }
    /// Gives a panel the dialog's size, place and entrance.
    void addPanel(engine::Node* panel, int z);

    MySprite* m_cancelButton = nullptr;
    engine::Node* m_mask = nullptr;

private:
    void addCancelButton();

    Callback m_cancelCallback;
    Callback m_confirmCallback;
    engine::Node* m_container = nullptr;
    engine::Size m_bgSize{600, 500};
    std::string m_cancelPNG = "common_btn_cancel.png";
    engine::InputListener* m_listener = nullptr;
};
