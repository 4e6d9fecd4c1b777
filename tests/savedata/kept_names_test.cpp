// The entries the game keeps at names of its own, as asked of a path below
// the player's folder or the game folder.
#include <gtest/gtest.h>

#include <string>

#include "savedata/kept_names.h"

namespace {

using savedata::KeptAt;
using savedata::KeptIn;

TEST(KeptNames, EachEntryTheGameKeepsIsToldByItsPath) {
  const KeptIn players = KeptIn::PlayersFolder, game = KeptIn::GameFolder;
  const struct {
    KeptIn in;
    const char* relative;
    const char* path;  // the entry kept, "" for none
    const char* what;
  } cases[] = {
      {players, "lock", "lock", "the player's folder's lock"},
      {players, "setting", "setting", "the player's setting"},
      {players, "save.first", "save.first", "the first start's copy of the old saves"},
      // Cleared whole, with what stands in it.
      {players, "save.first/trace.txt", "save.first", "the first start's copy of the old saves"},
      {players, "save.first/data/frames", "save.first", "the first start's copy of the old saves"},
      {players, "save.first.gone/frames", "save.first.gone", "the first start's copy of the old saves, being cleared"},
      {players, "save/lock", "save/lock", "the saves' lock"},
      {players, "save/save1.left", "save/save1.left", "the note that save1 is still to be carried from the game folder"},
      {players, "save/save3.left", "save/save3.left", "the note that save3 is still to be carried from the game folder"},
      {game, "save/lock", "save/lock", "the saves' lock"},
      {game, "setting", "setting", "the game folder's setting"},
      // Names the game keeps nowhere, or not in that folder.
      {players, "", "", ""},
      {players, "save", "", ""},
      {players, "save/save4.left", "", ""},
      {players, "save/save0.left", "", ""},
      {players, "save.first.txt", "", ""},
      {players, "save.first.gone1", "", ""},
      {players, "lock/trace.txt", "", ""},
      {players, "save/lock.txt", "", ""},
      {players, "trace.txt", "", ""},
      {game, "lock", "", ""},
      {game, "save.first", "", ""},
      {game, "save/save1.left", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.relative) + (c.in == players ? " in the player's folder" : " in the game folder"));
    const savedata::KeptEntry kept = KeptAt(c.in, c.relative);
    EXPECT_EQ(kept.path, c.path);
    EXPECT_EQ(kept.what, c.what);
  }
  EXPECT_EQ(savedata::LeftNote(2), "save2.left");
}

}  // namespace
