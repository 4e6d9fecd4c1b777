// Slot files that keep a save from loading, whatever stands in their place,
// are named on stderr; the menus only say that the slot is damaged.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "../fifo_watch.h"
#include "savedata/layout.h"
#include "savedata_fixture.h"

namespace {

// The whole stderr line, newline included. Tests compare it for equality, so a second message or a
// repeat of the same one fails them too.
std::string Refused(const std::string& path, const std::string& fault) {
  return "vorrendal: '" + path + "' " + fault + "; the save cannot be loaded\n";
}

}  // namespace

// Cuts the header to several lengths, or keeps its full 100 bytes and changes the shown character.
// The cut cases carry the valid character 7, so their length is the only fault. 39 is the highest
// character accepted, and 0x1234 reads back as 4660, which shows that both bytes count.
TEST_F(SaveTest, ACutOrDamagedHeaderIsNamed) {
  Play();
  ASSERT_TRUE(SaveWhole(1));
  const Bytes whole = ReadBytes("save/save1/A00.kzd");
  const struct {
    std::size_t keep;  // bytes of the header left
    int shown;         // bytes 68-69
    const char* fault;  // "": the slot loads
  } cases[] = {
      {60, 7, "is damaged: 60 of its 100 bytes"},
      {0, 7, "is damaged: 0 of its 100 bytes"},
      {99, 7, "is damaged: 99 of its 100 bytes"},
      {100, 40, "is damaged: its shown character is 40, not 0-39"},
      {100, 0x1234, "is damaged: its shown character is 4660, not 0-39"},
      {100, 39, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.keep) + " " + std::to_string(c.shown));
    Bytes header = whole;
    // Written while the header is still whole: after the resize, a cut of 60 or 0 bytes would
    // leave no offset 68 to write to.
    savedata::Put2(&header[savedata::kShownCharaOffset], c.shown);
    header.resize(c.keep);
    WriteBytes("save/save1/A00.kzd", header);
    testing::internal::CaptureStderr();
    const savedata::SlotSummary s = savedata::ReadSlotSummary(1);
    // The menus read the summaries often: the file is named once.
    savedata::ReadSlotSummary(1);
    const std::string said = testing::internal::GetCapturedStderr();
    // A damaged slot still counts as occupied, so empty and damaged are separate answers.
    EXPECT_FALSE(s.empty);
    EXPECT_EQ(s.damaged, *c.fault != '\0');
    EXPECT_EQ(said, *c.fault ? Refused("save/save1/A00.kzd", c.fault) : "");
    if (!*c.fault) {
      EXPECT_EQ(s.chara, c.shown);
    }
  }
}

TEST_F(SaveTest, AShortAutomapCopyKeepsTheSlotFromLoading) {
  Play();
  // Floor 15 of a finished game: 369 cells explored.
  Bytes map(savedata::kMapBytes, 0xFF);
  // Every sixth byte is set, the last at 368 * 6 = 2208, inside the 2500 bytes. The rest stay
  // 0xFF, so counting the ones after a load gives 369.
  for (int i = 0; i < 369; ++i) map[static_cast<std::size_t>(i) * 6] = 1;
  ASSERT_TRUE(SaveWhole(2, map));
  const struct {
    int floor;
    std::size_t keep;
  } cases[] = {{15, 1000}, {15, 0}, {1, 2499}, {30, 1}};
  for (const auto& c : cases) {
    char name[32], work[32];
    std::snprintf(name, sizeof name, "save/save2/DS%02d.kzd", c.floor);
    std::snprintf(work, sizeof work, "save/data/DT%02d.kzd", c.floor);
    SCOPED_TRACE(std::string(name) + " " + std::to_string(c.keep));
    WriteBytes(name, Bytes(map.begin(), map.begin() + static_cast<long>(c.keep)));
    // 7 occurs nowhere in the saved map, so any byte a refused load copied into the working file
    // would show.
    WriteBytes(work, Bytes(savedata::kMapBytes, 7));
    CParty fresh;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(savedata::ReadSlotSummary(2).damaged);
    EXPECT_EQ(fresh.Load(2), LoadResult::SlotDamaged);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              Refused(name, "is damaged: " + std::to_string(c.keep) + " of its 2500 bytes"));
    EXPECT_EQ(ReadBytes(work), Bytes(savedata::kMapBytes, 7));  // the working set untouched
    // With the full copy back, the same CParty loads the slot, so the refusal left nothing behind
    // that blocks a later load.
    WriteBytes(name, map);
    ASSERT_EQ(fresh.Load(2), LoadResult::Loaded);
    const Bytes loaded = ReadBytes(work);
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), 1), 369);
  }
}

