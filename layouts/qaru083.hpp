#pragma once
// QARU083: the parameter window of the salary report (ZEBO:WINSAL).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru083();

// The cap prompts and entries at their design rows, and the row between
// them a pair moves to when it shows alone.
inline constexpr Rect kSalMinimumPromptHome{41, 87, 0, 0};
inline constexpr Rect kSalMinimumEntryHome{87, 87, 46, 10};
inline constexpr Rect kSalMaximumPromptHome{37, 102, 0, 0};
inline constexpr Rect kSalMaximumEntryHome{87, 102, 46, 10};
inline constexpr int kSalAloneRow = 94;

}  // namespace qaru::layouts
