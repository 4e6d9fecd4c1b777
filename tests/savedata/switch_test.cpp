// A save killed at any point, or failing at any write, leaves the slot whole:
// the complete old save or the complete new one.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <thread>
#include <tuple>

#include "../ended_process.h"
#include "../other_program.h"
#include "playerfile/player_file_test.h"
#include "savedata/leftover_maker.h"
#include "savedata/savedata_test.h"
#include "savedata_fixture.h"

namespace {

using Folder = std::map<std::string, Bytes>;

Folder ReadFolder(const std::string& dir) {
  Folder files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadBytes(e.path().string());
  }
  return files;
}

void WriteFolder(const std::string& dir, const Folder& files) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  for (const auto& [name, bytes] : files) WriteBytes(dir + "/" + name, bytes);
}

// The folders beside slot 1, which is not there; their names, for a trace.
std::string InPlaceOfTheSlot(const std::map<std::string, Folder>& beside) {
  std::string names;
  for (const auto& [name, files] : beside) {
    WriteFolder("save/" + name, files);
    names += name + " ";
  }
  std::filesystem::remove_all("save/save1");
  return names;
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

// A copy of this program that runs until it is let go, as a second copy of
// the game would.
class RunningCopy {
 public:
  RunningCopy() {
    if (pipe(release_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      char any;
      _exit(read(release_[0], &any, 1) >= 0 ? 0 : 1);
    }
  }
  ~RunningCopy() { End(); }
  void End() {
    if (pid_ <= 0) return;
    if (write(release_[1], "x", 1) == 1) waitpid(pid_, nullptr, 0);
    for (int fd : release_) close(fd);
    pid_ = -1;
  }
  pid_t pid() const { return pid_; }

 private:
  int release_[2] = {-1, -1};
  pid_t pid_ = -1;
};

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

      // Where a save may stand beside the slot, or none in its place, every
      // operation of the recovery fails in turn too.
      const std::vector<std::string> cut = SaveFolder();
      if (!std::filesystem::is_directory("save/save1") ||
          std::any_of(cut.begin(), cut.end(), [](const std::string& name) { return name.rfind("save1.old.", 0) == 0; })) {
        RecoverFailingEachOperation("killed at operation " + std::to_string(n));
        ++cutsRecovered_;
      } else {
        savedata::RecoverSlots();
      }
      ExpectOnlyTheOldSaveBeside(clean, "killed at operation " + std::to_string(n));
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

  // A switch without an exchange cut between its two renames by process
  // `pid`: the new save and the old one beside a slot that is not there.
  // The recovery of a start, the operations `failing` failing: what it says.
  static std::string RecoverAsAStart(const std::vector<long>& failing) {
    kit::test::ForgetLinesSaidOnce();
    savedata::test::ResetOperations();
    savedata::test::FailAtOperations(failing);
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    savedata::test::FailAtOperation(0);
    return testing::internal::GetCapturedStderr();
  }

  void CutSwitch(const std::string& pid) {
    std::filesystem::remove_all("save/save1");
    WriteFolder("save/save1.new." + pid, new_);
    WriteFolder("save/save1.old." + pid, old_);
  }

  // The one folder that may stay beside the new save: the old one, set
  // aside, whose switch was cut (or whose removal failed) right after the
  // new one came in. Nothing else beside the slot but `clean`; the extra is
  // cleared for the next round.
  void ExpectOnlyTheOldSaveBeside(const std::vector<std::string>& clean, const std::string& context) {
    for (const std::string& name : SaveFolder()) {
      if (std::find(clean.begin(), clean.end(), name) != clean.end()) continue;
      EXPECT_EQ(name.rfind("save1.old.", 0), 0u) << context << ": " << name;
      EXPECT_EQ(ReadFolder("save/" + name), old_) << context << ": " << name;
      EXPECT_EQ(ReadFolder("save/save1"), new_) << context << ": " << name;
      std::filesystem::remove_all("save/" + name);
    }
  }

  // Recovers what the save folder holds, failing each operation of the
  // recovery in turn, then once whole: a failed step removes no folder of a
  // slot that is not in place, and the slot then ends as one whole recovery
  // leaves it.
  void RecoverFailingEachOperation(const std::string& context) {
    namespace fs = std::filesystem;
    fs::copy("save", "before", fs::copy_options::recursive);
    const std::vector<std::string> before = SaveFolder();
    std::map<std::string, Folder> folders;
    for (const std::string& name : before) folders[name] = ReadFolder("save/" + name);
    testing::internal::CaptureStderr();
    savedata::test::ResetOperations();
    savedata::RecoverSlots();
    const long steps = savedata::test::Operations();
    const std::vector<std::string> after = SaveFolder();
    const Folder want = fs::is_directory("save/save1") ? ReadFolder("save/save1") : Folder{};
    for (long m = 1; m <= steps; ++m) {
      fs::remove_all("save");
      fs::copy("before", "save", fs::copy_options::recursive);
      savedata::test::ResetOperations();
      savedata::test::FailAtOperation(m);
      savedata::RecoverSlots();
      savedata::test::FailAtOperation(0);
      if (!fs::is_directory("save/save1")) {
        for (const std::string& name : before) {
          // A staging folder alone is never a save; every other may be one.
          const bool alone = name.rfind("save1.new.", 0) == 0 &&
                             !folders.count("save1.old." + name.substr(std::string("save1.new.").size()));
          if (alone) continue;
          EXPECT_EQ(ReadFolder("save/" + name), folders[name]) << context << ", recovery failed at " << m;
        }
      }
      savedata::RecoverSlots();
      if (want.empty()) {
        EXPECT_FALSE(fs::is_directory("save/save1")) << context << ", recovery failed at " << m;
      } else {
        EXPECT_EQ(ReadFolder("save/save1"), want) << context << ", recovery failed at " << m;
      }
      ExpectOnlyTheOldSaveBeside(after, context + ", recovery failed at " + std::to_string(m));
    }
    testing::internal::GetCapturedStderr();
    fs::remove_all("before");
  }

  Folder old_;
  Folder new_;
  long operations_ = 0;
  int cutsRecovered_ = 0;  // kills that left a save beside the slot
};

// The file system a case runs on: with the one-step exchange and hard
// links, with the two renames, and with neither (FAT), where the staging
// folder starts as copies.
struct FileSystem {
  bool exchange;
  bool links;
};

class FileSystemTest : public SwitchTest, public ::testing::WithParamInterface<FileSystem> {
 protected:
  void SetUp() override {
    SwitchTest::SetUp();
    savedata::test::ForbidExchange(!GetParam().exchange);
    savedata::test::ForbidLinks(!GetParam().links);
  }
  void TearDown() override {
    savedata::test::FailAtOperation(0);
    savedata::test::ForbidExchange(false);
    savedata::test::ForbidLinks(false);
    SwitchTest::TearDown();
  }
};

// Each case on each of those file systems.
class EveryStepTest : public FileSystemTest {};

TEST_P(EveryStepTest, KilledAtEveryOperation) {
  KillAtEveryOperation(false);
  EXPECT_TRUE(GetParam().exchange || cutsRecovered_ > 0);
}

// The stepped-around leftover stands beside the switch: killed between its
// two renames, the save leaves three folders and no slot.
TEST_P(EveryStepTest, KilledAtEveryOperationBesideALeftoverThatCannotBeRemoved) {
  KillAtEveryOperation(true);
  EXPECT_TRUE(GetParam().exchange || cutsRecovered_ > 0);
}

// Two operations fail (a switch that cannot be finished nor undone), then the
// process is killed at one of the next few: the slot is still whole.
TEST_P(EveryStepTest, TwoFailuresThenAKill) {
  Prepare();
  for (long n = 1; n <= operations_; ++n) {
    for (long after = 0; after < 3; ++after) {
      const int exit = SaveInChild([n] { savedata::test::FailAtOperations({n, n + 1}); }, n + 2 + after, false);
      ASSERT_TRUE(exit == 86 || exit == 0) << "operations " << n << ", exit " << exit;
      savedata::RecoverSlots();
      const Folder now = ReadFolder("save/save1");
      EXPECT_TRUE(now == old_ || now == new_) << "failed at operations " << n << " and " << n + 1
                                              << ", killed at " << n + 2 + after;
      ExpectOnlyTheOldSaveBeside({"data", "save1", "save2", "save3"}, "failed at " + std::to_string(n));
      WriteFolder("save/save1", old_);
    }
  }
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
}

// The switch's second move fails, and so does moving the old save back: the
// slot's name stands empty. What stderr says of it is what the next look at
// the slot does, the new save in its place.
TEST_F(SwitchTest, ASwitchThatCanBeNeitherFinishedNorUndoneSaysTheNextLookFinishesIt) {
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
      EXPECT_EQ(said.find("vorrendal: 'save/save1' is not in place: "), 0u) << said;
      EXPECT_NE(said.find("; the new save and the old stay beside it, and the next look at the slot puts the new "
                          "one in its place\n"),
                std::string::npos)
          << said;
      // The save menu reads the summaries again at once: the restore fails
      // too, and the slot is not loadable now, never empty.
      savedata::test::ResetOperations();
      savedata::test::FailAtOperation(1);
      testing::internal::CaptureStderr();
      const savedata::SlotSummary s = savedata::ReadSlotSummary(1);
      testing::internal::GetCapturedStderr();
      savedata::test::FailAtOperation(0);
      EXPECT_TRUE(s.notNow && !s.empty && !s.damaged);
      // The next summary, nothing failing, puts the new save in place and
      // says nothing of the switch's own pair.
      testing::internal::CaptureStderr();
      const savedata::SlotSummary again = savedata::ReadSlotSummary(1);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      EXPECT_TRUE(!again.notNow && !again.empty && !again.damaged);
      EXPECT_EQ(ReadFolder("save/save1"), new_) << "failed at operations " << n << " and " << n + 1;
    } else {
      savedata::RecoverSlots();
    }
    ExpectOnlyTheOldSaveBeside({"data", "save1", "save2", "save3"}, "failed at " + std::to_string(n));
    WriteFolder("save/save1", old_);
  }
  EXPECT_EQ(seen, 1);
}

