// The record house: the sale's prices and limits, the rematches, saving
// (all or nothing), loading, the music option and what the house draws.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../file_size_limit.h"
#include "dungeon/event_states.h"

#include "kit/kit.h"
#include "playerfile/player_file_test.h"
#include "savedata/savedata.h"
#include "savedata/savedata_test.h"
#include "town/record_house.h"
#include "town_fixture.h"

namespace {

namespace fs = std::filesystem;

class RecordHouseTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    town.facility = FacilityRecord;
    town.saleCount = 1;
  }
  std::vector<TraceCall> Step(std::initializer_list<int> buttons) {
    Press(buttons);
    return Record([&] { town.RunRecordHouse(); });
  }
  std::vector<std::string> Texts() {
    return ArgsOf(Record([&] { town.DrawRecordHouse(); }), "DrawTextFormat");
  }
  // Saves into a slot from the house's question: the calls of that frame.
  std::vector<TraceCall> SaveInto(int slot) {
    town.recordState = CTown::RecordSaveConfirm;
    town.slotCursor = slot - 1;
    town.confirmCursor = 1;
    town.saveDone = CTown::SavePending;
    return Step({ButtonDecide});
  }
  // Puts the sale cursor on an item.
  void PointAt(int item) {
    town.recordState = CTown::RecordSaleList;
    town.salePage = item / 10;
    town.saleRow = item % 10;
  }
};

// A new town opens the house on its main list, with nothing read, one unit
// to sell and no handle held (the kit's handles start at 1).
TEST(RecordHouseStart, ANewTownStartsOnTheMainListWithOneUnitToSell) {
  const CTown town;
  EXPECT_EQ(town.recordState, CTown::RecordMain);
  EXPECT_EQ(town.saveDone, CTown::SavePending);
  EXPECT_EQ(town.saleCount, 1);
  for (const int word : {town.recordCursor, town.summariesRead, town.slotCursor, town.confirmCursor,
                         town.loadWait, town.musicCursor, town.saleRow, town.salePage, town.salePrice,
                         town.saleConfirm, town.skillUpSound, town.TownMusic()}) {
    EXPECT_EQ(word, 0);
  }
  for (int k = 0; k < CTown::kRecordSlots; ++k) {
    EXPECT_EQ(town.shownSlots[k].face, savedata::SlotFace::Empty) << k;
    const savedata::SlotSummary& s = town.shownSlots[k].summary;
    EXPECT_EQ(s.chara | s.floor | s.level | s.battles | s.seconds, 0) << k;
  }
  for (const int id : town.gateList) EXPECT_EQ(id, 0);
}

TEST(SalePrice, IsFiguredInSinglePrecision) {
  struct Case {
    int price, sold, paid;
  };
  // 15 x (7.2 + 1) is 122.99... in doubles, 123 in floats; 1.1 + 1 rounds down.
  const Case cases[] = {{15, 72, 123}, {30, 11, 62}, {100, 0, 100}, {100, 1, 110},
                        {100, 2, 120}, {10, 199, 209}, {10, 200, 210}, {100, 11, 209}};
  for (const Case& c : cases) {
    EXPECT_EQ(record::UnitPrice(c.price, c.sold), c.paid) << c.price << " at " << c.sold;
  }
}

TEST_F(RecordHouseTest, ItemTwentyAtElevenSoldPays209) {
  ASSERT_EQ(equip.price[20], 100);
  party().itemOwned[20] = 2;
  party().itemSold[20] = 11;
  party().skillPts = 0;
  EXPECT_EQ(record::SellItems(party(), equip, 20, 1), 1);
  EXPECT_EQ(party().skillPts, 209);
}

TEST_F(RecordHouseTest, ASalePaysEachUnitAtItsOwnRate) {
  const int item = 20;  // price 100
  party().itemOwned[item] = 5;
  party().itemSold[item] = 0;
  party().skillPts = 7;
  EXPECT_EQ(record::SellItems(party(), equip, item, 3), 3);
  EXPECT_EQ(party().skillPts, 7 + 100 + 110 + 120);
  EXPECT_EQ(party().itemSold[item], 3);
  EXPECT_EQ(party().itemOwned[item], 2);

  party().itemSold[item] = 199;  // the rate stops at 21
  party().itemOwned[item] = 4;
  party().skillPts = 0;
  EXPECT_EQ(record::SellItems(party(), equip, item, 3), 3);
  EXPECT_EQ(party().skillPts, 2090 + 2100 + 2100);
  EXPECT_EQ(party().itemSold[item], 200);
}

TEST_F(RecordHouseTest, ASaleStopsAtTwoBillion) {
  const int item = 20;
  struct Case {
    int pts, count, sold, after;
  };
  const Case cases[] = {
      {1999999990, 3, 1, 2000000000},  // the first unit reaches the cap
      {2000000000, 3, 1, 2000000000},  // at the cap a unit still goes, for nothing
      {2147483600, 2, 1, 2000000000},  // past the int range in 32 bits: caught in 64
      {1999999000, 3, 3, 1999999330},
  };
  for (const Case& c : cases) {
    party().itemOwned[item] = 9;
    party().itemSold[item] = 0;
    party().skillPts = c.pts;
    EXPECT_EQ(record::SellItems(party(), equip, item, c.count), c.sold) << c.pts;
    EXPECT_EQ(party().skillPts, c.after) << c.pts;
    EXPECT_EQ(party().itemOwned[item], 9 - c.sold) << c.pts;
  }
}

TEST_F(RecordHouseTest, AtMostCountLessOneUnitsAreOffered) {
  const int item = 20;
  party().itemOwned[item] = 5;
  party().itemSold[item] = 0;
  party().skillPts = 0;
  PointAt(item);
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordSaleCount);
  EXPECT_EQ(town.salePrice, 100);
  for (int i = 0; i < 6; ++i) Step({ButtonUp});
  EXPECT_EQ(town.saleCount, 4);
  EXPECT_EQ(town.salePrice, 100 + 110 + 120 + 130);
  Step({ButtonDown});
  EXPECT_EQ(town.saleCount, 3);
  EXPECT_EQ(town.salePrice, 330);
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordSaleConfirm);
  town.skillUpSound = 4321;
  const auto calls = Step({ButtonDecide});
  EXPECT_TRUE(Has(Sounds(calls), Once(4321)));
  EXPECT_EQ(town.recordState, CTown::RecordSaleList);
  EXPECT_EQ(town.saleCount, 1);
  EXPECT_EQ(party().skillPts, 330);
  EXPECT_EQ(party().itemOwned[item], 2);
  EXPECT_TRUE(Has(Texts(), "8,207,16777215,\"売却時倍率…130％\""));

  party().itemOwned[item] = 1;  // the last unit stays
  Step({ButtonDecide});
  EXPECT_EQ(town.recordState, CTown::RecordSaleList);
}

TEST_F(RecordHouseTest, SaleListShowsUnseenItemsAndGreysTheLastUnit) {
  party().itemSeen[20] = 1;
  party().itemOwned[20] = 1;
  party().itemSeen[21] = 0;
  PointAt(20);
  const auto texts = Texts();
  EXPECT_TRUE(Has(texts, "324,102,6579300,\"" + std::string(equip.name[20]) + "\""));
  EXPECT_TRUE(Has(texts, "602,102,16777215,\"×1\""));
  EXPECT_TRUE(Has(texts, "324,125,6579300,\"？？？？？？\""));
  EXPECT_TRUE(Has(texts, "8,229,16777215,\"選択中ｱｲﾃﾑ売却単価　100\""));
  EXPECT_TRUE(Has(texts, "500,87,65535,\" 3/15ページ\""));
}

TEST_F(RecordHouseTest, EnteringArmsTheRematchesOnceTheFirstFightsAreWon) {
  auto rematches = [&] {
    return std::to_string(events().eventState[3014]) + std::to_string(events().eventState[3015]) +
           std::to_string(events().eventState[3016]);
  };
  for (int n = 3010; n <= 3016; ++n) events().eventState[n] = EventOff;
  events().eventState[3010] = events().eventState[3011] = EventDone;
  town.ArmRematches();
  EXPECT_EQ(rematches(), "000");
  events().eventState[3012] = EventDone;
  events().eventState[3015] = EventDone;  // fought on an earlier visit
  town.ArmRematches();
  EXPECT_EQ(rematches(), "111");
  events().eventState[3014] = EventDone;  // won again on this visit
  town.ArmRematches();
  EXPECT_EQ(rematches(), "111");
}

