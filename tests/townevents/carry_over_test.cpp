// The end of the prologue against prepared save slots: which slot is offered,
// and what each answer carries over into the new game.
#include "town_script_fixture.h"

#include <array>
#include <cstdint>

#include "dungeon/event_states.h"
#include "events/floor00/events.h"
#include "savedata/layout.h"
#include "savedata/savedata_test.h"

namespace {

// Plays the prologue's last page against save slots the tests write themselves. The confirm on
// page 195 either starts the closing at once or leads through a notice (196) and questions on the
// roster (197), the skill levels (198) and the items (199), then back to 195 for the closing. The
// offered slot's number stays in work[1000] meanwhile, 0 meaning none. The answers are given one
// by one, yet the roster answer decides whose skill levels can follow.
constexpr int kLastPage = 195;
// A slot counts as finished when this state is not 0; the cases use 1, 2, 5 and 255.
constexpr int kSuperbossWins = 3013;
// A slot with 255 here is passed over even if it has wins.
constexpr int kCarryMark = 3020;

// A slot's E00 with the two states the check reads, cut to `size` bytes.
void WriteStates(int slot, int wins, int mark, std::size_t size = kEventFileBytes) {
  // The other states stay 0, so the outcome depends on the two set below.
  int state[kEventCount] = {};
  state[kSuperbossWins] = wins;
  state[kCarryMark] = mark;
  std::uint8_t bytes[kEventFileBytes];
  EncodeEventStates(state, bytes);
  TempDir::Write("save/save" + std::to_string(slot) + "/E00.kzd",
                 std::vector<unsigned char>(bytes, bytes + size));
}

// Item files whose item i is found (1) with count (i + 7) % 256.
void WriteItems(int slot, std::size_t b00Size = 200) {
  // Each item takes two bytes, the found flag and then the count. B00 holds items 0 to 99 in 200
  // bytes, B01 items 100 to 149.
  std::vector<unsigned char> b00, b01;
  for (int i = 0; i < 150; ++i) {
    auto& file = i < 100 ? b00 : b01;
    file.push_back(1);
    // The counts run from 7 to 156 and differ for each item, so a value read from a neighbour's
    // place would show.
    file.push_back(static_cast<unsigned char>((i + 7) % 256));
  }
  // A smaller size cuts the file: 21 bytes keep ten whole pairs and one lone flag.
  b00.resize(b00Size);
  const std::string folder = "save/save" + std::to_string(slot) + "/";
  TempDir::Write(folder + "B00.kzd", b00);
  TempDir::Write(folder + "B01.kzd", b01);
}

class CarryOverTest : public TownScriptTest {
 protected:
  // The prologue on its last page, at rest, in a new game whose roster is
  // the first five.
  void AtLastPage(const std::function<void(const Scenes&)>& body) {
    Play([](CEventList* list) { return std::make_unique<CEvent0>(list); },
         [&](const Scenes& s) {
           // The roster is set by hand because the tests tell the first five, who have joined,
           // from the rest, who have not.
           for (int c = 0; c < kCharaCount; ++c) s.party->joined[c] = c < 5 ? 1 : 0;
           Script()->step = kLastPage;
           Script()->frameCounter = 4;
           body(s);
         });
  }
};

// The lowest numbered slot that qualifies wins. A slot is passed over when its file is absent, has
// no wins, is marked 255 or ends too early: 3133 bytes stop just short of state 3013, and one byte
// more is enough for the slot to be offered.
TEST_F(CarryOverTest, TheLowestSlotWithAFinishedGameIsOffered) {
  const struct {
    const char* what;
    int wins[3];
    int marks[3];
    std::size_t sizes[3];  // 0: no file
    int offered;
  } kCases[] = {
      {"no slot has a file", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0},
      {"slots 1 and 3", {1, 0, 5}, {0, 0, 0}, {kEventFileBytes, kEventFileBytes, kEventFileBytes}, 1},
      {"slot 3 alone", {0, 0, 255}, {0, 0, 0}, {kEventFileBytes, kEventFileBytes, kEventFileBytes}, 3},
      {"slot 2 marked 255", {0, 2, 1}, {0, 255, 0}, {kEventFileBytes, kEventFileBytes, kEventFileBytes}, 3},
      {"slot 1 ends before state 3013", {1, 1, 0}, {0, 0, 0}, {3133, kEventFileBytes, kEventFileBytes}, 2},
      {"slot 1 ends right after it", {1, 0, 0}, {0, 0, 0}, {3134, 0, 0}, 1},
      {"no wins anywhere", {0, 0, 0}, {0, 0, 0}, {kEventFileBytes, kEventFileBytes, kEventFileBytes}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 3; ++k) {
      // The cases share one game folder, so the file of the case before has to go, or a size of 0
      // would not mean an absent slot.
      std::filesystem::remove("save/save" + std::to_string(k) + "/E00.kzd");
      if (c.sizes[k - 1] != 0) WriteStates(k, c.wins[k - 1], c.marks[k - 1], c.sizes[k - 1]);
    }
    AtLastPage([&](const Scenes& s) {
      const std::vector<std::string> calls = RecordFrame(kDecide);
      EXPECT_EQ(s.system->work[1000], c.offered);
      if (c.offered == 0) {
        // The closing starts on the confirm's own frame.
        EXPECT_EQ(Step(), kLastPage);
        EXPECT_EQ(s.system->transitionMode, TransitionCover);
        return;
      }
      EXPECT_EQ(Step(), 196);
      const std::vector<std::string> box = RecordFrame();
      const std::string notice = "DrawTextFormat\t100,170,16777215,\"３０階層クリア済みのセーブデータ" +
                                 std::to_string(c.offered) + "を\"";
      EXPECT_TRUE(Has(box, notice));
      EXPECT_TRUE(Has(box, "DrawRect\t0,160,640,280,16777215,1"));
      // The closing must not begin while the notice is still up.
      EXPECT_EQ(s.system->transitionMode, TransitionNone);
    });
  }
}

// Follows the longest path, OK to each question, and checks after each press that just that
// answer's data has arrived and the next box is open.
TEST_F(CarryOverTest, OkToAllCarriesTheRosterTheSkillLevelsAndTheItemsAndSavesNothing) {
  WriteStates(2, 1, 0);
  WriteItems(2);
  AtLastPage([&](const Scenes& s) {
    // Character 7's file in slot 2, and Calvessa's, with their skill levels.
    const std::array<int, kSkillCount> kLevels = {3, 2, 4, 1, 5, 1, 2, 1, 1, 6, 1, 1, 1, 1, 2};
    for (int c : {0, 7}) {
      // The levels are changed in a copy, so they exist in the slot's file alone until the answer
      // brings them into the party.
      CChara record = s.party->Chara(c);
      for (int i = 0; i < kSkillCount; ++i) record.skillLevel[i] = kLevels[i];
      const auto bytes = savedata::EncodeChara(record);
      TempDir::Write("save/save2/C0" + std::to_string(c) + ".kzd",
                     std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
    // Item 3 starts with values unlike the file's, flag 0 and count 9 against 1 and 10, so an item
    // left untouched would fail the check.
    s.party->itemSeen[3] = 0;
    s.party->itemOwned[3] = 9;
    s.party->Chara(7).exp = 500;
    // Reset after the slot's files are prepared, so the count at the end covers the answers and
    // the closing alone.
    savedata::test::ResetOperations();

    Press(kDecide);  // the last page
    EXPECT_EQ(Step(), 196);
    Press(kCancel);  // the notice takes only confirm
    EXPECT_EQ(Step(), 196);
    Press(kDecide);
    EXPECT_EQ(Step(), 197);
    const std::vector<std::string> question = RecordFrame();
    EXPECT_TRUE(Has(question, "DrawTextFormat\t410,252,16777215,\"OK!…Ｚｷｰ\""));
    EXPECT_TRUE(Has(question, "DrawTextFormat\t410,276,16777215,\"NG!…Ｘｷｰ\""));
    Press(kDecide);  // the roster
    EXPECT_EQ(Step(), 198);
    // Answering OK joins the whole roster, including the five characters set to 0 at the start.
    for (int c = 0; c < kCharaCount; ++c) EXPECT_EQ(s.party->joined[c], 1) << c;
    Press(kDecide);  // the skill levels
    EXPECT_EQ(Step(), 199);
    for (int c : {0, 7}) {
      for (int i = 0; i < kSkillCount; ++i) {
        EXPECT_EQ(s.party->Chara(c).skillLevel[i], kLevels[i]) << c;
      }
    }
    // The 500 set above is gone after the OK answers; with NG to every question a character's exp
    // stays as it was.
    EXPECT_EQ(s.party->Chara(7).exp, 0);
    const std::vector<std::string> items = RecordFrame();
    EXPECT_TRUE(Has(items, "DrawTextFormat\t100,187,16777215,\"（セーブデータ2にてキャラが装備していたモノは\""));
    Press(kDecide);  // the items
    for (int i = 0; i < 150; ++i) {
      EXPECT_EQ(s.party->itemSeen[i], 1) << i;
      EXPECT_EQ(s.party->itemOwned[i], (i + 7) % 256) << i;
    }
    // Then the closing, as without a slot.
    EXPECT_EQ(Step(), kLastPage);
    EXPECT_EQ(s.system->transitionMode, TransitionCover);
    // Enough frames for the cover to finish and the event to end, which also sets work[1000] back
    // to 0.
    Frames(35);
    EXPECT_EQ(s.eventList->running, 0);
    EXPECT_EQ(s.system->work[1000], 0);
    EXPECT_EQ(s.eventList->eventState[0], EventDone);
    EXPECT_EQ(savedata::test::Operations(), 0);
  });
}

// The rows must stay sorted by step: when a row's step is not the current one, a single press
// moves on by one box. The box is recorded once, at its first row, and the later rows of that step
// search the same recording.
TEST_F(CarryOverTest, EachBoxSaysItsLinesAndTheQuestionsOfferTheirAnswers) {
  const struct {
    int step;
    int x, y;
    const char* text;
  } kLines[] = {
      {196, 100, 170, "３０階層クリア済みのセーブデータ2を"},
      {196, 100, 187, "検知しました！"},
      {196, 100, 204, "データの引継ぎを行う事が可能です！"},
      {197, 100, 170, "キャラ加入情報を引継ぎ、"},
      {197, 100, 187, "全キャラ加入状態でプレイを開始しますか？"},
      {197, 410, 252, "OK!…Ｚｷｰ"},
      {197, 410, 276, "NG!…Ｘｷｰ"},
      {198, 100, 170, "キャラのスキルレベルを引き継ぎますか？"},
      {198, 100, 187, "（前項をキャンセルしていた場合、"},
      {198, 100, 204, "　初期加入５人のスキルレベルしか"},
      {198, 100, 221, "　引き継ぐ事が出来ません。ご注意をば。）"},
      {198, 410, 252, "OK!…Ｚｷｰ"},
      {198, 410, 276, "NG!…Ｘｷｰ"},
      {199, 100, 170, "装備品の所持数を引き継ぎますか？"},
      {199, 100, 187, "（セーブデータ2にてキャラが装備していたモノは"},
      {199, 100, 204, "　引き継がれません。ご注意を。）"},
      {199, 410, 252, "OK!…Ｚｷｰ"},
      {199, 410, 276, "NG!…Ｘｷｰ"},
  };
  WriteStates(2, 1, 0);
  AtLastPage([&](const Scenes&) {
    Press(kDecide);
    std::vector<std::string> box;
    for (const auto& line : kLines) {
      SCOPED_TRACE(::testing::Message() << "step " << line.step << ", " << line.text);
      if (Step() != line.step) {
        // The notice takes confirm, the questions are answered NG.
        Press(Step() == 196 ? kDecide : kCancel);
        // Emptied so that the next box is recorded anew and not compared with the one just
        // answered.
        box.clear();
      }
      ASSERT_EQ(Step(), line.step);
      if (box.empty()) box = RecordFrame();
      EXPECT_TRUE(Has(box, "DrawTextFormat\t" + std::to_string(line.x) + "," + std::to_string(line.y) +
                               ",16777215,\"" + line.text + "\""));
    }
  });
}

// Characters 1 and 9 both have level 7 in the slot. Number 1 is among the first five and takes it;
// number 9 has not joined, so the OK to the levels passes her over.
TEST_F(CarryOverTest, NgToTheRosterLeavesOnlyTheFirstFiveToInheritTheirLevels) {
  WriteStates(1, 3, 0);
  AtLastPage([&](const Scenes& s) {
    for (int c : {1, 9}) {
      CChara record = s.party->Chara(c);
      record.skillLevel[4] = 7;
      const auto bytes = savedata::EncodeChara(record);
      TempDir::Write("save/save1/C0" + std::to_string(c) + ".kzd",
                     std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
    // Kept from before the answers, as the value that must still be there afterwards.
    const int levelOf9 = s.party->Chara(9).skillLevel[4];
    Press(kDecide);
    Press(kDecide);  // the notice
    Press(kCancel);  // NG: the roster stays
    EXPECT_EQ(Step(), 198);
    EXPECT_EQ(s.party->joined[9], 0);
    Press(kDecide);  // OK: the levels of those who joined
    EXPECT_EQ(s.party->Chara(1).skillLevel[4], 7);
    EXPECT_EQ(s.party->Chara(9).skillLevel[4], levelOf9);
    Press(kCancel);  // NG: the items stay
    EXPECT_EQ(Step(), kLastPage);
  });
}

TEST_F(CarryOverTest, NgToEveryQuestionLeavesTheParty) {
  WriteStates(3, 1, 0);
  WriteItems(3);
  AtLastPage([&](const Scenes& s) {
    s.party->itemOwned[10] = 2;
    const int level = s.party->Chara(0).skillLevel[0];
    // Sets the exp and remembers it in one go, for the comparison at the end.
    const int exp = s.party->Chara(0).exp = 1234;
    Press(kDecide);
    Press(kDecide);
    // One NG each for the roster, the skill levels and the items.
    for (int answer = 0; answer < 3; ++answer) Press(kCancel);
    EXPECT_EQ(Step(), kLastPage);
    EXPECT_EQ(s.system->transitionMode, TransitionCover);
    EXPECT_EQ(s.party->joined[5], 0);
    EXPECT_EQ(s.party->itemOwned[10], 2);
    EXPECT_EQ(s.party->Chara(0).skillLevel[0], level);
    EXPECT_EQ(s.party->Chara(0).exp, exp);
  });
}

// Reading stops where the file does, and whatever lies beyond keeps the party's own values. Item 9
// is whole and gets 9 + 7 = 16; item 10 gets its flag from the last byte but keeps its count of 4;
// item 50 keeps 6.
TEST_F(CarryOverTest, AShortItemFileLeavesTheItemsPastItsEnd) {
  WriteStates(1, 1, 0);
  WriteItems(1, 21);  // items 0-9 whole, item 10's found flag only
  AtLastPage([&](const Scenes& s) {
    s.party->itemSeen[10] = 0;
    s.party->itemOwned[10] = 4;
    s.party->itemOwned[50] = 6;
    Press(kDecide);
    Press(kDecide);
    Press(kCancel);
    Press(kCancel);
    Press(kDecide);
    EXPECT_EQ(s.party->itemOwned[9], 16);
    EXPECT_EQ(s.party->itemSeen[10], 1);
    EXPECT_EQ(s.party->itemOwned[10], 4);
    EXPECT_EQ(s.party->itemOwned[50], 6);
    // Each file is read on its own, so the short B00 does not hold back item 120, which gets 120 +
    // 7 = 127.
    EXPECT_EQ(s.party->itemOwned[120], 127);  // B01 is whole
  });
}

TEST_F(CarryOverTest, AFileThatCannotBeReadIsNamedAndNotTakenForNone) {
  // Slot 1's states are a folder, slot 2's a link to itself: neither is
  // offered, each is named; slot 3 is.
  std::filesystem::create_directories("save/save1/E00.kzd");
  std::filesystem::create_directories("save/save2");
  // The target is relative to the link's own folder, so the link leads back to itself and cannot
  // be opened.
  std::filesystem::create_symlink("E00.kzd", "save/save2/E00.kzd");
  WriteStates(3, 1, 0);
  WriteItems(3);
  // The file WriteItems made has to be removed before a folder can take its name.
  std::filesystem::remove("save/save3/B01.kzd");
  std::filesystem::create_directories("save/save3/B01.kzd");
  // Capturing starts before the prologue plays, so the messages about slots 1 and 2 are caught
  // along with the later one about the items.
  testing::internal::CaptureStderr();
  AtLastPage([&](const Scenes& s) {
    // The file would give item 120 a count of 127, so a 6 that survives shows nothing was taken
    // from B01.
    s.party->itemOwned[120] = 6;
    Press(kDecide);
    EXPECT_EQ(s.system->work[1000], 3);
    Press(kDecide);
    Press(kCancel);
    Press(kCancel);
    Press(kDecide);
    EXPECT_EQ(s.party->itemOwned[9], 16);   // B00 is whole
    EXPECT_EQ(s.party->itemOwned[120], 6);  // B01 could not be read
  });
  const std::string said = testing::internal::GetCapturedStderr();
  // The second text stops before the reason, so the test does not depend on its wording.
  for (const char* named : {"'save/save1/E00.kzd' is damaged: not a regular file; nothing is carried over from it",
                            "'save/save2/E00.kzd' cannot be read: ",
                            "'save/save3/B01.kzd' is damaged: not a regular file; nothing is carried over from it"}) {
    EXPECT_NE(said.find(named), std::string::npos) << named << "\n" << said;
  }
}

}  // namespace
