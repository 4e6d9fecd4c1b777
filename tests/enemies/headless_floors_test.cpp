// Random battles of floors 2, 5, 10 and 15 in the running program with their
// real kinds: the party stands on a free cell of the floor, steps with the M
// key held until a battle starts, and fights it out with the basic attack.
// The floor, the field and every enemy spell's play are dumped on each floor;
// the enemies start at 1 hit point with no defense and the party at a great
// many, so every battle is won.
#include <string>
#include <vector>

#include "battle/formation.h"
#include "enemies/enemy_actions_test.h"
#include "headless_battle_run.h"

namespace headless_floors_test {

constexpr int kFacings[4] = {FacingUp, FacingDown, FacingLeft, FacingRight};
constexpr int kPads[4] = {kPadUp, kPadDown, kPadLeft, kPadRight};

bool EventAt(const CEventList& events, int floor, int x, int y) {
  const int here = floor * 10000 + x * 100 + y;
  for (int n = 0; n < kEventCount; ++n) {
    if (events.eventLocation[n] == here) return true;
  }
  return false;
}

// Places the party on a cell of `floor`, away from every event, with a free
// step from it onto another such cell; returns the pad bit of that step.
int StandOnAFreeCell(const Scenes& s, int floor) {
  CDungeon& dungeon = *s.dungeon;
  for (int y = 10; y < kMapSize - 10; ++y) {
    for (int x = 10; x < kMapSize - 10; ++x) {
      if (EventAt(*s.eventList, floor, x, y)) continue;
      dungeon.SetPosition(floor, x, y);
      for (int d = 0; d < 4; ++d) {
        const int nx = x + (kFacings[d] == FacingLeft ? -1 : kFacings[d] == FacingRight ? 1 : 0);
        const int ny = y + (kFacings[d] == FacingUp ? -1 : kFacings[d] == FacingDown ? 1 : 0);
        if (dungeon.CanMove(kFacings[d]) && !EventAt(*s.eventList, floor, nx, ny)) return kPads[d];
      }
    }
  }
  return 0;
}

TEST(HeadlessRun, RandomBattlesOfFloors2_5_10And15) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});
  const CastObserver previous = ObserveCasts([](int n) { Picks().push_back(n); });

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    CDungeon& dungeon = *s.dungeon;
    const FrameRunner frames{s};
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;

    for (int floor : {2, 5, 10, 15}) {
      SCOPED_TRACE(floor);
      const std::string tag = "floor" + std::to_string(floor);
      // Onto the floor as the gate does, on a cell clear of its events.
      s.system->gameMode = GameModePlay;
      s.town->SetActive(0);
      dungeon.LoadFloor(floor);
      const int pad = StandOnAFreeCell(s, floor);
      ASSERT_NE(pad, 0);
      dungeon.SetActive(1);
      battle.LoadResources();
      dungeon.Reveal(dungeon.GetX(), dungeon.GetY());
      frames(40, 0);
      ASSERT_EQ(s.eventList->running, 0);
      DumpScreen((tag + "_dungeon.png").c_str());

      // The M key makes the next step meet a battle of the floor's table.
      kit::test::ScriptRandom({0, 0});
      frames(1, 0, {kMKey});
      frames(1, pad);
      frames(10, 0);
      for (int i = 0; i < 200 && battle.IsActive() == 0; ++i) frames(1, 0);
      ASSERT_EQ(battle.IsActive(), 1);
      frames(1, 0);
      // Every enemy acts first, so each floor's scripts choose before the end.
      int enemies = 0;
      for (int slot = 0; slot < kEnemySlots; ++slot) {
        CEnemy* e = battle.enemy[slot].get();
        if (e == nullptr) continue;
        ++enemies;
        battle.enemyGauge[slot] = kGaugeFull;
        e->hp = 1;
        e->defense = 0;
        e->evasion = 0;
      }
      ASSERT_GT(enemies, 0);
      for (int f = 0; f < kFrontSlots; ++f) {
        const int k = s.party->formation[f];
        if (k == kEmptySlot) continue;
        s.party->chara[k]->maxHp = s.party->chara[k]->hp = 9999999;
      }

      kit::test::ScriptRandom(FixedRolls(200000, 2024u + floor));
      Picks().clear();
      // The field once the way into the battle has faded.
      for (int i = 0; i < 200 && s.system->transitionMode != TransitionNone; ++i) frames(1, 0);
      DumpScreen((tag + "_field.png").c_str());
      const BattleOutcome out = PlayOut(s, tag);
      EXPECT_TRUE(out.victory);
      EXPECT_FALSE(out.defeat);
      EXPECT_FALSE(Picks().empty());
      EXPECT_FALSE(out.played.empty());
      EXPECT_EQ(battle.IsActive(), 0);
      frames(30, 0);
      EXPECT_EQ(dungeon.IsActive(), 1);
      dungeon.ReleaseFloor();
    }
  });
  ObserveCasts(previous);
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace headless_floors_test
