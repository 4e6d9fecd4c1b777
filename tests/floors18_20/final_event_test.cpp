// The final event: its steps in order, the battle it fights, the timings of
// its swirl, flashes, fades and pictures, and the closing work that ends the
// story in the town: stars, joins, the post-game's arming, the explored map,
// and nothing written to a slot.
#include <algorithm>
#include <filesystem>

#include "floors18_20.h"
#include "town/town.h"

namespace {

constexpr int kFlags[] = {2046, 2047, 2048, 2049};

class FinalEvent : public UpperFloorTest {
 protected:
  FinalEvent() {
    for (int& s : party.star) s = 0;
    for (int k = 0; k < kCharaCount; ++k) party.joined[k] = 0;
  }
  void SetFlags(int value) {
    for (int f : kFlags) events.eventState[f] = value;
  }
  // Decide on every second frame until the step is `step`; winning battles.
  void PlayTo(int step) {
    for (int n = 1; n <= 20000 && Script().step != step; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      WinBattle();
    }
    ASSERT_EQ(Script().step, step);
  }
  // Frames the script stays in its current step with no button.
  int FramesInCurrentStep() {
    const int step = Script().step;
    int n = 0;
    while (!ended && Script().step == step && n < 2000) {
      Frame();
      ++n;
    }
    return n;
  }
  // Frames of the step in which a full-screen picture is drawn under alpha
  // 255 or more (the kit holds the blend there: fully opaque).
  int OpaqueFrames(int step) {
    int opaque = 0;
    for (int n = 0; n < 2000 && !ended && Script().step == step; ++n) {
      bool full = false;
      for (const auto& a : ArgsOf(Frame(), "SetBlend")) {
        const int mode = std::stoi(a.substr(0, a.find(',')));
        const int param = std::stoi(a.substr(a.find(',') + 1));
        full = full || (mode == 1 && param >= 255);
      }
      opaque += full;
    }
    return opaque;
  }
  // Straight to the closing step, with the last picture's fade done.
  void Close() {
    ASSERT_NE(StartAt(2019), nullptr);
    Script().step = 1450;
    for (int n = 0; n < 400 && !ended; ++n) Frame();
    ASSERT_TRUE(ended);
  }
};

TEST_F(FinalEvent, PlaysEveryStepInOrderAndEndsInTheTownStillArmed) {
  ASSERT_NE(StartAt(2019), nullptr);
  EXPECT_EQ(Script().lastImage, 21);
  const std::string steps = PlaySteps(20000, true);
  EXPECT_EQ(steps, Tens(0, 900) + Tens(920, 950) + Tens(1010, 1450));
  EXPECT_EQ(lastBattle, 46);
  EXPECT_TRUE(ended);
  EXPECT_EQ(events.eventState[2019], EventArmed);
  EXPECT_EQ(dungeon.floor, 0);
  EXPECT_EQ(town.IsActive(), 1);
  EXPECT_EQ(system.transitionMode, TransitionUncover);
  for (int entry : {2, 9996, 9997, 9998, 9999}) EXPECT_EQ(system.work[entry], 0) << entry;
}

TEST_F(FinalEvent, FightsBattle68OnlyWithAllFourBarriersDown) {
  const struct {
    int flags[4];
    int battle;
  } kCases[] = {{{1, 1, 1, 1}, 68}, {{1, 1, 0, 1}, 46}, {{1, 1, 1, 2}, 46}, {{0, 0, 0, 0}, 46}};
  for (const auto& c : kCases) {
    for (int i = 0; i < 4; ++i) events.eventState[kFlags[i]] = c.flags[i];
    ASSERT_NE(StartAt(2019), nullptr);
    PlayTo(390);
    Frame({ButtonDecide});
    EXPECT_EQ(battle.battleId, c.battle);
    events.currentEvent.reset();
    events.running = 0;
  }
}

TEST_F(FinalEvent, TheSwirlWaits56FramesAfterADecideAtRestAnd58AfterOneAtCounter2) {
  for (int counter : {4, 2}) {
    ASSERT_NE(StartAt(2019), nullptr);
    PlayTo(390);
    while (Script().frameCounter < counter - 1) Frame();
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 400);
    EXPECT_EQ(Script().frameCounter, counter);
    int frames = 0;
    while (!battle.active && frames++ < 100) Frame();
    EXPECT_EQ(frames, 60 - counter);
    WinBattle();
    events.currentEvent.reset();
    events.running = 0;
  }
}

