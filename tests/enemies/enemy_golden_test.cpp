// Every enemy kind 0-312 as the factory builds it and as its script chooses,
// written into tests/enemies/golden/enemy_kinds.txt and compared with the
// committed copy (scripts/update-golden rewrites it). The other tests of
// this folder check relations and the bounds of the rungs; this file pins the
// figures themselves, so a changed HP, resistance, reward or threshold of any
// kind shows up as a line naming the kind and the figure.
//
// Four lines a kind, each led by the kind's number and a word:
//
//   N row    the name, then level, hp, maxHp, sp, maxSp, the six stats, exp,
//            skill points, the drop (dropItem 255 is none; dropChance out of
//            1025 rolls) as name=value, and the picture
//   N res    the six element resistances and the five ailment resistances
//            (silence included, though no kind writes it), then the `work`
//            words that are not 0 right after building (wN=value)
//   N acts   the field it was built into, named by where it comes from
//            (battleN, tableX, rareN, replacesN, calledByN; slot:kind, its
//            own slot marked *),
//            then twelve turns, seeded with the kind's number: spell>target
//            (target '-' when the script left targetSlot alone, several
//            spells joined by '+', 'none' when it cast nothing); hit points
//            start full and fall by a twelfth of the maximum before each
//            turn after the first. Then what the
//            twelve turns left: hp, the work words not 0, and every other
//            figure of the record the script rewrote (name=value)
//   N tally  a fresh build on the same field, its fall stretched over
//            6000 turns seeded with 100000 + the kind, as spell>target:count
//            sorted: a ladder the kind keeps for a few hundred of those
//            turns meets each of its rolls, so a moved threshold changes a
//            count
//
// The field: the first fixed formation that places the kind, else the first
// list of a floor's random table, else the rare list of floor 7 or 8 that
// holds it; a kind only a spell brings stands where that spell's own table
// puts it (summons::ArrivalsOf), beside the first kind whose turns asked for
// the spell, or alone in that kind's place for a new form. The kinds beside it are
// built but never act, so a caller stays in its first phase. The party's
// front holds four members. Spells are asked for but never played (in the
// tally not even made), so a summons never arrives, a form that a spell
// would change (the six-form bosses' 390 and 391) stays, and a kind that
// waits for either goes on asking.
//
// Kind 278 grows with the wins over it (event state 3013): extra lines
// "278 wins=W row|res" give it at a few counts of wins. The drop chance of
// kinds 165, 166, 168 and 169 follows whether the party has seen the item:
// their rows add seenDropChance. Kind 275 and the six-form bosses 174, 208
// and 309 start with work words set.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../golden_file.h"
#include "battle/formation.h"
#include "dungeon/event_list.h"
#include "enemies/enemy_factory.h"
#include "enemy_fixture.h"
#include "spells/summon_tables.h"

namespace enemy_golden_test {

constexpr int kTurns = 12;
constexpr int kTallyTurns = 6000;
constexpr int kUntouched = -999999;  // targetSlot before each turn

struct Field {
  std::string source;  // "battleN", "table" + a floor table's name, or a Brought's
  int slot = 0;
  std::vector<std::pair<int, int>> placed;  // (slot, kind), the kind itself included
};

bool Places(const FormationList& list, int kind) {
  for (const Placement& p : list.Placements()) {
    if (p.kind == kind) return true;
  }
  return false;
}

Field FieldFrom(const std::string& source, const FormationList& list, int kind) {
  Field f;
  f.source = source;
  bool found = false;
  for (const Placement& p : list.Placements()) {
    f.placed.emplace_back(p.slot, p.kind);
    if (p.kind == kind && !found) {
      f.slot = p.slot;
      found = true;
    }
  }
  return f;
}

// The field of the first formation list that places the kind: the fixed
// battles', then the floors' random tables'; nothing for a kind none places.
std::optional<Field> FormationField(int kind) {
  for (int id = 1; id <= kFixedFormationCount; ++id) {
    const FormationList* list = FixedFormation(id);
    if (list != nullptr && Places(*list, kind)) return FieldFrom("battle" + std::to_string(id), *list, kind);
  }
  for (const RandomTable* table : AllRandomTables()) {
    for (const FormationList& list : table->entry) {
      if (Places(list, kind)) return FieldFrom(std::string("table") + table->name, list, kind);
    }
  }
  return std::nullopt;
}

// The rare list of floor 7 or 8 as an encounter there draws it: on the
// first cell of the floor that has a table, the seeds tried until the rare
// roll comes (floor 8's once floor 7's event is done).
const FormationList* RareList(int floor) {
  constexpr int kGrid = 50;
  for (int x = 0; x < kGrid; ++x) {
    for (int y = 0; y < kGrid; ++y) {
      if (FloorTable(floor, x, y) == nullptr) continue;
      for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        kit::test::SeedRandom(seed);
        const FormationChoice c = ChooseFormation(0, floor, x, y, floor == 8 ? EventDone : 0, 0);
        if (c.eventToArm != 0) return c.list;
      }
      return nullptr;
    }
  }
  return nullptr;
}

