// makedata beside the save slots a player keeps: what it writes into a slot
// and what it leaves alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool_run.h"

namespace makedata_slots_test {

using tool_run::Built;
namespace fs = std::filesystem;

class MakedataSlots : public tool_run::ToolRun {};

// A slot that is no folder (a link, to a folder or to nothing, a file, a
// FIFO, a socket) is left as it stands, said in one line: the empty header
// once went through a link into the folder it names, as it never goes
// through a link at save/data, and a file in a slot's place ended the run
// with the slots after it left without their headers. The other slots get
// their empty headers, and the run ends with 0.
TEST_F(MakedataSlots, ASlotThatIsNoFolderIsLeftAloneWithItsLine) {
  const struct {
    const char* kind;
    void (*make)(const fs::path& slot, const fs::path& dir);
    const char* said;  // after the slot's name
  } cases[] = {
      {"a link to a folder",
       [](const fs::path& slot, const fs::path& dir) {
         fs::create_directories(dir / "elsewhere");
         fs::create_directory_symlink(dir / "elsewhere", slot);
       },
       " is a link, not a folder; no empty slot is written through it"},
      {"a link to nothing",
       [](const fs::path& slot, const fs::path& dir) { fs::create_directory_symlink(dir / "nowhere", slot); },
       " is a link, not a folder; no empty slot is written through it"},
      {"a file", [](const fs::path& slot, const fs::path&) { std::ofstream(slot) << "mine"; },
       " is a file, not a folder; no empty slot is written in its place"},
      {"a FIFO", [](const fs::path& slot, const fs::path&) { ASSERT_EQ(::mkfifo(slot.c_str(), 0600), 0); },
       " is a FIFO, not a folder; no empty slot is written in its place"},
      {"a socket", [](const fs::path& slot, const fs::path&) { ASSERT_TRUE(tool_run::MakeSocket(slot.string())); },
       " is a socket, not a folder; no empty slot is written in its place"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(dir() / "game");
    fs::remove_all(dir() / "elsewhere");
    fs::create_directories(dir() / "game/save");
    c.make(dir() / "game/save/save2", dir());
    const fs::file_type kind = fs::symlink_status(dir() / "game/save/save2").type();
    EXPECT_EQ(Run(Built("makedata"), "game", "timeout 30"), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, std::string("makedata: 'game/save/save2'") + c.said + "\n");
    EXPECT_EQ(fs::symlink_status(dir() / "game/save/save2").type(), kind);
    EXPECT_FALSE(fs::exists(dir() / "nowhere"));
    if (fs::exists(dir() / "elsewhere")) {
      EXPECT_TRUE(fs::is_empty(dir() / "elsewhere"));
    }
    for (const char* other : {"save1", "save3"}) {
      EXPECT_EQ(fs::file_size(dir() / "game/save" / other / "A00.kzd"), 100u) << other;
    }
  }
}

}  // namespace makedata_slots_test