TEST_F(RecordHouseTest, SavingToSlotTwoWritesEveryFileOfTheGame) {
  party().skillPts = 4242;
  party().joined[7] = 1;
  events().eventState[123] = 2;
  town.recordState = CTown::RecordSaveList;
  Step({ButtonDown});
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordSaveConfirm);
  Step({ButtonUp});
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordSaved);
  EXPECT_EQ(town.saveDone, CTown::SaveWritten);
  EXPECT_TRUE(Has(Texts(), "140,202,16777215,\"セーブが終了しました！\""));
  for (const char* name : {"A00.kzd", "B00.kzd", "B01.kzd", "F00.kzd", "C00.kzd", "C07.kzd",
                           "E00.kzd", "DS01.kzd", "DS30.kzd"}) {
    EXPECT_TRUE(fs::exists(fs::path("save/save2") / name)) << name;
  }
  EXPECT_EQ(fs::file_size("save/save2/DS17.kzd"), 2500u);
  EXPECT_EQ(fs::file_size("save/save2/E00.kzd"), 3224u);
  Step({ButtonDecide});
  EXPECT_EQ(town.recordState, CTown::RecordSaveList);
  EXPECT_EQ(town.saveDone, CTown::SavePending);
  EXPECT_EQ(town.confirmCursor, 0);
  Step({});
  EXPECT_NE(town.shownSlots[1].face, savedata::SlotFace::Empty);  // the new summary
  EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::Empty);
}

TEST_F(RecordHouseTest, AFailedSaveKeepsTheOldSlotAndSaysSo) {
  party().skillPts = 1;
  SaveInto(1);
  ASSERT_EQ(town.saveDone, CTown::SaveWritten);
  const auto before = savedata::ReadSlotSummary(1);
  std::vector<std::uint8_t> a00;
  ASSERT_TRUE(savedata::ReadFile("save/save1/A00.kzd", &a00));

  party().skillPts = 2;
  party().playSeconds = 99999;
  // A write late in the save fails: one of the automap copies.
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(60);
  const auto calls = SaveInto(1);
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(town.saveDone, CTown::SaveFailed);
  EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
  const auto texts = Texts();
  EXPECT_FALSE(Has(texts, "140,202,16777215,\"セーブが終了しました！\""));
  EXPECT_TRUE(Has(texts, "140,202,16777215,\"セーブできませんでした……\""));
  std::vector<std::uint8_t> now;
  ASSERT_TRUE(savedata::ReadFile("save/save1/A00.kzd", &now));
  EXPECT_EQ(now, a00);
  EXPECT_EQ(savedata::ReadSlotSummary(1).seconds, before.seconds);
  EXPECT_FALSE(fs::exists("save/save1.new"));
}

// A save cut short by a full disk says so once, with the reason, though the
// event states and every automap copy failed after the first fault: the
// slot keeps its old save.
TEST_F(RecordHouseTest, ASaveCutShortByAFullDiskSaysOneLineWithTheReason) {
  SaveInto(1);
  ASSERT_EQ(town.saveDone, CTown::SaveWritten);
  // A file size limit fails the writes past 1000 bytes, as a full disk does:
  // the party files fit, E00 (3224 bytes) and the copies (2500) do not.
  std::string said;
  {
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.Held());
    testing::internal::CaptureStderr();
    SaveInto(1);
    said = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(town.saveDone, CTown::SaveFailed);
  EXPECT_EQ(said, "vorrendal: 'save/save1' was not saved: 'save/save1.new." + std::to_string(getpid()) +
                      "/E00.kzd' cannot be written (File too large); the slot keeps its old save\n");
  EXPECT_FALSE(fs::exists("save/save1.new." + std::to_string(getpid())));
}

