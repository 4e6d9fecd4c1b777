/*
 * Checks that reading an asset reports failure for missing and null paths.
 */
#include "archive/asset_file.h"

#include <gtest/gtest.h>

TEST(AssetFile, MissingFileFails) {
  std::vector<std::uint8_t> data;
  EXPECT_FALSE(ReadAssetFile("no/such/file.png", &data));
  EXPECT_FALSE(ReadAssetFile(nullptr, &data));
}
