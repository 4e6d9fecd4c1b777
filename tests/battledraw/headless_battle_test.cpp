// A battle in the running program: a new game from the title, the gate's entry
// onto floor 1 with its start scene, the M key's encounter on the next step,
// the command menu, the basic attack's play and the victory screen, each
// dumped as a picture of the build, and the way back to the dungeon. The
// README shows three of the dumps: the dialogue, the slashes and the victory
// screen, each held to its dump pixel for pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../readme_pictures.h"
#include "../shell/headless_run.h"
#include "../shell/gate_entry.h"
#include "assets/manifest.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "shell/title.h"
#include "town/town.h"

namespace {

constexpr int kMKey = 50;  // scan code: held in the dungeon, the next step meets a battle

// A dump of the build's dumps/ folder against the README's picture of it.
::testing::AssertionResult ReadmeShows(const char* shown, const char* dumped) {
  return readme_pictures::ShowsTheDump(shown, std::string(VORRENDAL_BINARY_DIR) + "/dumps/" + dumped);
}

// Stands in for floor 1's kinds while their classes are missing: a weak
// enemy that always attacks the first front member.
class CStandIn : public CEnemy {
 public:
  explicit CStandIn(CBattle* b) {
    battle = b;
    party = b->party;
    name = "試し人形";
    hp = maxHp = 10;
    attack = 10;
    defense = 1;
    agility = 30;
    exp = 5;
    skillPts = 1;
    dropItem = kNoItem;
    for (const assets::Asset& a : assets::Manifest()) {
      if (a.path.rfind("img/Enemy_1F_", 0) == 0) {
        image = LoadImageFile(a.path.c_str(), 0);
        break;
      }
    }
    if (image == -1) image = LoadImageFile("img/Spell_Spell0_Graph0.png", 0);
    GetImageSize(image, &width, &height);
  }
  void ChooseAction() override {
    battle->CreateSpell(0);
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      if (party->formation[slot] != kEmptySlot) {
        battle->targetSlot = slot;
        break;
      }
    }
  }
};

bool AnyEnemy(const CBattle& b) {
  for (const auto& e : b.enemy)
    if (e != nullptr) return true;
  return false;
}

TEST(HeadlessRun, ANewGamesFirstBattleFromTheMKeyToTheVictoryScreen) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::WatchTexts(true);
  // The step's gauge roll, the encounter roll (below 200 - 50), then zeros:
  // the formation's first list and every later roll 0.
  kit::test::ScriptRandom({0, 0});

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    CDungeon& dungeon = *s.dungeon;
    const FrameRunner frames{s};

    // The title: its intro, the picture with its particles, then a new game.
    NewGameToTown(s, frames, "title.png");
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NE(s.party->formation[0], kEmptySlot);
    DumpScreen("town.png");

    EnterFloorOne(s);
    frames(40, 0);
    ASSERT_EQ(s.system->transitionMode, TransitionNone);
    // A new game's entry cell holds floor 1's start scene: its banner, then
    // nine pages, each closed by decide.
    ASSERT_EQ(s.eventList->running, 1);
    frames(180, 0);
    frames(10, 0);
    // The scene's first page: its picture and the party strip lie over the
    // dungeon's frame, encounter figure and all.
    DumpScreen("dialogue.png", "へえ……なかなか素敵なところじゃない。");
    EXPECT_TRUE(ReadmeShows("dialogue.png", "dialogue.png"));
    for (int page = 0; page < 9; ++page) {
      frames(1, kPadButton1);
      frames(1, 0);
    }
    ASSERT_EQ(s.eventList->running, 0);
    ASSERT_EQ(dungeon.IsActive(), 1);
    DumpScreen("dungeon.png");

    frames(1, 0, {kMKey});
    EXPECT_EQ(dungeon.encounterGauge, 200.0f);
    frames(1, kPadUp);
    frames(10, 0);
    ASSERT_EQ(s.system->transitionMode, TransitionBattle);
    for (int i = 0; i < 200 && battle.IsActive() == 0; ++i) frames(1, 0);
    ASSERT_EQ(battle.IsActive(), 1);
    EXPECT_EQ(dungeon.IsActive(), 0);

    // The battle's first frame builds the formation; until floor 1's kinds
    // exist, a stand-in takes the field.
    battle.CreateFormation();
    battle.formationReady = 1;
    if (!AnyEnemy(battle)) {
      battle.enemy[0] = std::make_unique<CStandIn>(&battle);
      battle.enemyPos[0] = {320, 200};
    }
    // From here every roll is 50: floor 1's kinds all choose their basic
    // attack on it (kind 0's cold breath takes rolls below 30), so the party
    // wins as a new game's party does against plain attacks.
    kit::test::ScriptRandom(std::vector<int>(100000, 50));

    // Decide is tapped on every other frame of the command input and the
    // victory screen; the dumps catch the menu slid in, the slashes, and
    // the victory screen at its last frame before the confirm.
    bool menuDumped = false, playDumped = false, victoryDumped = false;
    int slashes = 0;
    for (int i = 0; i < 6000 && battle.IsActive() == 1; ++i) {
      bool tap = false;
      if (battle.phase == PhaseCommand) {
        if (battle.menuSlide == 8 && !menuDumped) {
          DumpScreen("battle_command.png");
          menuDumped = true;
        }
        tap = menuDumped && i % 2 == 0;
      } else if (battle.phase == PhaseVictory) {
        if (battle.resultFrame == 80 && !victoryDumped) {
          DumpScreen("battle_victory.png");
          victoryDumped = true;
        }
        tap = battle.resultFrame >= 80 && i % 2 == 0;
      }
      const bool attackFrame = battle.phase == PhaseAction && battle.actionStage == StageAnimate &&
                               battle.actorSide == 0 && battle.actionFrame == 44;
      kit::test::StartRecording();
      frames(1, tap ? kPadButton1 : 0);
      for (const std::string& line : kit::test::StopRecording())
        slashes += attackFrame && line.rfind("DrawImageRotated\t", 0) == 0;
      if (attackFrame && !playDumped) {
        DumpScreen("battle_spell.png");
        playDumped = true;
      }
    }
    EXPECT_TRUE(menuDumped);
    EXPECT_TRUE(playDumped);
    EXPECT_TRUE(victoryDumped);
    EXPECT_TRUE(ReadmeShows("battle.png", "battle_spell.png"));
    EXPECT_TRUE(ReadmeShows("victory.png", "battle_victory.png"));
    EXPECT_GE(slashes, 3);  // on its frame 45 all three slashes of the attack stand
    EXPECT_EQ(battle.IsActive(), 0);
    EXPECT_EQ(dungeon.IsActive(), 1);
    EXPECT_EQ(s.party->battleCount, 1);
    dungeon.ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace
