// Party spells in the running program: floor 1's encounter from the M key,
// the command menu driven to each actor's first spell, and two of the plays
// dumped as pictures of the build (dumps/spell_<class>_f<frame>.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "../battle/battle_fixture.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace spell_battle_test {

namespace fs = std::filesystem;

constexpr int kMKey = 50;

// "CSpell21" from the class of the spell.
std::string ClassName(const CSpell& s) {
  std::string mangled = typeid(s).name();
  size_t i = 0;
  while (i < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[i]))) ++i;
  return mangled.substr(i);
}

// A sturdy target for floors whose kinds have no class yet; it always
// attacks the first front member.
std::unique_ptr<CEnemy> Target(CBattle& battle) {
  auto e = std::make_unique<TestEnemy>(&battle);
  e->hp = e->maxHp = 1000000;
  e->image = LoadImageFile("img/Spell_Spell0_Graph0.png", 0);
  GetImageSize(e->image, &e->width, &e->height);
  e->choose = [&battle] {
    battle.CreateSpell(0);
    battle.targetSlot = 0;
  };
  return e;
}

// One frame of the running program with the given pad bits and keys down.
void Step(const Scenes& s, int bits, std::initializer_list<int> keys = {}) {
  kit::test::SetInput(bits, keys);
  ASSERT_EQ(RunFrame(s), 1);
}

constexpr int kFront[4] = {0, 1, 3, 4};

// Floor 1's encounter from the M key, with characters 0, 1, 3 and 4 (or the
// four given) in front, `hp`, SP for any of their spells, the given agility
// and too weak to end the battle; the battle's formation is built and its
// enemies placed.
void StartFloorOneBattle(const Scenes& s, int agility, int hp = 5000, const int (&front)[4] = kFront) {
  CBattle& battle = *s.battle;
  CDungeon& dungeon = *s.dungeon;
  CParty& party = *s.party;
  s.system->gameMode = GameModePlay;
  for (int slot = 0; slot < 12; ++slot) party.formation[slot] = slot < 4 ? front[slot] : kEmptySlot;
  for (int k : front) {
    party.joined[k] = 1;
    CChara& c = party.Chara(k);
    c.hp = c.maxHp = hp;
    c.sp = c.maxSp = 999;
    c.agility = agility;
    c.attack = c.magic = 1;  // the enemies outlast the plays
  }
  dungeon.SetPosition(1, 19, 19);
  s.town->SetActive(0);
  dungeon.SetActive(1);
  dungeon.LoadFloor(1);
  battle.LoadResources();
  dungeon.Reveal(dungeon.GetX(), dungeon.GetY());
  for (int i = 0; i < 40; ++i) Step(s, 0);
  Step(s, 0, {kMKey});
  Step(s, kPadUp);
  for (int i = 0; i < 300 && battle.IsActive() == 0; ++i) Step(s, 0);
  ASSERT_EQ(battle.IsActive(), 1);
  battle.CreateFormation();
  battle.formationReady = 1;
}

// Frames 40, 70 and 100 of the current play as pictures of the build.
void DumpPlayFrame(const CBattle& battle, const std::string& playing) {
  const int f = battle.actionFrame;
  if (f != 40 && f != 70 && f != 100) return;
  char name[64];
  std::snprintf(name, sizeof name, "spell_%s_f%03d.png", playing.c_str(), f);
  DumpScreen(name);
}

// The field emptied and kind `kind` put alone in slot 1, in the middle.
void PutAlone(CBattle& battle, int kind) {
  for (auto& e : battle.enemy) e.reset();
  if (kind < 0) return;
  battle.CreateEnemy(kind, 1);
  ASSERT_NE(battle.enemy[1], nullptr);
  battle.enemyPos[1] = {320, 170};
}

// Rolls of a fixed sequence, i * step % modulo, so that a run is the same on
// every machine.
std::vector<int> FixedRolls(int step, int modulo) {
  std::vector<int> rolls(200000);
  for (size_t i = 0; i < rolls.size(); ++i) rolls[i] = static_cast<int>(i * step % modulo);
  return rolls;
}