// A save whose switch is made but whose last sync fails is in the slot: the
// notice says so, not that the slot kept its old save.
TEST_F(RecordHouseTest, ASaveWhoseLastSyncFailsSaysItIsSavedButNotSynced) {
  SaveInto(1);
  ASSERT_EQ(town.saveDone, CTown::SaveWritten);
  savedata::test::ResetOperations();
  SaveInto(1);
  // Save with operation n failing: the calls of the save, what it said and
  // whether the slot holds the new save.
  std::vector<TraceCall> calls;
  std::string said;
  auto saveFailingAt = [&](long n) {
    party().playSeconds = 1000 + static_cast<int>(n);
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(n);
    testing::internal::CaptureStderr();
    calls = SaveInto(1);
    said = testing::internal::GetCapturedStderr();
    savedata::test::FailAtOperation(0);
    return savedata::ReadSlotSummary(1).seconds == party().playSeconds;
  };
  // Failing before the switch keeps the old save, failing after it not; the
  // sync of the save folder follows the switch.
  long first = 1;
  for (long last = savedata::test::Operations(); first < last;) {
    const long n = (first + last) / 2;
    if (saveFailingAt(n)) {
      last = n;
    } else {
      first = n + 1;
    }
  }
  long sync = first;
  auto unsynced = [&](long n) { return saveFailingAt(n) && said.find(" was saved, but ") != std::string::npos; };
  while (sync < first + 3 && !unsynced(sync)) ++sync;
  ASSERT_LT(sync, first + 3) << "no sync after the switch";
  EXPECT_EQ(town.saveDone, CTown::SaveUnsynced);
  EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
  const auto texts = Texts();
  EXPECT_TRUE(Has(texts, "140,202,16777215,\"セーブしました（同期は未完了）\""));
  EXPECT_FALSE(Has(texts, "140,202,16777215,\"セーブできませんでした……\""));
  // A failure before the switch keeps the old save, and says so.
  EXPECT_FALSE(saveFailingAt(first - 1));
  EXPECT_EQ(town.saveDone, CTown::SaveFailed);
  EXPECT_TRUE(Has(Texts(), "140,202,16777215,\"セーブできませんでした……\""));
}

// A load that could not put the working maps back refuses every save until a
// load succeeds, and the notice says that a load lifts it.
TEST_F(RecordHouseTest, ASaveRefusedAfterAFailedPutBackSaysALoadLiftsIt) {
  party().skillPts = 555;
  ASSERT_EQ(party().Save(2), 1);
  events().SaveStates(2);
  ASSERT_EQ(party().Load(2), LoadResult::Loaded);
  // The move of DT05 fails, and DT03, unreadable before, cannot be put back.
  const std::string blocked = savedata::WorkPath("DT05.kzd");
  fs::remove(blocked);
  fs::create_directory(blocked);
  player_file::test::FailOpen(savedata::WorkPath("DT03.kzd"), EACCES);
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Load(2), LoadResult::WorkFolderFailed);
  player_file::test::FailOpen("", 0);
  auto calls = SaveInto(1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("saves are refused until a load succeeds"), std::string::npos) << said;
  EXPECT_EQ(town.saveDone, CTown::SaveRefused);
  EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
  auto texts = Texts();
  EXPECT_TRUE(Has(texts, "140,202,16777215,\"ロードするまでセーブできません\""));
  EXPECT_FALSE(Has(texts, "140,202,16777215,\"セーブできませんでした……\""));
  EXPECT_TRUE(savedata::ReadSlotSummary(1).empty);

  // A load lifts it.
  fs::remove(blocked);
  ASSERT_EQ(party().Load(2), LoadResult::Loaded);
  SaveInto(1);
  EXPECT_EQ(town.saveDone, CTown::SaveWritten);
  EXPECT_TRUE(Has(Texts(), "140,202,16777215,\"セーブが終了しました！\""));
}

TEST_F(RecordHouseTest, LoadingWaitsSixtyFramesAndRefusesAnEmptySlot) {
  party().skillPts = 555;
  events().eventState[150] = 2;
  ASSERT_EQ(party().Save(3), 1);
  events().SaveStates(3);
  party().skillPts = 0;
  events().eventState[150] = 0;

  town.recordState = CTown::RecordLoadList;
  Step({ButtonDecide});  // slot 1 holds no game
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  EXPECT_TRUE(Has(Texts(), "60,220,16777215,\"ＮＯ　ＤＡＴＡ\""));
  Step({ButtonUp});
  EXPECT_EQ(town.slotCursor, 2);
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordLoadConfirm);
  Step({ButtonDown});
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordLoading);
  EXPECT_EQ(town.loadWait, 1);
  for (int i = 0; i < 59; ++i) Step({});
  EXPECT_EQ(town.loadWait, 60);
  EXPECT_EQ(party().skillPts, 0);
  EXPECT_EQ(system().transitionMode, TransitionNone);
  EXPECT_TRUE(Has(ArgsOf(Record([&] { town.DrawRecordHouse(); }), "SetBlend"), "1,360"));
  Step({});
  EXPECT_EQ(party().skillPts, 555);
  EXPECT_EQ(events().eventState[150], 2);
  EXPECT_EQ(system().transitionMode, TransitionCover);
  EXPECT_EQ(town.slotCursor, 0);
  EXPECT_EQ(town.summariesRead, 0);
  EXPECT_EQ(town.recordState, CTown::RecordLoading);
}

