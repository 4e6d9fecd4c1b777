// Every spell the factory builds, played once through the battle's own
// stages under a fixed seed, by a fixed caster on a fixed target, and
// written a line per spell into tests/spells/golden/spells.txt: its name,
// SP cost, last frame, the thirty words the battle reads once its play has
// ended, and every figure the action changed on every unit. The replays
// compare the program with the same build and so cannot see a multiplier,
// an ailment strength or a cost that drifted; this file can.
// scripts/update-golden rewrites it (docs/spells.md).
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../golden_file.h"
#include "spells/spell_factory.h"
#include "spells/summon_tables.h"
#include "spell_fixture.h"

namespace spell_golden_test {

constexpr std::uint32_t kSeed = 20240601;
// A play that runs past this has lost its end; the line says so.
constexpr int kFrameLimit = 2000;
// More draws than any play and its action make.
constexpr int kScriptedRolls = 1 << 16;

// The party: four in front, two in reserve (a few plays reach the reserve).
constexpr int kMembers = 6;

std::vector<int> AllSpells() {
  std::vector<int> out;
  for (int no = 0; no <= 461; ++no)
    if (IsSpellNumber(no)) out.push_back(no);
  return out;
}

const char* const kBuffNames[kBuffCount] = {"atk",  "def",  "mag",    "spi",    "agi",     "eva",
                                            "heat", "cold", "wind",   "nature", "magicRes", "spiritRes"};
const char* const kAilmentNames[4] = {"poison", "paralysis", "silence", "death"};
const char* const kElementNames[7] = {"none", "heat", "cold", "wind", "nature", "magic", "spirit"};
const char* const kScopeNames[4] = {"self", "one", "spread", "all"};

// What the line reads of one unit, before and after the action.
struct Unit {
  bool present = false;
  int kind = -1;  // enemies: the kind the factory made
  int hp = 0, maxHp = 0, sp = 0, tp = 0, gauge = 0;
  int ailment[4] = {};
  int buff[kBuffCount] = {};
  int resist[6] = {};
  ScreenPos pos{};
};

// The thirty words, as the battle reads them once the play has ended.
std::string Row(const CSpell& s) {
  std::ostringstream o;
  o << (s.targetSide == SideOwn ? "own" : "opposing") << ' ' << kScopeNames[static_cast<int>(s.scope)];
  const auto word = [&o](const char* name, int v) {
    if (v != 0) o << ' ' << name << '=' << v;
  };
  word("atk%", s.attackRate);
  word("mag%", s.magicRate);
  word("def%", s.defenseRate);
  word("spi%", s.spiritRate);
  word("power", s.power);
  word("mult", s.multiplier);
  word("acc", s.accuracy);
  word("status", s.statusPhase);
  word("poison", s.poison);
  word("paralysis", s.paralysis);
  word("silence", s.silence);
  word("death", s.death);
  word("fifth", s.fifthAilment);
  for (int k = 0; k < kBuffCount; ++k) word(kBuffNames[k], s.buff[k]);
  o << " element=" << kElementNames[static_cast<int>(s.element)] << " gauge=" << s.gaugeAfter;
  return o.str();
}

// The figures of every unit, member or enemy: HP far from both ends, so that
// the largest damage and the largest heal (a boss's 1,500,000) both show
// whole; attack and magic apart, defence
// and spirit apart, so that each rate shows on its own. Resistances stay at
// 100 and the ailment and modifier resistances at 0, so that an ailment
// lands with its full strength.
template <class U>
void Figures(U& u) {
  u.level = 10;
  u.hp = 5000000;
  u.maxHp = 9999999;
  u.sp = 500;
  u.maxSp = 999;
  u.attack = 300;
  u.magic = 200;
  u.defense = 60;
  u.spirit = 40;
}

class SpellGolden : public SpellTest {
 protected:
  // Banded drawing records a frame's draws and a cleared frame nobody looked
  // at drops them; drawn at once, the 52,000 frames would take a minute.
  SpellGolden() { kit::test::UseRenderThreads(2); }
  ~SpellGolden() override { kit::test::UseRenderThreads(0); }

  // How many enemies stand beside an enemy caster.
  int enemiesBesideTheCaster = 1;

