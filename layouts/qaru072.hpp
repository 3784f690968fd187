#pragma once
// QARU072: the parameter window of the salary-caps lists (ZEBO:WINTOPESAL).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru072();

// The cap prompts and entries at their design places, and the row a pair
// moves to when it shows alone.
inline constexpr Rect kTopesMinimumPromptHome{37, 91, 0, 0};
inline constexpr Rect kTopesMinimumEntryHome{83, 91, 47, 10};
inline constexpr Rect kTopesMaximumPromptHome{35, 106, 0, 0};
inline constexpr Rect kTopesMaximumEntryHome{83, 106, 47, 10};
inline constexpr int kTopesAloneRow = 97;
inline constexpr int kTopesAloneEntryX = 97;

}  // namespace qaru::layouts