TEST_P(EveryStepTest, FailingAtEveryOperation) {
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
    ExpectOnlyTheOldSaveBeside({"data", "save1", "save2", "save3"}, "failed at " + std::to_string(n));
    // A save that reports success has written everything.
    if (result == 1) {
      EXPECT_TRUE(now == new_) << "failed at operation " << n;
    } else {
      // One that does not says why, with the failed operation's reason.
      EXPECT_TRUE(said.find("vorrendal: 'save/save1' was not saved: ") == 0 ||
                  said.find("vorrendal: 'save/save1' was saved, but ") == 0)
          << "failed at operation " << n << ": " << said;
      EXPECT_NE(said.find("(Input/output error)"), std::string::npos) << "failed at operation " << n << ": " << said;
    }
    WriteFolder("save/save1", old_);
  }
}

INSTANTIATE_TEST_SUITE_P(Switch, EveryStepTest,
                         ::testing::Values(FileSystem{true, true}, FileSystem{false, true}, FileSystem{false, false}),
                         [](const auto& info) {
                           return info.param.exchange ? "Exchange" : info.param.links ? "TwoRenames" : "Copies";
                         });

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

// A folder left read-only is opened to be cleared with its permission bits
// alone: a system may refuse a mode that holds its kind too.
TEST_F(SwitchTest, AReadOnlyLeftoverIsClearedWhereAModeHoldsOnlyPermissions) {
  Prepare();
  const std::string stage = "save/save1.new." + std::to_string(EndedProcess());
  std::filesystem::create_directories(stage + "/notes");
  WriteBytes(stage + "/notes/DS05.kzd", Bytes(2500, 5));
  ASSERT_EQ(::chmod((stage + "/notes").c_str(), 0500), 0);
  ASSERT_EQ(::chmod(stage.c_str(), 0555), 0);
  savedata::test::RefuseModesBeyondPermissions(true);
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  const std::string said = testing::internal::GetCapturedStderr();
  savedata::test::RefuseModesBeyondPermissions(false);
  EXPECT_EQ(said, "");
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
}

}  // namespace