TEST_F(RecordHouseTest, EventStatesCutInsideABlockKeepTheSlotFromLoading) {
  party().skillPts = 555;
  events().eventState[150] = 2;
  events().eventState[2012] = 2;
  ASSERT_EQ(party().Save(1), 1);
  events().SaveStates(1);
  std::vector<std::uint8_t> whole;
  ASSERT_TRUE(savedata::ReadFile("save/save1/E00.kzd", &whole));
  ASSERT_EQ(whole.size(), 3224u);
  const struct {
    std::size_t size;
    bool loads;
  } kCases[] = {{0, false}, {1612, false}, {3120, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(c.size));
    ASSERT_TRUE(savedata::WriteFileAtomic("save/save1/E00.kzd", cut.data(), cut.size()));
    party().skillPts = 0;
    for (int n : {150, 2012, 3000}) events().eventState[n] = 0;
    town.recordState = CTown::RecordLoadList;
    town.summariesRead = 0;
    town.slotCursor = 0;
    Step({ButtonDecide});
    if (!c.loads) {
      EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::Damaged);
      EXPECT_EQ(town.recordState, CTown::RecordLoadList);
      EXPECT_TRUE(Has(Texts(), "60,220,16777215,\"データが壊れているため読み込めません\""));
      EXPECT_EQ(party().skillPts, 0);
      EXPECT_EQ(events().eventState[150], 0);
      std::vector<std::uint8_t> after;
      ASSERT_TRUE(savedata::ReadFile("save/save1/E00.kzd", &after));
      EXPECT_EQ(after, cut);
      continue;
    }
    // Thirty whole blocks: a save made before the last floor's block existed.
    ASSERT_EQ(town.recordState, CTown::RecordLoadConfirm);
    Step({ButtonDown});
    Step({ButtonDecide});
    ASSERT_EQ(town.recordState, CTown::RecordLoading);
    for (int i = 0; i < 60; ++i) Step({});
    EXPECT_EQ(party().skillPts, 555);
    EXPECT_EQ(events().eventState[150], 2);
    EXPECT_EQ(events().eventState[2012], 2);
    EXPECT_EQ(events().eventState[3000], -1);
    EXPECT_EQ(system().transitionMode, TransitionCover);
  }
}

TEST_F(RecordHouseTest, MusicOptionReplacesTheHousePieceAtOnce) {
  party().musicSet = 0;
  const int first = 777;
  town.SetTownMusic(first);
  town.recordCursor = 2;
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordMusic);
  Step({ButtonDown});
  Step({ButtonCancel});  // cancel leaves everything
  EXPECT_EQ(party().musicSet, 0);
  EXPECT_EQ(town.TownMusic(), first);
  Step({ButtonDecide});
  Step({ButtonDown});
  const auto calls = Step({ButtonDecide});
  EXPECT_EQ(party().musicSet, 1);
  EXPECT_EQ(town.recordState, CTown::RecordMain);
  EXPECT_NE(town.TownMusic(), first);
  EXPECT_TRUE(Has(ArgsOf(calls, "StopSound"), "777"));
  EXPECT_TRUE(Has(ArgsOf(calls, "ReleaseSound"), "777"));
  EXPECT_TRUE(Has(ArgsOf(calls, "LoadSoundFile"), "\"bgm/RecordHouse.ogg\",3,-1"));
  EXPECT_TRUE(Has(ArgsOf(calls, "PlaySoundHandle"), std::to_string(town.TownMusic()) + ",3,1"));
}

