// Fights chained in one scene, frame by frame: each armed by a line's decide
// or by the wait after the fight before, its music, the swirl's wait, the
// wait after the victory, the numbering of the lines around the fights, and
// the state a lost fight leaves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/fight_chain.h"
#include "events/steps.h"
#include "script_fixture.h"

namespace fight_chain_test {

using namespace script;

constexpr int kEventNo = 2037;
constexpr int kFloorMusic = 4343;

// Lines 0 and 10 show the same pair and speaker, so the arming line 10 opens
// with its portraits at rest.
constexpr SceneStep kTalkLines[] = {
    Say(L, 1, 0, {"来たわね。"}),           // 0
    Say(L, 1, 0, {"一戦目よ。"}),           // 10: fight 1, swirl 20, wait 30
    Say(R, 1, 2, {"次だ。"}),               // 40: fight 2, swirl 50, wait 60
    Say(L, 2, 1, {"まだあるの？"}),         // 70: fight 3, swirl 80, wait 90
    Say(R, 2, 1, {"終わりだ。", "帰るぞ。"}),  // 100
};
constexpr ChainFight kTalkFights[] = {
    {.armStep = 10, .battle = {2, "bgm3/戦闘03.OGG", "bgm/MidBossBattle.ogg"}},
    {.armStep = 40, .battle = {1, "bgm3/戦闘03.OGG", "bgm/MidBossBattle.ogg"}},
    {.armStep = 70, .battle = {22, "bgm3/戦闘05.OGG", "bgm/Battle_Boss.ogg"}},
};
constexpr FightChain kTalkChain = MakeFightChain(MakeScene(kEventNo, kTalkLines, 10), kTalkFights);

// A rush: one line arms the first fight, each wait after a victory arms the
// next, and the last one's wait resumes at its own step.
constexpr SceneStep kRushLines[] = {
    Say(L, 1, 0, {"始めるわよ。"}),  // 0: fight 1, swirl 10, wait 20
    Say(R, 1, 2, {"終わった。"}),    // 100
};
constexpr ChainFight kRushFights[] = {
    {.armStep = 0, .battle = {48, "bgm3/戦闘04.OGG", "bgm/MidBossBattle.ogg"}},
    {.armStep = 20, .battle = {54, "bgm3/戦闘04.OGG", "bgm/MidBossBattle.ogg"}},
    {.armStep = 40, .battle = {55, "bgm3/戦闘07.OGG", "bgm/Battle_Boss.ogg"}, .resumeStep = 100},
};
constexpr FightChain kRushChain = MakeFightChain(MakeScene(2040, kRushLines, 10), kRushFights);

class CChainProbe : public CEvent {
 public:
  CChainProbe(CEventList* list, const FightChain& chain) : chain_(chain) {
    LoadPictures(*this, list, {Portrait(0), Portrait(1)});
  }
  int Run() override {
    if (PlayFightChainStep(*this, chain_) == kSceneFinished) {
      SetState(*eventList, chain_.talk.eventNo, EventDone);
      return EndDungeonScript(*this, kTpCheck);
    }
    return FinishDungeonFrame(*this, 20);
  }

 private:
  const FightChain& chain_;
};

class FightChainTest : public ScriptTest {
 protected:
  FightChainTest() { dungeon.floorMusic = kFloorMusic; }
  void Begin(const FightChain& chain) {
    events.eventState[chain.talk.eventNo] = EventArmed;
    events.currentEvent = std::make_unique<CChainProbe>(&events, chain);
    events.running = 1;
    battle.active = 0;
  }
  // Frames until the battle takes over, decide held all the while.
  int SwirlFrames() {
    int frames = 0;
    while (battle.active == 0 && frames < 100) {
      Frame({ButtonDecide});
      ++frames;
    }
    return frames;
  }
  // The battle won: it hands the script back under the uncover.
  void Win() {
    battle.active = 0;
    system.transitionMode = TransitionNone;
    events.running = 1;
  }
  // The hand-off's calls, in order, on the frame that arms a fight.
  static std::vector<std::string> Music(const std::vector<TraceCall>& calls) {
    std::vector<std::string> music;
    for (const auto& c : calls) {
      if (c.op == "ReleaseSound" || c.op == "LoadSoundFile" || c.op == "StopSound" || c.op == "PlaySoundHandle") {
        music.push_back(c.op + " " + c.args);
      }
    }
    return music;
  }
  std::vector<std::string> ExpectedHandOff(int oldMusic, const char* piece) const {
    return {"ReleaseSound " + std::to_string(oldMusic), "LoadSoundFile \"" + std::string(piece) + "\",3,-1",
            "StopSound " + std::to_string(kFloorMusic),
            "PlaySoundHandle " + std::to_string(battle.eventMusic) + ",3,1"};
  }
};

TEST_F(FightChainTest, ThreeFightsEachWaitFiftySixFramesAfterADecideAtRestAndStopTheFloorMusic) {
  for (int musicSet : {0, 1}) {
    SCOPED_TRACE(musicSet);
    party.musicSet = musicSet;
    Begin(kTalkChain);
    for (int f = 0; f < 4; ++f) Frame();
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 10);
    EXPECT_EQ(Script().frameCounter, 4);  // same pair and speaker: at rest
    for (const ChainFight& fight : kTalkFights) {
      SCOPED_TRACE(fight.armStep);
      ASSERT_EQ(Script().step, fight.armStep);
      for (int f = 0; f < 4; ++f) Frame();
      const int oldMusic = battle.eventMusic;
      const auto calls = Frame({ButtonDecide});
      EXPECT_EQ(Music(calls), ExpectedHandOff(oldMusic, musicSet == 0 ? fight.battle.music : fight.battle.otherMusic));
      EXPECT_EQ(battle.battleId, fight.battle.battleId);
      EXPECT_EQ(system.transitionMode, TransitionBattle);
      EXPECT_EQ(Script().step, fight.armStep + 10);
      EXPECT_EQ(SwirlFrames(), 56);
      EXPECT_EQ(events.running, 0);
      EXPECT_EQ(Script().step, fight.armStep + 20);
      EXPECT_EQ(Script().frameCounter, 0);
      Win();
      EXPECT_EQ(FramesInStep(fight.armStep + 20, {ButtonDecide}), 40);
      EXPECT_EQ(Script().frameCounter, 0);
    }
    EXPECT_EQ(Script().step, 100);
    EXPECT_EQ(events.eventState[kEventNo], EventArmed);
    Frame({ButtonDecide});
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[kEventNo], EventDone);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
  }
}

