/*
 * Keeps no pointer to the banner: each call looks it up by name on the overlay, which is thus the
 * only record of whether one is shown.
 */
#include "desktop/shell/Banner.h"

#include "desktop/shell/Look.h"
#include "engine/app/Director.h"

using namespace engine;

namespace desktop::shell {
namespace {

constexpr const char* kName = "banner";

Node* shownBanner() {
    return director().overlay()->childNamed(kName);
}

}  // namespace

void showBanner(bool visible) {
    // Done for showing too, so that a repeated call replaces the banner.
    if (Node* banner = shownBanner()) banner->removeFromParent();
    if (!visible) return;

    Node* banner = picture("shell_banner.png");
    banner->setName(kName);
    banner->setAnchorPoint(anchor::bottom);
    banner->add(label("Sample banner ad", 30), banner->center());
    director().overlay()->add(banner, {windowSize().width / 2, 0}, kBannerDepth);
}

float bannerHeight() {
    const Node* banner = shownBanner();
    return banner ? banner->height() : 0;
}

}  // namespace desktop::shell
