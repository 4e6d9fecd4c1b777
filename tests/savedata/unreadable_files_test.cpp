// A slot file that stands there but cannot be read, or has a size the game
// never writes, refuses the slot as damage: named once on stderr with what was
// found (a read refused as that, with its reason), the slot refused before
// anything changes. Only a file that is not there is missing.
// A load that cannot set up its working files fails the same way, and a save
// that fails says why.
//
// The tests run as root, which reads any file whatever its mode: a file the
// player cannot read is made by player_file::test::FailOpen, which fails the
// open of one path with the errno given; a link loop (ELOOP) is real.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "../readme_figures.h"
#include "kit/kit_test.h"
#include "kit/quote.h"
#include "playerfile/player_file_test.h"
#include "savedata/layout.h"
#include "savedata/savedata_test.h"
#include "savedata_fixture.h"

namespace unreadable_files_test {

namespace fs = std::filesystem;
using Folder = std::map<std::string, Bytes>;

std::string Refused(const std::string& path, const std::string& fault) {
  return "vorrendal: '" + path + "' " + fault + "; the save cannot be loaded\n";
}

// Every entry of a folder by name: a file's bytes, a link or a folder marked
// as such; `skip` is left out (a file too long to compare).
Folder ReadFolder(const std::string& dir, const std::string& skip = "") {
  Folder files;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name == skip) continue;
    if (e.is_symlink()) {
      files[name] = {'L'};
    } else if (e.is_directory()) {
      files[name] = {'D'};
    } else {
      files[name] = ReadBytes(e.path().string());
    }
  }
  return files;
}

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string MapName(const char* kind, int floor) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%02d.kzd", kind, floor);
  return name;
}

// A save folder of each test's own (the faults named on stderr are named
// once in a process), with two games saved: slot 1 the one in play, slot 2 a
// second one, each floor's automap copy a byte of its own.
class UnreadableTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    root_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(root_ + "/data");
    savedata::SetSaveFolder(root_);
    Play();
    ASSERT_TRUE(SaveWhole(1, Bytes(savedata::kMapBytes, 0x11)));
    party().skillPts = 42;
    party().joined[20] = 1;
    party().LoadChara(20, kDataSlot);
    ASSERT_TRUE(SaveWhole(2, Bytes(savedata::kMapBytes, 0x22)));
    ASSERT_EQ(party().Load(1), LoadResult::Loaded);
    inPlay_ = Header();
    working_ = WorkingMaps();
  }

  void TearDown() override {
    player_file::test::FailOpen("", 0);
    player_file::test::FailRead("", 0);
    savedata::test::FailAtOperation(0);
    savedata::SetSaveFolder("save");
    SaveTest::TearDown();
  }

  std::string Slot(int slot, const std::string& name) const {
    return root_ + "/save" + std::to_string(slot) + "/" + name;
  }
  std::string Work() const { return root_ + "/data"; }

  // A line said, from its first path on, as the player's own folder `save`
  // shows it: docs/data.md quotes it so.
  std::string AsInSave(const std::string& said) const {
    std::string line = said.substr(0, said.find('\n'));
    line.erase(0, line.find('\''));
    for (std::size_t at = 0; (at = line.find("'" + root_ + "/", at)) != std::string::npos; at += 6) {
      line.replace(at + 1, root_.size(), "save");
    }
    return line;
  }

  std::vector<std::uint8_t> Header() {
    const auto header = savedata::EncodeHeader(party());
    return {header.begin(), header.end()};
  }

  // The thirty working automaps, in floor order.
  std::vector<Bytes> WorkingMaps() const {
    std::vector<Bytes> maps;
    for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
      const std::string path = Work() + "/" + MapName("DT", floor);
      maps.push_back(fs::is_directory(path) ? Bytes{'D'} : ReadBytes(path));
    }
    return maps;
  }

  // The game in play (slot 1's) is what it was: party and working automaps.
  void ExpectGameInPlay() {
    EXPECT_TRUE(Header() == inPlay_) << "the party in play changed";
    EXPECT_EQ(party().skillPts, 123456);
    EXPECT_TRUE(WorkingMaps() == working_) << "the working automaps changed";
  }

  std::string root_;
  std::vector<std::uint8_t> inPlay_;
  std::vector<Bytes> working_;
};