// The field of a kind a spell brings: beside the first kind (by number)
// whose turns asked for such a spell, in the first slot the spell's table
// gives it, or alone in the place of that kind. `asked` holds the spells
// each kind's turns asked for.
std::optional<Field> BroughtField(int kind, const std::map<int, std::set<int>>& asked) {
  for (const auto& [caller, spells] : asked) {
    for (int spell : spells) {
      for (const summons::Arrival& a : summons::ArrivalsOf(spell)) {
        if (a.kind != kind) continue;
        Field f;
        f.source = (a.replaces ? "replaces" : "calledBy") + std::to_string(caller);
        f.slot = a.firstSlot;
        if (!a.replaces) f.placed.emplace_back(FormationField(caller)->slot, caller);
        f.placed.emplace_back(a.firstSlot, kind);
        return f;
      }
    }
  }
  return std::nullopt;
}

// A number of the record by name; `res` marks the resistances, which have
// a line of their own.
struct Figure {
  const char* name;
  int value;
  bool res;
};

// Every number of the record, in the record's order.
std::vector<Figure> Figures(const CEnemy& e) {
  return {{"level", e.level, false},      {"hp", e.hp, false},
          {"maxHp", e.maxHp, false},      {"sp", e.sp, false},
          {"maxSp", e.maxSp, false},      {"atk", e.attack, false},
          {"def", e.defense, false},      {"mag", e.magic, false},
          {"spi", e.spirit, false},       {"agi", e.agility, false},
          {"eva", e.evasion, false},      {"heat", e.resist[0], true},
          {"cold", e.resist[1], true},    {"wind", e.resist[2], true},
          {"nature", e.resist[3], true},  {"magic", e.resist[4], true},
          {"spirit", e.resist[5], true},  {"poison", e.poisonResist, true},
          {"paralysis", e.paralysisResist, true}, {"silence", e.silenceResist, true},
          {"death", e.deathResist, true}, {"debuff", e.debuffResist, true},
          {"exp", e.exp, false},          {"skp", e.skillPts, false},
          {"dropItem", e.dropItem, false}, {"dropChance", e.dropChance, false}};
}

std::string WorkWords(const CEnemy& e) {
  std::string s;
  for (int w = 0; w < kEnemyWorkSize; ++w) {
    if (e.work[w] != 0) s += " w" + std::to_string(w) + '=' + std::to_string(e.work[w]);
  }
  return s;
}

std::string Named(const Figure& f) { return std::string(" ") + f.name + '=' + std::to_string(f.value); }

// The row and res lines.
std::string RowAndRes(const std::string& lead, const CEnemy& e, const std::string& extra = "") {
  std::string row = lead + " row " + e.name;
  std::string res = lead + " res";
  for (const Figure& f : Figures(e)) (f.res ? res : row) += Named(f);
  return row + extra + " pic=" + e.picture + '\n' + res + WorkWords(e) + '\n';
}

// The tally's many turns ask for spells without making them, which spares
// the spells' pictures and sounds: no script reads the spell it made, and
// the file comes out the same when every turn makes its spell.
struct SpellsUnmade {
  SpellsUnmade() { ObserveCastsOnly(true); }
  ~SpellsUnmade() { ObserveCastsOnly(false); }
  SpellsUnmade(const SpellsUnmade&) = delete;
  SpellsUnmade& operator=(const SpellsUnmade&) = delete;
};

class EnemyGolden : public EnemyTest {
 protected:
  // The spells each kind's turns asked for, so far.
  std::map<int, std::set<int>> asked;

  Field FieldOf(int kind) const {
    if (std::optional<Field> f = FormationField(kind)) return *f;
    for (int floor : {7, 8}) {
      const FormationList* rare = RareList(floor);
      if (rare != nullptr && Places(*rare, kind)) return FieldFrom("rare" + std::to_string(floor), *rare, kind);
    }
    if (std::optional<Field> f = BroughtField(kind, asked)) return *f;
    Field alone;
    alone.source = "alone";
    alone.placed.emplace_back(0, kind);
    return alone;
  }

  // Clears the field and builds it; the kind under test is returned.
  CEnemy& Lay(int kind, const Field& f) {
    NextCase();
    for (const auto& [slot, k] : f.placed) {
      if (slot != f.slot) battle.CreateEnemy(k, slot);
    }
    battle.enemy[f.slot].reset();
    battle.CreateEnemy(kind, f.slot);
    EXPECT_NE(battle.enemy[f.slot], nullptr) << kind;
    return *battle.enemy[f.slot];
  }

