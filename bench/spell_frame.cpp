// One display frame of a spell play at its heaviest, with the real pictures:
// spell 82 at frame 138, where ninety comets, drawn twice each, trail 19
// sparks apiece (1,890 turned additive sprites over the darkened field).
// Run from the build folder (it enters game/, laid out by scripts/game-folder),
// or name the game folder in VORRENDAL_GAME_DIR.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "archive/archive_key.h"
#include "battle/battle.h"
#include "battle/spell.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/system.h"
#include "spells/spell_factory.h"

namespace {

struct Stage {
  CSystem system;
  CParty party;
  CBattle battle;
  Stage() {
    party.SetSystem(&system);
    battle.SetSystem(&system)->SetParty(&party);
    for (int slot = 0; slot < 12; ++slot) party.formation[slot] = slot < 4 ? slot : EmptySlot;
    battle.enemyPos[0] = {120, 180};
    battle.enemyPos[1] = {260, 200};
    battle.enemyPos[2] = {400, 190};
    battle.enemyPos[3] = {530, 210};
    battle.actorSide = 0;
    battle.actorSlot = 0;
    battle.targetSlot = 1;
  }
};

Stage& TheStage() {
  static Stage* stage = [] {
    kit::test::InitHeadless();
    SetArchiveKey(kBuiltInArchiveKey);
    const char* dir = std::getenv("VORRENDAL_GAME_DIR");
    if (chdir(dir != nullptr ? dir : "game") != 0) {
      // Without the game folder the pictures fail to load and nothing is drawn.
    }
    return new Stage;
  }();
  return *stage;
}

// The frame `peak` of spell `no`, the frames before it played untimed.
void PlayPeak(benchmark::State& state, int no, int peak) {
  Stage& stage = TheStage();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CSpell> spell(NewSpell(no, &stage.battle));
    for (int f = 0; f < peak; ++f) spell->Play(f);
    state.ResumeTiming();
    spell->Play(peak);
    state.PauseTiming();
    state.counters["loaded"] = spell->image[0] != -1 && stage.system.blackScreen != -1;
    spell.reset();
    state.ResumeTiming();
  }
}

void BM_Spell82Comets(benchmark::State& state) { PlayPeak(state, 82, 138); }
BENCHMARK(BM_Spell82Comets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
