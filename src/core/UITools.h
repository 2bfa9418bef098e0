#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

/// Loads layout files and wires their nodes, and holds the switches that silence all buttons. A
/// null root or node, or a name that is not found, gives null and does nothing.
class UITools {
public:
    using Callback = std::function<void(engine::Widget*)>;

    /// The width that the layout files are drawn for.
    static constexpr float kDesignWidth = 720;

    static UITools* getInstance();

    /// Unless `raw`, the layout is fitted to the window and centred in it.
    static engine::Node* getUIRootNode(const std::string& path, bool raw = false);
    /// The shallowest node of that name, the root included.
    static engine::Node* seekNodeByName(engine::Node* root, const std::string& name);

    /// An image whose click plays the click note and calls back; without a callback it takes no
    /// touches.
    static engine::ImageView* initImageView(engine::Node* root, const std::string& name,
                                            Callback callback = {}, bool visible = true);
    /// A shown image that plays the click note and shrinks when pressed, and calls back on release.
    static engine::ImageView* initBtnImageView(engine::Node* root, const std::string& name,
                                               Callback callback);
    /// The same for a new image.
    static engine::ImageView* initBtnImageView(const std::string& image, Callback callback,
                                               engine::TextureKind kind);
    /// A text widget whose long texts shrink to fit.
    static engine::Text* initText(engine::Node* root, const std::string& name);
    /// An empty name hides the image; with `resize` it takes the picture's size.
    static void loadImageTexture(engine::ImageView* image, const std::string& name,
                                 bool resize = false,
                                 engine::TextureKind kind = engine::TextureKind::Frame);

    /// Scales a background so that it covers the window.
    static void resetBgScale(engine::Node* background);
    /// Moves a node that has a parent under another, keeping its place on the screen.
    static bool changeParent(engine::Node* node, engine::Node* newParent, int z);
    /// Plays a timeline of a layout file in place of the node's actions.
    static void playStudioAction(engine::Node* node, const std::string& path,
                                 const std::string& animation, bool loop,
                                 std::function<void()> onLastFrame = {});
    /// Sweeps a shine across the node, inside the stencil's shape, and returns the shine.
    static engine::Sprite* createSlashOnNode(engine::Node* node, const std::string& stencilFrame,
                                             const std::string& shineFrame, float sweepTime,
                                             float fadeTime, bool repeats, float endDelay,
                                             float startDelay);
    /// Centres two nodes side by side in their parent, at their present scales.
    static void alignCenterPosX(const engine::Node* parent, engine::Node* left, engine::Node* right,
                                float gap, float offsetY = 0);

    /// Blocks all touches until every false has been matched by a true.
    void setTouchEnable(bool enable);

    int getDisTouchCount() const { return m_disTouchCount; }
    void setDisTouchCount(int count) { m_disTouchCount = count; }
    /// False silences every `MySprite` and every wired image.
    bool getBtnTouchEnable() const { return m_btnTouchEnable; }
    void setBtnTouchEnable(bool enable) { m_btnTouchEnable = enable; }
    /// True while a finger drags a list, which silences the wired images.
    bool getIsScrollviewScroll() const { return m_isScrollviewScroll; }
    void setIsScrollviewScroll(bool scrolls) { m_isScrollviewScroll = scrolls; }

private:
    UITools() = default;

    int m_disTouchCount = 0;
    bool m_btnTouchEnable = true;
    bool m_isScrollviewScroll = false;
};
