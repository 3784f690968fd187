#pragma once
// QARU044: the parameter window of the personnel listings by number of
// children (ZEBO:WINNROHIJOS).
#include "framework/window/window.hpp"

namespace qaru::layouts {

// Where the lower bound's prompt and entry stand in the design, and where
// they move when one exact number is asked for.
inline constexpr Rect kChildrenFromPromptHome{61, 62, 0, 0};
inline constexpr Rect kChildrenFromEntryHome{89, 62, 32, 11};
inline constexpr Rect kChildrenExactPrompt{43, 70, 0, 0};
inline constexpr Rect kChildrenExactEntry{89, 70, 32, 11};

const WindowLayout& qaru044();

}  // namespace qaru::layouts
