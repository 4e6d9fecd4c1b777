// Between the kit's frame loop (kit_core.cpp) and its renderer (draw.cpp).
#pragma once

#include <cstdint>

namespace kit::detail {

// The 640 x 480 back screen, 0x00RRGGBB, row by row.
std::uint32_t* Screen();

// Blend none, full brightness, nearest filtering: the state at start-up.
void ResetDrawState();

// Frees every picture (at shut-down). Handles stay unused afterwards.
void ReleaseAllImages();

}  // namespace kit::detail
