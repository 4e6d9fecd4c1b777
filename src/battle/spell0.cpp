#include "battle/spell0.h"

#include "battle/battle.h"
#include "kit/kit.h"

namespace {

struct Slash {
  int first;  // first frame drawn
  int dx, dy;
  int scaleBase;  // scale = (frame - scaleBase) / 15
};

// When an enemy acts the slashes fall on the party slot and last 15 frames,
// starting from a scale of 1/15; on an enemy they last 20, starting from 0.
constexpr Slash kOnParty[3] = {{30, 252, 396, 29}, {35, 240, 414, 34}, {40, 224, 408, 39}};
constexpr int kOnPartyFrames = 15;
constexpr Slash kOnEnemy[3] = {{30, 10, -10, 30}, {35, 2, 8, 35}, {40, -18, 2, 40}};
constexpr int kOnEnemyFrames = 20;
constexpr int kLastFrame = 70;

}  // namespace

CSpell0::CSpell0(CBattle* b) {
  battle = b;
  name = "攻撃";
  targetSide = SideOpposing;
  scope = ScopeOne;
  spCost = 0;
  attackRate = 100;
  magicRate = 0;
  defenseRate = 50;
  spiritRate = 0;
  power = 100;
  multiplier = 100;
  accuracy = 100;
  statusPhase = 0;
  element = ElementNone;
  gaugeAfter = 5000;
  image[0] = LoadImageFile("img/Spell_Spell0_Graph0.png");
  lastImage = 0;
  sound[0] = LoadSoundFile("wav/hit_p00_b.wav", 3);
  sound[1] = LoadSoundFile("wav/hit_p02_b.wav", 3);  // loaded with the others, never played
  lastSound = 1;
}

int CSpell0::Play(int frame) {
  SetBlend(2, 255);
  const int t = battle->targetSlot;
  const bool onParty = battle->actorSide == 1;
  const Slash* slashes = onParty ? kOnParty : kOnEnemy;
  const int frames = onParty ? kOnPartyFrames : kOnEnemyFrames;
  for (int i = 0; i < 3; ++i) {
    const Slash& s = slashes[i];
    if (frame < s.first || frame >= s.first + frames) continue;
    int x, y;
    if (onParty) {
      x = 114 * t + s.dx;
      y = s.dy;
    } else {
      x = battle->enemyPos[t].x + s.dx;
      y = battle->enemyPos[t].y + s.dy;
    }
    const float scale = static_cast<float>(frame - s.scaleBase) * (1.0f / 15.0f);
    DrawImageRotated(x, y, scale, 0.0, image[0], 1);
  }
  if (frame == 30 || frame == 35 || frame == 40) PlaySoundHandle(sound[0], 1, 1);
  SetBlend(0, 0);
  return frame == kLastFrame ? 1 : 0;
}
