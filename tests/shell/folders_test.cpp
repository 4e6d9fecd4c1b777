// Where the game runs from and where it keeps the player's saves.
#include "shell/folders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/savedata_test.h"
#include "temp_dir.h"

namespace folders_test {

namespace fs = std::filesystem;

void Touch(const fs::path& file, const std::string& text = "") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// An A00 whose shown character is `chara` (0xFFFF: the empty slot).
void WriteSlotHeader(const fs::path& slot, int chara, char fill = 0) {
  std::string bytes(80, fill);
  bytes[savedata::kShownCharaOffset] = static_cast<char>(chara >> 8);
  bytes[savedata::kShownCharaOffset + 1] = static_cast<char>(chara & 0xFF);
  Touch(slot / "A00.kzd", bytes);
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GameFolderSearch, WorkingFolderThenBesideTheExecutable) {
  TempDir dir;
  const fs::path root = fs::canonical(dir.path());
  Touch(root / "build/game/IMG.DXA");
  Touch(root / "prefix/share/vorrendal/IMG.DXA");
  fs::create_directories(root / "dev/img");
  fs::create_directories(root / "nowhere");
  const std::string buildExe = (root / "build/vorrendal").string();
  const std::string installedExe = (root / "prefix/bin/vorrendal").string();
  const struct {
    fs::path working;
    std::string exe;
    std::string found;
  } cases[] = {
      {root / "dev", buildExe, (root / "dev").string()},  // loose pictures count
      {root / "nowhere", buildExe, (root / "build/game").string()},
      {root / "nowhere", installedExe, (root / "prefix/share/vorrendal").string()},
      {root / "nowhere", (root / "nowhere/vorrendal").string(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folders::FindGameFolder(c.working.string(), c.exe), c.found)
        << c.working << " " << c.exe;
  }
}

TEST(PlayersFolder, OverrideThenXdgThenHome) {
  TempDir dir;
  const std::string here = fs::current_path().string();
  EXPECT_EQ(folders::UserFolder("mine", "/xdg", "/home/p"), here + "/mine");
  EXPECT_EQ(folders::UserFolder(".", "/xdg", "/home/p"), here);
  EXPECT_EQ(folders::UserFolder("mine/../other/", "/xdg", "/home/p"), here + "/other");
  EXPECT_EQ(folders::UserFolder("", "/xdg", "/home/p"), "/xdg/vorrendal");
  EXPECT_EQ(folders::UserFolder(nullptr, "relative", "/home/p"), "/home/p/.local/share/vorrendal");
  EXPECT_EQ(folders::UserFolder(nullptr, nullptr, "/home/p"), "/home/p/.local/share/vorrendal");
  EXPECT_EQ(folders::UserFolder(nullptr, nullptr, nullptr), "");
}

TEST(PlayersFolder, FirstStartCopiesTheGameFoldersSavesOnce) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  Touch(game / "save/save1/C03.kzd", "chara");
  WriteSlotHeader(game / "save/save2", savedata::kEmptySlotMark);
  Touch(game / "setting", "setting bytes");
  // A start that died half way left its staging folder.
  Touch(user / "save.first/save3/A00.kzd", "torn");

  ASSERT_TRUE(folders::FillUserFolder(game.string(), user.string()));
  EXPECT_EQ(Read(user / "save/save1/A00.kzd"), Read(game / "save/save1/A00.kzd"));
  EXPECT_EQ(Read(user / "save/save1/C03.kzd"), "chara");
  EXPECT_FALSE(fs::exists(user / "save/save2"));  // an empty slot is no save
  EXPECT_FALSE(fs::exists(user / "save/save3"));
  EXPECT_FALSE(fs::exists(user / "save.first"));
  EXPECT_TRUE(fs::is_directory(user / "save/data"));
  EXPECT_TRUE(fs::exists(game / "save/save1/A00.kzd"));  // the old copy stays
  EXPECT_EQ(Read(user / "setting"), "setting bytes");
  EXPECT_EQ(folders::SettingFile(user.string()), (user / "setting").string());

  // Later starts never copy over what the player has now.
  Touch(user / "setting", "changed");
  WriteSlotHeader(game / "save/save2", 5);
  fs::remove(user / "save/save1/C03.kzd");
  ASSERT_TRUE(folders::FillUserFolder(game.string(), user.string()));
  EXPECT_FALSE(fs::exists(user / "save/save2"));
  EXPECT_FALSE(fs::exists(user / "save/save1/C03.kzd"));
  EXPECT_EQ(Read(user / "setting"), "changed");
}

TEST(PlayersFolder, TheFirstStartsCopyIsOnTheDiskBeforeItTakesTheSavesPlace) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  WriteSlotHeader(game / "save/save3", 4, 'b');
  const std::string first = (user / "save.first").string();
  // A sync that fails leaves no "save" folder: the next start copies anew.
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(5);
  EXPECT_FALSE(folders::FillUserFolder(game.string(), user.string()));
  savedata::test::FailAtOperation(0);
  EXPECT_FALSE(fs::exists(user / "save"));