TEST_F(UnreadableTest, AFileThatCannotBeReadRefusesTheSlotAndSaysWhy) {
  // Slot 2 holds the file of character 20, who has joined, and one of 30,
  // who has not: both are read by a load.
  WriteBytes(Slot(2, "C30.kzd"), ReadBytes("save/data/C30.kzd"));
  // Named for what the read met, not as damage: the player is to give
  // back the right to read it, not look for a fault in its bytes.
  using player_file::test::FailOpen;
  using player_file::test::FailRead;
  const struct {
    const char* file;
    void (*fail)(const std::string& path, int error, int times);  // null: a link to itself
    int error;
    const char* fault;
  } cases[] = {
      {"A00.kzd", FailOpen, EACCES, "cannot be read: Permission denied"},
      {"A00.kzd", nullptr, 0, "cannot be read: Too many levels of symbolic links"},
      {"B00.kzd", FailRead, EPERM, "cannot be read: Operation not permitted"},
      {"B01.kzd", FailOpen, EACCES, "cannot be read: Permission denied"},
      {"F00.kzd", nullptr, 0, "cannot be read: Too many levels of symbolic links"},
      {"C20.kzd", FailOpen, EACCES, "cannot be read: Permission denied"},
      {"C30.kzd", nullptr, 0, "cannot be read: Too many levels of symbolic links"},
      {"E00.kzd", FailOpen, EACCES, "cannot be read: Permission denied"},
      {"E00.kzd", nullptr, 0, "cannot be read: Too many levels of symbolic links"},
      {"E00.kzd", FailRead, ENOSPC, "cannot be read: No space left on device"},
      {"DS07.kzd", FailOpen, EACCES, "cannot be read: Permission denied"},
      {"DS07.kzd", nullptr, 0, "cannot be read: Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    const std::string path = Slot(2, c.file);
    SCOPED_TRACE(path + " " + c.fault);
    const Bytes whole = ReadBytes(path);
    ASSERT_FALSE(whole.empty());
    if (c.fail != nullptr) {
      c.fail(path, c.error, -1);
    } else {
      fs::remove(path);
      fs::create_symlink(c.file, path);
    }
    const Folder slot = ReadFolder(root_ + "/save2");
    testing::internal::CaptureStderr();
    const savedata::SlotSummary s = savedata::ReadSlotSummary(2);
    savedata::ReadSlotSummary(2);  // the menus read often; the file is named once
    EXPECT_EQ(party().Load(2), LoadResult::SlotDamaged);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, Refused(path, c.fault));
    if (&c == &cases[0]) {
      EXPECT_TRUE(readme_figures::PageSays("docs/data.md", AsInSave(said)));
    }
    EXPECT_FALSE(s.empty);
    EXPECT_TRUE(s.damaged);
    ExpectGameInPlay();
    EXPECT_TRUE(ReadFolder(root_ + "/save2") == slot) << "the slot's files changed";

    FailOpen("", 0, -1);
    FailRead("", 0, -1);
    fs::remove(path);
    WriteBytes(path, whole);
    ASSERT_EQ(party().Load(2), LoadResult::Loaded);
    EXPECT_EQ(party().skillPts, 42);
    ASSERT_EQ(party().Load(1), LoadResult::Loaded);
  }
}

