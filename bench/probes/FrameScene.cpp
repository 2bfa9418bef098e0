/*
 * Records what the running scene draws as a FrameScene, free of engine types, for SceneFloor to
 * repeat. sceneOfFrame() lets the scene visit a renderer of its own, then copies the resulting
 * batches and vertices, converted from design points to window pixels. Corners are added in the
 * order of their runs, on which the floor depends.
 */
#include "bench/probes/FrameScene.h"

#include <cmath>
#include <cstring>

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace bench {
namespace {

/// From design points to the window's pixels, as the view maps them.
struct Placing {
    Rect viewport;
    Size designSize;

    // With a viewport 720 wide at 0 and a design 360 wide, point 90 lands on pixel 180.
    float x(float point) const { return viewport.x + point * viewport.width / designSize.width; }
    float y(float point) const { return viewport.y + point * viewport.height / designSize.height; }
};

FrameScene::Run runOf(const Batch& batch, const Placing& placing) {
    FrameScene::Run run;
    if (batch.texture) {
        run.picture = textures().pathOf(*batch.texture);
        run.width = int(batch.texture->size().width);
        run.height = int(batch.texture->size().height);
    } else {
        // Without a texture the path stays empty, for which the floor makes a single blank pixel
        // and still samples it.
        run.width = run.height = 1;
    }
    run.opaque = batch.opaque;
    run.evenAcross = batch.even.across;
    run.evenDown = batch.even.down;
    run.quads = batch.quads;
    const Rect& clip = batch.limits.clip;
    // The four edges are rounded, not a corner and a size, so two clips that share an edge still
    // meet on the same pixel.
    run.clip[0] = int(std::lround(placing.x(clip.x)));
    run.clip[1] = int(std::lround(placing.y(clip.y)));
    run.clip[2] = int(std::lround(placing.x(clip.right())));
    run.clip[3] = int(std::lround(placing.y(clip.top())));
    return run;
}

FrameScene::Corner cornerOf(const Vertex& vertex, const Placing& placing) {
    FrameScene::Corner corner{placing.x(vertex.position.x), placing.y(vertex.position.y),
                              vertex.texel.x, vertex.texel.y, 0};
    // Copies the bytes as they lie, because the floor hands them to GL as four separate bytes and
    // their order must survive.
    std::memcpy(&corner.color, &vertex.color, sizeof corner.color);
    return corner;
}

}  // namespace

FrameScene sceneOfFrame() {
    // Needs a view and a running scene, as both are dereferenced here.
    Renderer collector;
    collector.beginFrame(*director().view());
    director().runningScene()->visit(collector, {});
    const DrawList& list = collector.listSoFar();
    const Placing placing{director().view()->viewport(), list.designSize};

    FrameScene scene;
    scene.coversFrame = list.coversFrame;
    std::size_t firstQuad = 0;
    for (const Batch& batch : list.batches) {
        // Masks are made and unmade without a pixel shown; a frame of play has none.
        if (batch.limits.effect == Limits::Effect::Paint) {
            scene.runs.push_back(runOf(batch, placing));
            for (std::size_t i = 4 * firstQuad; i < 4 * (firstQuad + batch.quads); ++i) {
                scene.corners.push_back(cornerOf(list.vertices[i], placing));
            }
        }
        // Moves on for skipped batches too, since their vertices are in the list as well. After a
        // mask of 2 quads, a painted batch of 3 reads vertices 8 to 19, which become corners 0 to
        // 11 of the scene.
        firstQuad += batch.quads;
    }
    return scene;
}

}  // namespace bench