// Frame `i` of a party that only attacks: decide on every second frame of
// its command.
void AttackStep(const Scenes& s, int i) {
  const CBattle& battle = *s.battle;
  int bits = 0;
  if (battle.phase == PhaseCommand) bits = i % 2 ? kPadButton1 : 0;
  Step(s, bits);
}

// An enemy's spell is playing its animation.
bool EnemyPlaying(const CBattle& battle) {
  return battle.phase == PhaseAction && battle.actionStage == StageAnimate && battle.actorSide == 1 &&
         battle.currentSpell != nullptr;
}

// Each party turn: down to the spells, decide, the first spell, decide (and
// decide the target when it asks for one); a frame without a key between
// presses, since a press counts on its first frame down. Runs until `wanted`
// plays have reached frame `countAt`, dumping frames 40, 70 and 100 of each;
// the classes of those plays, in order.
std::vector<std::string> PlayFirstSpells(const Scenes& s, const int (&front)[4], int countAt, size_t wanted) {
  CBattle& battle = *s.battle;
  StartFloorOneBattle(s, 200, 5000, front);
  const FrameRunner frames{s};
  bool anyEnemy = false;
  for (const auto& e : battle.enemy) anyEnemy = anyEnemy || e != nullptr;
  if (!anyEnemy) {
    battle.enemy[0] = Target(battle);
    battle.enemyPos[0] = {320, 200};
  }
  std::vector<std::string> played;
  std::deque<int> keys;
  for (int i = 0; i < 20000 && battle.IsActive() == 1 && played.size() < wanted; ++i) {
    if (battle.phase == PhaseCommand && keys.empty()) keys = {kPadDown, 0, kPadButton1, 0, kPadButton1, 0, kPadButton1, 0};
    if (battle.phase != PhaseCommand) keys.clear();
    const bool partyPlay = battle.phase == PhaseAction && battle.actionStage == StageAnimate &&
                           battle.actorSide == 0 && battle.currentSpell != nullptr;
    int bits = 0;
    if (!keys.empty()) {
      bits = keys.front();
      keys.pop_front();
    }
    frames(1, bits);
    if (partyPlay && battle.actionStage == StageAnimate) {
      const std::string playing = ClassName(*battle.currentSpell);
      if (playing != "CSpell0") {
        DumpPlayFrame(battle, playing);
        if (battle.actionFrame == countAt) played.push_back(playing);
      }
    }
  }
  s.dungeon->ReleaseFloor();
  return played;
}

TEST(SpellBattle, TwoPartySpellsPlayedOnFloorOne) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});  // the step's gauge roll and the encounter roll; zeros after
  WithScenes(1, [&](const Scenes& s) { EXPECT_EQ(PlayFirstSpells(s, kFront, 100, 2).size(), 2u); });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// One showpiece of each of characters 20-27's blocks, cast by its owner in
// the running battle: the comets, the orbs' sparks, the fireball, the
// rainbow strike and the streamers (every one of them runs past frame 70).
TEST(SpellBattle, ShowpiecesOfCharacters20To27) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  const int first[4] = {20, 22, 24, 25};
  const int second[4] = {27, 20, 22, 24};
  kit::test::ScriptRandom({0, 0});
  WithScenes(1, [&](const Scenes& s) {
    const auto played = PlayFirstSpells(s, first, 70, 4);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()),
              (std::set<std::string>{"CSpell201", "CSpell211", "CSpell221", "CSpell226"}));
  });
  kit::test::ScriptRandom({0, 0});
  WithScenes(1, [&](const Scenes& s) { EXPECT_EQ(PlayFirstSpells(s, second, 70, 1).front(), "CSpell236"); });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// Characters 5-19, four at a time in front, each cast its first spell from
