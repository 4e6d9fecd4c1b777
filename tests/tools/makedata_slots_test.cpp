// makedata beside the save slots a player keeps: what it writes into a slot
// and what it leaves alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tool_run.h"

namespace makedata_slots_test {

using tool_run::Built;
namespace fs = std::filesystem;

class MakedataSlots : public tool_run::ToolRun {};

// A slot that is a link, to a folder or to nothing, is left as it stands,
// said in one line each: the empty header once went through it into the
// folder it names, as it never goes through a link at save/data. The other
// slot gets its empty header, and the run ends with 0.
TEST_F(MakedataSlots, ALinkedSlotIsLeftAloneWithItsLine) {
  fs::create_directories(dir() / "elsewhere");
  fs::create_directories(dir() / "game/save");
  fs::create_directory_symlink(dir() / "elsewhere", dir() / "game/save/save1");
  fs::create_directory_symlink(dir() / "nowhere", dir() / "game/save/save2");
  EXPECT_EQ(Run(Built("makedata"), "game", "timeout 30"), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err,
            "makedata: 'game/save/save1' is a link, not a folder; no empty slot is written through it\n"
            "makedata: 'game/save/save2' is a link, not a folder; no empty slot is written through it\n");
  EXPECT_TRUE(fs::is_empty(dir() / "elsewhere"));
  EXPECT_FALSE(fs::exists(dir() / "nowhere"));
  EXPECT_TRUE(fs::is_symlink(dir() / "game/save/save1"));
  EXPECT_TRUE(fs::is_symlink(dir() / "game/save/save2"));
  EXPECT_EQ(fs::file_size(dir() / "game/save/save3/A00.kzd"), 100u);
}

}  // namespace makedata_slots_test
