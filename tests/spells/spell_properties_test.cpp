// What every spell effect of the slice owes the battle: its thirty words,
// Play returning 1 on its last frame only, blend none and neutral brightness
// after every frame, every loaded handle released exactly once (shown or cut
// at frame 30), and no change to the battle of its own.
#include <array>
#include <map>

#include "party/chara_defs.h"
#include "spell_fixture.h"

namespace {

using spelltest::Call;

// Party spells (1-99, 201-298) are cast by front slot 0, whose caster has
// level 10 and 500 SP (spells 9 and 12 read them); the enemies' spells by
// enemy slot 0, with an enemy in every slot. A self spell targets its caster,
// every other spell slot 1 of its target side.
struct Case {
  int no;
  int last;
  int lastImage, lastSound;
  std::array<int, 30> words;  // targetSide ... death, the spare word, twelve buffs, element, gauge
};

// clang-format off
const Case kCases[] = {
    {1, 220, 5, 4,   {1, 1, 20, 150, 150, 50, 50, 100, 175, 120, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 6, 4500}},
    {2, 150, 2, 4,   {1, 2, 40, 150, 150, 50, 50, 100, 200, 140, 1, 0, 45, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 6, 3800}},
    {3, 270, 14, 3,  {1, 3, 60, 200, 200, 50, 50, 100, 200, 160, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 6, 3000}},
    {4, 200, 6, 5,   {0, 3, 72, 0, -66, 0, 0, 100, 100, 99999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 0}},
    {5, 120, 3, 5,   {0, 3, 88, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, 0, 0,50,0,50,0,0,0,0,0,0,0,0, 0, 3000}},
    {6, 130, 3, 2,   {1, 1, 16, 0, 180, 0, 50, 100, 200, 94, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 5000}},
    {7, 200, 4, 2,   {1, 2, 32, 0, 200, 0, 50, 100, 200, 84, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 5000}},
    {8, 180, 2, 3,   {1, 3, 56, 0, 250, 0, 50, 100, 150, 180, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 2500}},
    {9, 160, 8, 5,   {1, 1, 500, 0, 700, 0, 50, 100, 134, 125, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 0}},
    {10, 60, 1, 2,   {0, 0, 72, 0, 0, 0, 0, 0, 0, 99999999, 1, 0, 0, 0, 0, 0, 0,0,40,0,0,0,0,0,0,0,0,0, 0, 7000}},
    {11, 196, 5, 5,  {1, 1, 24, 200, 0, 50, 0, 100, 160, 130, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 5000}},
    {12, 180, 5, 2,  {0, 0, 66, 0, 0, 0, 0, 0, 0, 99999, 1, 456, 500, 0, 0, 0, 60,60,60,60,0,0,0,0,0,0,0,0, 0, 5000}},
    {16, 124, 3, 4,  {1, 3, 24, 150, 50, 50, 25, 100, 125, 100, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4000}},
    {17, 130, 2, 4,  {1, 1, 48, 100, 0, 50, 0, 100, 550, 135, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4800}},
    {18, 120, 2, 3,  {1, 3, 68, 200, 50, 50, 0, 100, 165, 99999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 2500}},
    {19, 154, 13, 4, {0, 3, 122, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, 0, 0,0,0,0,40,0,0,0,0,0,0,0, 0, 0}},
    {20, 170, 3, 3,  {0, 0, 100, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, 0, 0,0,0,0,100,0,0,0,0,0,0,0, 0, 8000}},
    {21, 180, 10, 6, {1, 3, 52, 0, 225, 0, 50, 100, 225, 9999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 1500}},
    {22, 130, 3, 3,  {1, 3, 30, 0, 250, 0, 50, 100, 100, 140, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 2, 2500}},
    {23, 120, 1, 2,  {1, 3, 30, 0, 100, 0, 50, 100, 450, 180, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 3, 2500}},
    {24, 150, 1, 3,  {1, 3, 30, 0, 180, 0, 50, 100, 180, 150, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 4, 2500}},
    {25, 100, 2, 5,  {1, 1, 52, 0, 250, 0, 25, 100, 200, 120, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4000}},
    {100, 80, 0, 1,  {1, 3, 0, 0, 120, 0, 60, 100, 100, 80, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 2, 3500}},
    {101, 90, 9, 2,  {1, 3, 0, 0, 0, 0, 0, 0, 0, 80, 1, 0, 0, 0, 0, 0, 0,0,0,0,-30,0,0,0,0,0,0,0, 0, 3500}},
    {102, 120, 0, 1, {1, 2, 0, 0, 115, 0, 50, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 4, 3800}},
    {103, 120, 0, 2, {1, 2, 0, 0, 100, 0, 50, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 4, 3800}},
    {104, 120, 2, 4, {1, 1, 0, 125, 0, 50, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4400}},
    {105, 100, 3, 2, {1, 1, 0, 80, 0, 50, 0, 100, 300, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 6, 5000}},
    {106, 120, 4, 4, {1, 1, 0, 100, 0, 15, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 5000}},
    {107, 90, 2, 5,  {1, 1, 0, 110, 0, 50, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 8500}},
    {108, 110, 0, 2, {1, 2, 0, 100, 0, 0, 50, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 6500}},
    {109, 70, 1, 3,  {0, 0, 0, 0, 0, 0, 0, 0, 0, 9999999, 1, 0, 0, 0, 0, 0, 50,0,0,0,0,0,0,0,0,0,0,0, 0, 7500}},
    {110, 160, 5, 3, {0, 0, 0, -100, -100, 0, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 5000}},
    {111, 50, 2, 0,  {1, 1, 0, 120, 0, 40, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4500}},
    {112, 130, 1, 3, {1, 3, 0, 0, 50, 0, 50, 100, 100, 9999999, 1, 0, 20, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 3000}},
    {113, 140, 0, 1, {1, 3, 0, 0, 50, 0, 50, 100, 100, 9999999, 1, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 3000}},
    {114, 120, 8, 3, {1, 1, 0, 0, 110, 0, 50, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 2, 4000}},
    {115, 140, 2, 3, {1, 1, 0, 0, 120, 0, 50, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 4000}},
    {116, 108, 8, 2, {1, 1, 0, 100, 100, 50, 50, 100, 70, 9999999, 1, 0, 0, 0, 0, 0, 0,0,0,0,-100,0,0,0,0,0,0,0, 2, 5000}},
    {117, 134, 9, 4, {1, 3, 0, 30, 100, 15, 50, 100, 75, 9999999, 1, 0, 40, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 2, 5000}},
    {118, 180, 9, 3, {1, 3, 0, 50, 100, 25, 50, 100, 80, 9999999, 1, 0, 0, 0, 0, 0, 0,0,0,0,-40,0,0,0,0,0,0,0, 2, 3000}},
    {119, 90, 3, 4,  {1, 1, 0, 100, 0, 50, 0, 100, 175, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 5000}},
    {130, 80, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, 0, 0,100,0,0,0,0,0,0,0,0,0,0, 0, 6000}},
    {131, 110, 1, 3, {0, 3, 0, 0, 0, 0, 0, 0, 0, 9999999, 1, 0, 0, 0, 0, 0, 0,60,0,0,0,0,0,0,0,0,0,0, 0, 5000}},
    {132, 70, 2, 3, {1, 2, 0, 125, 0, 50, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 3, 3800}},
    {133, 76, 2, 4, {1, 1, 0, 0, 100, 0, 70, 100, 200, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 5000}},
    {134, 150, 4, 3, {1, 1, 0, 0, 80, 0, 100, 100, 250, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 5000}},
    {135, 160, 4, 4, {1, 3, 0, 0, 80, 0, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 3600}},
    {136, 150, 1, 3, {1, 3, 0, 0, 100, 0, 100, 100, 100, 9999999, 1, 0, 0, 0, 0, 0, -50,-50,-50,-50,-50,0,0,0,0,0,0,0, 5, 5000}},
    {137, 100, 2, 2, {1, 1, 0, 100, 0, 50, 0, 100, 120, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 6500}},
    {138, 140, 1, 2, {1, 3, 0, 0, 50, 0, 50, 100, 100, 9999999, 1, 0, 120, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4000}},
    {139, 90, 1, 2, {1, 1, 0, 0, 0, 0, 0, 0, 0, 9999999, 1, 0, 0, 200, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4500}},
    {140, 130, 2, 3, {1, 2, 0, 0, 100, 0, 50, 100, 150, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 3500}},
    {141, 90, 2, 3, {1, 1, 0, 0, 130, 0, 50, 100, 100, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 4, 4500}},
    {142, 100, 1, 1, {1, 2, 0, 0, 100, 0, 75, 100, 175, 9999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 4800}},
    {143, 90, 1, 2, {1, 1, 0, 0, 100, 0, 50, 100, 100, 9999999, 1, 0, 30, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 6, 5000}},
    {144, 110, 1, 4, {1, 3, 0, 0, 100, 0, 50, 100, 175, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 3000}},
    {145, 110, 1, 1, {1, 1, 0, 0, 0, 0, 0, 0, 0, 9999999, 1, 0, 250, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4500}},
    {146, 120, 4, 3, {1, 1, 0, 0, 100, 70, 0, 100, 150, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4500}},
    {147, 200, 5, 4, {1, 3, 0, 0, 100, 0, 50, 100, 100, 999999, 1, 0, 0, 0, 0, 0, 0,-66,0,0,0,0,0,0,0,0,0,0, 5, 4500}},
    {148, 180, 4, 3, {1, 3, 0, 0, 150, 50, 0, 100, 100, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 3000}},
    {310, 150, 2, 3, {1, 3, 0, 0, 150, 0, 50, 100, 100, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 3200}},
    {311, 100, 4, 3, {1, 3, 0, 0, 100, 0, 50, 100, 150, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 4, 5000}},
    {312, 150, 3, 7, {1, 3, 0, 0, 150, 0, 0, 100, 300, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 6, 2000}},
    {313, 130, 2, 5, {1, 1, 0, 0, 150, 50, 0, 100, 150, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 4000}},
    {314, 120, 1, 2, {1, 3, 0, 0, 100, 0, 50, 100, 100, 999999, 1, 0, 0, 0, 0, 0, -30,0,0,0,0,0,0,0,0,0,0,0, 2, 3500}},
    {315, 110, 3, 9, {1, 3, 0, 0, 100, 0, 50, 100, 100, 999999, 1, 0, 0, 0, 0, 0, 0,0,-30,0,0,0,0,0,0,0,0,0, 0, 3500}},
    {316, 100, 3, 2, {0, 1, 0, 0, -1280, 0, 0, 100, 100, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 500}},
    {317, 120, 4, 3, {1, 3, 0, 0, 135, 0, 0, 100, 350, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 6, 2000}},
    {318, 210, 5, 2, {1, 3, 0, 100, 100, 50, 50, 100, 160, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 5000}},
    {319, 160, 1, 2, {1, 3, 0, 100, 0, 50, 0, 100, 200, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4000}},
    {320, 76, 4, 2,  {1, 1, 0, 0, 150, 0, 50, 100, 200, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 5, 3000}},
    {321, 200, 1, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 999999, 1, 0, 0, 0, 0, 0, 50,50,50,50,0,0,0,0,0,0,0,0, 0, 0}},
    {322, 100, 5, 2, {1, 2, 0, 0, 100, 0, 50, 100, 200, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 0, 4000}},
    {324, 150, 3, 3, {1, 3, 0, 200, 0, 50, 0, 100, 100, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 3, 2000}},
    {325, 100, 8, 6, {1, 3, 0, 100, 0, 50, 0, 100, 130, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 10000}},
    {326, 100, 8, 6, {1, 3, 0, 100, 0, 50, 0, 100, 130, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 1, 5000}},
    {327, 100, 3, 3, {1, 1, 0, 150, 0, 50, 0, 100, 150, 999999, 0, 0, 0, 0, 0, 0, 0,0,0,0,0,0,0,0,0,0,0,0, 3, 10000}},
};
// clang-format on