// A read that fails for a cause that passes (an I/O error, no descriptors
// left) says nothing of the file: the slot is named and shown as not
// loadable now, never as damaged, and loads once the read succeeds.
TEST_F(UnreadableTest, APassingReadErrorIsNoDamage) {
  WriteBytes(Slot(2, "C30.kzd"), ReadBytes("save/data/C30.kzd"));
  const struct {
    const char* file;
    void (*fail)(const std::string& path, int error, int times);
    int error;
    const char* fault;
  } cases[] = {
      {"E00.kzd", player_file::test::FailRead, EIO, "cannot be read now: Input/output error"},
      {"E00.kzd", player_file::test::FailOpen, EIO, "cannot be read now: Input/output error"},
      {"A00.kzd", player_file::test::FailRead, EIO, "cannot be read now: Input/output error"},
      {"B00.kzd", player_file::test::FailOpen, EIO, "cannot be read now: Input/output error"},
      {"C20.kzd", player_file::test::FailRead, EMFILE, "cannot be read now: Too many open files"},
      {"C30.kzd", player_file::test::FailOpen, EIO, "cannot be read now: Input/output error"},
      {"DS07.kzd", player_file::test::FailRead, ENOMEM, "cannot be read now: Cannot allocate memory"},
  };
  for (const auto& c : cases) {
    const std::string path = Slot(2, c.file);
    SCOPED_TRACE(path + " " + c.fault);
    const Folder slot = ReadFolder(root_ + "/save2");
    kit::test::ForgetLinesSaidOnce();  // a file of two cases
    c.fail(path, c.error, -1);
    testing::internal::CaptureStderr();
    const savedata::SlotSummary s = savedata::ReadSlotSummary(2);
    savedata::ReadSlotSummary(2);  // the menus read often; the file is named once
    EXPECT_EQ(party().Load(2), LoadResult::ReadFailed);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, Refused(path, c.fault));
    if (&c == &cases[0]) {
      EXPECT_TRUE(readme_figures::PageSays("docs/data.md", AsInSave(said)));
    }
    EXPECT_FALSE(s.empty);
    EXPECT_FALSE(s.damaged);
    EXPECT_TRUE(s.notNow);
    ExpectGameInPlay();
    EXPECT_TRUE(ReadFolder(root_ + "/save2") == slot) << "the slot's files changed";

    c.fail("", 0, -1);
    const savedata::SlotSummary later = savedata::ReadSlotSummary(2);
    EXPECT_FALSE(later.notNow);
    EXPECT_FALSE(later.damaged);
    ASSERT_EQ(party().Load(2), LoadResult::Loaded);
    EXPECT_EQ(party().skillPts, 42);
    ASSERT_EQ(party().Load(1), LoadResult::Loaded);
  }
  // One failed read of the event states: the menu read after it shows the
  // game again.
  player_file::test::FailRead(Slot(2, "E00.kzd"), EIO, 1);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(savedata::ReadSlotSummary(2).notNow);
  const savedata::SlotSummary s = savedata::ReadSlotSummary(2);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(s.notNow);
  EXPECT_FALSE(s.damaged);
  EXPECT_EQ(s.seconds, party().playSeconds);
}

TEST_F(UnreadableTest, ASlotWithoutEventStatesIsRefusedAndTakesNoOtherSlotsStory) {
  // Slot 1 is in play; slot 2 lost its event states.
  fs::remove(Slot(2, "E00.kzd"));
  const Folder slot = ReadFolder(root_ + "/save2");
  testing::internal::CaptureStderr();
  const savedata::SlotSummary s = savedata::ReadSlotSummary(2);
  EXPECT_EQ(party().Load(2), LoadResult::SlotDamaged);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), Refused(Slot(2, "E00.kzd"), "is missing"));
  EXPECT_FALSE(s.empty);
  EXPECT_TRUE(s.damaged);
  ExpectGameInPlay();
  EXPECT_TRUE(ReadFolder(root_ + "/save2") == slot) << "the slot's files changed";
  // The new-game files keep their own rule: only a new game, which loads
  // them with the event list, needs their E00; the start-up's load does not.
  fs::remove("save/data/E00.kzd");
  EXPECT_EQ(party().Load(kDataSlot), LoadResult::Loaded);
}

