// The texts of the configuration display that depend only on table words:
// flywheel, camshaft phase, turbo set-up, injector pack name and output
// command types.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace etapnl {

// The flywheel description of the flywheel word of TAB_CNFVLM: the teeth
// count, then the missing (-) or extra (+) teeth of each gap, then
// `teethText` or, for a regular wheel, `allSameText` ("60-2 teeth").
std::wstring FlywheelText(uint16_t word, const std::wstring& teethText, const std::wstring& allSameText);

// The string ids of the camshaft phase text of a phase type and mark count
// (low bytes of words 11 and 13 of TAB_CNFVLM): {text} or {type text,
// count unit}; the count is shown between them.
std::vector<uint32_t> PhaseTextIds(uint16_t typeWord, uint16_t countWord);

// The turbo bits: 1, 2, 4 for the outputs of codes 0x2007, 0x2008, 0x2009;
// 0x10, 0x20, 0x40 for the configured measurements TURBO_RPMMES_0..2.
// The rows' string ids (one or two); no row is a "no turbo" row.
std::vector<uint32_t> TurboRowIds(uint32_t bits);

// The injector pack name carried after the two map structures of
// TAB_CALINJ_0 (word 0 its byte size); empty when any test fails.
std::string InjectorPackName(std::span<const uint16_t> table);

// The string id of an output's command type; `asynchronous` says that some
// output table holds the code 0x280C + k of the code 0x2808 + k.
uint32_t CommandTextId(uint16_t code, bool asynchronous);

}  // namespace etapnl
