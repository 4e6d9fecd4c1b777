// Between the kit's frame loop (kit_core.cpp) and its renderer (draw.cpp).
#pragma once

#include <cstdint>

namespace kit::detail {

// The 640 x 480 back screen, 0x00RRGGBB, row by row, with every draw so far
// on it (recorded draws are replayed first).
std::uint32_t* Screen();

// Drops the draws recorded and not yet replayed: the screen is about to be
// cleared whole.
void DiscardDrawing();

// Whether presenting a frame leaves its draws recorded until something looks
// at the screen (kit::test::DrawOnlyWhenLookedAt).
bool DrawingLazily();

// Blend none, full brightness, nearest filtering: the state at start-up.
void ResetDrawState();

// Frees every picture (at shut-down). Handles stay unused afterwards.
void ReleaseAllImages();

}  // namespace kit::detail