TEST_F(RecordHouseTest, AchievementsKeepTheirOwnRows) {
  for (int& s : party().star) s = 0;
  auto lines = [&] { return ArgsOf(Record([&] { town.DrawRecordHouse(); }), "DrawSegment"); };
  EXPECT_TRUE(lines().empty());
  party().star[3] = 1;
  EXPECT_EQ(lines(), std::vector<std::string>{"0,255,640,255,16777215,1"});
  EXPECT_TRUE(Has(Texts(), "400,240,16777215,\"★Ver.2ボス全撃破\""));
  events().eventState[3000] = EventDone;
  events().eventState[3013] = 3;
  EXPECT_EQ(lines().size(), 2u);
  EXPECT_TRUE(Has(Texts(), "400,300,16777215,\"★***勝利者***を3回撃破\""));
}

}  // namespace

namespace {

TEST_F(RecordHouseTest, ASlotWhoseFaceNoCharacterHasIsDamagedAndCannotBeLoaded) {
  ASSERT_EQ(party().Save(1), 1);
  std::vector<std::uint8_t> a00;
  ASSERT_TRUE(savedata::ReadFile("save/save1/A00.kzd", &a00));
  a00[68] = 0;
  a00[69] = 45;
  ASSERT_TRUE(savedata::WriteFileAtomic("save/save1/A00.kzd", a00.data(), a00.size()));
  town.recordState = CTown::RecordLoadList;
  Step({ButtonDecide});
  EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  EXPECT_TRUE(Has(Texts(), "60,220,16777215,\"データが壊れているため読み込めません\""));
}

}  // namespace

namespace {

// A whole slot whose load fails for the working folder (a folder where a
// working map goes) is not called damaged: the list says it cannot be loaded
// now, and it loads once the working folder takes the maps.
// One I/O error on the event states of the slot being loaded refuses the
// load: the game in play goes on as it was, and a save into another slot
// holds its own party with its own story, never slot 1's party with the
// story of the game before.
TEST_F(RecordHouseTest, EventStatesThatCannotBeReadRefuseTheLoadAndNoSlotGetsAnotherStory) {
  party().skillPts = 555;
  events().eventState[150] = 2;
  ASSERT_EQ(party().Save(1), 1);
  events().SaveStates(1);
  party().skillPts = 7;
  events().eventState[150] = 0;
  events().eventState[151] = 2;
  std::uint8_t story[kEventFileBytes];
  EncodeEventStates(events().eventState, story);

  town.recordState = CTown::RecordLoadList;
  Step({ButtonDecide});
  Step({ButtonDown});
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordLoading);
  player_file::test::FailRead(savedata::SlotPath(1, "E00.kzd"), EIO);
  std::vector<TraceCall> calls;
  testing::internal::CaptureStderr();  // names the file, once in the process
  for (int i = 0; i < 60; ++i) calls = Step({});
  testing::internal::GetCapturedStderr();
  player_file::test::FailRead("", 0);
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  // An I/O error is no damage: the slot cannot be loaded now.
  EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::NotLoaded);
  EXPECT_EQ(system().transitionMode, TransitionNone);
  EXPECT_TRUE(Has(ArgsOf(calls, "PlaySoundHandle"), std::to_string(system().errorSound) + ",1,1"));
  EXPECT_EQ(party().skillPts, 7);
  EXPECT_EQ(events().eventState[150], 0);
  EXPECT_EQ(events().eventState[151], 2);

  SaveInto(2);
  ASSERT_EQ(town.saveDone, CTown::SaveWritten);
  std::vector<std::uint8_t> saved;
  ASSERT_TRUE(savedata::ReadFile(savedata::SlotPath(2, "E00.kzd"), &saved));
  EXPECT_TRUE(saved == std::vector<std::uint8_t>(story, story + kEventFileBytes));
  party().skillPts = 0;
  ASSERT_EQ(party().Load(2), LoadResult::Loaded);
  EXPECT_EQ(party().skillPts, 7);
}

