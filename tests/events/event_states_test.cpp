/*
 * Tests the file that keeps every event's state in a save slot, both as raw bytes and through a
 * round trip. Each floor takes 104 bytes, one for each of its 100 events and four fillers. States
 * are written by SaveStates but read back by loading the party with the event list passed along,
 * so the load tests need a slot with party files too. Damaged, short, unwritable and half-finished
 * saves are covered, as is the new game's file.
 */
#include "dungeon/event.h"
#include "dungeon/event_states.h"
#include "dungeon/event_tables.h"
#include "event_fixture.h"
#include "savedata/savedata.h"

namespace {

const char kSlot1[] = "save/save1/E00.kzd";

// A state per number that tells the numbers apart within a byte.
int Pattern(int n) { return (n * 7 + n / 100) % 256; }

// Loads a slot as the game does, the event states with the party; slots 1-3
// get the new game's party files beside the states they hold.
LoadResult LoadSlot(int slot, CEventList& events) {
  // These are EXPECTs because gtest's ASSERT macros return without a value, which a function
  // returning LoadResult cannot do.
  EXPECT_TRUE(savedata::InstallDataFolder());
  CEquip equip;
  CParty party;
  party.SetEquip(&equip);
  // The event list is not passed here, so the new game's data cannot touch the states under test;
  // the last load alone fills them.
  EXPECT_EQ(party.Load(kDataSlot), LoadResult::Loaded);
  if (slot >= 1 && slot <= savedata::kSlotCount) {
    EXPECT_EQ(party.Save(slot), 1);
  }
  return party.Load(slot, &events);
}

TEST(EventFile, PutsEachStateAtItsOffset) {
  EXPECT_EQ(kEventFileBytes, 3224);
  const struct {
    int eventNo;
    int offset;
  } kCases[] = {{0, 0}, {99, 99}, {100, 104}, {129, 133}, {3016, 3136}, {3099, 3219}};
  // Each floor before the event adds four fillers: 3016 + 30 * 4 = 3136.
  for (const auto& c : kCases) EXPECT_EQ(EventStateOffset(c.eventNo), c.offset) << c.eventNo;
}

TEST_F(EventTest, SavesEveryStateAsOneByteWithFillers) {
  for (int n = 0; n < kEventCount; ++n) events().eventState[n] = Pattern(n);
  // Values outside a byte keep their low eight bits: 300 - 256 = 44, and -1 becomes 0xFF, the same
  // byte as a filler.
  events().eventState[3016] = 300;
  events().eventState[5] = -1;
  events().SaveStates(1);
  const Bytes bytes = ReadBytes(kSlot1);
  ASSERT_EQ(bytes.size(), 3224u);
  // One round for each floor; the fillers follow its 100 states, so floor 1's lie at 204-207.
  for (int b = 0; b < 31; ++b) {
    for (int k = 100; k < 104; ++k) EXPECT_EQ(bytes[b * 104 + k], 0xFF) << b * 104 + k;
  }
  EXPECT_EQ(bytes[3136], 44);  // 300's low byte
  EXPECT_EQ(bytes[5], 0xFF);
  EXPECT_EQ(bytes[133], Pattern(129));
}

// A file of the same name that is a folder cannot be replaced by the states.
TEST_F(EventTest, StatesThatCannotBeWrittenAreNamed) {
  // The child folder keeps the path from being an empty directory, which a replacing rename could
  // otherwise overwrite.
  std::filesystem::create_directories(std::string(kSlot1) + "/in_the_way");
  testing::internal::CaptureStderr();
  events().SaveStates(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + std::string(kSlot1) + "' cannot be written (Is a directory)\n");
  EXPECT_TRUE(std::filesystem::is_directory(kSlot1));
}

TEST_F(EventTest, LoadsBackWhatItSaved) {
  for (int n = 0; n < kEventCount; ++n) events().eventState[n] = Pattern(n);
  events().eventState[77] = 300;
  events().SaveStates(2);
  // Wipes the states with a value of no meaning, so a match below has to come from the file.
  for (int& s : events().eventState) s = 9;
  ASSERT_EQ(LoadSlot(2, events()), LoadResult::Loaded);
  for (int n = 0; n < kEventCount; ++n) {
    ASSERT_EQ(events().eventState[n], n == 77 ? 44 : Pattern(n)) << n;
  }
}

TEST_F(EventTest, ReadsPastTheEndAsMinusOne) {
  // 3120 bytes are 30 floors of 104, so floor 30 is cut off entirely. The fillers are left at
  // zero, and the slot still loads, so loading does not depend on them being 0xFF.
  Bytes bytes(3120);
  for (int n = 0; n < 3000; ++n) bytes[EventStateOffset(n)] = static_cast<std::uint8_t>(Pattern(n));
  WriteBytes(kSlot1, bytes);
  ASSERT_EQ(LoadSlot(1, events()), LoadResult::Loaded);
  for (int n = 0; n < 3000; ++n) ASSERT_EQ(events().eventState[n], Pattern(n)) << n;
  for (int n = 3000; n < kEventCount; ++n) ASSERT_EQ(events().eventState[n], -1) << n;
}

TEST_F(EventTest, AMissingFileRefusesTheSlotAndLeavesTheStates) {
  events().eventState[129] = 2;
  events().eventState[3013] = 17;
  testing::internal::CaptureStderr();  // names the file, once in the process
  // Slot 3 has the party's files but no states. Slot 7 is out of range, so LoadSlot writes nothing
  // for it. Both are refused, and the states in memory must survive.
  EXPECT_EQ(LoadSlot(3, events()), LoadResult::SlotDamaged);
  EXPECT_EQ(LoadSlot(7, events()), LoadResult::SlotDamaged);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(events().eventState[129], 2);
  EXPECT_EQ(events().eventState[3013], 17);
}

TEST_F(EventTest, LoadingTouchesNothingButTheStates) {
  Bytes bytes(3224, 1);
  WriteBytes(kSlot1, bytes);
  events().currentEvent = std::make_unique<CEvent>();
  const CEvent* script = events().currentEvent.get();
  events().running = 1;
  ASSERT_EQ(LoadSlot(1, events()), LoadResult::Loaded);
  EXPECT_EQ(events().currentEvent.get(), script);
  EXPECT_EQ(events().running, 1);
  EXPECT_EQ(events().eventLocation[129], 11919);
  EXPECT_EQ(events().eventLocation[4], -1);
  EXPECT_EQ(events().eventSymbol[129], SymbolNone);
  // Event 4 has no location, yet its state is loaded like the others.
  EXPECT_EQ(events().eventState[4], 1);
}

TEST_F(EventTest, NeverWritesTheDataFolder) {
  // 0 and 4 are the numbers just outside slots 1-3. Both must be ignored rather than land in the
  // data folder.
  events().SaveStates(0);
  events().SaveStates(4);
  EXPECT_FALSE(std::filesystem::exists("save/data/E00.kzd"));
}

TEST_F(EventTest, JoinsTheOpenSaveOfTheSlot) {
  WriteBytes(kSlot1, Bytes(3224, 0));
  events().eventState[129] = 2;
  ASSERT_TRUE(savedata::BeginSlotSave(1));
  // While a slot save is open, SaveStates adds its file to that save instead of replacing the
  // slot's file, so the slot changes over as a whole on commit. Byte 133 is event 129 after floor
  // 0's four fillers.
  events().SaveStates(1);
  EXPECT_EQ(ReadBytes(kSlot1)[133], 0);  // the slot keeps its old save until the switch
  ASSERT_TRUE(savedata::CommitSlotSave(1));
  EXPECT_EQ(ReadBytes(kSlot1)[133], 2);
}

TEST_F(EventTest, ANewGameArmsThePrologueAndTheStartScene) {
  ASSERT_TRUE(WriteNewGameEventStates());
  const Bytes bytes = ReadBytes("save/data/E00.kzd");
  ASSERT_EQ(bytes.size(), 3224u);
  // LoadSlot installs the data folder again before loading, and the states just written must come
  // through that unchanged.
  ASSERT_EQ(LoadSlot(kDataSlot, events()), LoadResult::Loaded);
  for (int n = 0; n < kEventCount; ++n) {
    bool armed = false;
    for (int a : kNewGameArmedEvents) armed = armed || a == n;
    ASSERT_EQ(events().eventState[n], armed ? EventArmed : EventOff) << n;
  }
  EXPECT_EQ(events().eventState[0], EventArmed);
  EXPECT_EQ(events().eventState[129], EventArmed);
  EXPECT_EQ(events().eventState[7], EventOff);  // armed by floor 9
  EXPECT_LT(events().eventState[3020], 255);
}

}  // namespace