  savedata::test::ResetSyncs();
  ASSERT_TRUE(folders::FillUserFolder(game.string(), user.string()));
  // Each copy and its folder, then the folder renamed whole, then its parent.
  EXPECT_EQ(savedata::test::Syncs(),
            (std::vector<std::string>{"file " + first + "/save1/A00.kzd", "dir " + first + "/save1",
                                      "file " + first + "/save3/A00.kzd", "dir " + first + "/save3",
                                      "dir " + first, "dir " + user.string()}));
  EXPECT_EQ(Read(user / "save/save3/A00.kzd"), Read(game / "save/save3/A00.kzd"));
}

TEST(PlayersFolder, AFirstStartThatWaitedForTheCopyUsesTheFolderItFindsFilled) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  fs::create_directories(user);
  // This test stands for a first start that is copying: it holds the lock.
  const int copying = savedata::io::WaitForLock((user / "lock").string());
  ASSERT_GE(copying, 0);
  const pid_t second = fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    close(copying);  // the lock stays with the first start alone
    _exit(folders::FillUserFolder(game.string(), user.string()) ? 0 : 1);
  }
  // The second start waits while the first one's copy takes the saves' place.
  usleep(200 * 1000);
  int status = 0;
  EXPECT_EQ(waitpid(second, &status, WNOHANG), 0);
  EXPECT_FALSE(fs::exists(user / "save"));
  WriteSlotHeader(user / "save/save2", 4, 'b');
  const std::string mine = Read(user / "save/save2/A00.kzd");
  fs::create_directories(user / "save/data");
  savedata::io::Unlock(copying);
  // A start that never ends fails the test instead of holding it.
  int waited = 0;
  while (waitpid(second, &status, WNOHANG) == 0 && waited++ < 1000) usleep(10 * 1000);
  if (waited > 1000) {
    kill(second, SIGKILL);
    waitpid(second, &status, 0);
    FAIL() << "the second start never ended";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Nothing of its own copy went in.
  EXPECT_FALSE(fs::exists(user / "save/save1"));
  EXPECT_FALSE(fs::exists(user / "save.first"));
  EXPECT_EQ(Read(user / "save/save2/A00.kzd"), mine);
}

TEST(PlayersFolder, WithoutASettingOfItsOwnTheGameFoldersIsRead) {
  TempDir dir;
  const std::string game = (dir.path() / "game").string();
  ASSERT_TRUE(folders::FillUserFolder(game, (dir.path() / "user").string()));
  EXPECT_EQ(folders::SettingFile((dir.path() / "user").string()), "setting");
  // A folder that cannot be made fails the fill.
  Touch(dir.path() / "file");
  EXPECT_FALSE(folders::FillUserFolder(game, (dir.path() / "file/user").string()));
}

}  // namespace folders_test