TEST_F(RecordHouseTest, ASlotNotLoadedForTheWorkingFolderIsNotCalledDamaged) {
  party().skillPts = 555;
  ASSERT_EQ(party().Save(1), 1);
  events().SaveStates(1);
  party().skillPts = 0;
  fs::remove(savedata::WorkPath("DT05.kzd"));
  fs::create_directory(savedata::WorkPath("DT05.kzd"));
  town.recordState = CTown::RecordLoadList;
  Step({ButtonDecide});
  Step({ButtonDown});
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordLoading);
  std::vector<TraceCall> calls;
  testing::internal::CaptureStderr();
  for (int i = 0; i < 60; ++i) calls = Step({});
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(party().skillPts, 0);
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  EXPECT_NE(town.shownSlots[0].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::NotLoaded);
  EXPECT_TRUE(Has(ArgsOf(calls, "PlaySoundHandle"), std::to_string(system().errorSound) + ",1,1"));
  EXPECT_TRUE(Has(Texts(), "60,220,16777215,\"現在このデータを読み込めません\""));
  EXPECT_FALSE(Has(Texts(), "60,220,16777215,\"データが壊れているため読み込めません\""));

  fs::remove(savedata::WorkPath("DT05.kzd"));
  Step({ButtonDecide});
  Step({ButtonDown});
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordLoading);
  for (int i = 0; i < 60; ++i) Step({});
  EXPECT_EQ(party().skillPts, 555);
  EXPECT_EQ(system().transitionMode, TransitionCover);
}

TEST_F(RecordHouseTest, ADamagedSlotSaysSoAndIsNeverLoaded) {
  party().skillPts = 555;
  ASSERT_EQ(party().Save(1), 1);
  ASSERT_EQ(party().Save(2), 1);
  events().SaveStates(1);
  events().SaveStates(2);
  std::vector<std::uint8_t> items;
  ASSERT_TRUE(savedata::ReadFile("save/save1/B00.kzd", &items));
  items.pop_back();
  ASSERT_TRUE(savedata::WriteFileAtomic("save/save1/B00.kzd", items.data(), items.size()));
  party().skillPts = 0;

  town.recordState = CTown::RecordLoadList;
  Step({ButtonDecide});
  EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  EXPECT_TRUE(Has(Texts(), "60,220,16777215,\"データが壊れているため読み込めません\""));

  // Slot 2 loses its F00 while the load waits: the list comes back and says so.
  Step({ButtonDown});
  Step({ButtonDecide});
  Step({ButtonDown});
  Step({ButtonDecide});
  ASSERT_EQ(town.recordState, CTown::RecordLoading);
  fs::remove("save/save2/F00.kzd");
  std::vector<TraceCall> calls;
  for (int i = 0; i < 60; ++i) calls = Step({});
  EXPECT_EQ(party().skillPts, 0);
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  EXPECT_EQ(town.shownSlots[1].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(system().transitionMode, TransitionNone);
  EXPECT_TRUE(Has(ArgsOf(calls, "PlaySoundHandle"), std::to_string(system().errorSound) + ",1,1"));
  EXPECT_TRUE(Has(Texts(), "60,220,16777215,\"データが壊れているため読み込めません\""));
}

// A slot whose save stands beside it, not in place (a cut switch whose
// restore fails), is never shown empty: the list says it cannot be loaded
// now, and it is not loaded.
TEST_F(RecordHouseTest, ASlotWhoseSaveIsNotInPlaceCannotBeLoadedNow) {
  party().skillPts = 555;
  ASSERT_EQ(party().Save(1), 1);
  events().SaveStates(1);
  party().skillPts = 0;
  fs::copy("save/save1", "save/save1.old.999999999");
  fs::rename("save/save1", "save/save1.new.999999999");
  town.recordState = CTown::RecordLoadList;
  savedata::test::ResetOperations();
  savedata::test::FailAtOperations({1, 2, 3});  // the restore, tried at each slot's summary
  testing::internal::CaptureStderr();
  Step({ButtonDecide});
  testing::internal::GetCapturedStderr();
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::NotNow);
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  EXPECT_TRUE(Has(Texts(), "60,220,16777215,\"現在このデータを読み込めません\""));
  EXPECT_FALSE(Has(Texts(), "60,220,16777215,\"ＮＯ　ＤＡＴＡ\""));
  EXPECT_EQ(party().skillPts, 0);
  EXPECT_TRUE(fs::is_directory("save/save1.new.999999999"));
}

