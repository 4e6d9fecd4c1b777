// A save killed at any point, or failing at any write, leaves the slot whole:
// the complete old save or the complete new one.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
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

// The number of a process that has ended, for a leftover of it.
pid_t EndedProcess() {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  return ended > 0 && waitpid(ended, nullptr, 0) == ended ? ended : -1;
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
    party().LoadChara(9, kDataSlot);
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

  // A child process saves slot 1 and is killed at operation `crash`, after
  // `fail` made operations of it fail; its exit code (86 when killed).
  int SaveInChild(const std::function<void()>& fail, long crash, bool besideLeftover) {
    const pid_t child = fork();
    if (child == 0) {
      std::freopen("/dev/null", "w", stderr);
      savedata::test::ResetOperations();
      if (besideLeftover) {
        // A staging folder of an ended process with this one's number, cut
        // short, whose file cannot be removed (the save's first operation).
        const std::string own = "save/save1.new." + std::to_string(getpid());
        std::filesystem::create_directory(own);
        WriteBytes(own + "/A00.kzd", Bytes(50, 7));
        savedata::test::FailAtOperation(1);
      }
      fail();
      savedata::test::CrashAtOperation(crash);
      party_->Save(1);
      _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  // Kills a save at each of its operations in turn, until one runs to its
  // end: the slot is always the old or the new save, and nothing is left
  // beside it once recovered.
  void KillAtEveryOperation(bool besideLeftover) {
    Prepare();
    ASSERT_GT(operations_, 20);
    const std::vector<std::string> clean = SaveFolder();
    int oldSeen = 0;
    int newSeen = 0;
    for (long n = 1;; ++n) {
      ASSERT_LT(n, 10 * operations_) << "the save never ends";
      const int exit = SaveInChild([] {}, n, besideLeftover);
      ASSERT_TRUE(exit == 86 || exit == 0) << "operation " << n << ": exit " << exit;
      if (!besideLeftover) {
        EXPECT_EQ(exit, n <= operations_ ? 86 : 0) << "operation " << n;
      }

      savedata::RecoverSlots();
      EXPECT_EQ(SaveFolder(), clean) << "operation " << n;
      const Folder now = ReadFolder("save/save1");
      EXPECT_TRUE(now == old_ || now == new_) << "killed at operation " << n;
      oldSeen += now == old_;
      newSeen += now == new_;
      WriteFolder("save/save1", old_);
      if (exit == 0) break;
    }
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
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
  KillAtEveryOperation(false);
}

// The stepped-around leftover stands beside the switch: killed between its
// two renames, the save leaves three folders and no slot.
TEST_P(EveryStepTest, KilledAtEveryOperationBesideALeftoverThatCannotBeRemoved) {
  savedata::test::ForbidExchange(GetParam());
  KillAtEveryOperation(true);
}

// Two operations fail (a switch that cannot be finished nor undone), then the
// process is killed at one of the next few: the slot is still whole.
TEST_P(EveryStepTest, TwoFailuresThenAKill) {
  savedata::test::ForbidExchange(GetParam());
  Prepare();
  for (long n = 1; n <= operations_; ++n) {
    for (long after = 0; after < 3; ++after) {
      const int exit = SaveInChild([n] { savedata::test::FailAtOperations({n, n + 1}); }, n + 2 + after, false);
      ASSERT_TRUE(exit == 86 || exit == 0) << "operations " << n << ", exit " << exit;
      savedata::RecoverSlots();
      const Folder now = ReadFolder("save/save1");
      EXPECT_TRUE(now == old_ || now == new_) << "failed at operations " << n << " and " << n + 1
                                              << ", killed at " << n + 2 + after;
      WriteFolder("save/save1", old_);
    }
  }
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
}

// The switch's second move fails, and so does moving the old save back: the
// slot's name stands empty. What stderr says of it is what the next start
// does, the new save in its place.
TEST_F(SwitchTest, ASwitchThatCanBeNeitherFinishedNorUndoneSaysTheNextStartFinishesIt) {
  savedata::test::ForbidExchange(true);
  struct Allow {
    ~Allow() { savedata::test::ForbidExchange(false); }
  } allow;
  Prepare();
  int seen = 0;
  for (long n = 1; n <= operations_; ++n) {
    savedata::test::ResetOperations();
    savedata::test::FailAtOperations({n, n + 1});
    testing::internal::CaptureStderr();
    const int result = party().Save(1);
    const std::string said = testing::internal::GetCapturedStderr();
    savedata::test::FailAtOperations({});
    if (said.find(" is not in place: ") != std::string::npos) {
      ++seen;
      EXPECT_EQ(result, 0);
      EXPECT_EQ(said.find("vorrendal: save/save1 is not in place: "), 0u) << said;
      EXPECT_NE(said.find("; the new save and the old stay beside it, and the next start puts the new one in its "
                          "place\n"),
                std::string::npos)
          << said;
      savedata::RecoverSlots();
      EXPECT_EQ(ReadFolder("save/save1"), new_) << "failed at operations " << n << " and " << n + 1;
    } else {
      savedata::RecoverSlots();
    }
    WriteFolder("save/save1", old_);
  }
  EXPECT_EQ(seen, 1);
}

TEST_P(EveryStepTest, FailingAtEveryOperation) {
  savedata::test::ForbidExchange(GetParam());
  Prepare();
  for (long n = 1; n <= operations_; ++n) {
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(n);
    testing::internal::CaptureStderr();
    const int result = party().Save(1);
    const std::string said = testing::internal::GetCapturedStderr();
    savedata::test::FailAtOperation(0);
    savedata::RecoverSlots();
    const Folder now = ReadFolder("save/save1");
    EXPECT_TRUE(now == old_ || now == new_) << "failed at operation " << n;
    // A save that reports success has written everything.
    if (result == 1) {
      EXPECT_TRUE(now == new_) << "failed at operation " << n;
    } else {
      // One that does not says why, with the failed operation's reason.
      EXPECT_TRUE(said.find("vorrendal: save/save1 was not saved: ") == 0 ||
                  said.find("vorrendal: save/save1 was saved, but ") == 0)
          << "failed at operation " << n << ": " << said;
      EXPECT_NE(said.find("(Input/output error)"), std::string::npos) << "failed at operation " << n << ": " << said;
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

namespace {

TEST_F(SwitchTest, ASaveSyncsOnlyTheSlotsOwnFilesAndFolders) {
  Prepare();
  savedata::test::ResetSyncs();
  ASSERT_TRUE(savedata::BeginSlotSave(1));
  ASSERT_EQ(party().Save(1), 1);
  const Bytes states(3224, 9);
  ASSERT_TRUE(savedata::WriteSlotFile(1, "E00.kzd", states.data(), states.size()));
  ASSERT_TRUE(savedata::CommitSlotSave(1));
  std::vector<std::string> want;
  const std::string stage = "save/save1.new." + std::to_string(getpid());  // this process's own
  for (const char* name : {"A00", "B00", "B01", "F00", "C00", "C01", "C02", "C03", "C04", "C07",
                           "C09", "E00"}) {
    want.push_back("file " + stage + "/" + name + ".kzd");
  }
  want.push_back("dir " + stage);
  want.push_back("dir save");  // the switch itself
  EXPECT_EQ(savedata::test::Syncs(), want);
  Folder saved = new_;
  saved["E00.kzd"] = states;
  EXPECT_EQ(ReadFolder("save/save1"), saved);
}

// Runs a check in a child process as a user without the power to write
// where a folder's mode forbids it; returns the child's exit code.
int AsPlainUser(const std::function<int()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      for (const auto& e : std::filesystem::recursive_directory_iterator(".")) {
        if (::chown(e.path().c_str(), kNobody, kNobody) != 0) _exit(90);
      }
      if (::chown(".", kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        _exit(91);
      }
    }
    _exit(check());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(SwitchTest, AReadOnlySlotKeepsItsSaveAndTheFailureIsReported) {
  Prepare();
  // A staging folder left read-only beside the slot, with a stray file.
  std::filesystem::create_directory("save/save1.new");
  WriteBytes("save/save1.new/DS05.kzd", Bytes(2500, 5));
  ASSERT_EQ(::chmod("save/save1.new", 0555), 0);
  ASSERT_EQ(::chmod("save/save1", 0555), 0);
  const int result = AsPlainUser([this] {
    // The slot keeps the old save, whole, and nothing is left beside it.
    if (party().Save(1) != 0) return 1;
    if (ReadFolder("save/save1") != old_) return 2;
    if (SaveFolder() != std::vector<std::string>{"data", "save1", "save2", "save3"}) return 3;
    // Saves after it say the same, each time, until the slot may be written.
    if (party().Save(1) != 0) return 4;
    if (ReadFolder("save/save1") != old_) return 5;
    if (::chmod("save/save1", 0755) != 0) return 6;
    if (party().Save(1) != 1) return 7;
    if (ReadFolder("save/save1") != new_) return 8;
    return 0;
  });
  EXPECT_EQ(result, 0);
  // The same for a process that could write the folder in spite of its mode.
  WriteFolder("save/save1", old_);
  ASSERT_EQ(::chmod("save/save1", 0555), 0);
  EXPECT_EQ(party().Save(1), 0);
  EXPECT_EQ(ReadFolder("save/save1"), old_);
  struct stat st;
  ASSERT_EQ(::stat("save/save1", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0555u);
  ASSERT_EQ(::chmod("save/save1", 0755), 0);
}

}  // namespace

namespace {

// The exit code of a child process that runs `run`.
int InChild(const std::function<int()>& run) {
  const pid_t child = fork();
  if (child == 0) _exit(run());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(SwitchTest, OneProcessAtATimeHoldsTheSaveFolder) {
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const char took = static_cast<char>(savedata::LockSaveFolder());
    char any;
    _exit(write(ready[1], &took, 1) == 1 && read(release[0], &any, 1) >= 0 ? 0 : 1);
  }
  char took = 0;
  ASSERT_EQ(read(ready[0], &took, 1), 1);
  EXPECT_EQ(took, 1);
  EXPECT_EQ(InChild(savedata::LockSaveFolder), 0);  // a second copy of the game
  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_EQ(InChild(savedata::LockSaveFolder), 1);  // free once the first has ended
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

TEST_F(SwitchTest, LeftoversOfEndedSavesGoAndTheStagingOfARunningOneStays) {
  Prepare();
  const pid_t ended = EndedProcess();
  ASSERT_GT(ended, 0);
  const std::string running = "save1.new." + std::to_string(getppid());
  for (const std::string& name : {std::string("save1.new"), std::string("save1.old"),
                                  "save1.new." + std::to_string(ended), running,
                                  std::string("save1.old.99999999999999999999"), std::string("save1.new.0")}) {
    std::filesystem::create_directory("save/" + name);
    WriteBytes("save/" + name + "/A00.kzd", Bytes(100, 7));
  }
  savedata::RecoverSlots();
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", running, "save2", "save3"}));
  EXPECT_EQ(ReadFolder("save/save1"), old_);
}

// A switch without an exchange, killed between its renames, leaves the slot
// set aside and its staging folder under one suffix; a leftover beside them
// (one that could not be removed, stepped around) is never taken for the slot.
TEST_F(SwitchTest, RecoveryRestoresTheSwitchsOwnPairNeverALeftover) {
  Prepare();
  const pid_t ended = EndedProcess();
  ASSERT_GT(ended, 0);
  const std::string pid = std::to_string(ended);
  const Folder cut{{"A00.kzd", Bytes(50, 7)}};
  const struct {
    std::map<std::string, Folder> beside;
    bool restored;
    bool isNew;  // which save the slot then holds
  } cases[] = {
      {{{"save1.new." + pid, cut}, {"save1.new." + pid + "-1", new_}, {"save1.old." + pid + "-1", old_}}, true, true},
      {{{"save1.new." + pid + "-1", new_}, {"save1.old." + pid + "-1", old_}, {"save1.new." + pid + "-2", cut}},
       true, true},
      {{{"save1.new." + pid, cut}, {"save1.old." + pid + "-1", old_}}, true, false},
      {{{"save1.new", cut}, {"save1.new." + pid, cut}}, false, false},
  };
  for (const auto& c : cases) {
    std::string names;
    for (const auto& [name, files] : c.beside) {
      WriteFolder("save/" + name, files);
      names += name + " ";
    }
    SCOPED_TRACE(names);
    std::filesystem::remove_all("save/save1");
    savedata::RecoverSlots();
    EXPECT_EQ(SaveFolder(), (c.restored ? std::vector<std::string>{"data", "save1", "save2", "save3"}
                                        : std::vector<std::string>{"data", "save2", "save3"}));
    if (c.restored) {
      EXPECT_EQ(ReadFolder("save/save1"), c.isNew ? new_ : old_);
    }
    WriteFolder("save/save1", old_);
  }
}

// Where the folder cannot be locked, two copies saving one slot at once still
// switch in whole saves, one or the other's, never a mix.
TEST_F(SwitchTest, TwoProcessesSavingOneSlotLeaveOneWholeSave) {
  constexpr int kSaves = 40;
  const char* const kFiles[] = {"A00.kzd", "B00.kzd", "B01.kzd", "F00.kzd", "C00.kzd", "E00.kzd"};
  for (int round = 0; round < 3; ++round) {
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
      writers[writer] = fork();
      ASSERT_GE(writers[writer], 0);
      if (writers[writer] != 0) continue;
      int switched = 0;
      for (int i = 0; i < kSaves; ++i) {
        if (!savedata::BeginSlotSave(1)) continue;
        const Bytes mark{static_cast<std::uint8_t>(writer), static_cast<std::uint8_t>(i)};
        for (const char* name : kFiles) savedata::WriteSlotFile(1, name, mark.data(), mark.size());
        switched += savedata::CommitSlotSave(1);
      }
      _exit(switched == kSaves ? 0 : 1);
    }
    for (pid_t writer : writers) {
      int status = 0;
      ASSERT_EQ(waitpid(writer, &status, 0), writer);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    savedata::RecoverSlots();
    EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
    const Folder slot = ReadFolder("save/save1");
    ASSERT_EQ(slot.size(), std::size(kFiles)) << "round " << round;
    const Bytes last = slot.at("A00.kzd");
    EXPECT_EQ(last[1], kSaves - 1);  // each writer's last save
    for (const auto& [name, bytes] : slot) EXPECT_EQ(bytes, last) << name << ", round " << round;
  }
}

// A process that holds the save folder's lock is the only one saving there:
// a switch's neighbours named by a running process (its number now another
// program's) are leftovers to it, and the slot they hold comes back.
TEST_F(SwitchTest, TheLocksHolderTakesEveryNeighbourForALeftover) {
  Prepare();
  int release[2];
  ASSERT_EQ(pipe(release), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    char any;
    _exit(read(release[0], &any, 1) >= 0 ? 0 : 1);
  }
  const std::string pid = std::to_string(other);
  auto killedBetweenTheRenames = [&] {
    std::filesystem::remove_all("save/save1");
    WriteFolder("save/save1.new." + pid, new_);
    WriteFolder("save/save1.old." + pid, old_);
  };
  // Unguarded, the running process's switch is its own business.
  killedBetweenTheRenames();
  const int unguarded = InChild([] { return savedata::ReadSlotSummary(1).empty ? 0 : 1; });
  const std::vector<std::string> left = SaveFolder();
  // Holding the lock, it is a leftover.
  const int guarded = InChild([] {
    if (savedata::LockSaveFolder() != 1) return 1;
    const savedata::SlotSummary s = savedata::ReadSlotSummary(1);
    return s.empty || s.damaged ? 2 : 0;
  });
  ASSERT_EQ(write(release[1], "x", 1), 1);
  ASSERT_EQ(waitpid(other, nullptr, 0), other);
  EXPECT_EQ(unguarded, 0);
  EXPECT_EQ(left, (std::vector<std::string>{"data", "save1.new." + pid, "save1.old." + pid, "save2", "save3"}));
  EXPECT_EQ(guarded, 0);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "lock", "save1", "save2", "save3"}));
  EXPECT_TRUE(std::filesystem::is_directory("save/save1") && ReadFolder("save/save1") == new_);
  for (int fd : release) close(fd);
}

}  // namespace
