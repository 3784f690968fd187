#pragma once
// QARU029: the parameter window of the employee-groupings listings
// (ZEBO:WINOGR).
#include "framework/window/window.hpp"

namespace qaru::layouts {

// The design places of the controls the window moves, and the places they
// take: a single cap entry stands between the two design rows, and without
// salary data the upper controls come down into the room of the cap list.
namespace ogr {
inline constexpr Rect kRetirados{87, 1, 0, 0};
inline constexpr Rect kSalto{87, 11, 0, 0};
inline constexpr Rect kTipoPrompt{39, 23, 0, 0};
inline constexpr Rect kTipo{87, 23, 57, 10};
inline constexpr Rect kMinimoPrompt{42, 53, 0, 0};
inline constexpr Rect kMinimo{87, 53, 40, 10};
inline constexpr Rect kMaximoPrompt{39, 65, 0, 0};
inline constexpr Rect kMaximo{87, 65, 40, 10};
inline constexpr Rect kSingleMinimoPrompt{42, 59, 0, 0};
inline constexpr Rect kSingleMinimo{87, 59, 40, 10};
inline constexpr Rect kSingleMaximoPrompt{39, 59, 0, 0};
inline constexpr Rect kSingleMaximo{87, 59, 40, 10};
inline constexpr Rect kLowRetirados{87, 16, 0, 0};
inline constexpr Rect kLowSalto{87, 26, 0, 0};
inline constexpr Rect kLowTipoPrompt{39, 38, 0, 0};
inline constexpr Rect kLowTipo{87, 38, 57, 10};
}  // namespace ogr

const WindowLayout& qaru029();

}  // namespace qaru::layouts
