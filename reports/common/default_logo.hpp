#pragma once
// The module's own logo, printed where the settings name none: a neutral
// emblem drawn here, kept as a bitmap file in the user's cache folder so that
// every renderer reads it as it reads a logo the site names.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qaru::reports {

// A 24-bit Windows bitmap of width x height pixels, colour 0xRRGGBB of each
// pixel from the top left.
std::string bitmapBytes(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel);

// The default logo's file, written on first use; empty when it cannot be
// written (the report then prints without a logo).
std::filesystem::path defaultLogoFile();

}  // namespace qaru::reports
