/*
 * Counts the live holds in one shared number: every constructor requests the sheet, only the last
 * destructor releases it.
 */
#include "home/SettingSheet.h"

#include "core/ResourceHandler.h"

namespace {

constexpr const char* kSheet = "SettingLayer.plist";

int holds = 0;

}  // namespace

SettingSheet::SettingSheet() {
    ++holds;
    ResourceHandler::getInstance()->toloadPlist(kSheet);
}

SettingSheet::~SettingSheet() {
    if (--holds == 0) ResourceHandler::getInstance()->unloadPlistDelay(kSheet, "SettingLayer.png");
}
