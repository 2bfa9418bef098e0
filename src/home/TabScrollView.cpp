/*
 * Gives the scroll view the layer's full width and the height left under the top bar and notch:
 * 1280 - 100 - 40 = 1140.
 */
#include "home/TabScrollView.h"

#include "core/PlatformFunc.h"
#include "home/HomeTop.h"
#include "home/HomeTopManager.h"

using namespace engine;

ScrollView* addTabScrollView(Node* layer) {
    const HomeTop* bar = HomeTopManager::getInstance()->getHomeTopLayer();
    const auto notch = static_cast<float>(PlatformFunc::getInstance()->getTopNotchHeight());
    // Without a top bar, only the notch is taken off.
    const float height = layer->height() - (bar ? bar->height() : 0) - notch;
    return layer->add(make<ScrollView>(Size{layer->width(), height}), {0, 0});
}
