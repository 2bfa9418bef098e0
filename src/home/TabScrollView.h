#pragma once

#include "engine/ui/ScrollView.h"

/// Adds a vertical scroll view that fills a home tab's layer below the top bar, and returns it.
engine::ScrollView* addTabScrollView(engine::Node* layer);