TEST_F(FinalEvent, TheEndingEventMusicStartsOnTheThirdFrameAfterTheVictory) {
  ASSERT_NE(StartAt(2019), nullptr);
  PlayTo(410);
  std::vector<std::string> loads;
  for (int n = 0; n < 3; ++n) loads.push_back(ArgsOf(Frame(), "LoadSoundFile").empty() ? "" : "load");
  EXPECT_EQ(loads, (std::vector<std::string>{"", "", "load"}));
  EXPECT_NE(system.work[2], 0);
  EXPECT_EQ(FramesInCurrentStep(), 37);
}

// Zintara first takes her leave; only once Kwellith has entrusted Ivrelle to
// her does she thank everyone, so that her goodbye at 1010 thanks them again.
TEST_F(FinalEvent, ZintaraTakesHerLeaveAt880AndThanksEveryoneAt900) {
  const struct {
    int step;
    const char* said;
    const char* notYet;
  } kCases[] = {
      {880, "私たちはこれで失礼します", "お世話になりました"},
      {890, "その子のこと、頼んだわよ", "お世話になりました"},
      {900, "皆さん、いろいろとお世話になりました", "失礼します"},
  };
  ASSERT_NE(StartAt(2019), nullptr);
  for (const auto& c : kCases) {
    PlayTo(c.step);
    std::string texts;
    for (const auto& a : ArgsOf(Frame(), "DrawTextFormat")) texts += a + "\n";
    EXPECT_NE(texts.find(c.said), std::string::npos) << c.step << ":\n" << texts;
    EXPECT_EQ(texts.find(c.notYet), std::string::npos) << c.step << ":\n" << texts;
  }
}

TEST_F(FinalEvent, TheGuidesFlashIsOpaqueFor18FramesAndGoneAfter60) {
  ASSERT_NE(StartAt(2019), nullptr);
  PlayTo(810);
  const auto decideFrame = ArgsOf(Frame({ButtonDecide}), "SetBlend");
  EXPECT_EQ(Script().step, 820);
  EXPECT_EQ(system.work[9999], 60);
  // Opaque for 18 frames: the decide's own frame at 6 × 60, then 59 down to
  // 43 in the fade, which reaches 0 on its 60th frame.
  EXPECT_NE(std::find(decideFrame.begin(), decideFrame.end(), "1,360"), decideFrame.end());
  EXPECT_EQ(1 + OpaqueFrames(820), 18);
  EXPECT_EQ(Script().step, 830);
  EXPECT_EQ(system.work[9999], 0);
}

TEST_F(FinalEvent, TheWhiteRisesFor300FramesAndTheFirstPictureStaysUnderFullWhiteFor45More) {
  ASSERT_NE(StartAt(2019), nullptr);
  PlayTo(1360);
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 1370);
  EXPECT_EQ(system.work[2], 0);  // the scenes' music released
  EXPECT_EQ(FramesInCurrentStep(), 300);
  EXPECT_EQ(Script().step, 1380);
  EXPECT_NE(system.work[2], 0);  // the ending's music
  EXPECT_EQ(OpaqueFrames(1380), 45);
  EXPECT_EQ(Script().step, 1390);
}

