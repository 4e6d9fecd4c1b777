// Relations across the spell rows, over every spell number that has a class:
// what the battle reads from the thirty words must hang together (a status
// stage has something to apply, a heal lands on the healer's side, a party
// spell costs what its caster's list shows). A new spell is checked by these
// as it lands, without a second copy of its row. The few rows that break a
// relation on purpose are listed by number with their whole row, so that an
// exception cannot hide a change.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "party/chara_defs.h"
#include "spells/spell_factory.h"
#include "spell_fixture.h"

namespace spell_rows_test {

// The SP a party spell's caster lists for it, or -1 for an enemy's spell.
int ListedSp(int no) {
  for (int k = 0; k < 40; ++k) {
    const int slot = no - FirstSpell(k);
    if (slot >= 0 && slot < kCharaDefs[k].spellCount) return kCharaDefs[k].spellSp[slot];
  }
  return -1;
}

struct Words {
  SpellSide side;
  SpellScope scope;
  int spCost, attackRate, magicRate, defenseRate, spiritRate, power, multiplier, accuracy, statusPhase;
  std::array<int, kAilmentWords> ailments;  // poison, paralysis, silence, death, the spare word
  std::array<int, kBuffCount> buff;
  Element element;
  int gaugeAfter;
  bool operator==(const Words&) const = default;
};

Words Read(const CSpell& s) {
  Words w{s.targetSide, s.scope,      s.spCost,   s.attackRate, s.magicRate, s.defenseRate, s.spiritRate,
          s.power,      s.multiplier, s.accuracy, s.statusPhase, {s.poison, s.paralysis, s.silence, s.death, s.fifthAilment},
          {},           s.element,    s.gaugeAfter};
  std::copy(std::begin(s.buff), std::end(s.buff), w.buff.begin());
  return w;
}

bool HasStatusWords(const Words& w) {
  const auto nonzero = [](int v) { return v != 0; };
  return std::any_of(w.ailments.begin(), w.ailments.end(), nonzero) || std::any_of(w.buff.begin(), w.buff.end(), nonzero);
}

// The rows out of the ordinary, whole. Party spells are cast by a caster of
// level 10 with 500 SP, as in the frame contract.
// clang-format off
const std::map<int, Words> kOutOfTheOrdinary = {
    // Cost all their caster's SP (500), not the 160 their lists show.
    {9,   {SideOpposing, ScopeOne, 500, 0, 700, 0, 50, 100, 134, 125, 0, {}, {}, ElementMagic, 0}},
    {284, {SideOpposing, ScopeAll, 500, 0, 550, 0, 50, 100, 134, 125, 0, {}, {}, ElementMagic, 0}},
    // Power 130, the one power above 100.
    {36,  {SideOpposing, ScopeOne, 20, 150, 150, 50, 50, 130, 130, 115, 1, {}, {0, 0, 0, 0, -50}, ElementCold, 5000}},
    // A status stage with nothing to apply.
    {113, {SideOpposing, ScopeAll, 0, 0, 50, 0, 50, 100, 100, 9999999, 1, {}, {}, ElementNone, 3000}},
    {161, {SideOpposing, ScopeOne, 0, 100, 0, 50, 0, 100, 100, 9999999, 1, {}, {}, ElementNone, 4500}},
    {162, {SideOpposing, ScopeAll, 0, 50, 0, 50, 0, 100, 100, 9999999, 1, {}, {}, ElementNature, 4000}},
    {363, {SideOpposing, ScopeAll, 0, 0, 50, 0, 50, 100, 100, 9999999, 1, {}, {}, ElementNature, 3600}},
    // A spirit modifier without a status stage, so it is never applied; 123
    // also has a spirit rate without power.
    {123, {SideOwn, ScopeSelf, 0, 0, 0, 0, 5, 0, 0, 9999999, 0, {}, {0, 0, 0, 20}, ElementNone, 0}},
    {124, {SideOpposing, ScopeAll, 0, 0, 100, 0, 50, 100, 130, 9999999, 0, {}, {0, 0, 0, 20}, ElementCold, 4000}},
    // Leaves its caster's gauge above full.
    {358, {SideOpposing, ScopeOne, 0, 0, 100, 0, 50, 100, 100, 9999999, 0, {}, {}, ElementWind, 10200}},
};
// clang-format on

class SpellRows : public SpellTest {
 protected:
  // Every spell's words, each spell made as its caster's side makes it.
  std::map<int, Words> AllWords() {
    for (int slot = 0; slot < kEnemySlots; ++slot)
      if (battle.enemy[slot] == nullptr) PutEnemy(slot);
    std::map<int, Words> all;
    for (int n = 0; n <= 461; ++n) {
      if (!IsSpellNumber(n)) continue;
      battle.actorSide = PartySpell(n) ? 0 : 1;
      std::unique_ptr<CSpell> s(NewSpell(n, &battle));
      if (s != nullptr) all.emplace(n, Read(*s));
    }
    return all;
  }
};

// The relations a row breaks, by name; none for an ordinary row.
std::vector<std::string> Broken(int n, const Words& w) {
  std::vector<std::string> broken;
  const auto check = [&](bool kept, const char* relation) {
    if (!kept) broken.push_back(relation);
  };
  // The fifth ailment word closes the ailments and is never used.
  check(w.ailments[4] == 0, "the spare word is 0");
  // A status stage follows the numbers exactly when there is an ailment or
  // a modifier to apply.
  check(w.statusPhase == (HasStatusWords(w) ? 1 : 0), "a status stage when and only when there is status to apply");
  // Without power there is no damage step, so no rate to weigh.
  if (w.power == 0) {
    check(w.attackRate == 0 && w.magicRate == 0 && w.defenseRate == 0 && w.spiritRate == 0, "no rates without power");
  } else {
    check(w.power == 100, "power 100");
    check(w.multiplier > 0, "a multiplier with power");
  }
  // A heal turns the raw value negative: it is for the healer's side.
  check(!(w.attackRate < 0 || w.magicRate < 0) || w.side == SideOwn, "a heal on its own side");
  // A spell on the other side does something to it.
  check(w.side == SideOwn || w.power > 0 || w.statusPhase == 1, "an opposing spell does damage or status");
  check(w.gaugeAfter >= 0 && w.gaugeAfter <= kGaugeFull, "the gauge after within 0 and full");
  // A party spell costs what its caster's list shows; an enemy's costs nothing.
  check(w.spCost == (PartySpell(n) ? ListedSp(n) : 0), "the listed SP cost");
  return broken;
}

TEST_F(SpellRows, EveryRowKeepsTheRelationsOrIsListedWhole) {
  const std::map<int, Words> all = AllWords();
  EXPECT_EQ(all.size(), 426u);
  for (const auto& [n, w] : all) {
    SCOPED_TRACE(testing::Message() << "spell " << n);
    std::string broken;
    for (const std::string& b : Broken(n, w)) broken += " / " + b;
    const auto odd = kOutOfTheOrdinary.find(n);
    if (odd == kOutOfTheOrdinary.end()) {
      EXPECT_EQ(broken, "");
    } else {
      EXPECT_TRUE(w == odd->second);
      // A listed row that keeps every relation again leaves the list.
      EXPECT_NE(broken, "");
    }
  }
  for (const auto& [n, w] : kOutOfTheOrdinary) EXPECT_EQ(all.count(n), 1u) << n;
}

}  // namespace spell_rows_test