  // The same field before every spell, whatever ran before it.
  void Reset(bool enemyCasts) {
    NextCase();
    for (int& g : battle.partyGauge) g = 0;
    for (int& g : battle.enemyGauge) g = 0;
    for (int& f : party.formation) f = kEmptySlot;
    for (int slot = 0; slot < kMembers; ++slot) {
      CChara& c = Put(slot, slot);
      Neutral(c);
      Figures(c);
      c.tp = c.maxTp = 10;
    }
    // Enemies in every slot for a party spell, so a spread shows its fall
    // over four; two for an enemy's, so a summon has room.
    const int enemies = enemyCasts ? enemiesBesideTheCaster + 1 : kEnemySlots;
    for (int slot = 0; slot < enemies; ++slot) {
      Figures(PutEnemy(slot));
    }
    battle.enemyPos[0] = {120, 180};
    battle.enemyPos[1] = {260, 200};
    battle.enemyPos[2] = {400, 190};
    battle.enemyPos[3] = {530, 210};
    // Small ailments on every unit, so that cures show, and a lowered
    // evasion, so that lifts show (evasion stays out of the damage, and the
    // other modifiers start at 0, so that no raise or lowering is held at
    // its bound by the start); gauges that differ by slot, so that a gauge
    // edit shows. Empty slots hold nothing, as a battle leaves them.
    const auto mark = [](int* ailment, int* buff) {
      ailment[AilmentPoison] = 5;
      ailment[AilmentParalysis] = 3;
      ailment[AilmentSilence] = 2;
      buff[BuffEvasion] = -10;
    };
    for (int slot = 0; slot < 12; ++slot) {
      if (party.formation[slot] == kEmptySlot) continue;
      mark(battle.partyAilment[slot], battle.partyBuff[slot]);
      battle.partyGauge[slot] = 6000 + 100 * slot;
    }
    for (int slot = 0; slot < kEnemySlots; ++slot) {
      if (battle.enemy[slot] == nullptr) continue;
      mark(battle.enemyAilment[slot], battle.enemyBuff[slot]);
      battle.enemyGauge[slot] = 6000 + 100 * slot;
    }
    battle.actorSide = enemyCasts ? 1 : 0;
    battle.actorSlot = 0;
    (enemyCasts ? battle.enemyGauge : battle.partyGauge)[0] = kGaugeFull;
    battle.gainedExp = battle.gainedSkillPts = 0;
    for (int& d : battle.dropItem) d = kNoItem;
    battle.showAnimation = 1;
  }

  Unit Member(int slot) const {
    Unit u;
    u.present = party.formation[slot] != kEmptySlot;
    if (!u.present) return u;
    const CChara& c = *party.chara[party.formation[slot]];
    u.hp = c.hp, u.maxHp = c.maxHp, u.sp = c.sp, u.tp = c.tp;
    u.gauge = battle.partyGauge[slot];
    for (int k = 0; k < 4; ++k) u.ailment[k] = battle.partyAilment[slot][k];
    for (int k = 0; k < kBuffCount; ++k) u.buff[k] = battle.partyBuff[slot][k];
    for (int k = 0; k < 6; ++k) u.resist[k] = c.resist[k];
    return u;
  }

  Unit Enemy(int slot) const {
    Unit u;
    const CEnemy* e = battle.enemy[slot].get();
    u.present = e != nullptr;
    if (!u.present) return u;
    u.kind = e->kind;
    u.hp = e->hp, u.maxHp = e->maxHp, u.sp = e->sp;
    u.gauge = battle.enemyGauge[slot];
    for (int k = 0; k < 4; ++k) u.ailment[k] = battle.enemyAilment[slot][k];
    for (int k = 0; k < kBuffCount; ++k) u.buff[k] = battle.enemyBuff[slot][k];
    for (int k = 0; k < 6; ++k) u.resist[k] = e->resist[k];
    u.pos = battle.enemyPos[slot];
    return u;
  }

  std::vector<Unit> Field() const {
    std::vector<Unit> units;
    for (int slot = 0; slot < kMembers; ++slot) units.push_back(Member(slot));
    for (int slot = 0; slot < kEnemySlots; ++slot) units.push_back(Enemy(slot));
    return units;
  }

  static std::string Label(int unit) {
    return unit < kMembers ? "p" + std::to_string(unit) : "e" + std::to_string(unit - kMembers);
  }

