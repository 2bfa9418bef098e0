#include "home/LanguageSetDialog.h"

#include <algorithm>

#include "core/MultiLangLabelTTF.h"
#include "core/MultiManager.h"
#include "core/UIHelpers.h"
#include "core/zelUITableView.h"
#include "home/LanguageListItem.h"

using namespace engine;

namespace {

constexpr Size kRowSize{677, 115};
constexpr const char* kContent = "content";

}  // namespace

void LanguageSetDialog::open() {
    showDialog(make<LanguageSetDialog>(), dialogs::kLanguage);
}

LanguageSetDialog::LanguageSetDialog() : SettingDialog(760) {}

void LanguageSetDialog::initView() {
    SettingDialog::initView();
    addTitleBar("set_img_dialog_top_1.png");
    getContainer()->add(MultiLangLabelTTF::create("setting_language", 50), belowTop(60));
    addTable();
    scrollToCurrentLanguage();
}

void LanguageSetDialog::addTable() {
    m_table = zelUITableView::create({kRowSize.width, getBgSize().height - 130}, kRowSize);
    m_table->setAnchorPoint(anchor::bottom);
    m_table->cellCount = MultiManager::getInstance()->getSupportLanguageCount();
    m_table->setCellProcessCallback([this](TableCell*) { _cellProcess(); });
    getContainer()->add(m_table, {getBgSize().width / 2, 10});
    m_table->reloadData();
}

void LanguageSetDialog::scrollToCurrentLanguage() {
    const MultiManager* languages = MultiManager::getInstance();
    const auto& list = languages->getDisplayNameList();
    const auto current =
        std::ranges::find(list, languages->getCurLanguageType(), &LanguageDisplayName::type);
    if (current == list.end()) return;
    // The current row becomes the lowest in view; the table keeps the offset within its limits.
    TableView* view = m_table->getTableView();
    const auto rows = static_cast<float>(current - list.begin() + 1);
    view->setContentOffset({0, rows * kRowSize.height - view->contentSize().height});
}

void LanguageSetDialog::_cellProcess() {
    const LanguageDisplayName& entry =
        MultiManager::getInstance()->getDisplayNameList()[m_table->getCurrentIndex()];
    if (const TableCell* cell = m_table->getCurrentCell()) {
        auto* item = static_cast<LanguageListItem*>(cell->childNamed(kContent));
        return item->updateView(entry.type, entry.name);
    }
    auto* item = LanguageListItem::create(entry.type, entry.name);
    item->setName(kContent);
    item->setTag(0);
    m_table->addCell()->add(item, kRowSize.center());
}
