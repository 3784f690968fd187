#pragma once
// QARU055: the parameter window of the social-security report (ZEBO:WINSEGSOCIAL).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru055();

// Where the cap prompts and entries stand when both show, and the middle
// row one of them moves to when it shows alone.
inline constexpr Rect kMinimumPromptHome{52, 57, 0, 0};
inline constexpr Rect kMinimumEntryHome{97, 57, 47, 10};
inline constexpr Rect kMaximumPromptHome{50, 71, 0, 0};
inline constexpr Rect kMaximumEntryHome{97, 71, 47, 10};
inline constexpr int kCapMiddleRow = 64;
inline constexpr int kCapPromptMiddleX = 51;

}  // namespace qaru::layouts