  // One turn: what the script asked for and where it aimed.
  std::string Turn(CEnemy& e, int slot) {
    Casts().clear();
    battle.actorSlot = slot;
    battle.targetSlot = kUntouched;
    e.ChooseAction();
    battle.currentSpell.reset();
    asked[e.kind].insert(Casts().begin(), Casts().end());
    std::string s;
    for (size_t i = 0; i < Casts().size(); ++i) s += (i > 0 ? "+" : "") + std::to_string(Casts()[i]);
    if (s.empty()) s = "none";
    s += '>';
    s += battle.targetSlot == kUntouched ? std::string("-") : std::to_string(battle.targetSlot);
    return s;
  }

  // Before turn `t` of `turns` (the first at full hit points), hit points
  // fall by a share of the maximum `full`, so that turn t sees full * (1 -
  // t / turns) if nothing else changed them; never below 1. A script that
  // rewrote its own goes on from there, as a battle's blows would.
  static void Wear(CEnemy& e, long long full, int t, int turns) {
    const long long blow = full * t / turns - full * (t - 1) / turns;
    if (t > 0) e.hp = e.hp > blow ? static_cast<int>(e.hp - blow) : 1;
  }

  std::string Lines(int kind) {
    const Field f = FieldOf(kind);
    const std::string lead = std::to_string(kind);
    std::ostringstream field;
    for (const auto& [slot, k] : f.placed) field << ' ' << slot << ':' << k << (slot == f.slot ? "*" : "");

    std::string text;
    std::string seenDrop;
    if (kind == 165 || kind == 166 || kind == 168 || kind == 169) {
      // Its drop chance once the party has seen the item.
      const int item = Lay(kind, f).dropItem;
      party.itemSeen[item] = 1;
      seenDrop = " seenDropChance=" + std::to_string(Lay(kind, f).dropChance);
      party.itemSeen[item] = 0;
    }
    CEnemy& built = Lay(kind, f);
    text += RowAndRes(lead, built, seenDrop);

    const auto before = Figures(built);
    const int full = built.maxHp;
    kit::test::SeedRandom(static_cast<std::uint32_t>(kind + 1));
    std::string acts = lead + " acts " + f.source + "=[" + field.str().substr(1) + "]";
    for (int t = 0; t < kTurns; ++t) {
      Wear(built, full, t, kTurns);
      acts += ' ' + Turn(built, f.slot);
    }
    acts += " | hp=" + std::to_string(built.hp) + WorkWords(built);
    const auto after = Figures(built);
    for (size_t i = 0; i < after.size(); ++i) {
      if (after[i].value != before[i].value && std::string(after[i].name) != "hp") acts += Named(after[i]);
    }
    text += acts + '\n';

    CEnemy& worn = Lay(kind, f);
    const SpellsUnmade unmade;
    kit::test::SeedRandom(static_cast<std::uint32_t>(100000 + kind));
    std::map<std::string, int> tally;
    for (int t = 0; t < kTallyTurns; ++t) {
      Wear(worn, full, t, kTallyTurns);
      ++tally[Turn(worn, f.slot)];
    }
    text += lead + " tally";
    for (const auto& [act, count] : tally) text += ' ' + act + ':' + std::to_string(count);
    text += '\n';
    return text;
  }
};

TEST_F(EnemyGolden, EveryKindAsBuiltAndAsItChoosesMatchesTheCommittedFile) {
  std::string text = golden::Heading(
      "kind row|res|acts|tally: the figures of enemy kinds 0-312 and their choices",
      "tests/enemies/enemy_golden_test.cpp",
      "the row and res lines of every kind but 174 and 278 (level, HP, SP, the six statistics, the resistances, "
      "EXP, skill points and the drop), cell by cell; the acts and tally lines are the scripts as the code "
      "plays them, whose rungs the other tests of tests/enemies work out");
  // A kind only a spell brings is laid beside the caller whose turns asked
  // for that spell: the kinds that formations place play first.
  std::vector<std::string> lines(kEnemyKindCount);
  std::vector<int> brought;
  for (int kind = 0; kind < kEnemyKindCount; ++kind) {
    if (FormationField(kind)) {
      lines[kind] = Lines(kind);
    } else {
      brought.push_back(kind);
    }
  }
  for (int kind : brought) lines[kind] = Lines(kind);
  for (const std::string& l : lines) text += l;

  // Kind 278 at a few counts of wins over it.
  for (int wins : {1, 10, 100, 255}) {
    events.eventState[3013] = wins;
    text += RowAndRes("278 wins=" + std::to_string(wins), Lay(278, FieldOf(278)));
  }
  events.eventState[3013] = 0;
  NextCase();
  EXPECT_TRUE(golden::Matches("tests/enemies/golden/enemy_kinds.txt", text));
}

}  // namespace enemy_golden_test
