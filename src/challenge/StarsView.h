#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

/// A row of stars, of which the first few are lit.
class StarsView : public engine::Node {
public:
    /// The frames are `prefix` + "_0_1.png" for a lit star and "_0_0.png" for the others, which are
    /// left out unless `isDisableShow`.
    static StarsView* create(const std::string& prefix, int starCount, float paddingX,
                             bool isDisableShow, int maxStarCount);

    StarsView(std::string prefix, int starCount, float paddingX, bool isDisableShow,
              int maxStarCount);

    bool init() override;
    void updateView(int starCount);

    int getStarCount() const { return m_starCount; }
    void setStarCount(int count) { m_starCount = count; }
    float getPaddingX() const { return m_paddingX; }
    void setPaddingX(float padding) { m_paddingX = padding; }
    std::string getImgStarPrefix() const { return m_imgStarPrefix; }
    void setImgStarPrefix(std::string prefix) { m_imgStarPrefix = std::move(prefix); }
    bool getIsDisableShow() const { return m_isDisableShow; }
    void setIsDisableShow(bool shows) { m_isDisableShow = shows; }
    int getMaxStarCount() const { return m_maxStarCount; }
    void setMaxStarCount(int count) { m_maxStarCount = count; }

private:
    std::string frameName(bool lit) const;

    int m_starCount;
    float m_paddingX;
    std::string m_imgStarPrefix;
    bool m_isDisableShow;
    int m_maxStarCount;
    float m_starWidth = 0;
    std::vector<engine::Sprite*> m_stars;
};