  // What changed on one unit, and the action's own figures where it was a
  // target: the damage worked out, a fall, the ailments and modifiers given.
  struct TargetMarks {
    int targeted = 0, damage = 0, died = 0, deathMark = 0;
    int ailmentChanged[3] = {};
    int buffChanged[kBuffCount] = {};
  };
  static std::string Changes(const Unit& a, const Unit& b, const TargetMarks* t, bool power) {
    std::vector<std::string> out;
    const auto add = [&out](std::string s) { out.push_back(std::move(s)); };
    const auto delta = [&add](const char* name, int from, int to) {
      if (from != to) add(std::string(name) + ' ' + (to > from ? "+" : "") + std::to_string(to - from));
    };
    const auto moved = [&add](const std::string& name, int from, int to) {
      if (from != to) add(name + ' ' + std::to_string(from) + "->" + std::to_string(to));
    };
    const bool target = t != nullptr && t->targeted != 0;
    // The damage worked out; the HP as well where something else moved it
    // too (a clamp, a fall, a change the play made).
    if (target && power) add("dmg " + std::to_string(t->damage));
    if (target && t->died != 0) add("fell");
    if (target && t->deathMark != 0) add("death mark");
    const bool hpShown = target && power && a.present && b.present && a.kind == b.kind && b.hp - a.hp == -t->damage;
    if (target) {
      // Given or cured where the unit's own figures cannot show it: a unit
      // that left, or a value that stood already.
      for (int k = 0; k < 3; ++k) {
        if (t->ailmentChanged[k] == 0 || (b.present && a.ailment[k] != b.ailment[k])) continue;
        add(std::string(t->ailmentChanged[k] > 0 ? "given " : "cured ") + kAilmentNames[k]);
      }
      for (int k = 0; k < kBuffCount; ++k) {
        if (t->buffChanged[k] == 0 || (b.present && a.buff[k] != b.buff[k])) continue;
        add(std::string(t->buffChanged[k] > 0 ? "raised " : "lowered ") + kBuffNames[k]);
      }
    }
    if (a.present != b.present || a.kind != b.kind) {
      if (!b.present) {
        add("gone");
        return Join(out);
      }
      add((a.present ? "now kind " : "new kind ") + std::to_string(b.kind) + " HP " + std::to_string(b.hp) + "/" +
          std::to_string(b.maxHp) + " SP " + std::to_string(b.sp));
      if (!a.present) {
        add("at (" + std::to_string(b.pos.x) + "," + std::to_string(b.pos.y) + ")");
        // A new unit: its figures as they stand.
        moved("gauge", 0, b.gauge);
        for (int k = 0; k < 4; ++k) moved(kAilmentNames[k], 0, b.ailment[k]);
        for (int k = 0; k < kBuffCount; ++k) moved(kBuffNames[k], 0, b.buff[k]);
        for (int k = 0; k < 6; ++k)
          if (b.resist[k] != 100) add(std::string("resist ") + kElementNames[k + 1] + ' ' + std::to_string(b.resist[k]));
        return Join(out);
      }
    } else {
      if (!hpShown) delta("HP", a.hp, b.hp);
      moved("maxHP", a.maxHp, b.maxHp);
      delta("SP", a.sp, b.sp);
    }
    delta("TP", a.tp, b.tp);
    moved("gauge", a.gauge, b.gauge);
    for (int k = 0; k < 4; ++k) moved(kAilmentNames[k], a.ailment[k], b.ailment[k]);
    for (int k = 0; k < kBuffCount; ++k) moved(kBuffNames[k], a.buff[k], b.buff[k]);
    for (int k = 0; k < 6; ++k) moved(std::string("resist ") + kElementNames[k + 1], a.resist[k], b.resist[k]);
    if (a.pos.x != b.pos.x || a.pos.y != b.pos.y)
      add("at (" + std::to_string(b.pos.x) + "," + std::to_string(b.pos.y) + ")");
    return Join(out);
  }

