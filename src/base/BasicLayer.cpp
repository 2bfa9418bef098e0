/*
 * Runs the three build steps from init, after construction, so that a subclass's overrides are the
 * ones called. The steps here, like opening and closing, only write a log line.
 */
#include "base/BasicLayer.h"

#include "engine/base/Log.h"

using namespace engine;

bool BasicLayer::init() {
    initData();
    initRes();
    screenAdaptation();
    return true;
}

void BasicLayer::initData() {
    log::debug("Ossimvale BasicLayer::initData");
}

void BasicLayer::initRes() {
    log::debug("Ossimvale BasicLayer::initRes");
}

void BasicLayer::screenAdaptation() {
    log::debug("Ossimvale BasicLayer::screenAdaptation");
}

void BasicLayer::openLayer() {
    log::debug("Ossimvale BasicLayer::openLayer");
}

void BasicLayer::closeLayer() {
    log::debug("Ossimvale BasicLayer::closeLayer");
}
