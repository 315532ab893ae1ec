// The test plug-ins of several items. The variable named by RUN is a dword
// table: its byte size, then the ids of the item tables (word tables, each
// checked as the single-table test plug-in checks its table; an item that
// cannot be read is "not received").
//
// PlgTstItm edits every item in one dialog (template 1110), writes the
// changed ones and transmits each; any ERR name acts on the open edit.
// PlgTstOne (TST_ONE_ITEM) edits the one item that the DEB names (through
// the action's related name) in the table editor (template 1100), titled by
// the item's label; its gate tests the item's check state and its refusals
// and ERR boxes carry the item's label line.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "tst_editors.h"

namespace {

using calvane::SettingOptions;

int ItemCheck(const std::vector<uint16_t>& table) {
    if (table.empty()) return calvane::CHECK_NOT_RECEIVED;
    if (table[0] != table.size() * 2) return calvane::CHECK_FORMAT_WRONG;
    if (table.size() > 1 && table[1] != 0) return calvane::CHECK_FAULTY;
    return calvane::CHECK_GOOD;
}

class CItemsInstance : public calvane::CSettingInstance {
public:
    CItemsInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
        m_options.report = calvane::ReportOptions::Simple(1009, 1015);
        m_options.changes.itemWise = true;
#if defined(TST_ONE_ITEM)
        m_options.edit.writeBack = SettingOptions::WriteBack::OneItem;
        m_options.gate.namesItem = true;
        m_options.gate.labelLine = true;
        m_options.gate.titleByItem = true;
        m_options.texts.notReceivedText = 17017;
        m_options.edit.errorNames = SettingOptions::TransmitErrorMatch::Item;
#else
        m_options.edit.writeBack = SettingOptions::WriteBack::Items;
        m_options.edit.errorNames = SettingOptions::TransmitErrorMatch::AnyName;
#endif
    }

    bool Load(const std::string& name) override {
        std::vector<uint32_t> ids;
        if (!ReadVariableInts(name, ids)) return false;
        m_lstItems.clear();
        m_itemConfigs.clear();
        m_lstItemCheck.clear();
        for (size_t i = 1; i < ids.size(); ++i) {
            std::string item;
            if (!GetVariableName(static_cast<int32_t>(ids[i]), item)) return false;
            std::vector<uint16_t> table;
            ReadVariableShorts(item, table);  // unread: the item is not received
            m_lstItems.push_back(item);
            m_itemConfigs.push_back(std::move(table));
            m_lstItemCheck.push_back(calvane::CHECK_NOT_RECEIVED);
        }
        m_strTable = name;
        return true;
    }

#if defined(TST_ONE_ITEM)
    // The gate judges the edited item: one past the list counts as not received.
    int EditItemState(int32_t item) const override {
        if (item < 0 || static_cast<size_t>(item) >= m_lstItemCheck.size()) return calvane::CHECK_NOT_RECEIVED;
        return m_lstItemCheck[static_cast<size_t>(item)];
    }
#endif

    bool CheckItem(size_t i) override {
        m_lstItemCheck[i] = ItemCheck(m_itemConfigs[i]);
        return m_lstItemCheck[i] == calvane::CHECK_GOOD;
    }

    void Check() override {
        CheckAllItems();
        int check = calvane::CHECK_GOOD;
        std::wstring report;
        for (size_t i = 0; i < m_lstItemCheck.size(); ++i) {
            if (m_lstItemCheck[i] == calvane::CHECK_GOOD) continue;
            check = std::min(check, m_lstItemCheck[i] == calvane::CHECK_NOT_RECEIVED ? calvane::CHECK_FAULTY
                                                                                    : m_lstItemCheck[i]);
            if (!report.empty()) report += L"\n";
            report += calvane::platform::WidenAnsi(m_lstItems[i]) + L": " + calvane::LoadResString(17500);
        }
        FinishCheck(check, report);
    }

    void ReleaseData() override {
        m_itemConfigs.clear();
        m_lstItemCheck.clear();
    }

    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                            const std::wstring& title) override {
#if defined(TST_ONE_ITEM)
        if (item < 0 || static_cast<size_t>(item) >= m_itemConfigs.size()) return nullptr;
        return std::make_unique<tst::CTableEditor>(parent, *this, title, m_itemConfigs[static_cast<size_t>(item)],
                                                   &ApplyItem);
#else
        (void)item;
        return std::make_unique<tst::CItemsEditor>(parent, *this, title, m_itemConfigs);
#endif
    }

    static bool ApplyItem(calvane::CSettingInstance& setting, const std::vector<uint16_t>& edited) {
        return setting.WriteItemIfChanged(setting.CurrentAction().Item(), edited);
    }
};

}  // namespace

#if defined(TST_ONE_ITEM)
CALVANE_PLUGIN(CPlgTstOneApp, CItemsInstance, PLGTSTONE100)
CALVANE_SETTING_EXPORTS(ONE)
#else
CALVANE_PLUGIN(CPlgTstItmApp, CItemsInstance, PLGTSTITM100)
CALVANE_SETTING_EXPORTS(ITM)
#endif