TEST_F(UnreadableTest, ASizeTheGameNeverWritesIsDamageNamedWithTheRealSize) {
  WriteBytes(Slot(2, "C30.kzd"), ReadBytes("save/data/C30.kzd"));
  constexpr std::uint64_t kGiga = 1ull << 30;
  const struct {
    const char* file;
    std::uint64_t size;  // zeros past the file's own bytes
    const char* fault;
  } cases[] = {
      {"A00.kzd", 101, "is damaged: 101 bytes, more than its 100"},
      {"A00.kzd", kGiga, "is damaged: 1073741824 bytes, more than its 100"},
      {"B00.kzd", 201, "is damaged: 201 bytes, more than its 200"},
      {"B01.kzd", kGiga, "is damaged: 1073741824 bytes, more than its 100"},
      {"F00.kzd", 151, "is damaged: 151 bytes, more than its 150"},
      {"C20.kzd", 85, "is damaged: 85 bytes, more than its 84"},
      {"C20.kzd", kGiga, "is damaged: 1073741824 bytes, more than its 84"},
      {"C30.kzd", 85, "is damaged: 85 bytes, more than its 84"},
      {"C30.kzd", 83, "is damaged: 83 of its 84 bytes"},
      {"DS07.kzd", 2501, "is damaged: 2501 bytes, more than its 2500"},
      {"DS07.kzd", kGiga, "is damaged: 1073741824 bytes, more than its 2500"},
  };
  for (const auto& c : cases) {
    const std::string path = Slot(2, c.file);
    SCOPED_TRACE(path + " " + std::to_string(c.size));
    const Bytes whole = ReadBytes(path);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
    const Folder slot = ReadFolder(root_ + "/save2", c.file);
    testing::internal::CaptureStderr();
    const savedata::SlotSummary s = savedata::ReadSlotSummary(2);
    EXPECT_EQ(party().Load(2), LoadResult::SlotDamaged);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Refused(path, c.fault));
    EXPECT_FALSE(s.empty);
    EXPECT_TRUE(s.damaged);
    ExpectGameInPlay();
    EXPECT_TRUE(ReadFolder(root_ + "/save2", c.file) == slot) << "the slot's files changed";
    EXPECT_EQ(fs::file_size(path), c.size);

    WriteBytes(path, whole);
    ASSERT_EQ(party().Load(2), LoadResult::Loaded);
    ASSERT_EQ(party().Load(1), LoadResult::Loaded);
  }
}

TEST_F(UnreadableTest, ALoadWhoseWorkingMapsCannotBeWrittenFailsAndChangesNothing) {
  // Each operation of the load fails in turn, until a load runs to its end.
  testing::internal::CaptureStderr();
  long n = 1;
  for (;; ++n) {
    ASSERT_LT(n, 1000) << "the load never succeeds";
    SCOPED_TRACE("operation " + std::to_string(n));
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(n);
    const LoadResult loaded = party().Load(2);
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(Names(Work()).size(), savedata::kFloorCount + 0u) << "a file was left beside the maps";
    if (loaded == LoadResult::Loaded) break;
    EXPECT_EQ(loaded, LoadResult::WorkFolderFailed);
    ExpectGameInPlay();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_GT(n, savedata::kFloorCount);  // every map is written, then moved in
  EXPECT_EQ(party().skillPts, 42);
  EXPECT_TRUE(WorkingMaps() == std::vector<Bytes>(savedata::kFloorCount, Bytes(savedata::kMapBytes, 0x22)));
  EXPECT_NE(said.find(Refused(Work() + "/DT01.kzd", "cannot be written (Input/output error)")), std::string::npos);
  EXPECT_NE(said.find(Refused(Work() + "/DT30.kzd", "cannot be replaced (Input/output error)")), std::string::npos);
  EXPECT_EQ(said.find("put back"), std::string::npos);
  ASSERT_EQ(party().Load(1), LoadResult::Loaded);

  // A folder in the place of a working map.
  fs::remove(Work() + "/DT05.kzd");
  fs::create_directory(Work() + "/DT05.kzd");
  working_ = WorkingMaps();
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Load(2), LoadResult::WorkFolderFailed);
  const std::string folderSaid = testing::internal::GetCapturedStderr();
  EXPECT_EQ(folderSaid, Refused(Work() + "/DT05.kzd", "cannot be replaced (Is a directory)"));
  EXPECT_TRUE(readme_figures::PageSays("docs/data.md", AsInSave(folderSaid)));
  ExpectGameInPlay();
  EXPECT_TRUE(fs::is_directory(Work() + "/DT05.kzd"));
  fs::remove(Work() + "/DT05.kzd");
  ASSERT_EQ(party().Load(2), LoadResult::Loaded);
  EXPECT_TRUE(ReadBytes(Work() + "/DT05.kzd") == Bytes(savedata::kMapBytes, 0x22));
}

