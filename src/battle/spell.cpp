#include "battle/spell.h"

#include "kit/kit.h"

CSpell::CSpell()
    : targetSide(SideOwn), scope(ScopeSelf), spCost(0), attackRate(0), magicRate(0), defenseRate(0),
      spiritRate(0), power(0), multiplier(0), accuracy(0), statusPhase(0), poison(0),
      paralysis(0), silence(0), death(0), fifthAilment(0), buff{}, element(ElementNone), gaugeAfter(0),
      work{}, lastImage(-1), lastSound(-1) {
  for (int& h : image) h = -1;
  for (int& h : sound) h = -1;
}

CSpell::~CSpell() { ReleaseHandles(); }

int CSpell::Play(int) { return 0; }

void CSpell::ReleaseHandles() {
  // Every slot, not just up to the recorded last index: a constructor may
  // leave holes or record its last slot wrongly.
  for (int& h : image) {
    if (h != -1) {
      ReleaseImage(h);
      h = -1;
    }
  }
  for (int& h : sound) {
    if (h != -1) {
      ReleaseSound(h);
      h = -1;
    }
  }
  lastImage = -1;
  lastSound = -1;
}