  static std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : ", ") + p;
    return s;
  }

  // Spell `no` through the battle's stages as a display frame runs them,
  // without the field's own drawing: its play (frame 0 before the cost and
  // the targets, as the command that chose it), the numbers, the status
  // stage and the end of the action.
  // An enemy the play brought: its slot, its kind, and whether it took the
  // place of another.
  struct Arrived {
    int slot, kind;
    bool replaced;

    bool operator==(const Arrived&) const = default;
    friend void PrintTo(const Arrived& a, std::ostream* os) {
      *os << "kind " << a.kind << (a.replaced ? " in place of slot " : " into slot ") << a.slot;
    }
  };
  std::vector<Arrived> arrived;  // by the last Line

  // Set, every draw of the next Line gives this roll instead of the seed's.
  std::optional<int> everyRoll;

  std::string Line(int no, std::uint32_t seed = kSeed) {
    // The basic attack, both sides', is played by the party.
    const bool enemyCasts = no != 0 && !PartySpell(no);
    Reset(enemyCasts);
    if (everyRoll) {
      kit::test::ScriptRandom(std::vector<int>(kScriptedRolls, *everyRoll));
    } else {
      kit::test::SeedRandom(seed);
    }
    battle.CreateSpell(no);
    CSpell& s = *battle.currentSpell;
    // A self spell aims at its caster; one on its own side at a neighbour;
    // a party spell at enemy 1, an enemy's at party slot 2.
    if (s.scope == ScopeSelf) {
      battle.targetSlot = battle.actorSlot;
    } else if (s.targetSide == SideOwn) {
      battle.targetSlot = 1;
    } else {
      battle.targetSlot = enemyCasts ? 2 : 1;
    }
    const std::vector<Unit> before = Field();

    battle.phase = PhaseAction;
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    // The frames are never looked at: a cleared frame drops its draws.
    ClearScreen();
    int last = s.Play(0) == 1 ? 0 : -1;
    battle.ResolveAction();  // the cost and the targets, before frame 1
    while (last < 0 && battle.actionFrame < kFrameLimit) {
      ClearScreen();
      if (s.Play(battle.actionFrame) == 1) {
        last = battle.actionFrame;
      } else {
        battle.ResolveAction();
      }
    }
    std::ostringstream line;
    line << no << " \"" << s.name << "\" by " << (enemyCasts ? "e0" : "p0") << " SP=" << s.spCost;
    if (last < 0) {
      line << " frames>" << kFrameLimit;
      battle.currentSpell.reset();
      return line.str();
    }
    line << " frames=" << last << " | " << Row(s) << " |";
    const bool power = s.power != 0;

    // The result and status stages, to the end of the action; the marks are
    // read on the step before the one that clears them.
    battle.StartResultStage();
    TargetMarks marks[kTargetSlots];
    const bool onParty = (battle.actorSide == 0) == (s.targetSide == SideOwn);
    for (int step = 0; battle.currentSpell != nullptr && step < 1000; ++step) {
      for (int j = 0; j < kTargetSlots; ++j) {
        TargetMarks& m = marks[j];
        m.targeted = battle.targeted[j], m.damage = battle.damage[j], m.died = battle.died[j];
        m.deathMark = (onParty ? battle.partyAilment : battle.enemyAilment)[j][AilmentDeath];
        for (int k = 0; k < 3; ++k) m.ailmentChanged[k] = battle.ailmentChanged[j][k];
        for (int k = 0; k < kBuffCount; ++k) m.buffChanged[k] = battle.buffChanged[j][k];
      }
      battle.ResolveAction();
    }
    const std::vector<Unit> after = Field();
    arrived.clear();
    for (int slot = 0; slot < kEnemySlots; ++slot) {
      const Unit& was = before[kMembers + slot];
      const Unit& now = after[kMembers + slot];
      if (now.present && (!was.present || was.kind != now.kind)) arrived.push_back({slot, now.kind, was.present});
    }
    bool any = false;
    for (size_t u = 0; u < after.size(); ++u) {
      const int slot = u < kMembers ? static_cast<int>(u) : static_cast<int>(u) - kMembers;
      const bool side = (u < kMembers) == onParty && slot < kTargetSlots;
      const std::string c = Changes(before[u], after[u], side ? &marks[slot] : nullptr, power);
      if (c.empty()) continue;
      line << (any ? "; " : " ") << Label(static_cast<int>(u)) << ": " << c;
      any = true;
    }
    if (battle.phase == PhaseVictory) line << "; victory";
    if (battle.phase == PhaseDefeat) line << "; defeat";
    battle.currentSpell.reset();
    return line.str();
  }
};

