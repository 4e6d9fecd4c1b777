// A save killed at any point, or failing at any write, leaves the slot whole:
// the complete old save or the complete new one.
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "savedata/savedata_test.h"
#include "savedata_fixture.h"

namespace {

using Folder = std::map<std::string, Bytes>;

Folder ReadFolder(const std::string& dir) {
  Folder files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    files[e.path().filename().string()] = ReadBytes(e.path().string());
  }
  return files;
}

void WriteFolder(const std::string& dir, const Folder& files) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  for (const auto& [name, bytes] : files) WriteBytes(dir + "/" + name, bytes);
}

// Nothing but the slot and its neighbours of a switch.
std::vector<std::string> SaveFolder() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("save")) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SwitchTest : public SaveTest {
 protected:
  // Saves an old game into slot 1 beside files of other writers, then turns
  // the party into the new game; returns the old and the new slot.
  void Prepare() {
    Play();
    ASSERT_EQ(party().Save(1), 1);
    WriteBytes("save/save1/E00.kzd", Bytes(3224, 1));
    WriteBytes("save/save1/DS01.kzd", Bytes(2500, 2));
    old_ = ReadFolder("save/save1");
    party().joined[9] = 1;
    party().LoadChara(9, DataSlot);
    party().skillPts = 999;
    party().chara[7]->level = 34;
    party().itemOwned[120] = 4;
    // The new slot, as an uninterrupted save writes it.
    savedata::test::ResetOperations();
    ASSERT_EQ(party().Save(1), 1);
    operations_ = savedata::test::Operations();
    new_ = ReadFolder("save/save1");
    ASSERT_NE(old_, new_);
    ASSERT_EQ(new_.count("E00.kzd"), 1u);
    ASSERT_EQ(new_.count("C09.kzd"), 1u);
    WriteFolder("save/save1", old_);
  }

  Folder old_;
  Folder new_;
  long operations_ = 0;
};

// Runs each case with the one-step exchange and with the two renames.
class EveryStepTest : public SwitchTest, public ::testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    savedata::test::ForbidExchange(false);
    SwitchTest::TearDown();
  }
};

TEST_P(EveryStepTest, KilledAtEveryOperation) {
  savedata::test::ForbidExchange(GetParam());
  Prepare();
  ASSERT_GT(operations_, 20);
  const std::vector<std::string> clean = SaveFolder();
  int oldSeen = 0;
  int newSeen = 0;
  for (long n = 1; n <= operations_ + 1; ++n) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      savedata::test::ResetOperations();
      savedata::test::CrashAtOperation(n);
      party().Save(1);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), n <= operations_ ? 86 : 0) << "operation " << n;

    savedata::RecoverSlots();
    EXPECT_EQ(SaveFolder(), clean) << "operation " << n;
    const Folder now = ReadFolder("save/save1");
    EXPECT_TRUE(now == old_ || now == new_) << "killed at operation " << n;
    oldSeen += now == old_;
    newSeen += now == new_;
    WriteFolder("save/save1", old_);
  }
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
}

TEST_P(EveryStepTest, FailingAtEveryOperation) {
  savedata::test::ForbidExchange(GetParam());
  Prepare();
  for (long n = 1; n <= operations_; ++n) {
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(n);
    const int result = party().Save(1);
    savedata::test::FailAtOperation(0);
    savedata::RecoverSlots();
    const Folder now = ReadFolder("save/save1");
    EXPECT_TRUE(now == old_ || now == new_) << "failed at operation " << n;
    // A save that reports success has written everything.
    if (result == 1) {
      EXPECT_TRUE(now == new_) << "failed at operation " << n;
    }
    WriteFolder("save/save1", old_);
  }
}

INSTANTIATE_TEST_SUITE_P(Switch, EveryStepTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TwoRenames" : "Exchange"; });

TEST_F(SwitchTest, ASaveThatCannotStartReportsFailure) {
  Prepare();
  // The first write fails: nothing of the new save shows.
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(1);
  EXPECT_EQ(party().Save(1), 0);
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(ReadFolder("save/save1"), old_);
  // A stray file where the staging folder goes is cleared away.
  WriteBytes("save/save1.new", Bytes{1});
  EXPECT_EQ(party().Save(1), 1);
  EXPECT_EQ(ReadFolder("save/save1"), new_);
}

TEST_F(SwitchTest, OtherWritersJoinAnOpenSave) {
  Prepare();
  ASSERT_TRUE(savedata::BeginSlotSave(1));
  ASSERT_EQ(party().Save(1), 1);
  const Bytes states(3224, 9);
  ASSERT_TRUE(savedata::WriteSlotFile(1, "E00.kzd", states.data(), states.size()));
  // Nothing shows in the slot before the switch.
  EXPECT_EQ(ReadFolder("save/save1"), old_);
  ASSERT_TRUE(savedata::CommitSlotSave(1));
  Folder want = new_;
  want["E00.kzd"] = states;
  EXPECT_EQ(ReadFolder("save/save1"), want);

  // A failed write anywhere keeps the old slot.
  WriteFolder("save/save1", old_);
  ASSERT_TRUE(savedata::BeginSlotSave(1));
  ASSERT_EQ(party().Save(1), 1);
  savedata::FailSlotSave(1);
  EXPECT_FALSE(savedata::CommitSlotSave(1));
  EXPECT_EQ(ReadFolder("save/save1"), old_);
}

}  // namespace
