// Floor 18's boss scene: its odd steps between the tens, battle 41 fifty-six
// frames after the last decide before it, the talk forty frames after the
// victory, and Wembric's join with his fixed figures.
#include "floors18_20.h"

namespace {

class Floor18BossScene : public UpperFloorTest {};

TEST_F(Floor18BossScene, PlaysEveryStepInOrderFightsBattle41AndJoinsWembricWithHisFigures) {
  party.joined[31] = 0;
  ASSERT_NE(StartAt(1816), nullptr);
  EXPECT_EQ(Script().lastImage, 10);
  const std::string steps = PlaySteps(5000, true);
  EXPECT_EQ(steps, Tens(0, 260) + "261 " + Tens(270, 510) + "511 512 " + Tens(520, 540) + "541 " + Tens(550, 1060));
  EXPECT_EQ(lastBattle, 41);
  EXPECT_EQ(events.eventState[1816], EventDone);
  EXPECT_EQ(party.joined[31], 1);
  const CChara& w = party.Chara(31);
  EXPECT_EQ(w.recoveryRate, 6);
  const int kResist[6] = {163, 169, 165, 166, 167, 69};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.resist[i], kResist[i]);
  EXPECT_EQ(w.poisonResist, 15);
  EXPECT_EQ(w.debuffResist, 15);
  EXPECT_EQ(w.maxTp, 2);
  EXPECT_EQ(w.tp, 2);
  EXPECT_EQ(party.JoinExp(), w.exp);
}

TEST_F(Floor18BossScene, OneAlreadyJoinedKeepsHisRecordAndTheSceneStillEndsDone) {
  party.joined[31] = 1;
  party.Chara(31).recoveryRate = 1;
  party.Chara(31).maxTp = 9;
  ASSERT_NE(StartAt(1816), nullptr);
  PlaySteps(5000, true);
  EXPECT_EQ(events.eventState[1816], EventDone);
  EXPECT_EQ(party.Chara(31).recoveryRate, 1);
  EXPECT_EQ(party.Chara(31).maxTp, 9);
}

TEST_F(Floor18BossScene, TheBattleStarts56FramesAfterStep230AndTheTalkResumes40FramesAfterTheVictory) {
  ASSERT_NE(StartAt(1816), nullptr);
  int n = 0;
  while (Script().step != 230 && n++ < 2000) Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
  while (Script().frameCounter < 4) Frame();
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 240);
  EXPECT_EQ(battle.battleId, 41);
  EXPECT_EQ(system.transitionMode, TransitionBattle);
  int frames = 0;
  while (!battle.active && frames++ < 100) Frame();
  EXPECT_EQ(frames, 56);
  EXPECT_EQ(events.running, 0);
  WinBattle();
  frames = 0;
  while (Script().step == 250 && frames++ < 100) Frame();
  EXPECT_EQ(frames, 40);
  EXPECT_EQ(Script().step, 260);
}

TEST_F(Floor18BossScene, TheJoinNoticeTakesDecideOnlyFromItsHundredAndTwentiethFrame) {
  ASSERT_NE(StartAt(1816), nullptr);
  int n = 0;
  while (Script().step != 1060 && n++ < 5000) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    WinBattle();
  }
  ASSERT_EQ(Script().step, 1060);
  // Decide on every second frame from the notice's first: the press on its
  // 120th frame ends it, the 60 before do nothing.
  int frames = 0;
  while (!ended && frames < 200) {
    ++frames;
    Frame(frames % 2 == 0 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
  }
  EXPECT_EQ(frames, 120);
}

}  // namespace
