// Counters read from a save stop at their ceiling instead of wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "kit/kit_test.h"
#include "party/party.h"
#include "savedata/layout.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "temp_dir.h"
#include "town/town.h"

namespace {

// Writes each four-byte count into an otherwise zero header, decodes it into the one party the
// cases share, plays 180 frames, then checks both the running count and its encoded form.
TEST(CeilingTest, PlayTimeFromASaveStopsAtTheLargestCount) {
  kit::test::InitHeadless();
  TempDir dir;
  const struct {
    // Most significant byte first: 7F FF FF FC plus three lands exactly on INT_MAX, FD would pass
    // it by one, and FB stops one short. The last two rows already exceed an int when read.
    std::uint8_t bytes[4];  // A00 bytes 76-79
    int seconds;            // after three seconds of play
  } cases[] = {
      {{0x7F, 0xFF, 0xFF, 0xFD}, INT_MAX},
      {{0x7F, 0xFF, 0xFF, 0xFC}, INT_MAX},
      {{0x7F, 0xFF, 0xFF, 0xFB}, INT_MAX - 1},
      {{0x7F, 0xFF, 0xFF, 0xFF}, INT_MAX},
      {{0xFF, 0xFF, 0xFF, 0xFF}, INT_MAX},
      {{0x80, 0x00, 0x00, 0x00}, INT_MAX},
  };
  WithScenes(1, [&](const Scenes& s) {
    s.system->gameMode = GameModePlay;
    s.town->SetActive(0);
    for (const auto& c : cases) {
      std::vector<std::uint8_t> header(savedata::kHeaderBytes, 0);
      for (int i = 0; i < 4; ++i) header[76 + i] = c.bytes[i];
      savedata::DecodeHeader(header.data(), *s.party);
      // Starts each case on a whole second, so that 180 frames add exactly three.
      s.party->playFrames = 0;
      for (int f = 0; f < 180; ++f) RunFrame(s);
      EXPECT_EQ(s.party->playSeconds, c.seconds) << int{c.bytes[3]};
      // INT_MAX and INT_MAX - 1 both lead with 7F; a count that wrapped would lead with 80.
      EXPECT_EQ(savedata::EncodeHeader(*s.party)[76], 0x7F);
    }
  });
}

}  // namespace
