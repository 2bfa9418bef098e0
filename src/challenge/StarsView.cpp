/*
 * Shows a count as a row of star sprites. init creates one sprite for each place and sets the
 * row's size, and updateView then only changes frames, positions and visibility, so it can be
 * called again for each new count.
 */
#include "challenge/StarsView.h"

#include <algorithm>

#include "engine/base/Log.h"

using namespace engine;

StarsView* StarsView::create(const std::string& prefix, int starCount, float paddingX,
                             bool isDisableShow, int maxStarCount) {
    return make<StarsView>(prefix, starCount, paddingX, isDisableShow, maxStarCount);
}

StarsView::StarsView(std::string prefix, int starCount, float paddingX, bool isDisableShow,
                     int maxStarCount)
    : m_starCount(starCount),
      m_paddingX(paddingX),
      m_imgStarPrefix(std::move(prefix)),
      m_isDisableShow(isDisableShow),
      m_maxStarCount(maxStarCount) {}

bool StarsView::init() {
    // A row without places is refused, as front() below needs at least one star.
    if (m_maxStarCount <= 0) return false;
    for (int i = 0; i < m_maxStarCount; ++i) {
        m_stars.push_back(add(Sprite::fromFrame(frameName(false)), {}));
    }
    m_starWidth = m_stars.front()->width();
    // Each place is a star plus its padding, half on either side. Three stars of 40 with padding
    // 10 make a row of 150, with centres at 25, 75 and 125.
    setSize({(m_starWidth + m_paddingX) * m_maxStarCount, m_starWidth});
    setCascadesOpacity(true);
    updateView(m_starCount);
    return true;
}

void StarsView::updateView(int starCount) {
    // Counts outside the row are limited: with three places, 5 lights three stars and -1 none.
    m_starCount = std::clamp(starCount, 0, m_maxStarCount);
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        const bool lit = i < m_starCount;
        m_stars[i]->setFrame(frameName(lit));
        m_stars[i]->setPosition({(m_starWidth + m_paddingX) * (i + 0.5f), height() / 2});
        m_stars[i]->setTag(lit);
        m_stars[i]->setVisible(lit || m_isDisableShow);
    }
}

std::string StarsView::frameName(bool lit) const {
    return format("%s_%d_%d.png", m_imgStarPrefix.c_str(), 0, lit);
}
