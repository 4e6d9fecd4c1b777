#include "events/fight_chain.h"

#include <algorithm>
#include <vector>

#include "dungeon/event.h"

namespace script {

namespace fight_chain {

enum class Place { None, Line, Swirl, AfterVictory };

struct Where {
  Place place = Place::None;
  int line = -1;          // the line, or the line whose fight (or chain of fights) this is
  int lineStep = -1;      // with Place::Line, the line's step
  const ChainFight* fight = nullptr;  // the line's fight, or the fight waited on
};

int Stride(const FightChain& chain) { return chain.talk.stride; }

const ChainFight* FightArmedAt(const FightChain& chain, int step) {
  for (int i = 0; i < chain.count; ++i) {
    if (chain.fights[i].armStep == step) return &chain.fights[i];
  }
  return nullptr;
}

int ResumeOf(const FightChain& chain, const ChainFight& fight) {
  return fight.resumeStep >= 0 ? fight.resumeStep : fight.armStep + 3 * Stride(chain);
}

// Walks the chain's numbering in order: each line with its step, and after a
// line that arms a fight, that fight and those its waits arm in turn. The
// visitor returns true to stop the walk.
template <typename Visit>
void Walk(const FightChain& chain, Visit visit) {
  const int s = Stride(chain);
  if (s <= 0) return;
  int step = chain.talk.first;
  for (int i = 0; i < chain.talk.count; ++i) {
    if (visit(Place::Line, i, step, FightArmedAt(chain, step))) return;
    const ChainFight* fight = FightArmedAt(chain, step);
    if (fight == nullptr) {
      step += s;
      continue;
    }
    // Each fight chained from a wait stands 2 × stride further on, so the
    // walk ends even on a table that arms one step twice.
    const ChainFight* last = fight;
    for (; fight != nullptr; fight = FightArmedAt(chain, fight->armStep + 2 * s)) {
      if (visit(Place::Swirl, i, fight->armStep + s, fight)) return;
      if (visit(Place::AfterVictory, i, fight->armStep + 2 * s, fight)) return;
      last = fight;
    }
    step = ResumeOf(chain, *last);
  }
}

Where Locate(const FightChain& chain, int step) {
  Where where;
  Walk(chain, [&](Place place, int line, int at, const ChainFight* fight) {
    if (at != step) return false;
    where = {place, line, at, fight};
    return true;
  });
  return where;
}

int Line(CEvent& e, const FightChain& chain, const Where& where) {
  const Scene& talk = chain.talk;
  if (where.fight != nullptr) {
    DrawDungeonView(e);
    if (DialogueStep(e, talk.steps[where.line].page)) {
      HandOffBattle(e, where.fight->battle);
      // The swirl's wait goes on from the counter the line left.
      GoTo(e, where.fight->armStep + Stride(chain), e.frameCounter);
    }
    return kSceneRunning;
  }
  // A line that arms nothing is followed by the next line one stride on:
  // the scene's own steps play it, the slide rule included.
  Scene window = talk;
  window.steps = talk.steps + where.line;
  window.count = std::min(2, talk.count - where.line);
  window.first = where.lineStep;
  return PlaySceneStep(e, window);
}

int AfterVictory(CEvent& e, const FightChain& chain, const Where& where) {
  DrawDungeonView(e);
  if (!PauseStep(e, kAfterBattleFrames)) return kSceneRunning;
  const ChainFight& fight = *where.fight;
  if (const ChainFight* next = FightArmedAt(chain, fight.armStep + 2 * Stride(chain))) {
    HandOffBattle(e, next->battle);
    GoTo(e, next->armStep + Stride(chain), 0);
    return kSceneRunning;
  }
  if (where.line + 1 >= chain.talk.count) return kSceneFinished;
  GoTo(e, ResumeOf(chain, fight), 0);
  return kSceneRunning;
}

}  // namespace fight_chain

int PlayFightChainStep(CEvent& e, const FightChain& chain) {
  using namespace fight_chain;
  const Where where = Locate(chain, e.step);
  switch (where.place) {
    case Place::Line:
      return Line(e, chain, where);
    case Place::Swirl:
      DrawDungeonView(e);
      if (BattleWaitStep(e)) GoTo(e, where.fight->armStep + 2 * Stride(chain), 0);
      return kSceneRunning;
    case Place::AfterVictory:
      return AfterVictory(e, chain, where);
    case Place::None:
      break;
  }
  DrawDungeonView(e);
  return kSceneRunning;
}

int ChainLineStep(const FightChain& chain, int index) {
  using namespace fight_chain;
  int found = -1;
  Walk(chain, [&](Place place, int line, int at, const ChainFight*) {
    if (place != Place::Line || line != index) return false;
    found = at;
    return true;
  });
  return found;
}

int FightChainFaults(const FightChain& chain) {
  using namespace fight_chain;
  if (Stride(chain) <= 0) return 1;
  int faults = 0;
  std::vector<int> steps;
  std::vector<const ChainFight*> reached;
  Walk(chain, [&](Place place, int, int at, const ChainFight* fight) {
    steps.push_back(at);
    if (place == Place::Swirl) reached.push_back(fight);
    return false;
  });
  std::sort(steps.begin(), steps.end());
  faults += static_cast<int>(steps.end() - std::unique(steps.begin(), steps.end()));
  for (int i = 0; i < chain.count; ++i) {
    const ChainFight* fight = &chain.fights[i];
    if (std::find(reached.begin(), reached.end(), fight) == reached.end()) ++faults;
  }
  return faults;
}

}  // namespace script
