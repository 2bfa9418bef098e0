#include "home/SettingSheet.h"

#include "core/ResourceHandler.h"
#include "engine/app/WorkQueue.h"

namespace {

constexpr const char* kSheet = "SettingLayer.plist";

int holds = 0;

}  // namespace

SettingSheet::SettingSheet() {
    ++holds;
    ResourceHandler::getInstance()->toloadPlist(kSheet);
}

SettingSheet::~SettingSheet() {
    --holds;
    // Asked only then, since another screen may take hold of it in between.
    engine::post([] {
        if (holds == 0) ResourceHandler::getInstance()->unloadPlist(kSheet);
    });
}
