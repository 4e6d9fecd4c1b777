// The first start's staging folder in the player's folder, left by a start
// that was cut short, is cleared before the copy: never through a mount.
// Each test runs in mounts of its own (tests/mount_namespace.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../mount_namespace.h"
#include "savedata/savedata_test.h"
#include "shell/folders.h"
#include "temp_dir.h"

namespace first_start_mounts_test {

namespace fs = std::filesystem;
using savedata::test::MountSign;

void Touch(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Every file below a folder, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[fs::relative(e.path(), dir).string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// A leftover staging folder, bind-mounted or the player's own, is never
// entered: the copy is refused, named in one line that says what the player
// can do, and every file is kept. Where no sign tells a mount, none tells
// this one either.
TEST(StagingFolderMountsAlone, AStagingFolderThatIsOrMayBeAMountPointIsNeverCleared) {
  const std::string untold =
      " may be a mount point, which nothing on this system tells (statx and name_to_handle_at give no answer, and "
      "/proc/self/mountinfo cannot be read), and no removal enters one; if nothing is mounted there, remove ";
  const struct {
    MountSign sign;
    bool mounted;
    const char* said;  // after the staging folder's name
  } cases[] = {
      {MountSign::RootAttribute, true, " is a mount point, and no removal enters one; unmount it"},
      {MountSign::MountHandle, true, " is a mount point, and no removal enters one; unmount it"},
      {MountSign::Device, true, nullptr},
      {MountSign::Device, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.sign) << (c.mounted ? " mounted" : " left"));
    TempDir dir;
    const fs::path game = dir.path() / "game", user = dir.path() / "user", album = dir.path() / "album";
    const std::string first = (user / "save.first").string();
    Touch(game / "save/save1/A00.kzd", std::string(80, 'a'));
    Touch(album / "day1.jpg", std::string(5000, '\3'));
    Touch(first + "/save1/A00.kzd", std::string(40, 'b'));
    const auto before = FilesBelow(c.mounted ? album : fs::path(first));
    std::string why;
    const int result = mount_namespace::WithOwnMounts([&] {
      if (c.mounted && !mount_namespace::BindMount(album.string(), first)) return mount_namespace::kNoMounts;
      savedata::test::TellMountRootsFrom(c.sign);
      std::string said;
      const bool filled = folders::FillUserFolder(game.string(), user.string(), &said);
      std::ofstream(dir.path() / "why.txt") << said;
      return filled ? 1 : 0;
    });
    if (result == mount_namespace::kNoMounts) GTEST_SKIP() << "no mounts of the test's own can be made here";
    EXPECT_EQ(result, 0);
    std::ifstream in(dir.path() / "why.txt");
    why.assign(std::istreambuf_iterator<char>(in), {});
    const std::string said = c.said != nullptr ? std::string(c.said) : untold + "'" + first + "' yourself";
    EXPECT_EQ(why, "the old saves cannot be copied to '" + (user / "save").string() + "': '" + first +
                       "' cannot be cleared: '" + first + "'" + said);
    EXPECT_EQ(FilesBelow(c.mounted ? album : fs::path(first)), before);
    EXPECT_FALSE(fs::exists(user / "save"));
  }
}

}  // namespace first_start_mounts_test
