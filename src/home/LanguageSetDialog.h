#pragma once

#include "home/SettingDialog.h"

class zelUITableView;

/// Lists the offered languages; a tap on one switches the interface to it.
class LanguageSetDialog : public SettingDialog {
public:
    static void open();
    LanguageSetDialog();

    void initView() override;

private:
    void addTable();
    void scrollToCurrentLanguage();
    void _cellProcess();

    zelUITableView* m_table = nullptr;
};
