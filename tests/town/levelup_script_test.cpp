// The shrine's bonus points given by an input script, as a player with a
// controller gives them: a run in the test loads a slot whose first member
// can pay for 25 levels, buys them and gives ten points with the
// controller's button 4 held and the rest with its button 5 held; the
// program then plays the same script, and again with the keyboard's A and S
// in place of the two buttons, and each must show the test run's frames.
#include <gtest/gtest.h>

#include <string>

#include "../floor_replay.h"
#include "party/party.h"
#include "town/town.h"

namespace levelup_script_test {

constexpr std::uint32_t kSeed = 3;
constexpr int kLevels = 25;
constexpr int kRowHp = 0;
constexpr int kRowSp = 1;
constexpr int kPointsLeft = 100;  // the system's work entry of the points still to give

// The script with the controller's buttons 4 and 5 spelled as the keys A and S.
std::string OnTheKeyboard(std::string script) {
  for (const auto& [pad, key] : {std::pair<std::string, std::string>{" PAD4", " A"}, {" PAD5", " S"}}) {
    for (std::size_t at = script.find(pad); at != std::string::npos; at = script.find(pad, at)) {
      script.replace(at, pad.size(), key);
    }
  }
  return script;
}

TEST(LevelUpScript, TheControllersButtonsFourAndFiveGiveTenAndAllAsAAndSDo) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun folder;
  floor_replay::WriteStartSlot([&](const Scenes& s) {
    s.party->Load(kDataSlot, s.eventList);
    CChara& c = *s.party->chara[0];
    c.exp = s.party->SumLevelExp(0, c.level, c.level + kLevels);
  });
  const auto recorded = floor_replay::RecordFromTheStart(kSeed, [&](const Scenes& s, floor_replay::Recorder& run) {
    CTown& town = *s.town;
    const int* work = s.system->work;
    run.prefix = "levelup_script_";
    run.Frames(190);
    run.Tap(kPadDown);  // つづきから
    run.Tap(kPadButton1);
    run.Tap(kPadButton1);  // slot 1
    run.Frames(61);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    run.Settle();
    ASSERT_EQ(town.facility, FacilityMain);
    run.Tap(kPadButton1);  // the shrine, the menu's first line
    run.Settle();
    ASSERT_EQ(town.facility, FacilityLevelUp);
    run.Tap(kPadButton1);  // character 0
    run.Tap(kPadRight);    // one level past what the EXP pays
    ASSERT_EQ(town.levelCount, kLevels + 1);
    run.Dump("count_past.png");
    run.Tap(kPadDown);
    ASSERT_EQ(town.levelCount, kLevels);
    run.Tap(kPadButton1);
    run.Tap(kPadButton1);  // the celebration cut short
    ASSERT_EQ(town.levelUpState, 3);
    ASSERT_EQ(work[kPointsLeft], kLevels);
    const CChara& c = *s.party->chara[0];
    const int bonusHp = c.bonusHp, bonusSp = c.bonusSp;  // the levels' growth in
    run.Tap(kPadButton1 | kPadButton4);  // ten to HP
    EXPECT_EQ(work[kRowHp], 10);
    EXPECT_EQ(work[kPointsLeft], kLevels - 10);
    run.Dump("bonus_ten.png");
    run.Tap(kPadDown);
    run.Tap(kPadButton1 | kPadButton5);  // the rest to SP
    EXPECT_EQ(work[kRowSp], kLevels - 10);
    EXPECT_EQ(work[kPointsLeft], 0);
    EXPECT_EQ(town.bonusCursor, 14);
    run.Dump("bonus_all.png");
    run.Tap(kPadButton1);
    ASSERT_EQ(town.levelUpState, 4);
    run.Dump("confirm.png");
    run.Tap(kPadButton1);
    ASSERT_EQ(town.levelUpState, 0);
    EXPECT_EQ(c.level, 1 + kLevels);
    EXPECT_EQ(c.exp, 0);
    EXPECT_EQ(c.bonusHp, bonusHp + 10 * 2);  // two a point
    EXPECT_EQ(c.bonusSp, bonusSp + kLevels - 10);  // one a point
    run.Frames(2);
  });
  ASSERT_NE(recorded, nullptr);
  if (HasFatalFailure()) return;
  const floor_replay::RunRecord pads = floor_replay::RunRecord::Of(*recorded);
  ASSERT_NE(pads.script.find(" PAD4"), std::string::npos);
  ASSERT_NE(pads.script.find(" PAD5"), std::string::npos);
  floor_replay::ExpectProgramReplays(pads, "levelup_script_pads", kSeed, "save_start", "program_pads");
  floor_replay::RunRecord keys = pads;
  keys.script = OnTheKeyboard(pads.script);
  floor_replay::ExpectProgramReplays(keys, "levelup_script_keys", kSeed, "save_start", "program_keys");
}

}  // namespace levelup_script_test
