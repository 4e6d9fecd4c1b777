// Every file the game's objects load is one the generator makes: the scenes,
// every spell class and enemy kind the factories know and every event script
// are built with the kit's call recorder on, and each loaded path must be in
// the manifest, at a size that holds the cells the game cuts from it. As
// spells, enemies and events arrive, this keeps the manifest complete.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../shell/game_folder.h"
#include "../shell/temp_dir.h"
#include "archive/archive_key.h"
#include "assets/manifest.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/event_factory.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "town/town.h"

namespace {

// One recorded call: its operation, its arguments split at the commas
// outside quotes (texts without their quotes) and its result.
struct Call {
  std::string op;
  std::vector<std::string> args;
  std::string result;
};

Call Parse(const std::string& line) {
  Call c;
  const size_t tab = line.find('\t');
  c.op = line.substr(0, tab);
  const size_t last = line.rfind('\t');
  c.result = line.substr(last + 1);
  const std::string args = line.substr(tab + 1, last - tab - 1);
  std::string arg;
  bool quoted = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const char ch = args[i];
    if (quoted && ch == '\\' && i + 1 < args.size()) {
      arg.push_back(args[++i]);
    } else if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ',' && !quoted) {
      c.args.push_back(arg);
      arg.clear();
    } else {
      arg.push_back(ch);
    }
  }
  c.args.push_back(arg);
  return c;
}

// What a battle loads on entering the dungeon, on a floor of every band of
// its music and with both music sets, and the game-over piece of a defeat.
void LoadBattles(const Scenes& s) {
  CBattle& battle = *s.battle;
  for (int musicSet : {0, 1}) {
    s.party->musicSet = musicSet;
    for (int floor : {1, 12, 20, 30}) {
      s.dungeon->floor = floor;
      battle.LoadResources();
      battle.ReleaseResources();
    }
  }
  battle.phase = PhaseDefeat;
  for (int f = 0; f < 121; ++f) battle.RunDefeat();
  ReleaseSound(battle.battleMusic);
  battle.battleMusic = -1;
  battle.phase = PhaseCharge;
  battle.defeatFrame = 0;
}

void LoadFloors(const Scenes& s) {
  for (int floor = 1; floor <= 30; ++floor) {
    s.dungeon->LoadFloor(floor);
    s.dungeon->ReleaseFloor();
  }
}

void LoadTown(const Scenes& s) {
  for (int musicSet : {0, 1}) {
    s.party->musicSet = musicSet;
    s.town->LoadResources();
  }
}

void MakeEverySpell(CBattle& battle) {
  for (int n = 0; n < 500; ++n) {
    battle.currentSpell = nullptr;
    battle.CreateSpell(n);
    battle.currentSpell.reset();
  }
}

void MakeEveryEnemy(CBattle& battle) {
  for (int kind = 0; kind < 313; ++kind) {
    battle.CreateEnemy(kind, 0);
    battle.enemy[0].reset();
  }
}

void MakeEveryEvent(CEventList& events) {
  for (int floor = 0; floor < kScriptFloorCount; ++floor) {
    const ScriptCreator create = FloorScripts(floor);
    if (create == nullptr) continue;
    for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
      create(n, &events);  // built and deleted at once: its loads are what counts
    }
  }
}

bool IsLoad(const std::string& op) {
  return op == "LoadImageFile" || op == "LoadImageCells" || op == "LoadSoundFile";
}

TEST(ManifestCompleteness, EveryPathTheGameLoadsIsMadeAtASizeThatHoldsItsCells) {
  // With the game folder the loads succeed, so that the cells cut from a
  // loaded picture can be traced back to its file.
  TempDir dir;
  const bool folder = GameFolderReady();
  if (folder) LayOutGameFolder(dir.path());
  kit::test::InitHeadless();
  SetArchiveKey(kBuiltInArchiveKey);
  kit::test::ScriptRandom({});

  std::vector<std::string> lines;
  kit::test::StartRecording();
  WithScenes(1, [&](const Scenes& s) {
    LoadTown(s);
    LoadFloors(s);
    LoadBattles(s);
    MakeEverySpell(*s.battle);
    MakeEveryEnemy(*s.battle);
    MakeEveryEvent(*s.eventList);
  });
  lines = kit::test::StopRecording();
  kit::test::StopScriptingRandom();

  std::set<std::string> missing;
  std::map<std::string, std::string> pictureOf;  // image handle -> path
  int loads = 0;
  for (const std::string& line : lines) {
    const Call c = Parse(line);
    if (IsLoad(c.op)) {
      ++loads;
      const std::string& path = c.args[0];
      if (path.rfind("CharaGraph/", 0) == 0) continue;  // the player's own pictures
      const assets::Asset* a = assets::FindAsset(path);
      if (a == nullptr) {
        missing.insert(path);
        continue;
      }
      if (c.op == "LoadImageFile" && c.result != "-1") pictureOf[c.result] = path;
      if (c.op == "LoadImageCells") {
        // The cells are cut row by row from the top left: the picture must
        // hold columns x rows of them.
        const int columns = std::stoi(c.args[2]), rows = std::stoi(c.args[3]);
        const int cellW = std::stoi(c.args[4]), cellH = std::stoi(c.args[5]);
        EXPECT_GE(a->width, columns * cellW) << path;
        EXPECT_GE(a->height, rows * cellH) << path;
      }
    } else if (c.op == "SubImage") {
      const auto source = pictureOf.find(c.args[4]);
      if (source == pictureOf.end()) continue;
      const assets::Asset* a = assets::FindAsset(source->second);
      const int x = std::stoi(c.args[0]), y = std::stoi(c.args[1]);
      const int w = std::stoi(c.args[2]), h = std::stoi(c.args[3]);
      EXPECT_LE(x + w, a->width) << source->second << " cut at " << x << "," << y;
      EXPECT_LE(y + h, a->height) << source->second << " cut at " << x << "," << y;
    }
  }
  EXPECT_GT(loads, 200);
  for (const std::string& path : missing) ADD_FAILURE() << "loaded but not in the manifest: " << path;
}

}  // namespace
