#pragma once

namespace desktop::shell {

/// Shows or removes the sample banner ad along the bottom of the window. It takes no touches.
void showBanner(bool visible);

/// 0 while there is no banner.
float bannerHeight();

}  // namespace desktop::shell
