// The picture generators, one per manifest kind.
#pragma once

#include "assets/manifest.h"
#include "canvas.h"

namespace assetgen {

// Paints the picture of a manifest entry at its exact size. Throws
// std::runtime_error for a kind no generator knows.
Canvas MakePicture(const assets::Asset& asset);

}  // namespace assetgen