// Whether the spell's table (summons::ArrivalsOf) lists a kind arriving so.
bool Listed(int spell, int slot, int kind, bool replaced) {
  for (const summons::Arrival& a : summons::ArrivalsOf(spell)) {
    if (a.kind == kind && a.replaces == replaced && slot >= a.firstSlot && slot <= a.lastSlot) return true;
  }
  return false;
}

TEST_F(SpellGolden, EverySpellMatchesTheGoldenFile) {
  std::string text = golden::Heading(
      "N \"name\" by caster SP frames | parameters | what changed: every spell the factory builds, played once",
      "tests/spells/spell_golden_test.cpp",
      "the parameters (side, scope, SP, the rates, power, multiplier, accuracy, ailments, element, gauge) of "
      "81 spells, cell by cell; a cell that follows a rule (spell 9's SP and multiplier, the poison of 12, 61, "
      "62, 67 and 83) and the figures of the play are what the code works out");
  for (int no : AllSpells()) {
    text += Line(no) + "\n";
    // What the enemy tests read of the tables is what the plays do.
    for (const Arrived& a : arrived) {
      EXPECT_TRUE(Listed(no, a.slot, a.kind, a.replaced)) << "spell " << no << " brought kind " << a.kind
                                                          << " into slot " << a.slot;
    }
  }
  EXPECT_TRUE(golden::Matches("tests/spells/golden/spells.txt", text));
}

// Which kind each spell's table brings into which slot, for each roll: one
// case per row of the summon tables, the rolled rows at both ends of each
// half of the roll, the caster alone on its side so that every slot it may
// fill is free. Every spell whose table lists a kind has its row here.
TEST_F(SpellGolden, EachSummonTableBringsItsKindsForEachRoll) {
  struct Rolled {
    int spell, aboveHalf, otherwise;
  };
  const Rolled rolled[] = {{191, 80, 81}, {455, 298, 299}, {407, 197, 198}};
  const std::pair<int, bool> rolls[] = {{0, false}, {50, false}, {51, true}, {100, true}};
  struct Fixed {
    int spell;
    Arrived brings;
  };
  const Fixed fixed[] = {
      {404, {1, 180, false}}, {405, {2, 181, false}}, {406, {3, 182, false}},
      {410, {1, 214, false}}, {411, {2, 215, false}}, {412, {3, 216, false}},
      {373, {1, 162, false}},  // the first of its two slots
      {321, {0, 109, true}},  {454, {0, 283, true}},
  };
  enemiesBesideTheCaster = 0;
  std::set<int> cased;
  const auto expect = [&](int spell, int roll, const std::vector<Arrived>& want) {
    SCOPED_TRACE("spell " + std::to_string(spell) + ", roll " + std::to_string(roll));
    everyRoll = roll;
    Line(spell);
    EXPECT_FALSE(kit::test::RandomScriptExhausted());
    ASSERT_EQ(arrived.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(arrived[i], want[i]);
      // What the enemy tests read of the tables is what the plays do.
      EXPECT_TRUE(Listed(spell, arrived[i].slot, arrived[i].kind, arrived[i].replaced));
    }
    cased.insert(spell);
  };
  for (const Rolled& r : rolled) {
    for (const auto& [roll, above] : rolls) {
      const int kind = above ? r.aboveHalf : r.otherwise;
      expect(r.spell, roll, {{1, kind, false}, {2, kind, false}, {3, kind, false}});
    }
  }
  for (const Fixed& f : fixed) {
    for (int roll : {0, 100}) expect(f.spell, roll, {f.brings});
  }
  everyRoll.reset();
  std::set<int> listing;
  for (int no : AllSpells()) {
    if (!summons::ArrivalsOf(no).empty()) listing.insert(no);
  }
  EXPECT_EQ(cased, listing);
}

// A line depends on its spell alone: spells that summon, replace, rewrite
// resistances, gauges, SP and TP give the same lines played the other way
// round, each after another spell, as in rising order.
TEST_F(SpellGolden, ALineDoesNotDependOnTheSpellsBefore) {
  const std::vector<int> spells = {0, 9, 12, 143, 289, 321, 373, 383, 390, 392, 407, 418, 453, 461};
  std::map<int, std::string> rising;
  for (int no : spells) rising[no] = Line(no);
  for (auto it = spells.rbegin(); it != spells.rend(); ++it) {
    Line(*it == 461 ? 0 : 461);
    EXPECT_EQ(Line(*it), rising[*it]);
  }
}

}  // namespace spell_golden_test
