// The dialogs of the calibration pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cal_setting.h"
#include "calvane/framework/color_static.h"
#include "calvane/platform/windows.h"

namespace plgcal {

// What the potentiometer pages share: the curve being edited, the live
// tension and the validation of the two recorded tensions.
class COxaCalPotDialog : public calvane::platform::CDialog {
public:
    COxaCalPotDialog(calvane::platform::CWnd* parent, CCalInstance* instance, PotPage page, std::wstring title,
                     int32_t entry);
    ~COxaCalPotDialog() override;

    void SetLiveValue(int v);
    virtual void OnTimerStep() {}

protected:
    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    virtual int LowValue() const = 0;
    virtual int HighValue() const = 0;
    virtual void StopSequence() {}
    void ShowValue(int controlId, int v);

    CCalInstance* m_pInstance;
    PotPage m_page;
    std::wstring m_strTitle;
    std::vector<uint16_t> m_curve;
    int32_t m_nEntry;
    int m_nLive = -1;
    bool m_bCalculated = false;
    int m_liveId, m_lowId, m_highId;
    calvane::CColorStatic m_live, m_low, m_high;
};

class COxaCalPedDialog final : public COxaCalPotDialog {
public:
    COxaCalPedDialog(calvane::platform::CWnd* parent, CCalInstance* instance, std::wstring title, int32_t entry);
    int m_nMini = -1;
    int m_nMaxi = -1;

protected:
    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    int LowValue() const override { return m_nMini; }
    int HighValue() const override { return m_nMaxi; }
};

// The motor, throttle and EGR pages: the forced sequence on the run button.
class COxaCalForcedDialog : public COxaCalPotDialog {
public:
    COxaCalForcedDialog(calvane::platform::CWnd* parent, CCalInstance* instance, PotPage page, std::wstring title,
                        int32_t entry);
    void OnTimerStep() override;
    const MotorSequence& Sequence() const { return m_seq; }

protected:
    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    int LowValue() const override { return m_seq.min; }
    int HighValue() const override { return m_seq.max; }
    void StopSequence() override { m_seq.Stop(); }

    MotorSequence m_seq;
};

class COxaCalPelDialog final : public COxaCalForcedDialog {
public:
    COxaCalPelDialog(calvane::platform::CWnd* p, CCalInstance* i, std::wstring t, int32_t e)
        : COxaCalForcedDialog(p, i, PotPage::Motor, std::move(t), e) {}
};
class COxaCalPapDialog final : public COxaCalForcedDialog {
public:
    COxaCalPapDialog(calvane::platform::CWnd* p, CCalInstance* i, std::wstring t, int32_t e)
        : COxaCalForcedDialog(p, i, PotPage::Throttle, std::move(t), e) {}
};
class COxaCalEgrDialog final : public COxaCalForcedDialog {
public:
    COxaCalEgrDialog(calvane::platform::CWnd* p, CCalInstance* i, std::wstring t, int32_t e)
        : COxaCalForcedDialog(p, i, PotPage::Egr, std::move(t), e) {}
};

std::unique_ptr<COxaCalPotDialog> MakePotDialog(PotPage page, calvane::platform::CWnd* parent, CCalInstance* instance,
                                                std::wstring title, int32_t entry);

// The tick-over page.
class COxaCalRacDialog final : public calvane::platform::CDialog {
public:
    COxaCalRacDialog(calvane::platform::CWnd* parent, CCalInstance* instance, std::wstring title, int base,
                     int offset, int pedal);
    ~COxaCalRacDialog() override;
    void OnTimerStep();
    void SetLivePosition(int v);

    int m_nBase, m_nOffset, m_nPedalTarget;
    int m_nLive = 0;
    uint32_t m_nStamp = 0;
    bool m_bRecording = false;

protected:
    void DoDataExchange(calvane::platform::CDataExchange* dx) override;
    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    void OnOK() override;
    void OnDestroy() override;

private:
    CCalInstance* m_pInstance;
    std::wstring m_strTitle;
    calvane::CColorStatic m_liveText;
};

// The three engine mark pages (modeless).
class COxaCalMarkDialog : public calvane::platform::CDialog {
public:
    COxaCalMarkDialog(calvane::platform::CWnd* parent, CCalInstance* instance, MarkPage page, std::wstring title,
                      int32_t raw);
    ~COxaCalMarkDialog() override;
    // The window goes: a fixed phase still set is released first.
    void ReleaseFixedPhase();
    int32_t m_nRaw;
    int m_nFixedDeg = -1;
    bool m_bIgnoreDraw = false;

protected:
    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    void OnDestroy() override;

private:
    void ShowAngle();
    void ApplyCentidegrees(int64_t c);
    CCalInstance* m_pInstance;
    MarkPage m_page;
    std::wstring m_strTitle;
    calvane::CColorStatic m_degrees, m_hundredths, m_fixed;
};

class COxaCalPmhDialog final : public COxaCalMarkDialog {
public:
    COxaCalPmhDialog(calvane::platform::CWnd* p, CCalInstance* i, std::wstring t, int32_t raw)
        : COxaCalMarkDialog(p, i, MarkPage::Tdc, std::move(t), raw) {}
};
class COxaCalPhaDialog final : public COxaCalMarkDialog {
public:
    COxaCalPhaDialog(calvane::platform::CWnd* p, CCalInstance* i, std::wstring t, int32_t raw)
        : COxaCalMarkDialog(p, i, MarkPage::Intake, std::move(t), raw) {}
};
class COxaCalPheDialog final : public COxaCalMarkDialog {
public:
    COxaCalPheDialog(calvane::platform::CWnd* p, CCalInstance* i, std::wstring t, int32_t raw)
        : COxaCalMarkDialog(p, i, MarkPage::Exhaust, std::move(t), raw) {}
};

}  // namespace plgcal
