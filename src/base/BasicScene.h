#pragma once

#include <string>
#include <vector>

#include "engine/input/InputListener.h"
#include "engine/scene/Scene.h"

/// Base of every scene. Once it has entered it runs `initData`, `initRes` and `screenAdaptation`
/// and listens for keys; when it starts to leave it drops that listener and its observers.
class BasicScene : public engine::Scene {
public:
    ~BasicScene() override;

    virtual void initData();
    virtual void initRes();
    virtual void screenAdaptation();
    /// Receives every key release, not only that of the back key.
    virtual void onClickKeyBack(engine::KeyCode key);

    /// Names a texture to be unloaded after the scene has gone.
    void BasicAddTexture(const std::string& name) { m_textureNames.push_back(name); }

protected:
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;

    /// The root of the scene's layout file.
    engine::Node* m_rootNode = nullptr;

private:
    engine::InputListener* m_keyListener = nullptr;
    std::vector<std::string> m_textureNames;
};
