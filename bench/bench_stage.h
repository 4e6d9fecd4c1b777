// What the benchmarks that play real scenes share: the headless kit set up as
// the game sets it up, the game folder entered, and a battle and a dungeon
// wired as the game wires them, with four in the party.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "archive/archive_key.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/report.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"

namespace bench {

// Starts the headless kit with the game's filter and sound set-up (filtered
// drawing, streamed music) and the random numbers from VORRENDAL_SEED (1
// unless set), and enters the game folder: BENCH_GAME_DIR, else game/ of the
// working directory (laid out by scripts/game-folder). False, said on stderr
// under the name the program reports as (ReportAs), when there is none.
inline bool EnterGame() {
  setenv("VORRENDAL_SEED", "1", 0);
  kit::test::InitHeadless();
  SetFilterMode(1);
  SetSoundLoadMode(3);
  SetArchiveKey(kBuiltInArchiveKey);
  const char* dir = std::getenv("BENCH_GAME_DIR");
  const std::filesystem::path game = dir ? dir : "game";
  if (!std::filesystem::exists(game / "IMG.DXA")) {
    ReportLine("no game folder at " + game.string() + " (run scripts/game-folder)");
    return false;
  }
  std::filesystem::current_path(game);
  return true;
}

// No enemy need stand on the field for a spell's play to draw: the enemies'
// places are set, and each of the four in the party has the HP and SP to
// take what a play does.
struct Stage {
  CKeyInput keys;
  CSystem system;
  CEquip equip;
  CParty party;
  CTown town;
  CDungeon dungeon;
  CEventList events;
  CBattle battle;

  Stage() {
    party.SetSystem(&system);
    party.SetEquip(&equip);
    battle.SetKeyInput(&keys)->SetSystem(&system)->SetParty(&party)->SetTown(&town);
    battle.SetDungeon(&dungeon)->SetEventList(&events);
    dungeon.SetBattle(&battle)->SetParty(&party)->SetSystem(&system);
    town.SetParty(&party)->SetSystem(&system)->SetKeyInput(&keys);
    system.transitionMode = TransitionNone;
    for (int& f : party.formation) f = kEmptySlot;
    for (int slot = 0; slot < 4; ++slot) {
      party.formation[slot] = slot;
      party.joined[slot] = 1;
      CChara& c = *party.chara[slot];
      c.level = 10;
      c.hp = c.maxHp = 1000;
      c.sp = c.maxSp = 500;
    }
    battle.formationReady = 1;
    battle.enemyPos[0] = {120, 180};
    battle.enemyPos[1] = {260, 200};
    battle.enemyPos[2] = {400, 190};
    battle.enemyPos[3] = {530, 210};
  }

  // Spell `no` as the battle creates it: cast by the party's first member on
  // the second enemy (party spells, below 300), or by the first enemy on the
  // third member (enemy spells). The form changes are cast by the boss whose
  // pictures they swap, put in the first enemy's place.
  std::unique_ptr<CSpell> MakeSpell(int no) {
    const bool enemy = no >= 300;
    if (const int kind = FormCasterKind(no); kind >= 0) {
      battle.enemy[0].reset();
      battle.CreateEnemy(kind, 0);
    }
    battle.actorSide = enemy ? 1 : 0;
    battle.actorSlot = 0;
    battle.targetSlot = enemy ? 2 : 1;
    battle.currentSpell.reset();
    battle.CreateSpell(no);
    return std::move(battle.currentSpell);
  }

  // The enemy kind that casts a form change on itself: the three-form boss
  // (385, 386) and the six-form one (390, 391); -1 for other spells.
  static int FormCasterKind(int no) {
    switch (no) {
      case 385:
      case 386:
        return 85;
      case 390:
      case 391:
        return 174;
      default:
        return -1;
    }
  }
};

}  // namespace bench
