// The generator run as the game folder's layout runs it: what it replaces
// and what it leaves as it was.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tool_run.h"

namespace assetgen_test {

using tool_run::Built;
namespace fs = std::filesystem;

class Assetgen : public tool_run::ToolRun {
 protected:
  std::string Bytes(const fs::path& path) const {
    std::ifstream in(dir() / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// A file of the game folder is replaced by a new one, as the packer
// replaces its archive, never written through: a second name of it
// outside the game folder (a hard link) keeps what it held, where a
// picture was once written into both; a link is replaced, not followed;
// and a temporary name left by a cut run that is a second name of a file
// outside is taken away, not written through either.
TEST_F(Assetgen, AFileIsReplacedNeverWrittenThrough) {
  fs::create_directories(dir() / "game/img");
  fs::create_directories(dir() / "outside");
  std::ofstream(dir() / "outside/hard.png") << "a picture of the player's";
  std::ofstream(dir() / "outside/linked.png") << "another picture of the player's";
  std::ofstream(dir() / "outside/left.png") << "a third picture of the player's";
  ASSERT_EQ(::link((dir() / "outside/hard.png").c_str(), (dir() / "game/img/Title_Moji.png").c_str()), 0);
  fs::create_symlink(dir() / "outside/linked.png", dir() / "game/img/Title_Color.png");
  ASSERT_EQ(::link((dir() / "outside/left.png").c_str(), (dir() / "game/img/Title_Relief1.png.tmp").c_str()), 0);
  ASSERT_EQ(Run(Built("assetgen"), "game img/Title_Moji img/Title_Color img/Title_Relief1"), 0);
  EXPECT_EQ(err, "");
  EXPECT_EQ(out.rfind("assetgen: 3 files in ", 0), 0u) << out;
  // Compared whole, but not printed whole: a picture written through would be.
  EXPECT_TRUE(Bytes("outside/hard.png") == "a picture of the player's");
  EXPECT_TRUE(Bytes("outside/linked.png") == "another picture of the player's");
  EXPECT_TRUE(Bytes("outside/left.png") == "a third picture of the player's");
  for (const char* name : {"Title_Moji.png", "Title_Color.png", "Title_Relief1.png"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::is_symlink(dir() / "game/img" / name));
    EXPECT_EQ(fs::hard_link_count(dir() / "game/img" / name), 1u);
    EXPECT_EQ(Bytes(fs::path("game/img") / name).rfind("\x89PNG\r\n\x1a\n", 0), 0u);
  }
  EXPECT_EQ(Contents(), (std::vector<std::string>{"game", "game/img", "game/img/Title_Color.png",
                                                  "game/img/Title_Moji.png", "game/img/Title_Relief1.png",
                                                  "outside", "outside/hard.png", "outside/left.png",
                                                  "outside/linked.png"}));
}

}  // namespace assetgen_test
