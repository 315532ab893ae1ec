// The engine configuration setting of PlgEmg (the older generation): the
// life of VrxEmg's setting with the older crank and phase table as T2, an
// intake and an exhaust phase mask, PlgEmg's check and its command rules.
// No conversion of the crank and phase table takes place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "../common/engine_setting.h"
#include "plgemg_check.h"
#include "plgemg_ids.h"
#include "plgemg_rules.h"

namespace plgemg {

class COldEmgInstance : public emg::CEngineSetting {
public:
    COldEmgInstance(int32_t index, calvane::CPluginApp* app);
    ~COldEmgInstance() override;

    // m_phaseMask: the intake phase types; m_secondPhaseMask: the exhaust ones.
    CommandRules m_rules;

    // The check (CheckConfiguration), then the command rules when it passed.
    void Check() override;
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;

    // Data test, size rules (T2 of 36 bytes), rules, flywheel table
    // rewrite, error mark and report. 1 when the configuration is valid.
    int CheckConfiguration();
    // Switches the entries of the command rules for the current engine; 1.
    int ApplyCommandRules();
    EngineCapabilities Capabilities() const;

protected:
    bool ParseCommandText(calvane::framework::CommandTextHost& host, const calvane::Reply& text) override;
    void ClearCommandRules() override { m_rules.clear(); }
};

}  // namespace plgemg