// A load whose move of a working map fails, and which then cannot put back
// every map moved before it, leaves floors of the game in play with another
// save's map: it says so, and no save is made until a load succeeds.
TEST_F(UnreadableTest, ALoadThatCannotPutTheWorkingMapsBackRefusesSavesUntilALoad) {
  const std::string blocked = Work() + "/DT05.kzd";  // each load's move of it fails
  auto block = [&] {
    fs::remove(blocked);
    fs::create_directory(blocked);
  };
  // Slot 1 loaded again, and the refused saves allowed.
  auto reload = [&] {
    fs::remove(blocked);
    ASSERT_EQ(party().Load(1), LoadResult::Loaded);
    block();
  };
  const std::string refusedSave = "vorrendal: '" + root_ + "/save1' was not saved: the working automaps are not "
                                  "all the game's own since a load failed; the slot keeps its old save\n";
  block();
  working_ = WorkingMaps();
  const Folder kept = ReadFolder(root_ + "/save1");
  savedata::test::ResetOperations();
  testing::internal::CaptureStderr();
  ASSERT_EQ(party().Load(2), LoadResult::WorkFolderFailed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), Refused(blocked, "cannot be replaced (Is a directory)"));
  const long operations = savedata::test::Operations();
  ExpectGameInPlay();

  // A map that could not be read before the load has nothing to put back:
  // the one moved in stays, never removed.
  player_file::test::FailOpen(Work() + "/DT03.kzd", EACCES);
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Load(2), LoadResult::WorkFolderFailed);
  player_file::test::FailOpen("", 0);
  EXPECT_EQ(party().Save(1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: the working automaps cannot all be put back after the failed load: '" + Work() +
                "/DT03.kzd' could not be read before the load (Permission denied); saves are refused until a "
                "load succeeds\n" + refusedSave);
  EXPECT_TRUE(ReadBytes(Work() + "/DT03.kzd") == Bytes(savedata::kMapBytes, 0x22));
  EXPECT_TRUE(ReadFolder(root_ + "/save1") == kept) << "a refused save changed the slot";
  reload();
  EXPECT_EQ(party().Save(1), 1);

  // Each operation of the load fails in turn besides the blocked move.
  int refusals = 0;
  for (long n = 1; n <= operations; ++n) {
    SCOPED_TRACE("operation " + std::to_string(n));
    const Folder before = ReadFolder(root_ + "/save1");
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(n);
    testing::internal::CaptureStderr();
    EXPECT_EQ(party().Load(2), LoadResult::WorkFolderFailed);
    savedata::test::FailAtOperation(0);
    const int saved = party().Save(1);
    const std::string said = testing::internal::GetCapturedStderr();
    if (said.find("put back") == std::string::npos) {
      // Every map put back: the game in play goes on and saves.
      EXPECT_EQ(said.find("not saved"), std::string::npos) << said;
      ExpectGameInPlay();
      EXPECT_EQ(saved, 1);
      continue;
    }
    // A map that could not be put back is named with why; the save that
    // follows is refused, saying why, and leaves the slot as it was.
    ++refusals;
    const std::string named = "vorrendal: the working automaps cannot all be put back after the failed load: '" +
                              Work() + "/DT0";
    const std::string why = "' cannot be put back (Input/output error); saves are refused until a load succeeds\n";
    EXPECT_NE(said.find(named), std::string::npos) << said;
    EXPECT_TRUE(said.size() > why.size() + refusedSave.size() &&
                said.substr(said.size() - why.size() - refusedSave.size()) == why + refusedSave)
        << said;
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(ReadFolder(root_ + "/save1") == before) << "a refused save changed the slot";
    reload();
    EXPECT_EQ(party().Save(1), 1);
  }
  EXPECT_GT(refusals, 0);
}