std::array<int, 30> Words(const CSpell& s) {
  std::array<int, 30> w{s.targetSide, s.scope,      s.spCost,      s.attackRate, s.magicRate,
                        s.defenseRate, s.spiritRate, s.power,       s.multiplier, s.accuracy,
                        s.statusPhase, s.poison,     s.paralysis,   s.silence,    s.death,
                        s.fifthAilment};
  for (int i = 0; i < BuffCount; ++i) w[16 + i] = s.buff[i];
  w[28] = s.element;
  w[29] = s.gaugeAfter;
  return w;
}

// The kit's blend and brightness as a trace leaves them.
struct KitState {
  int blend = 0;
  int r = 255, g = 255, b = 255;
  void Follow(const std::vector<Call>& calls) {
    for (const Call& c : calls) {
      if (c.op == "SetBlend") blend = c.Int(0);
      if (c.op == "SetBrightness") {
        r = c.Int(0);
        g = c.Int(1);
        b = c.Int(2);
      }
    }
  }
};

// Loaded handles and how often each was released.
struct Handles {
  std::map<int, int> images, sounds;  // handle -> releases
  int failedLoads = 0;
  void Follow(const std::vector<Call>& calls) {
    for (const Call& c : calls) {
      if (c.op == "LoadImageFile" || c.op == "LoadSoundFile") {
        const int h = std::stoi(c.result);
        if (h == -1) {
          ++failedLoads;
        } else {
          (c.op == "LoadImageFile" ? images : sounds)[h] = 0;
        }
      }
      // A cell cut from a sheet is a picture handle of its own.
      if (c.op == "SubImage" && c.result != "-1") images[std::stoi(c.result)] = 0;
      if (c.op == "ReleaseImage" && images.count(c.Int(0))) ++images[c.Int(0)];
      if (c.op == "ReleaseSound" && sounds.count(c.Int(0))) ++sounds[c.Int(0)];
    }
  }
  void ExpectEachReleasedOnce() const {
    for (const auto& [h, n] : images) EXPECT_EQ(n, 1) << "image " << h;
    for (const auto& [h, n] : sounds) EXPECT_EQ(n, 1) << "sound " << h;
  }
};