TEST_F(FightChainTest, ADecideOnTheArmingLinesFirstFrameLeavesAFiftyNineFrameSwirl) {
  Begin(kTalkChain);
  GoTo(Script(), 40, 0);  // a new pair: the portraits slide from 0
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 50);
  EXPECT_EQ(Script().frameCounter, 1);
  EXPECT_EQ(SwirlFrames(), 59);
}

TEST_F(FightChainTest, ALostSecondFightLeavesTheEventArmed) {
  Begin(kTalkChain);
  GoTo(Script(), 10, 4);
  Frame({ButtonDecide});
  SwirlFrames();
  Win();
  while (Script().step != 40) Frame();
  for (int f = 0; f < 4; ++f) Frame();
  Frame({ButtonDecide});
  EXPECT_EQ(SwirlFrames(), 56);
  ASSERT_EQ(battle.active, 1);
  EXPECT_EQ(battle.battleId, 1);
  // The defeat deletes the script; the main loop never calls it again.
  events.currentEvent.reset();
  events.running = 0;
  battle.active = 0;
  system.transitionMode = TransitionNone;
  EXPECT_EQ(events.eventState[kEventNo], EventArmed);
}

TEST_F(FightChainTest, ARushArmsEachFightFromTheWaitBeforeItWithAFullSixtyFrameSwirl) {
  Begin(kRushChain);
  GoTo(Script(), 0, 4);
  Frame({ButtonDecide});
  EXPECT_EQ(battle.battleId, 48);
  EXPECT_EQ(SwirlFrames(), 56);
  for (int k = 1; k < 3; ++k) {
    const ChainFight& next = kRushFights[k];
    SCOPED_TRACE(next.battle.battleId);
    Win();
    for (int f = 1; f < 40; ++f) Frame();
    const int oldMusic = battle.eventMusic;
    const auto calls = Frame();  // the wait's fortieth frame arms the next fight
    EXPECT_EQ(Music(calls), ExpectedHandOff(oldMusic, next.battle.music));
    EXPECT_EQ(battle.battleId, next.battle.battleId);
    EXPECT_EQ(Script().step, next.armStep + 10);
    EXPECT_EQ(Script().frameCounter, 0);
    EXPECT_EQ(SwirlFrames(), 60);
  }
  Win();
  EXPECT_EQ(FramesInStep(60, {}), 40);
  EXPECT_EQ(Script().step, 100);  // the last fight's own resume step
  EXPECT_EQ(Script().frameCounter, 0);
}

TEST_F(FightChainTest, LinesAreNumberedAroundTheFightsAndAMiswiredChainIsCounted) {
  constexpr int kLineSteps[] = {0, 10, 40, 70, 100};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ChainLineStep(kTalkChain, i), kLineSteps[i]) << i;
  EXPECT_EQ(ChainLineStep(kTalkChain, 5), -1);
  EXPECT_EQ(ChainLineStep(kRushChain, 1), 100);

  static constexpr ChainFight kUnreached[] = {{.armStep = 10}, {.armStep = 35}};  // 35 is no line, no wait
  static constexpr ChainFight kTwice[] = {{.armStep = 10}, {.armStep = 10}};
  static constexpr ChainFight kOntoAWait[] = {{.armStep = 10, .resumeStep = 30}};  // the next line on the wait
  const Scene talk = MakeScene(kEventNo, kTalkLines, 10);
  const struct {
    const char* how;
    FightChain chain;
    int faults;
  } kCases[] = {
      {"sound", kTalkChain, 0},
      {"rush", kRushChain, 0},
      {"a fight nothing arms", MakeFightChain(talk, kUnreached), 1},
      {"two fights on one step", MakeFightChain(talk, kTwice), 1},
      {"a line on a fight's wait", MakeFightChain(talk, kOntoAWait), 1},
  };
  for (const auto& c : kCases) EXPECT_EQ(FightChainFaults(c.chain), c.faults) << c.how;
}

}  // namespace fight_chain_test