// the spell menu of a running battle; frames 40, 70 and 100 of every play are
// dumped (dumps/spell_CSpell26_f040.png ...).
TEST(SpellBattle, Characters5To19CastTheirFirstSpellsFromTheMenu) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  const int groups[4][4] = {{5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 0}};
  std::set<std::string> expected, played;
  for (const auto& front : groups)
    for (int k : front)
      if (k >= 5) expected.insert("CSpell" + std::to_string(5 * k + 1));
  for (const auto& front : groups) {
    kit::test::ScriptRandom({0, 0});
    WithScenes(1, [&](const Scenes& s) {
      CBattle& battle = *s.battle;
      StartFloorOneBattle(s, 200, 60000, front);
      if (HasFailure()) return;
      for (auto& e : battle.enemy) e.reset();
      battle.enemy[1] = Target(battle);
      battle.enemyPos[1] = {320, 200};
      const FrameRunner frames{s};
      std::deque<int> keys;
      std::set<std::string> mine;  // the fourth play runs to its end
      for (int i = 0; i < 40000 && battle.IsActive() == 1 && (mine.size() < 4 || battle.phase == PhaseAction); ++i) {
        if (battle.phase == PhaseCommand && keys.empty())
          keys = {kPadDown, 0, kPadButton1, 0, kPadButton1, 0, kPadButton1, 0};
        if (battle.phase != PhaseCommand) keys.clear();
        int bits = 0;
        if (!keys.empty()) {
          bits = keys.front();
          keys.pop_front();
        }
        frames(1, bits);
        if (battle.phase == PhaseAction && battle.actionStage == StageAnimate && battle.actorSide == 0 &&
            battle.currentSpell != nullptr) {
          const std::string playing = ClassName(*battle.currentSpell);
          if (playing == "CSpell0") continue;
          DumpPlayFrame(battle, playing);
          if (battle.actionFrame == 30) mine.insert(playing);
        }
      }
      played.insert(mine.begin(), mine.end());
      s.dungeon->ReleaseFloor();
    });
    kit::test::StopScriptingRandom();
    kit::test::ClearInput();
  }
  for (const std::string& name : expected) EXPECT_EQ(played.count(name), 1u) << name << " was not cast";
}

// Floor 1's guardian, kind 8, alone on the field: its opening needle rings hit
// the whole front, dumped as pictures of the build.
TEST(SpellBattle, Kind8OpensWithItsNeedleRingsOnTheWholeFront) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    CParty& party = *s.party;
    StartFloorOneBattle(s, 1);  // the guardian acts first
    PutAlone(battle, 8);
    if (HasFatalFailure()) return;

    std::string played;
    int lastFrame = -1;
    for (int i = 0; i < 3000 && battle.IsActive() == 1; ++i) {
      Step(s, 0);
      if (EnemyPlaying(battle)) {
        played = ClassName(*battle.currentSpell);
        lastFrame = battle.actionFrame;
        DumpPlayFrame(battle, played);
      }
      if (!played.empty() && battle.phase != PhaseAction) break;
    }
    EXPECT_EQ(played, "CSpell319");
    // Play returns 1 on frame 160, in the frame that hands over to the numbers.
    EXPECT_EQ(lastFrame, 159);
    // The battle applied the words: every front member took the hit.
    for (int k : {0, 1, 3, 4}) EXPECT_LT(party.Chara(k).hp, party.Chara(k).maxHp) << k;
    s.dungeon->ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// Battle 4's boss, kind 9, against a sturdy party: her ice spells play in