// A save into a slot whose own save stands beside it, not in place, is
// refused, this slot only and only now: the notice names no restart, stderr
// says which folder holds which save and that the next look at the slot
// tries again, and the next try in the same run, which looks again, saves.
TEST_F(RecordHouseTest, ASaveIntoASlotWhoseSaveIsNotInPlaceIsRefusedAndTheNextTrySaves) {
  party().skillPts = 555;
  ASSERT_EQ(party().Save(1), 1);
  events().SaveStates(1);
  fs::copy("save/save1", "save/save1.old.999999999");
  fs::rename("save/save1", "save/save1.new.999999999");
  savedata::test::ResetOperations();
  savedata::test::FailAtOperations({1, 2});  // the restore, at the summary and at the save
  testing::internal::CaptureStderr();
  const auto calls = SaveInto(1);
  const std::string said = testing::internal::GetCapturedStderr();
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(town.saveDone, CTown::SaveNotInPlace);
  EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
  const auto texts = Texts();
  EXPECT_TRUE(Has(texts, "140,202,16777215,\"現在このデータにはセーブできません\""));
  EXPECT_FALSE(Has(texts, "140,202,16777215,\"セーブできませんでした……\""));
  for (const std::string& text : texts) EXPECT_EQ(text.find("再起動"), std::string::npos) << text;
  EXPECT_EQ(said,
            "vorrendal: 'save/save1' is not in place: 'save/save1.new.999999999' cannot be moved to 'save/save1' "
            "(Input/output error); 'save/save1.new.999999999' holds the last save and 'save/save1.old.999999999' the "
            "one before it; keep both, as the last alone would be taken for a cut save and removed; they stay where "
            "they stand, and the next look at the slot tries again\n"
            "vorrendal: 'save/save1' was not saved: its save stands beside it, not in place, and the next look at "
            "the slot tries again to put it back\n");
  EXPECT_FALSE(fs::exists("save/save1"));
  // Back to the list, which looks at the slot again and puts its save back;
  // the next try saves, in the same run.
  Step({ButtonDecide});
  EXPECT_EQ(town.recordState, CTown::RecordSaveList);
  party().skillPts = 556;
  SaveInto(1);
  EXPECT_EQ(town.saveDone, CTown::SaveWritten);
  EXPECT_TRUE(Has(Texts(), "140,202,16777215,\"セーブが終了しました！\""));
  EXPECT_FALSE(savedata::SlotNotInPlace(1));
  party().skillPts = 0;
  ASSERT_EQ(party().Load(1), LoadResult::Loaded);
  EXPECT_EQ(party().skillPts, 556);
}

// A save whose switch leaves neither save in the slot's place (both renames
// fail where no exchange is possible) stands beside the slot, and the next
// look puts it in place: the house says the slot takes no save now, never
// that the save failed.
TEST_F(RecordHouseTest, ASaveLeftBesideItsSlotIsShownAsNotInPlace) {
  party().skillPts = 555;
  ASSERT_EQ(party().Save(1), 1);
  events().SaveStates(1);
  savedata::test::ForbidExchange(true);
  SaveInto(1);  // the automap copies too: every later save has as many steps
  ASSERT_EQ(town.saveDone, CTown::SaveWritten);
  savedata::test::ResetOperations();
  SaveInto(1);
  // The two failing steps are looked for by halves: before them the save
  // fails and keeps the old slot, after them it is made.
  long low = 1, high = savedata::test::Operations();
  bool left = false;
  while (low <= high && !left) {
    const long n = (low + high) / 2;
    savedata::test::ResetOperations();
    savedata::test::FailAtOperations({n, n + 1});
    testing::internal::CaptureStderr();
    SaveInto(1);
    savedata::test::FailAtOperation(0);
    const std::string said = testing::internal::GetCapturedStderr();
    left = said.find("; the new save and the old stay beside it, and the next look at the slot puts the new one in "
                     "its place\n") != std::string::npos;
    if (left) {
      EXPECT_EQ(town.saveDone, CTown::SaveNotInPlace) << n;
      EXPECT_TRUE(Has(Texts(), "140,202,16777215,\"現在このデータにはセーブできません\""));
      EXPECT_FALSE(fs::exists("save/save1"));
    } else if (said.find("the slot keeps its old save") != std::string::npos) {
      low = n + 1;
    } else {
      high = n - 1;
    }
    if (!left) savedata::RecoverSlots();
  }
  savedata::test::ForbidExchange(false);
  ASSERT_TRUE(left);
  // The next look puts the new save in place.
  party().skillPts = 0;
  ASSERT_EQ(party().Load(1), LoadResult::Loaded);
  EXPECT_EQ(party().skillPts, 555);
}

}  // namespace