namespace {

TEST_F(SwitchTest, ASaveSyncsOnlyTheSlotsOwnFilesAndFolders) {
  Prepare();
  // Folders of the player's, which the carry makes anew.
  std::filesystem::create_directories("save/save1/notes/deep");
  WriteBytes("save/save1/notes/deep/day1.txt", Bytes{'h', 'i'});
  savedata::test::ResetSyncs();
  ASSERT_TRUE(savedata::BeginSlotSave(1));
  ASSERT_EQ(party().Save(1), 1);
  const Bytes states(3224, 9);
  ASSERT_TRUE(savedata::WriteSlotFile(1, "E00.kzd", states.data(), states.size()));
  ASSERT_TRUE(savedata::CommitSlotSave(1));
  const std::string stage = "save/save1.new." + std::to_string(getpid());  // this process's own
  std::vector<std::string> want = {"dir " + stage + "/notes/deep", "dir " + stage + "/notes"};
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
  EXPECT_EQ(ReadBytes("save/save1/notes/deep/day1.txt"), (Bytes{'h', 'i'}));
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
  // A staging folder of an ended save left read-only beside the slot, with
  // a stray file.
  const std::string stage = "save/save1.new." + std::to_string(EndedProcess());
  std::filesystem::create_directory(stage);
  WriteBytes(stage + "/DS05.kzd", Bytes(2500, 5));
  ASSERT_EQ(::chmod(stage.c_str(), 0555), 0);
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

// Only the names a save of this build makes are its leftovers: any other
// name beside a slot is the player's, and stays.
TEST_F(SwitchTest, LeftoversOfEndedSavesGoAndTheStagingOfARunningOneStays) {
  Prepare();
  const pid_t ended = EndedProcess();
  ASSERT_GT(ended, 0);
  RunningCopy copy;
  ASSERT_GT(copy.pid(), 0);
  const std::string running = "save1.new." + std::to_string(copy.pid());
  // A whole save of a running copy is its switch under way too.
  const std::string runningWhole = "save1.whole." + std::to_string(copy.pid());
  const std::vector<std::string> players{"save1.new",   "save1.new.0",     "save1.new.07",
                                         "save1.new.7-0", "save1.old",     "save1.old.99999999999999999999",
                                         "save1.whole", "save1.whole.07", "save1.wholesome.5"};
  std::vector<std::string> names = players;
  names.push_back("save1.new." + std::to_string(ended));
  names.push_back("save1.new." + std::to_string(ended) + "-99");
  names.push_back(running);
  names.push_back(runningWhole);
  for (const std::string& name : names) {
    std::filesystem::create_directory("save/" + name);
    WriteBytes("save/" + name + "/A00.kzd", Bytes(100, 7));
  }
  savedata::RecoverSlots();
  std::vector<std::string> left = players;
  left.insert(left.end(), {"data", "save1", running, runningWhole, "save2", "save3"});
  std::sort(left.begin(), left.end());
  EXPECT_EQ(SaveFolder(), left);
  EXPECT_EQ(ReadFolder("save/save1"), old_);
}

// Whose number a leftover carries decides whether it is work under way: a
// copy of this program started before the leftover last changed may still
// be at it; a number that ended, that went to another program, or to a copy
// started since, made nothing that runs.
TEST_F(SaveTest, OnlyACopyStartedBeforeALeftoverChangedMayBeItsMaker) {
  const std::string leftover = "save/save1.new.1";
  RunningCopy before;
  OtherProgram other;
  std::filesystem::create_directory(leftover);
  // Well past the start's coarse ticks and the rule's margin.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  RunningCopy after;
  const pid_t ended = EndedProcess();
  const struct {
    const char* who;
    long pid;
    bool maker;
  } cases[] = {
      {"a copy started before it", before.pid(), true},
      {"a copy started after it", after.pid(), false},
      {"another program", other.pid(), false},
      {"an ended process", ended, false},
      {"this process", getpid(), false},
  };
  for (const auto& c : cases) {
    ASSERT_GT(c.pid, 0) << c.who;
    EXPECT_EQ(savedata::MakerRunning(c.pid, leftover), c.maker) << c.who;
  }
  // Changed since that copy started, the leftover may be its work.
  ASSERT_EQ(chmod(leftover.c_str(), 0700), 0);
  EXPECT_TRUE(savedata::MakerRunning(after.pid(), leftover));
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
    SCOPED_TRACE(InPlaceOfTheSlot(c.beside));
    savedata::RecoverSlots();
    // "save1.new" is no name of this build's: the player's, it stays.
    std::vector<std::string> left =
        c.restored ? std::vector<std::string>{"data", "save1", "save2", "save3"}
                   : std::vector<std::string>{"data", "save1.new", "save2", "save3"};
    EXPECT_EQ(SaveFolder(), left);
    std::filesystem::remove_all("save/save1.new");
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

namespace {

// Each operation of the recovery fails in turn beside a switch cut between
// its renames: no save is lost, and the next whole recovery puts the new one
// in place.
TEST_F(SwitchTest, RecoveryFailingAtEveryOperationLosesNoSave) {
  Prepare();
  CutSwitch(std::to_string(EndedProcess()));
  WriteFolder("save/save1.old.backup", old_);
  RecoverFailingEachOperation("a cut switch");
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save1.old.backup", "save2", "save3"}));
}

// An empty folder the player made, during a save, at the name the switch
// sets the slot aside under is never replaced (a plain rename would): without an exchange the save fails
// and the slot keeps its old save; after an exchange whose sync fails, the
// old save stays under the staging name.
TEST_F(SwitchTest, AFolderMadeAtTheSwitchsNameDuringASaveIsNeverReplaced) {
  struct Reset {
    ~Reset() {
      savedata::test::ForbidExchange(false);
      savedata::test::FailSync("");
    }
  } reset;
  Prepare();
  const std::string pid = std::to_string(getpid());
  const std::string mine = "save/save1.old." + pid;
  const struct {
    bool exchange;
    bool saved;
    std::string line;
  } cases[] = {
      {false, false,
       "vorrendal: 'save/save1' was not saved: 'save/save1' cannot be moved to '" + mine +
           "' (File exists); the slot keeps its old save\n"},
      {true, true,
       "vorrendal: 'save/save1' was saved, but 'save' cannot be synced (Input/output error); a crash may undo the "
       "save, and 'save/save1.new." + pid + "' keeps the save before it until a start finds the new one on the "
       "disk\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exchange ? "an exchange" : "two renames");
    WriteFolder("save/save1", old_);
    savedata::test::ForbidExchange(!c.exchange);
    savedata::test::FailSync(c.exchange ? "dir save" : "");
    ASSERT_TRUE(savedata::BeginSlotSave(1));
    ASSERT_EQ(party().Save(1), 1);
    ASSERT_TRUE(std::filesystem::create_directory(mine));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(savedata::CommitSlotSave(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_TRUE(std::filesystem::is_directory(mine));
    EXPECT_EQ(ReadFolder("save/save1"), c.saved ? new_ : old_);
    if (c.saved) {
      EXPECT_EQ(ReadFolder("save/save1.new." + pid), old_);
    }
    std::filesystem::remove_all(mine);
    std::filesystem::remove_all("save/save1.new." + pid);
  }
}

// A restore whose rename fails, at a start, a summary or a save, leaves both
// saves where they stand, says which holds which, and shows the slot as not
// loadable now; the next look at the slot puts the new one in place.
TEST_F(SwitchTest, ARestoreWhoseRenameFailsKeepsBothSavesForTheNextLook) {
  Prepare();
  const std::string pid = std::to_string(EndedProcess());
  CutSwitch(pid);
  const std::vector<std::string> cut = SaveFolder();
  auto failTheRestore = [] {
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(1);  // the recovery's first: the restore
  };
  failTheRestore();
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/save1' is not in place: 'save/save1.new." + pid + "' cannot be moved to 'save/save1' "
            "(Input/output error); 'save/save1.new." + pid + "' holds the last save and 'save/save1.old." + pid +
            "' the one before it; keep both, as the last alone would be taken for a cut save and removed; they stay "
            "where they stand, and the next look at the slot tries again\n");
  failTheRestore();
  const savedata::SlotSummary s = savedata::ReadSlotSummary(1);
  EXPECT_TRUE(s.notNow);
  EXPECT_FALSE(s.empty);
  EXPECT_FALSE(s.damaged);
  failTheRestore();
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Save(1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/save1' was not saved: its save stands beside it, not in place, and the next look at the "
            "slot tries again to put it back\n");
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(SaveFolder(), cut);
  EXPECT_EQ(ReadFolder("save/save1.new." + pid), new_);
  EXPECT_EQ(ReadFolder("save/save1.old." + pid), old_);
  savedata::RecoverSlots();
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_FALSE(savedata::ReadSlotSummary(1).notNow);
}

// Copies the player made beside a slot and a folder kept inside it are the
// player's: a start, a load and a save leave them as they are.
TEST_F(SwitchTest, ThePlayersFoldersBesideAndInsideASlotStay) {
  Play();
  ASSERT_TRUE(SaveWhole(1));
  const Folder copy = ReadFolder("save/save1");
  const std::vector<std::string> mine{"save1.backup", "save1.new", "save1.old", "save1.old.backup"};
  for (const std::string& name : mine) WriteFolder("save/" + name, copy);
  std::filesystem::create_directories("save/save1/notes/deep");
  WriteBytes("save/save1/notes/deep/day1.txt", Bytes{'h', 'i'});
  auto players = [&] {
    for (const std::string& name : mine) EXPECT_EQ(ReadFolder("save/" + name), copy) << name;
    EXPECT_EQ(ReadBytes("save/save1/notes/deep/day1.txt"), (Bytes{'h', 'i'}));
    std::vector<std::string> want = mine;
    want.insert(want.end(), {"data", "save1", "save2", "save3"});
    std::sort(want.begin(), want.end());
    EXPECT_EQ(SaveFolder(), want);
  };
  savedata::RecoverSlots();
  players();
  ASSERT_EQ(party().Load(1), LoadResult::Loaded);
  players();
  party().playSeconds += 60;
  ASSERT_TRUE(SaveWhole(1));
  players();
  EXPECT_NE(ReadFolder("save/save1"), copy);
  ASSERT_TRUE(SaveWhole(1, Bytes(savedata::kMapBytes, 0)));  // and the save after it
  players();
}

// Sets a folder's time of writing `ago` seconds back.
void WrittenAgo(const std::string& dir, int ago) {
  std::filesystem::last_write_time(dir, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(ago));
}

// What a start says of save/save1.old, kept beside save/save1.
const std::string kKeptOlder =
    "vorrendal: 'save/save1.old' holds a save an older build set aside, or a copy of yours; 'save/save1' holds another, "
    "and it stays where it stands; to play it, move 'save/save1' away and rename 'save/save1.old' to 'save/save1'; to "
    "drop it, remove it\n";

// What stands at a switch's name but is no folder is the player's, as the
// recovery never puts it in the slot's place: beside the slot or beside no
// slot, a start neither names it as a save kept nor removes it as one
// proved older, and nothing is said of it.
TEST_F(SwitchTest, ThePlayersFilesAtASwitchsNamesAreNeitherKeptNorRemoved) {
  Prepare();
  const std::string a = std::to_string(EndedProcess());
  const std::string b = std::to_string(EndedProcess());
  const std::vector<std::string> mine{"save1.old", "save1.old." + a, "save1.new." + b, "save1.old." + b};
  for (const bool slot : {true, false}) {
    SCOPED_TRACE(slot ? "beside the slot" : "beside no slot");
    if (!slot) std::filesystem::remove_all("save/save1");
    for (const std::string& name : mine) {
      WriteBytes("save/" + name, Bytes{'m', 'y'});
      WrittenAgo("save/" + name, 600);  // written before the slot
    }
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const std::string& name : mine) EXPECT_EQ(ReadBytes("save/" + name), (Bytes{'m', 'y'})) << name;
    EXPECT_EQ(std::filesystem::exists("save/save1"), slot);
    for (const std::string& name : mine) std::filesystem::remove("save/" + name);
  }
}

// A link that leads nowhere at the slot's name is the player's: no save
// beside it is moved over it, and each stays, named with what the player
// can do, at every start.
TEST_F(SwitchTest, NoSaveIsPutBackOverALinkAtTheSlotsName) {
  Prepare();
  const std::string pid = std::to_string(EndedProcess());
  const std::string slot = "'save/save1'", newHalf = "'save/save1.new." + pid + "'",
                    oldHalf = "'save/save1.old." + pid + "'";
  const struct {
    bool pair;
    std::string line;
  } cases[] = {
      {false, "vorrendal: " + oldHalf + " holds a save set aside by a switch; no save stands in " + slot +
                  "; to play it, move " + slot + " away and rename " + oldHalf + " to " + slot +
                  "; to drop it, remove it\n"},
      {true, "vorrendal: " + newHalf + " holds a save never put in place, and " + oldHalf +
                 " the one before it; no save stands in " + slot + "; to play the newer, move " + slot +
                 " away and rename " + newHalf + " to " + slot + "; to drop them, remove both\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair ? "a pair" : "a save set aside");
    CutSwitch(pid);
    if (!c.pair) std::filesystem::remove_all("save/save1.new." + pid);
    std::filesystem::create_directory_symlink("away", "save/save1");
    for (int start = 0; start < 2; ++start) {
      kit::test::ForgetLinesSaidOnce();
      testing::internal::CaptureStderr();
      savedata::RecoverSlots();
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
      ASSERT_TRUE(std::filesystem::is_symlink("save/save1"));
      EXPECT_EQ(std::filesystem::read_symlink("save/save1"), "away");
      EXPECT_EQ(ReadFolder("save/save1.old." + pid), old_);
      if (c.pair) {
        EXPECT_EQ(ReadFolder("save/save1.new." + pid), new_);
      }
    }
    for (const std::string& name : {std::string("save1"), "save1.new." + pid, "save1.old." + pid}) {
      std::filesystem::remove_all("save/" + name);
    }
  }
}

// Several saves set aside and no slot: the one written last comes back
// (never the first by name). Of the others, this build's, written before it,
// goes once it is on the disk, and the restore says so; an older build's,
// which may be the player's copy, stays where it stands, named.
TEST_F(SwitchTest, OfSeveralSavesSetAsideTheOneWrittenLastComesBack) {
  Prepare();
  const std::string a = std::to_string(EndedProcess());
  const std::string b = std::to_string(EndedProcess());
  std::filesystem::remove_all("save/save1");
  const struct {
    std::string name;
    int ago;
  } saves[] = {{"save1.old", 300}, {"save1.old." + a, 200}, {"save1.old." + b, 100}};
  for (const auto& save : saves) {
    WriteFolder("save/" + save.name, {{"A00.kzd", Bytes(100, static_cast<std::uint8_t>(save.ago / 100))}});
    WrittenAgo("save/" + save.name, save.ago);
  }
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/save1' is back from 'save/save1.old." + b +
                "', the save written last; older saves removed: 'save/save1.old." + a + "'\n" + kKeptOlder);
  EXPECT_EQ(ReadFolder("save/save1"), (Folder{{"A00.kzd", Bytes(100, 1)}}));
  for (int start = 0; start < 2; ++start) {  // and at the next start
    EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save1.old", "save2", "save3"}));
    EXPECT_EQ(ReadFolder("save/save1.old"), (Folder{{"A00.kzd", Bytes(100, 3)}}));
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kKeptOlder);
  }
}

// An older build's pair beside this build's own, written later: this
// build's own new save comes back, and the older build's folders stay.
TEST_F(SwitchTest, ThisBuildsOwnPairOutranksAnOlderBuildsPair) {
  Prepare();
  const std::string pid = std::to_string(EndedProcess());
  CutSwitch(pid);
  const Folder cut{{"A00.kzd", Bytes(50, 7)}};
  WriteFolder("save/save1.new", cut);
  WriteFolder("save/save1.old", old_);
  WrittenAgo("save/save1.new." + pid, 100);
  WrittenAgo("save/save1.old." + pid, 100);
  savedata::RecoverSlots();
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save1.new", "save1.old", "save2", "save3"}));
  EXPECT_EQ(ReadFolder("save/save1.new"), cut);
}

// Unguarded, a number in use again by another program does not hide the
// slot behind its cut switch.
TEST_F(SwitchTest, UnguardedACutSwitchOfANumberInUseAgainComesBack) {
  Prepare();
  const OtherProgram other;
  ASSERT_GT(other.pid(), 0);
  CutSwitch(std::to_string(other.pid()));
  savedata::RecoverSlots();
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
  EXPECT_EQ(ReadFolder("save/save1"), new_);
}

// Unguarded, a save into a slot whose switch another copy of the game has
// cut keeps that switch's folders, after that copy ends too.
TEST_F(SwitchTest, UnguardedASaveBesideACutSwitchKeepsItsFolders) {
  Prepare();
  RunningCopy copy;
  ASSERT_GT(copy.pid(), 0);
  const std::string pid = std::to_string(copy.pid());
  CutSwitch(pid);
  EXPECT_EQ(party().Save(1), 1);
  copy.End();
  const std::string line = "vorrendal: 'save/save1.new." + pid + "' holds a save never put in place, and " +
                           "'save/save1.old." + pid +
                           "' the one before it; 'save/save1' holds another, and they stay where they stand; to play the "
                           "newer, move 'save/save1' away and rename 'save/save1.new." + pid + "' to 'save/save1'; to drop "
                           "them, remove both\n";
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  savedata::RecoverSlots();  // named once a start
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
  kit::test::ForgetLinesSaidOnce();  // as a new start
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save1.new." + pid, "save1.old." + pid,
                                                    "save2", "save3"}));
  EXPECT_EQ(ReadFolder("save/save1.new." + pid), new_);
  EXPECT_EQ(ReadFolder("save/save1.old." + pid), old_);
}

// A slot that is a link to a folder elsewhere becomes a folder of its own at
// its first save; the linked folder keeps the old save, and stderr says so.
TEST_F(SwitchTest, ASlotThatIsALinkBecomesAFolderAndSaysSo) {
  Prepare();
  std::filesystem::rename("save/save1", "save/elsewhere");
  std::filesystem::create_directory_symlink("elsewhere", "save/save1");
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Save(1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/save1' was a link to 'save/elsewhere'; the slot is a folder of its own now, and "
            "'save/elsewhere' keeps the save before this one\n");
  EXPECT_FALSE(std::filesystem::is_symlink("save/save1"));
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(ReadFolder("save/elsewhere"), old_);
}

}  // namespace