// the running battle, hurt the party and are dumped in their middle
// (dumps/boss_<class>_f<frame>.png).
TEST(SpellBattle, FloorOnesIceQueenCastsHerSpells) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    CDungeon& dungeon = *s.dungeon;
    CParty& party = *s.party;
    StartFloorOneBattle(s, 200, 60000);  // she outlasts the run
    if (HasFailure()) return;
    PutAlone(battle, -1);
    battle.battleId = 4;
    battle.CreateFormation();
    battle.formationReady = 1;
    ASSERT_NE(battle.enemy[0], nullptr);
    kit::test::ScriptRandom(FixedRolls(37, 100));

    // The party only attacks: decide twice (and the target) each turn.
    std::set<std::string> played;
    int hpBefore = 0;
    for (int k : kFront) hpBefore += party.Chara(k).hp;
    for (int i = 0; i < 30000 && battle.IsActive() == 1 && played.size() < 3; ++i) {
      AttackStep(s, i);
      if (!EnemyPlaying(battle)) continue;
      const std::string playing = ClassName(*battle.currentSpell);
      const int f = battle.actionFrame;
      if (playing == "CSpell0" || (f != 60 && f != 100)) continue;
      char name[64];
      std::snprintf(name, sizeof name, "boss_%s_f%03d.png", playing.c_str(), f);
      DumpScreen(name);
      if (f == 100) played.insert(playing);
    }
    int hpAfter = 0;
    for (int k : kFront) hpAfter += party.Chara(k).hp;
    EXPECT_GE(played.size(), 2u);
    for (const std::string& p : played)
      EXPECT_TRUE(p == "CSpell114" || p == "CSpell116" || p == "CSpell117" || p == "CSpell118") << p;
    EXPECT_LT(hpAfter, hpBefore);
    dungeon.ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// Kind 50 of battle 12 alone on the field: its paralysing powder falls across
// the whole screen in the running battle, dumped as pictures of the build.
TEST(SpellBattle, Kind50ScattersItsPowderOverTheWholeScreen) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    StartFloorOneBattle(s, 1, 60000);  // it acts first and the party outlasts it
    if (HasFailure()) return;
    PutAlone(battle, 50);
    if (HasFatalFailure()) return;
    // Rolls up to the width of the screen: the powder spreads across it.
    kit::test::ScriptRandom(FixedRolls(7919, 561));

    // The party only attacks until the kind picks its powder.
    bool playing = false;
    int lastFrame = -1;
    for (int i = 0; i < 30000 && battle.IsActive() == 1; ++i) {
      AttackStep(s, i);
      const bool powder = EnemyPlaying(battle) && ClassName(*battle.currentSpell) == "CSpell167";
      if (powder) {
        playing = true;
        lastFrame = battle.actionFrame;
        DumpPlayFrame(battle, "CSpell167");
      }
      if (playing && !powder) break;
    }
    EXPECT_TRUE(playing);
    // Play returns 1 on frame 140, in the frame that hands over to the numbers.
    EXPECT_EQ(lastFrame, 139);
    s.dungeon->ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// Kinds 82 and 108, each alone on the field: the spirit spells 197 and 198
// and the fire bombs of 199 that their scripts choose play to their last
// frame in the running battle, dumped as pictures of the build.
TEST(SpellBattle, Kinds82And108CastTheirSpiritAndFireSpells) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  struct Case {
    int kind;
    std::map<std::string, int> lastFrames;  // the frame before the play hands over
  };
  const Case cases[] = {{82, {{"CSpell197", 99}, {"CSpell198", 119}}}, {108, {{"CSpell199", 149}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameFolderRun run;
    kit::test::ScriptRandom({0, 0});
    WithScenes(1, [&](const Scenes& s) {
      CBattle& battle = *s.battle;
      StartFloorOneBattle(s, 1, 60000);  // it acts first and the party outlasts it
      if (HasFailure()) return;
      PutAlone(battle, c.kind);
      if (HasFatalFailure()) return;
      battle.enemy[1]->hp = battle.enemy[1]->maxHp = 1000000;
      kit::test::ScriptRandom(FixedRolls(37, 100));

      // The party only attacks while the kind works through its script.
      std::map<std::string, int> seen;
      for (int i = 0; i < 60000 && battle.IsActive() == 1 && seen.size() < c.lastFrames.size(); ++i) {
        AttackStep(s, i);
        if (!EnemyPlaying(battle)) continue;
        const std::string playing = ClassName(*battle.currentSpell);
        if (c.lastFrames.count(playing) == 0) continue;
        DumpPlayFrame(battle, playing);
        if (battle.actionFrame == c.lastFrames.at(playing)) seen[playing] = battle.actionFrame;
      }
      EXPECT_EQ(seen, c.lastFrames);
      s.dungeon->ReleaseFloor();
    });
    kit::test::StopScriptingRandom();
    kit::test::ClearInput();
  }
}

}  // namespace spell_battle_test
