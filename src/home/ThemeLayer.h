#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

class ThemeItem;

/// The home screen's shop of tile themes: four cards in two rows.
class ThemeLayer : public engine::Layer {
public:
    ThemeLayer();

    bool init() override;

private:
    void initView();
    float innerHeight() const;
    void addTitle();
    void addCards();
    void onThemeChangeNotified();

    engine::ScrollView* m_scrollView = nullptr;
    std::vector<ThemeItem*> m_cards;
};
