/*
 * Fills a setting dialog from the top down, with each row placed by its distance from the top
 * edge.
 */
#include "home/DeveloperInfoDialog.h"

#include "core/AppSettings.h"
#include "core/MultiLangLabelTTF.h"
#include "core/MultiManager.h"
#include "core/PlatformFunc.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"

using namespace engine;

void DeveloperInfoDialog::open() {
    showDialog(make<DeveloperInfoDialog>(), dialogs::kSetting);
}

DeveloperInfoDialog::DeveloperInfoDialog() : SettingDialog(450) {}

void DeveloperInfoDialog::initView() {
    SettingDialog::initView();
    addTitleBar(kTallTitleBar);
    addLine("Velquorandis Game", 45, belowTop(106));
    addVersion();
    addContact();
}

void DeveloperInfoDialog::addVersion() {
    Node* row = getContainer()->add(make<Node>(), belowTop(174));
    row->setSize({getBgSize().width, 60});
    row->setAnchorPoint(anchor::middle);
    Node* word = row->add(MultiLangLabelTTF::create("setting_version", 30), {});
    // Both texts get their horizontal place from alignCenterPosX below, so they are added at the
    // origin first.
    Node* number = addLabel(row, PlatformFunc::getVersionName(), 30, {});
    // Exchanges only the pointers, so that the pair is handed over in reverse and the number comes
    // before the word in a right-to-left language.
    if (isRightToLeft(MultiManager::getInstance()->getCurLanguageType())) std::swap(word, number);
    UITools::alignCenterPosX(row, word, number, 10);
}

void DeveloperInfoDialog::addContact() {
    getContainer()->add(MultiLangLabelTTF::create("setting_email", 35, {13, 190, 255}),
                        belowTop(258));
    addLine(AppSettings::getInstance()->supportContact(), 32, belowTop(258 + 70), {131, 131, 131});
}