TEST_F(UnreadableTest, LeftoversGoWholeAndAStagingNameNeverMeetsOne) {
  const std::vector<std::string> clean = Names(root_);
  const std::string own = root_ + "/save1.new." + std::to_string(::getpid());
  // A slot whose DS07 is a folder, saved over: the old slot, set aside after
  // the switch, holds the folder.
  fs::remove(Slot(1, "DS07.kzd"));
  fs::create_directories(Slot(1, "DS07.kzd/inner"));
  WriteBytes(Slot(1, "DS07.kzd/inner/x"), Bytes(3, 1));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(SaveWhole(1, Bytes(savedata::kMapBytes, 0x33)));
  EXPECT_EQ(Names(root_), clean);
  // A staging folder of an ended process with this one's number, holding folders.
  fs::create_directories(own + "/DS07.kzd/inner");
  WriteBytes(own + "/A00.kzd", Bytes(100, 7));
  EXPECT_TRUE(SaveWhole(1, Bytes(savedata::kMapBytes, 0x44)));
  EXPECT_EQ(Names(root_), clean);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(ReadBytes(Slot(1, "DS07.kzd")) == Bytes(savedata::kMapBytes, 0x44));

  // One that cannot be removed is named and stepped around.
  fs::create_directories(own);
  WriteBytes(own + "/A00.kzd", Bytes(100, 7));
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(1);  // its file's removal
  testing::internal::CaptureStderr();
  EXPECT_TRUE(SaveWhole(1, Bytes(savedata::kMapBytes, 0x55)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + own + "' cannot be removed (Input/output error); it is left beside the slot, "
            "and a later start removes it\n");
  savedata::test::FailAtOperation(0);
  EXPECT_TRUE(ReadBytes(Slot(1, "DS07.kzd")) == Bytes(savedata::kMapBytes, 0x55));
  EXPECT_EQ(ReadBytes(own + "/A00.kzd"), Bytes(100, 7));
  savedata::RecoverSlots();
  EXPECT_EQ(Names(root_), clean);
}

TEST_F(UnreadableTest, ASaveThatFailsSaysWhy) {
  const Folder old = ReadFolder(root_ + "/save1");
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(1);  // the staging folder's making
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveWhole(1));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + root_ + "/save1' was not saved: '" + root_ + "/save1.new." +
                std::to_string(::getpid()) + "' cannot be made (Input/output error); the slot keeps its old save\n");
  savedata::test::FailAtOperation(0);
  EXPECT_TRUE(ReadFolder(root_ + "/save1") == old) << "the slot's files changed";

  // Beside a leftover that cannot be removed, the folder named is the one
  // whose making failed, not the first name tried.
  const std::string own = root_ + "/save1.new." + std::to_string(::getpid());
  fs::create_directories(own);
  WriteBytes(own + "/A00.kzd", Bytes(100, 7));
  savedata::test::ResetOperations();
  savedata::test::FailAtOperations({1, 3});  // its file's removal; the second name's making
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveWhole(1));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + own + "' cannot be removed (Input/output error); it is left beside the slot, "
            "and a later start removes it\n"
            "vorrendal: '" + root_ + "/save1' was not saved: '" + own +
                "-1' cannot be made (Input/output error); the slot keeps its old save\n");
  savedata::test::FailAtOperation(0);
  EXPECT_TRUE(ReadFolder(root_ + "/save1") == old) << "the slot's files changed";
}

// A save folder whose name holds a terminal's escape (a title and a bell):
// each line of a load names its paths quoted, never with the raw bytes.
TEST_F(UnreadableTest, AnEscapeInTheSaveFolderNeverReachesStderrRaw) {
  const std::string odd = root_ + "\x1b]0;x\x07";
  fs::rename(root_, odd);
  root_ = odd;
  savedata::SetSaveFolder(root_);
  auto quoted = [](const std::string& path) { return kit::Quoted(path); };
  testing::internal::CaptureStderr();
  fs::remove(Slot(2, "DS07.kzd"));  // a save made before the floor existed
  EXPECT_EQ(party().Load(2), LoadResult::Loaded);
  fs::remove(Slot(1, "B01.kzd"));
  EXPECT_EQ(party().Load(1), LoadResult::SlotDamaged);
  // A working map in the way and one that cannot be put back.
  fs::remove(Work() + "/DT05.kzd");
  fs::create_directory(Work() + "/DT05.kzd");
  player_file::test::FailOpen(Work() + "/DT03.kzd", EACCES);
  EXPECT_EQ(party().Load(2), LoadResult::WorkFolderFailed);
  player_file::test::FailOpen("", 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << kit::Quoted(said, said.size() * 4);
  EXPECT_EQ(said, "vorrendal: '" + quoted(Slot(2, "DS07.kzd")) + "' is missing; floor 7 starts unexplored\n" +
                      Refused(quoted(Slot(1, "B01.kzd")), "is missing") +
                      Refused(quoted(Work() + "/DT05.kzd"), "cannot be replaced (Is a directory)") +
                      "vorrendal: the working automaps cannot all be put back after the failed load: " +
                      "'" + quoted(Work() + "/DT03.kzd") +
                      "' could not be read before the load (Permission denied); saves are refused until a load "
                      "succeeds\n")
      << kit::Quoted(said, said.size() * 4);
  EXPECT_NE(quoted(Work()), Work());
  fs::remove(Work() + "/DT05.kzd");
  EXPECT_EQ(party().Load(2), LoadResult::Loaded);  // saves allowed again
}

}  // namespace unreadable_files_test
