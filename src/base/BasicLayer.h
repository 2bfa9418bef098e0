#pragma once

#include "engine/scene/Layer.h"

/// Base of a full-screen layer that is built once, when it is created: `initData`, `initRes`,
/// then `screenAdaptation`.
class BasicLayer : public engine::Layer {
public:
    bool init() override;

    virtual void initData();
    virtual void initRes();
    virtual void screenAdaptation();
    virtual void openLayer();
    virtual void closeLayer();

protected:
    /// The root of the layer's layout file.
    engine::Node* m_rootNode = nullptr;
};