TEST_F(SaveTest, AMissingAutomapCopyStartsUnexploredAndIsNamedOnce) {
  // A save folder of this test's own: the other tests' slots, saved without
  // their automap copies, name theirs once in a process.
  std::filesystem::create_directories("own/data");
  savedata::SetSaveFolder("own");
  // Restores the folder in a destructor because a failed ASSERT returns from the test early, and
  // later tests in the process would otherwise go on using "own".
  struct Back {
    ~Back() { savedata::SetSaveFolder("save"); }
  } back;
  Play();
  ASSERT_TRUE(SaveWhole(3, Bytes(savedata::kMapBytes, 1)));
  // A save made before floor 30 existed.
  std::filesystem::remove("own/save3/DS30.kzd");
  CParty fresh;
  // The capture spans one summary and two loads, so the single expected line covers all three
  // reads.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(savedata::ReadSlotSummary(3).damaged);
  EXPECT_EQ(fresh.Load(3), LoadResult::Loaded);
  EXPECT_EQ(fresh.Load(3), LoadResult::Loaded);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'own/save3/DS30.kzd' is missing; floor 30 starts unexplored\n");
  // Every saved map held ones, so the 0xFF bytes can only come from the load filling in the
  // missing floor, while floor 29 beside it keeps its saved cells.
  EXPECT_EQ(ReadBytes("own/data/DT30.kzd"), Bytes(savedata::kMapBytes, 0xFF));
  EXPECT_EQ(ReadBytes("own/data/DT29.kzd"), Bytes(savedata::kMapBytes, 1));
}

// Puts a FIFO in place of one file of the slot at a time. Opening a FIFO for reading normally
// blocks until a writer appears, so a load that did so could hang instead of reporting damage.
TEST_F(SaveTest, AFifoInAFilesPlaceIsDamageAndIsNotWaitedOn) {
  Play();
  ASSERT_TRUE(SaveWhole(1));
  for (const char* file : {"A00.kzd", "B00.kzd", "C07.kzd", "E00.kzd", "DS05.kzd"}) {
    const std::string path = std::string("save/save1/") + file;
    SCOPED_TRACE(path);
    const Bytes whole = ReadBytes(path);
    // mkfifo fails if the path already exists, so the regular file goes first; its bytes are kept
    // in `whole`.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    CParty fresh;
    {
      // Lives in a block of its own so that the watch ends before the FIFO is removed and the
      // regular file returns to the path.
      FifoWatch watch(path);
      testing::internal::CaptureStderr();
      const savedata::SlotSummary s = savedata::ReadSlotSummary(1);
      EXPECT_FALSE(s.empty);
      EXPECT_TRUE(s.damaged);
      EXPECT_EQ(fresh.Load(1), LoadResult::SlotDamaged);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), Refused(path, "is damaged: not a regular file"));
      EXPECT_EQ(watch.Waits(), 0) << "the load waited on the FIFO";
    }
    // Without this removal the write would go into the pipe instead of making a regular file.
    // Restoring the file also leaves the next case with one fault only, and the closing load shows
    // that the FIFO alone caused the refusal.
    std::filesystem::remove(path);
    WriteBytes(path, whole);
    EXPECT_EQ(fresh.Load(1), LoadResult::Loaded);
  }
}