TEST_F(FinalEvent, EachPictureTakesDecideOnlyOnceItsFadeHasReached60) {
  ASSERT_NE(StartAt(2019), nullptr);
  PlayTo(1390);
  for (int step : {1390, 1410, 1430}) {
    SCOPED_TRACE(step);
    ASSERT_EQ(Script().step, step);
    int frames = 0;
    while (Script().step == step && frames < 200) {
      ++frames;
      Frame(frames % 2 == 0 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(FramesInCurrentStep(), 60);  // the fade out
  }
  EXPECT_EQ(Script().step, 1450);
}

TEST_F(FinalEvent, TheClosingIsBlackFor105FramesAndDoneOnTheFrameItsCounterReaches360) {
  ASSERT_NE(StartAt(2019), nullptr);
  Script().step = 1450;
  int frames = 0;
  int black = 0;
  while (!ended && frames < 400) {
    ++frames;
    const auto calls = Frame();
    for (const auto& a : ArgsOf(calls, "SetBlend")) {
      black += a == "1," + std::to_string(system.work[9996]) && system.work[9996] >= 255;
    }
  }
  EXPECT_EQ(frames, 360);
  EXPECT_EQ(black, 105);  // counts 255-359; the 360th frame, black as well, is the next test's
  EXPECT_EQ(events.running, 0);
}

// The fade's last frame is the one that closes the story: it stays black over
// the first ending picture, and the town follows on the next frame. Drawn
// without its black the picture would flash at full strength for a frame.
TEST_F(FinalEvent, TheClosingFrameStaysBlackOverTheFirstPicture) {
  ASSERT_NE(StartAt(2019), nullptr);
  Script().step = 1450;
  const std::string picture = "0,0," + std::to_string(Script().image[18]) + ",1";
  const std::string black = "0,0," + std::to_string(system.blackScreen) + ",0";
  std::vector<TraceCall> last;
  for (int n = 0; n < 400 && !ended; ++n) last = Frame();
  ASSERT_TRUE(ended);
  // After the picture's last draw comes the black screen at full alpha, and
  // nothing else is drawn over it.
  int pictureAt = -1;
  for (int i = 0; i < static_cast<int>(last.size()); ++i) {
    if (last[i].op == "DrawImage" && last[i].args == picture) pictureAt = i;
  }
  ASSERT_GE(pictureAt, 0);
  std::vector<std::string> after;
  for (int i = pictureAt + 1; i < static_cast<int>(last.size()); ++i) {
    if (last[i].op == "SetBlend" || last[i].op.rfind("Draw", 0) == 0) after.push_back(last[i].op + " " + last[i].args);
  }
  const std::vector<std::string> expected = {"SetBlend 0,0", "SetBlend 1,360", "DrawImage " + black, "SetBlend 0,0"};
  EXPECT_EQ(after, expected);
  for (int entry : {9996, 9997, 9998, 9999}) EXPECT_EQ(system.work[entry], 0) << entry;
}

// ---- The closing work ----------------------------------------------------------

TEST_F(FinalEvent, AFirstClearWithABarrierStandingSetsStar0AloneAndJoinsNobody) {
  SetFlags(1);
  events.eventState[2049] = 0;
  Close();
  EXPECT_EQ(party.star[0], 1);
  EXPECT_EQ(party.star[1], 0);
  EXPECT_EQ(party.star[2], 0);
  EXPECT_EQ(party.star[5], 0);
  EXPECT_EQ(party.joined[32], 0);
  EXPECT_EQ(party.joined[33], 0);
}

TEST_F(FinalEvent, WithAllFourBarriersDownStar5AndZintaraAndIvrelleJoinWithTheirFigures) {
  SetFlags(1);
  Close();
  EXPECT_EQ(party.star[5], 1);
  const struct {
    int chara;
    int recovery;
    int resist0;
    int poison;
    int maxTp;
  } kCases[] = {{32, 20, 102, 6, 17}, {33, 16, 78, 12, 14}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.chara);
    const CChara& k = party.Chara(c.chara);
    EXPECT_EQ(party.joined[c.chara], 1);
    EXPECT_EQ(k.recoveryRate, c.recovery);
    EXPECT_EQ(k.resist[0], c.resist0);
    EXPECT_EQ(k.poisonResist, c.poison);
    EXPECT_EQ(k.maxTp, c.maxTp);
    EXPECT_EQ(k.tp, c.maxTp);
  }
  // Already joined: their records stay as the party made them.
  party.Chara(32).recoveryRate = 3;
  Close();
  EXPECT_EQ(party.Chara(32).recoveryRate, 3);
}

TEST_F(FinalEvent, Star1AndTheFirstRushOnlyWithCharacters0To31AllJoined) {
  for (int k = 0; k < 32; ++k) party.joined[k] = 1;
  party.joined[17] = 0;
  Close();
  EXPECT_EQ(party.star[1], 0);
  EXPECT_EQ(events.eventState[2037], EventOff);
  party.joined[17] = 1;
  Close();
  EXPECT_EQ(party.star[1], 1);
  EXPECT_EQ(events.eventState[2037], EventArmed);
}

TEST_F(FinalEvent, Star2OnlyWithItems0To99AllSeen) {
  for (int i = 0; i < 100; ++i) party.itemSeen[i] = 1;
  party.itemSeen[99] = 0;
  Close();
  EXPECT_EQ(party.star[2], 0);
  party.itemSeen[99] = 1;
  Close();
  EXPECT_EQ(party.star[2], 1);
}

TEST_F(FinalEvent, TheSealsOf9And20OpenOnlyOnceFloor1HasToldOfThem) {
  for (int told : {0, 1, 2}) {
    events.eventState[117] = told;
    events.eventState[923] = events.eventState[2041] = EventOff;
    Close();
    EXPECT_EQ(events.eventState[923], told == 2 ? EventArmed : EventOff);
    EXPECT_EQ(events.eventState[2041], told == 2 ? EventArmed : EventOff);
  }
}

TEST_F(FinalEvent, TheRematchesAreArmedExactlyForTheJoinedCharacters) {
  const int kJoined[] = {24, 5, 31, 9, 10};
  for (int k : kJoined) party.joined[k] = 1;
  party.joined[22] = 2;  // only 1 counts as joined
  Close();
  const struct {
    int chara;
    int eventNo;
  } kTable[] = {{24, 1817}, {6, 2032},  {17, 2033}, {29, 2034}, {26, 2035}, {21, 2036},
                {22, 1932}, {5, 1933},  {31, 1934}, {30, 1935}, {25, 527},  {7, 528},
                {11, 529},  {19, 816},  {23, 1036}, {10, 1241}, {13, 1242}, {9, 428}};
  int armed = 0;
  for (const auto& r : kTable) {
    SCOPED_TRACE(r.eventNo);
    EXPECT_EQ(events.eventState[r.eventNo], party.joined[r.chara] == 1 ? EventArmed : EventOff);
    armed += events.eventState[r.eventNo] == EventArmed;
  }
  EXPECT_EQ(armed, 5);
}

TEST_F(FinalEvent, TheGatesTilesTalksAndStairsAreArmedAndTheAreaStartIsArmedUnlessDone) {
  events.eventState[2100] = EventDone;
  events.eventState[2101] = EventArmed;
  events.eventState[2102] = EventOff;
  events.eventState[2103] = 7;
  events.eventState[2104] = EventDone;
  Close();
  for (int n : {919, 920, 921, 2038, 2042, 2043, 2044, 2045, 2050}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
  for (int n = 2020; n <= 2031; ++n) EXPECT_EQ(events.eventState[n], EventArmed) << n;
  EXPECT_EQ(events.eventState[2100], EventDone);
  EXPECT_EQ(events.eventState[2101], EventArmed);
  EXPECT_EQ(events.eventState[2102], EventArmed);
  EXPECT_EQ(events.eventState[2103], EventArmed);
  EXPECT_EQ(events.eventState[2104], EventDone);
}

TEST_F(FinalEvent, AReplayLowersNoState) {
  const int kArmed[] = {919, 920, 921, 923, 1817, 1932, 2020, 2031, 2037, 2038, 2041, 2042, 2045, 2050, 428, 816};
  for (int n : kArmed) events.eventState[n] = EventDone;
  for (int k = 0; k < kCharaCount; ++k) party.joined[k] = 1;
  events.eventState[117] = EventDone;
  Close();
  for (int n : kArmed) EXPECT_EQ(events.eventState[n], EventDone) << n;
}

TEST_F(FinalEvent, TheClosingWritesFloor20sExploredMapAndNoSlot) {
  dungeon.observMap[5][24] = 1;
  dungeon.observMap[6][24] = 0;
  Close();
  const std::filesystem::path map = "save/data/DT20.kzd";
  ASSERT_TRUE(std::filesystem::exists(map));
  EXPECT_EQ(std::filesystem::file_size(map), 2500u);
  for (const char* slot : {"save/save1", "save/save2", "save/save3"}) {
    EXPECT_TRUE(!std::filesystem::exists(slot) || std::filesystem::is_empty(slot)) << slot;
  }
}

TEST_F(FinalEvent, TheTownsFormationComesBackWithFullHpSpAndTp) {
  town.savedFormation[0] = 0;
  town.savedFormation[1] = 4;
  party.Chara(4).hp = 1;
  party.Chara(4).tp = 0;
  Close();
  EXPECT_EQ(party.formation[0], 0);
  EXPECT_EQ(party.formation[1], 4);
  EXPECT_EQ(party.Chara(4).hp, party.Chara(4).maxHp);
  EXPECT_EQ(party.Chara(4).tp, party.Chara(4).maxTp);
}

}  // namespace