namespace {

// Bytes that differ from their neighbours, so a copy cut or shifted anywhere shows.
Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  std::uint32_t x = 2463534242u;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x);
  }
  return bytes;
}

// The player's own entries kept inside slot 1: a film over 16 MiB, a journal
// named like a temporary file, a read-only folder with a note, a link to the
// note, and a read-only file.
class PlayersEntriesTest : public FileSystemTest {
 protected:
  void PutPlayersEntries() {
    namespace fs = std::filesystem;
    WriteBytes("save/save1/film.bin", film_);
    WriteBytes("save/save1/journey.tmp", Bytes{'d', 'a', 'y', ' ', '1'});
    fs::create_directories("save/save1/notes/deep");
    WriteBytes("save/save1/notes/deep/day1.txt", Bytes{'h', 'i'});
    ASSERT_EQ(::chmod("save/save1/notes", 0555), 0);
    fs::create_symlink("notes/deep/day1.txt", "save/save1/latest");
    WriteBytes("save/save1/kept.txt", Bytes{'k'});
    ASSERT_EQ(::chmod("save/save1/kept.txt", 0444), 0);
  }
  void ExpectPlayersEntries() {
    namespace fs = std::filesystem;
    EXPECT_TRUE(ReadBytes("save/save1/film.bin") == film_);
    EXPECT_EQ(ReadBytes("save/save1/journey.tmp"), (Bytes{'d', 'a', 'y', ' ', '1'}));
    EXPECT_EQ(ReadBytes("save/save1/notes/deep/day1.txt"), (Bytes{'h', 'i'}));
    EXPECT_EQ(fs::status("save/save1/notes").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                  fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(fs::is_symlink("save/save1/latest"));
    EXPECT_EQ(fs::read_symlink("save/save1/latest"), "notes/deep/day1.txt");
    EXPECT_EQ(fs::status("save/save1/kept.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  const Bytes film_ = Pattern(20 << 20);
};

// Every entry of the slot reaches the new save whole, a copy as well as a
// second name; only this build's own cut write at the top is left out.
TEST_P(PlayersEntriesTest, EveryEntryOfTheSlotReachesTheNewSaveWhole) {
  Prepare();
  PutPlayersEntries();
  WriteBytes("save/save1/A00.kzd.tmp", Bytes(50, 7));  // a cut write of ours
  testing::internal::CaptureStderr();
  ASSERT_EQ(party().Save(1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ExpectPlayersEntries();
  EXPECT_FALSE(std::filesystem::exists("save/save1/A00.kzd.tmp"));
  Folder files = ReadFolder("save/save1");
  for (const char* name : {"film.bin", "journey.tmp", "kept.txt", "latest"}) files.erase(name);
  EXPECT_EQ(files, new_);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
}

// A listing of the slot, or of a folder in it, that fails fails the save:
// the old slot stays as it was, with every entry of the player's.
TEST_P(PlayersEntriesTest, AListingThatFailsFailsTheSaveAndTheOldSlotStays) {
  Prepare();
  PutPlayersEntries();
  for (const char* failing : {"save/save1", "save/save1/notes/deep"}) {
    SCOPED_TRACE(failing);
    player_file::test::FailListing(failing, EIO);
    testing::internal::CaptureStderr();
    EXPECT_EQ(party().Save(1), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    player_file::test::FailListing("", 0);
    EXPECT_EQ(said, std::string("vorrendal: 'save/save1' was not saved: '") + failing +
                        "' cannot be listed (Input/output error); the slot keeps its old save\n");
    Folder files = ReadFolder("save/save1");
    for (const char* name : {"film.bin", "journey.tmp", "kept.txt", "latest"}) files.erase(name);
    EXPECT_EQ(files, old_);
    ExpectPlayersEntries();
    EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
  }
  // The staging folder that the failed save cannot remove is named too.
  const std::string stage = "save/save1.new." + std::to_string(::getpid());
  player_file::test::FailListing("save/save1", EIO);
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(2);  // the empty staging folder's removal
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Save(1), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  savedata::test::FailAtOperation(0);
  player_file::test::FailListing("", 0);
  EXPECT_EQ(said, "vorrendal: 'save/save1' was not saved: 'save/save1' cannot be listed (Input/output error); the slot "
                  "keeps its old save\n"
                  "vorrendal: '" + stage + "' cannot be removed (Input/output error); it is left beside the slot, "
                  "and a later start removes it\n");
  EXPECT_TRUE(std::filesystem::is_directory(stage));
  std::filesystem::remove_all(stage);
  ExpectPlayersEntries();
}

INSTANTIATE_TEST_SUITE_P(Switch, PlayersEntriesTest,
                         ::testing::Values(FileSystem{true, true}, FileSystem{false, false}),
                         [](const auto& info) { return info.param.links ? "Links" : "Copies"; });

// A save that was made, whose old slot cannot then be removed, says that the
// save was made, and what stays beside the slot.
TEST_P(EveryStepTest, AnOldSlotThatCannotBeRemovedIsSaidWithTheSaveMade) {
  Prepare();
  const std::string pid = std::to_string(::getpid());
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(operations_);  // the last: the old slot's folder's removal
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Save(1), 1);
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            GetParam().exchange
                ? "vorrendal: 'save/save1' was saved, but the save before it stays: 'save/save1.new." + pid +
                      "' cannot be removed (Input/output error); it is left beside the slot, "
                      "and a later start removes it\n"
                : "vorrendal: 'save/save1' was saved, but 'save/save1.old." + pid +
                      "' cannot be removed (Input/output error): what is left of it stays beside the slot as "
                      "'save/save1.new." + pid + "', and a later start removes it\n");
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  savedata::RecoverSlots();
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
}

// A switch whose last sync fails keeps the old slot beside the new one, named,
// until a start finds the save folder on the disk: then it goes.
TEST_P(EveryStepTest, ASwitchThatCannotBeSyncedKeepsTheOldSlotUntilAStartSyncsIt) {
  Prepare();
  // The sync of the save folder after the switch: the one failure after
  // which the slot holds the new save, near the end.
  const std::string kept = "save/save1.old." + std::to_string(getpid());
  std::string said;
  bool unsynced = false;
  for (long n = operations_; n > 0; --n) {
    WriteFolder("save/save1", old_);
    WrittenAgo("save/save1", 100);
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(n);
    testing::internal::CaptureStderr();
    const bool begun = savedata::BeginSlotSave(1);
    party().Save(1);
    const bool committed = begun && savedata::CommitSlotSave(1, &unsynced);
    said = testing::internal::GetCapturedStderr();
    savedata::test::FailAtOperation(0);
    if (unsynced) {
      EXPECT_FALSE(committed);
      break;
    }
    savedata::RecoverSlots();
  }
  EXPECT_TRUE(unsynced);
  EXPECT_EQ(said, "vorrendal: 'save/save1' was saved, but 'save' cannot be synced (Input/output error); a crash may "
                  "undo the save, and '" + kept + "' keeps the save before it until a start finds the new one on "
                  "the disk\n");
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(ReadFolder(kept), old_);
  // A start whose sync fails too keeps it, and says so once.
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(1);
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + kept + "' holds a save older than the one in 'save/save1', but 'save' cannot be synced (Input/output "
            "error); it stays until a later look at the slot finds 'save/save1' on the disk\n");
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(ReadFolder(kept), old_);
  // The next one syncs, and the old slot goes without a word.
  kit::test::ForgetLinesSaidOnce();
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
  EXPECT_EQ(ReadFolder("save/save1"), new_);
}

}  // namespace

namespace {

// A slot set aside by a switch whose new save came in, its staging folder
// gone: removed once the slot in place is proved the newer (a game, written
// after it) and on the disk, without a word; kept and named in one line once
// a start when it is not, the line saying what the player can do. A sync or
// a removal that fails keeps it for a later recovery, which removes it, with
// one line that says so.
TEST_F(SwitchTest, ASlotSetAsideBesideTheNewerSaveGoesAndElseOneLineSaysWhy) {
  Prepare();
  const std::string aside = "save/save1.old." + std::to_string(EndedProcess());
  const std::string kept = "vorrendal: '" + aside +
                           "' holds a save set aside by a switch; 'save/save1' holds another, and it stays where it "
                           "stands; to play it, move 'save/save1' away and rename '" + aside + "' to 'save/save1'; to drop "
                           "it, remove it\n";
  // A slot that holds no game counts as no save.
  const std::string keptBesideNoGame = "vorrendal: '" + aside +
                                       "' holds a save set aside by a switch; no save stands in 'save/save1'; to play "
                                       "it, move 'save/save1' away and rename '" + aside + "' to 'save/save1'; to "
                                       "drop it, remove it\n";
  const std::string unsynced = "vorrendal: '" + aside +
                               "' holds a save older than the one in 'save/save1', but 'save' cannot be synced (Input/output "
                               "error); it stays until a later look at the slot finds 'save/save1' on the disk\n";
  const struct {
    const char* context;
    int slotAgo;       // seconds since the slot in place was written
    bool emptyHeader;  // the slot holds no game
    long failing;      // the first recovery's operation that fails; 0 none
    std::string said;  // by two recoveries of one start
    bool stays;        // after them
  } cases[] = {
      {"the newer save in place", 0, false, 0, "", false},
      {"the slot written before it", 200, false, 0, kept, true},
      {"an empty slot", 0, true, 0, keptBesideNoGame, true},
      {"the save folder not synced", 0, false, 1, unsynced, false},
      {"its removal failing", 0, false, 2,
       "vorrendal: '" + aside + "' cannot be removed (Input/output error); it stays beside the slot, whole, and a "
                               "later start removes it\n",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    WriteFolder(aside, old_);
    WrittenAgo(aside, 100);
    WriteFolder("save/save1", new_);
    if (c.emptyHeader) {
      const auto empty = savedata::MakeEmptySlotHeader();
      WriteBytes("save/save1/A00.kzd", Bytes(empty.begin(), empty.end()));
    }
    WrittenAgo("save/save1", c.slotAgo);
    const std::string first = RecoverAsAStart({c.failing});
    EXPECT_EQ(std::filesystem::exists(aside), c.failing != 0 || c.stays);
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    EXPECT_EQ(first + testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(std::filesystem::exists(aside), c.stays);
    if (c.stays) {
      EXPECT_EQ(ReadFolder(aside), old_);
    }
    EXPECT_EQ(ReadFolder("save/save1").size(), new_.size());
    std::filesystem::remove_all(aside);
  }
}

// An older build's switch cut between its renames (no slot; "save1.new",
// the new save, and "save1.old", the one before it): the newer comes back,
// the older stays, named in the restore line and then once a start.
TEST_F(SwitchTest, AnOlderBuildsCutSwitchBringsBackTheNewerSave) {
  Prepare();
  std::filesystem::remove_all("save/save1");
  WriteFolder("save/save1.old", old_);
  WriteFolder("save/save1.new", new_);
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/save1' is back from 'save/save1.new', the save written last\n" + kKeptOlder);
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(ReadFolder("save/save1.old"), old_);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save1.old", "save2", "save3"}));
}

// A line that tells the player what to move and rename names each path
// whole, however deep the save folder stands: it is followed as it reads.
TEST_F(SwitchTest, AKeptSavesLineNamesItsPathsWholeUnderADeepFolder) {
  Prepare();
  const std::string deep = std::string(120, 'd') + "/" + std::string(120, 'e') + "/save";
  std::filesystem::create_directories(deep);
  WriteFolder(deep + "/save1", new_);
  WriteFolder(deep + "/save1.old", old_);
  savedata::SetSaveFolder(deep);
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  const std::string said = testing::internal::GetCapturedStderr();
  savedata::SetSaveFolder("save");
  const std::string slot = "'" + deep + "/save1'";
  const std::string kept = "'" + deep + "/save1.old'";
  EXPECT_EQ(said, "vorrendal: " + kept + " holds a save an older build set aside, or a copy of yours; " + slot +
                      " holds another, and it stays where it stands; to play it, move " + slot + " away and rename " +
                      kept + " to " + slot + "; to drop it, remove it\n");
}

// Laying out the game folder beside a cut switch makes no slot in its place:
// the next start brings back the newer save. Each kind of folder a switch
// leaves holds the slot's place, a running process's too.
TEST_F(SwitchTest, LayingOutTheGameFolderBesideACutSwitchLeavesTheNewerSaveToComeBack) {
  Prepare();
  const std::string pid = std::to_string(EndedProcess());
  RunningCopy copy;
  const std::string running = std::to_string(copy.pid());
  const struct {
    std::map<std::string, Folder> beside;
    std::string back;  // which comes back
  } cases[] = {
      {{{"save1.new." + pid, new_}, {"save1.old." + pid, old_}}, "new"},
      {{{"save1.new", new_}, {"save1.old", old_}}, "new"},
      {{{"save1.old." + pid, old_}}, "old"},
      {{{"save1.new." + running, new_}, {"save1.old." + running, old_}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(InPlaceOfTheSlot(c.beside));
    ASSERT_TRUE(savedata::InstallDataFolder());
    EXPECT_FALSE(std::filesystem::exists("save/save1"));
    EXPECT_TRUE(std::filesystem::exists("save/save2/A00.kzd"));
    if (c.back.empty()) {
      for (const auto& [name, files] : c.beside) std::filesystem::remove_all("save/" + name);
      continue;
    }
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFolder("save/save1"), c.back == "new" ? new_ : old_);
    for (const auto& [name, files] : c.beside) std::filesystem::remove_all("save/" + name);
  }
}

// What stands beside a missing slot but can never come back in its place
// (a file of the player's at a switch's name, a lone staging folder cut
// short) keeps no slot from being laid out: the same rule as the
// recovery's decides. The player's file stays.
TEST_F(SwitchTest, LayingOutTheGameFolderBesideWhatHoldsNoSaveMakesTheSlot) {
  Prepare();
  std::filesystem::remove_all("save/save1");
  WriteBytes("save/save1.old", Bytes{'m', 'y'});
  WriteFolder("save/save1.new." + std::to_string(EndedProcess()), {{"A00.kzd", Bytes(50, 7)}});
  ASSERT_TRUE(savedata::InstallDataFolder());
  const auto empty = savedata::MakeEmptySlotHeader();
  EXPECT_EQ(ReadBytes("save/save1/A00.kzd"), Bytes(empty.begin(), empty.end()));
  EXPECT_EQ(ReadBytes("save/save1.old"), (Bytes{'m', 'y'}));
}

// The layout leaves a slot folder without a header as it stands where a
// whole save stands beside it (what is left of the save before it, cut
// while it was cleared): an empty header written then would be newer than
// the whole save, and the next start would keep the empty slot and the
// save beside it instead of putting the save in its place.
TEST_F(SwitchTest, LayingOutTheGameFolderBesideAWholeSaveLeavesItsSlotAsItStands) {
  Prepare();
  WriteFolder("save/save1.whole." + std::to_string(EndedProcess()), new_);
  WriteFolder("save/save1", {{"C05.kzd", Bytes(100, 5)}});
  ASSERT_TRUE(savedata::InstallDataFolder());
  EXPECT_EQ(ReadFolder("save/save1"), (Folder{{"C05.kzd", Bytes(100, 5)}}));
  EXPECT_TRUE(std::filesystem::exists("save/save2/A00.kzd"));
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
}

// A listing of the save folder that fails keeps every folder beside the
// slot; a slot not in place is not loadable now and refuses saves until a
// look at it can list the folder. A path with an escape reaches stderr quoted.
TEST_F(SwitchTest, ASaveFolderThatCannotBeListedKeepsEverythingBesideTheSlot) {
  Prepare();
  const std::string pid = std::to_string(EndedProcess());
  CutSwitch(pid);
  WriteFolder("save/save1.new." + std::to_string(EndedProcess()), {{"A00.kzd", Bytes(50, 7)}});
  const std::vector<std::string> cut = SaveFolder();
  player_file::test::FailListing("save", EIO);
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  const savedata::SlotSummary s = savedata::ReadSlotSummary(1);
  EXPECT_EQ(party().Save(1), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  player_file::test::FailListing("", 0);
  EXPECT_TRUE(s.notNow && !s.empty && !s.damaged);
  EXPECT_EQ(said,
            "vorrendal: 'save' cannot be listed (Input/output error); whatever a cut save left beside the slots stays "
            "as it is\n"
            "vorrendal: 'save/save1' was not saved: 'save' cannot be listed (Input/output error), and a save of it may "
            "stand beside it; the next look at the slot lists it again\n");
  EXPECT_EQ(SaveFolder(), cut);
  savedata::RecoverSlots();
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));

  // The same in a save folder whose name holds an escape.
  std::filesystem::create_directories("a\x1b[2J");
  std::filesystem::rename("save", "a\x1b[2J/save");
  savedata::SetSaveFolder("a\x1b[2J/save");
  struct Back {
    ~Back() { savedata::SetSaveFolder("save"); }
  } back;
  player_file::test::FailListing("a\x1b[2J/save", EIO);
  testing::internal::CaptureStderr();
  kit::test::ForgetLinesSaidOnce();
  savedata::RecoverSlots();
  const std::string quoted = testing::internal::GetCapturedStderr();
  player_file::test::FailListing("", 0);
  EXPECT_EQ(quoted.find('\x1b'), std::string::npos) << quoted;
  EXPECT_EQ(quoted,
            "vorrendal: 'a\\x1b[2J/save' cannot be listed (Input/output error); whatever a cut save left beside the "
            "slots stays as it is\n");
}

}  // namespace

namespace {

// A restore syncs the save folder after the new save comes back and before
// the save set aside with it goes: where that sync fails, the set-aside one
// stays, named in the restore's one line, until a later look at the slot
// finds the restored save on the disk.
TEST_F(SwitchTest, ARestoreKeepsTheSaveBeforeItUntilTheSaveFolderIsSynced) {
  Prepare();
  const std::string pid = std::to_string(EndedProcess());
  CutSwitch(pid);
  WrittenAgo("save/save1.old." + pid, 100);  // the save before, written before
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(2);  // the recovery's second: the sync after the rename
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/save1' is back from 'save/save1.new." + pid +
                "', the save written last, but 'save' cannot be synced (Input/output error); until a later look at the "
                "slot finds it on the disk, the saves before it stay where they stand: 'save/save1.old." + pid + "'\n");
  EXPECT_EQ(ReadFolder("save/save1"), new_);
  EXPECT_EQ(ReadFolder("save/save1.old." + pid), old_);
  // The next start syncs first, then the save before it goes, synced again
  // once it is renamed to be removed.
  savedata::test::ResetSyncs();
  savedata::RecoverSlots();
  EXPECT_EQ(savedata::test::Syncs(), (std::vector<std::string>{"dir save", "dir save"}));
  EXPECT_EQ(SaveFolder(), (std::vector<std::string>{"data", "save1", "save2", "save3"}));
  EXPECT_EQ(ReadFolder("save/save1"), new_);
}

// A restore is said in one line: where the save came back from, a sync
// that failed, the older saves removed, each removal that failed by the name
// of the save it was and the name that holds what is left; each save that
// stays (both halves of a pair) then in a line of its own that says what the
// player can do. A switch's own pair put back is said by nothing. What a
// line says stays true at the next look at the slot in the same run, which
// says nothing more.
TEST_F(SwitchTest, ARestoreSaysInOneLineWhatCameBackWhatWentAndWhatStays) {
  Prepare();
  const std::string n = std::to_string(EndedProcess());
  const std::string m = std::to_string(EndedProcess());
  const std::string kBack = "vorrendal: 'save/save1' is back from 'save/save1.";
  const Folder cut{{"A00.kzd", Bytes(50, 7)}};
  const struct {
    const char* context;
    std::vector<std::tuple<std::string, Folder, int>> beside;  // name, files, seconds since written
    std::vector<long> failing;                                   // the recovery's operations that fail
    std::string said;
    std::vector<std::string> left, leftAfterTheNextLook;  // beside the slot
  } cases[] = {
      {"a switch's own pair", {{"new." + n, new_, 100}, {"old." + n, old_, 200}}, {}, "", {}, {}},
      {"another pair beside it, written before it",
       {{"new." + n, new_, 100}, {"old." + n, old_, 200}, {"new." + m, cut, 300}, {"old." + m, old_, 400}},
       {},
       kBack + "new." + n + "', the save written last; older saves removed: 'save/save1.old." + n +
           "'\n"
           "vorrendal: 'save/save1.new." + m + "' holds a save never put in place, and 'save/save1.old." + m +
           "' the one before it; 'save/save1' holds another, and they stay where they stand; to play the newer, move "
           "'save/save1' away and rename 'save/save1.new." + m + "' to 'save/save1'; to drop them, remove both\n",
       {"new." + m, "old." + m},
       {"new." + m, "old." + m}},
      {"its sync failing",
       {{"new." + n, new_, 100}, {"old." + n, old_, 200}},
       {2},
       kBack + "new." + n +
           "', the save written last, but 'save' cannot be synced (Input/output error); until a later look at the slot "
           "finds it on the disk, the saves before it stay where they stand: 'save/save1.old." + n + "'\n",
       {"old." + n},
       {}},
      {"the save before it not moved to be removed",
       {{"new." + n, new_, 100}, {"old." + n, old_, 200}},
       {3},
       kBack + "new." + n + "', the save written last; 'save/save1.old." + n +
           "' cannot be removed (Input/output error); it stays beside the slot, whole, and a later start removes it\n",
       {"old." + n},
       {}},
      {"the save before it moved but not synced",
       {{"new." + n, new_, 100}, {"old." + n, old_, 200}},
       {4},
       kBack + "new." + n + "', the save written last; 'save/save1.old." + n +
           "' cannot be removed: 'save' cannot be synced (Input/output error); it stays beside the slot, whole, as "
           "'save/save1.new." + n + "', and a later start removes it\n",
       {"new." + n},
       {}},
      {"the save before it removed in part",
       {{"new." + n, new_, 100}, {"old." + n, old_, 200}},
       {5},
       kBack + "new." + n + "', the save written last; 'save/save1.old." + n +
           "' cannot be removed (Input/output error): what is left of it stays beside the slot as 'save/save1.new." +
           n + "', and a later start removes it\n",
       {"new." + n},
       {}},
      {"a save set aside alone", {{"old." + n, new_, 100}}, {}, kBack + "old." + n + "', the save written last\n",
       {}, {}},
      {"an older build's save set aside alone", {{"old", new_, 100}}, {}, kBack + "old', the save written last\n", {},
       {}},
      {"an older build's pair beside a switch's own",
       {{"new." + n, new_, 100}, {"old." + n, old_, 200}, {"new", cut, 300}, {"old", old_, 400}},
       {},
       kBack + "new." + n + "', the save written last; older saves removed: 'save/save1.old." + n +
           "'\n"
           "vorrendal: 'save/save1.new' holds a save an older build never put in place, or a copy of yours, and "
           "'save/save1.old' the one before it; 'save/save1' holds another, and they stay where they stand; to play the "
           "newer, move 'save/save1' away and rename 'save/save1.new' to 'save/save1'; to drop them, remove both\n",
       {"new", "old"},
       {"new", "old"}},
      {"saves set aside alone and an older build's",
       {{"old." + n, new_, 100}, {"old." + m, old_, 200}, {"old", old_, 300}},
       {},
       kBack + "old." + n + "', the save written last; older saves removed: 'save/save1.old." + m + "'\n" + kKeptOlder,
       {"old"},
       {"old"}},
      {"an older build's pair",
       {{"new", new_, 100}, {"old", old_, 200}},
       {},
       kBack + "new', the save written last\n" + kKeptOlder,
       {"old"},
       {"old"}},
  };
  // The names beside the slot, "save1." taken off.
  auto beside = [] {
    std::vector<std::string> names;
    for (const std::string& name : SaveFolder()) {
      if (name.rfind("save1.", 0) == 0) names.push_back(name.substr(6));
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    std::filesystem::remove_all("save/save1");
    for (const auto& [name, files, ago] : c.beside) {
      WriteFolder("save/save1." + name, files);
      WrittenAgo("save/save1." + name, ago);
    }
    EXPECT_EQ(RecoverAsAStart(c.failing), c.said);
    EXPECT_EQ(ReadFolder("save/save1"), new_);
    std::vector<std::string> left = c.left;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(beside(), left);
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    left = c.leftAfterTheNextLook;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(beside(), left);
    for (const std::string& name : beside()) std::filesystem::remove_all("save/save1." + name);
  }
}

}  // namespace

namespace {

// The mode and the time of last change of an entry, as "0664 1577836800".
std::string ModeAndTime(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
  return std::string(mode) + " " + std::to_string(st.st_mtim.tv_sec);
}

void SetModeAndTime(const std::string& path, mode_t mode, time_t changed) {
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
  const timespec times[2] = {{changed, 0}, {changed, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// A save keeps every entry as the player left it, a copy as well as a second
// name, under any umask: each file's and folder's mode exactly and the time
// it was last changed, and the slot folder's own mode.
TEST_P(EveryStepTest, ASaveKeepsTheModesAndTimesOfThePlayersEntries) {
  Prepare();
  constexpr time_t kNewYear2020 = 1577836800;
  constexpr time_t kSummer2021 = 1625097600;
  std::filesystem::create_directories("save/save1/notes/deep");
  WriteBytes("save/save1/shared.txt", Bytes{'s'});
  WriteBytes("save/save1/notes/deep/day1.txt", Bytes{'h', 'i'});
  SetModeAndTime("save/save1/shared.txt", 0664, kNewYear2020);
  SetModeAndTime("save/save1/notes/deep/day1.txt", 0604, kSummer2021);
  SetModeAndTime("save/save1/notes/deep", 0751, kSummer2021);
  SetModeAndTime("save/save1/notes", 0775, kNewYear2020);
  ASSERT_EQ(::chmod("save/save1", 0750), 0);
  const mode_t umask = ::umask(077);
  const int saved = party().Save(1);
  ::umask(umask);
  ASSERT_EQ(saved, 1);
  EXPECT_EQ(ModeAndTime("save/save1/shared.txt"), "0664 " + std::to_string(kNewYear2020));
  EXPECT_EQ(ModeAndTime("save/save1/notes/deep/day1.txt"), "0604 " + std::to_string(kSummer2021));
  EXPECT_EQ(ModeAndTime("save/save1/notes/deep"), "0751 " + std::to_string(kSummer2021));
  EXPECT_EQ(ModeAndTime("save/save1/notes"), "0775 " + std::to_string(kNewYear2020));
  EXPECT_EQ(ModeAndTime("save/save1").substr(0, 4), "0750");
  EXPECT_EQ(ReadBytes("save/save1/notes/deep/day1.txt"), (Bytes{'h', 'i'}));
}

// Root alone can give a file to another user: its own ctest entry, shown
// skipped elsewhere.
class SetIdAlone : public FileSystemTest {};

// A copy owned by another than the file's owner drops the set-user-ID and
// set-group-ID bits, as a copy tool does; a second name, the same file,
// keeps them.
TEST_P(SetIdAlone, ACopyOwnedByAnotherDropsTheSetIdBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  constexpr uid_t kNobody = 65534;
  constexpr time_t kNewYear2020 = 1577836800;
  Prepare();
  WriteBytes("save/save1/tool.bin", Bytes{'t'});
  ASSERT_EQ(::chown("save/save1/tool.bin", kNobody, kNobody), 0);
  SetModeAndTime("save/save1/tool.bin", 06755, kNewYear2020);
  ASSERT_EQ(party().Save(1), 1);
  EXPECT_EQ(ModeAndTime("save/save1/tool.bin"),
            (GetParam().links ? "6755 " : "0755 ") + std::to_string(kNewYear2020));
}

INSTANTIATE_TEST_SUITE_P(Switch, SetIdAlone,
                         ::testing::Values(FileSystem{true, true}, FileSystem{false, false}),
                         [](const auto& info) { return info.param.links ? "Links" : "Copies"; });

}  // namespace