const char* PartyName(int no) {
  for (int k = 0; k < 40; ++k) {
    const int slot = no - FirstSpell(k);
    if (slot >= 0 && slot < 5) return kSpellDefs[k][slot].name;
  }
  return nullptr;
}

bool PartySpell(int no) { return (no >= 1 && no <= 99) || (no >= 201 && no <= 298); }

class SpellContractTest : public SpellTest {
 protected:
  void Stage(const Case& c) {
    battle.actorSide = PartySpell(c.no) ? 0 : 1;
    battle.actorSlot = 0;
    battle.targetSlot = c.words[0] == 0 && c.words[1] == ScopeSelf ? battle.actorSlot : 1;
    if (battle.actorSide == 1) {
      for (int slot = 0; slot < EnemySlots; ++slot)
        if (battle.enemy[slot] == nullptr) PutEnemy(slot);
    }
  }
};

TEST_F(SpellContractTest, EverySpellKeepsTheFrameContract) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.no);
    Stage(c);
    kit::test::ScriptRandom({});
    SetBlend(0, 0);
    SetBrightness(255, 255, 255);
    const auto buffBefore = std::to_array(battle.partyBuff[0]);
    const auto gaugeBefore = std::to_array(battle.partyGauge);
    const int spBefore = party.chara[0]->sp;

    kit::test::StartRecording();
    CSpell* s = Make(c.no);
    auto calls = spelltest::Parse(kit::test::StopRecording());
    ASSERT_NE(s, nullptr);
    Handles handles;
    handles.Follow(calls);
    if (HasAssets()) {
      EXPECT_EQ(handles.failedLoads, 0) << "a picture or sound missing from the game folder";
      EXPECT_EQ(static_cast<int>(handles.images.size()), c.lastImage + 1);
      EXPECT_EQ(static_cast<int>(handles.sounds.size()), c.lastSound + 1);
    }
    EXPECT_EQ(Words(*s), c.words);
    EXPECT_EQ(s->lastImage, c.lastImage);
    EXPECT_EQ(s->lastSound, c.lastSound);
    if (PartySpell(c.no)) {
      EXPECT_STREQ(s->name, PartyName(c.no));
    } else {
      EXPECT_STRNE(s->name, "");
    }

    KitState state;
    for (int f = 0; f <= c.last; ++f) {
      int result = -1;
      const auto frame = Frame(*s, f, &result);
      ASSERT_EQ(result, f == c.last ? 1 : 0) << "frame " << f;
      state.Follow(frame);
      ASSERT_EQ(state.blend, 0) << "frame " << f;
      ASSERT_EQ(state.r + state.g + state.b, 3 * 255) << "frame " << f;
      handles.Follow(frame);
    }
    EXPECT_EQ(s->Play(c.last + 1), 0);
    // No spell of these blocks changes the battle itself; one with timed
    // changes gets its own trace test instead.
    EXPECT_EQ(std::to_array(battle.partyBuff[0]), buffBefore);
    EXPECT_EQ(std::to_array(battle.partyGauge), gaugeBefore);
    EXPECT_EQ(party.chara[0]->sp, spBefore);

    kit::test::StartRecording();
    delete s;
    handles.Follow(spelltest::Parse(kit::test::StopRecording()));
    handles.ExpectEachReleasedOnce();
  }
}

// Drives the animation stage as the battle's display frames would; returns
// the number of display frames it took.
int Animate(CBattle& battle) {
  int frames = 0;
  for (int guard = 0; guard < 1000 && battle.actionStage == StageAnimate; ++guard) {
    battle.DrawAction();
    ++frames;
    if (battle.actionStage == StageAnimate) ++battle.actionFrame;
  }
  return frames;
}

TEST_F(SpellContractTest, WithAnimationsOffEverySpellEndsInFrame30AndReleasesOnce) {
  battle.showAnimation = 0;
  battle.phase = PhaseAction;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.no);
    Stage(c);
    kit::test::StartRecording();
    CSpell* s = Make(c.no);
    battle.currentSpell = s;
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    EXPECT_EQ(Animate(battle), 31);
    EXPECT_EQ(battle.actionStage, StageResult);
    battle.currentSpell = nullptr;
    delete s;
    Handles handles;
    handles.Follow(spelltest::Parse(kit::test::StopRecording()));
    handles.ExpectEachReleasedOnce();
  }
}

}  // namespace
