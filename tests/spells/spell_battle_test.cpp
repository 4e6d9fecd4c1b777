// Party spells in the running program: floor 1's encounter from the M key,
// the command menu driven to each actor's first spell, and two of the plays
// dumped as pictures of the build (dumps/spell_<class>_f<frame>.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "../battle/battle_fixture.h"
#include "../shell/game_folder.h"
#include "../shell/temp_dir.h"
#include "archive/archive_key.h"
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

namespace {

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
CEnemy* Target(CBattle& battle) {
  auto* e = new TestEnemy(&battle);
  e->hp = e->maxHp = 1000000;
  e->image = LoadImageFile("img/Spell_Spell0_Graph0.png", 0);
  GetImageSize(e->image, &e->width, &e->height);
  e->choose = [&battle] {
    battle.CreateSpell(0);
    battle.targetSlot = 0;
  };
  return e;
}

TEST(SpellBattle, TwoPartySpellsPlayedOnFloorOne) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  TempDir dir;
  LayOutGameFolder(dir.path());
  kit::test::InitHeadless();
  SetArchiveKey(kBuiltInArchiveKey);
  kit::test::ScriptRandom({0, 0});  // the step's gauge roll and the encounter roll; zeros after

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    CDungeon& dungeon = *s.dungeon;
    CParty& party = *s.party;
    s.system->gameMode = GameModePlay;
    // Characters 0, 1, 3 and 4 in front, with SP for any of their spells.
    const int front[4] = {0, 1, 3, 4};
    for (int slot = 0; slot < 12; ++slot) party.formation[slot] = slot < 4 ? front[slot] : EmptySlot;
    for (int k : front) {
      party.joined[k] = 1;
      CChara& c = party.Chara(k);
      c.hp = c.maxHp = 5000;
      c.sp = c.maxSp = 999;
      c.agility = 200;
      c.attack = c.magic = 1;  // the enemies outlast two plays
    }
    auto frame = [&](int bits, std::initializer_list<int> keys = {}) {
      kit::test::SetInput(bits, keys);
      ASSERT_EQ(RunFrame(s), 1);
    };

    dungeon.SetPosition(1, 19, 19);
    s.town->SetActive(0);
    dungeon.SetActive(1);
    dungeon.LoadFloor(1);
    battle.LoadResources();
    dungeon.Reveal(dungeon.GetX(), dungeon.GetY());
    for (int i = 0; i < 40; ++i) frame(0);
    frame(0, {kMKey});
    frame(kPadUp);
    for (int i = 0; i < 300 && battle.IsActive() == 0; ++i) frame(0);
    ASSERT_EQ(battle.IsActive(), 1);
    battle.CreateFormation();
    battle.formationReady = 1;
    bool anyEnemy = false;
    for (CEnemy* e : battle.enemy) anyEnemy = anyEnemy || e != nullptr;
    if (!anyEnemy) {
      battle.enemy[0] = Target(battle);
      battle.enemyPos[0] = {320, 200};
    }

    // Each party turn: down to the spells, decide, the first spell, decide
    // (and decide the target when it asks for one); a frame without a key
    // between presses, since a press counts on its first frame down.
    std::deque<int> keys;
    int plays = 0;
    std::string playing;
    for (int i = 0; i < 20000 && battle.IsActive() == 1 && plays < 2; ++i) {
      if (battle.phase == PhaseCommand && keys.empty()) keys = {kPadDown, 0, kPadButton1, 0, kPadButton1, 0, kPadButton1, 0};
      if (battle.phase != PhaseCommand) keys.clear();
      const bool partyPlay = battle.phase == PhaseAction && battle.actionStage == StageAnimate &&
                             battle.actorSide == 0 && battle.currentSpell != nullptr;
      int bits = 0;
      if (!keys.empty()) {
        bits = keys.front();
        keys.pop_front();
      }
      frame(bits);
      if (partyPlay && battle.actionStage == StageAnimate) {
        playing = ClassName(*battle.currentSpell);
        const int f = battle.actionFrame;
        if (playing != "CSpell0" && (f == 40 || f == 70 || f == 100)) {
          char name[64];
          std::snprintf(name, sizeof name, "spell_%s_f%03d.png", playing.c_str(), f);
          DumpScreen(name);
          if (f == 100) ++plays;
        }
      }
    }
    EXPECT_EQ(plays, 2);
    dungeon.ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace
