// The forty characters as the game builds them and as they grow, written
// into tests/party/golden/characters.txt and compared with the committed
// copy (scripts/update-golden rewrites it). The other tests of this folder
// work a few figures by hand; this file pins all of them, so a changed
// growth, rate, cost or resistance of any character shows up as a line
// naming the character and the figure.
//
// Five lines a character, each led by its number and a word:
//
//   N row     the record as the party builds it: name, the picture files
//             (the loose one a player may put in, then the game's own, both
//             without their suffix), EXP rate, recovery rate, the eight
//             growths and the fifteen training cost factors
//   N spells  the used slots: the spell's number, its SP and its name; every
//             slot is there from the character's first level
//   N start   the record as it joins: the data folder's file of the
//             character read and the figures recalculated, then level, EXP,
//             the gauges, the six statistics, the eight bonuses, the six
//             element and five ailment resistances, recovery rate, the
//             fifteen skill levels and what it wears
//   N preset  what the new game's "whole roster" choice writes over that
//             record: recovery rate, the resistances and TP
//   N grow    from the joined record, levelled up one level at a time as the
//             shrine does: at each of a few levels the gauges' maxima and the
//             six statistics (name@level), the EXP that level costs
//             (exp@level) and the EXP from level 1 up to it (total@level)
#include <string>
#include <vector>

#include "../golden_file.h"
#include "../golden_party.h"
#include "party/chara_defs.h"
#include "party/presets.h"
#include "party_fixture.h"
#include "savedata/new_game.h"

namespace {

// Levels from the first to past the one where the EXP a level costs stops
// at its ceiling (the rate times a million; near level 2900).
constexpr int kLevels[] = {1, 2, 5, 10, 20, 50, 99, 300, 999, 3000};

using golden_party::Figure;
using golden_party::Resistances;

std::string Words(const std::vector<Figure>& figures, const std::string& suffix = "") {
  std::string s;
  for (const Figure& f : figures) s += ' ' + f.name + suffix + '=' + std::to_string(f.value);
  return s;
}

std::vector<Figure> Statistics(const CChara& c) {
  return {{"maxHp", c.maxHp}, {"maxSp", c.maxSp}, {"maxTp", c.maxTp}, {"atk", c.attack},
          {"def", c.defense}, {"mag", c.magic},   {"spi", c.spirit},  {"agi", c.agility},
          {"eva", c.evasion}};
}

std::vector<Figure> Numbered(const std::string& name, const int* values, int count) {
  std::vector<Figure> out;
  for (int i = 0; i < count; ++i) out.push_back({name + std::to_string(i), values[i]});
  return out;
}

// The eight columns that have both a growth and a bonus, in the rows' order.
struct Column {
  const char* name;
  int CChara::*grow;
  int CChara::*bonus;
};
constexpr Column kColumns[] = {
    {"Hp", &CChara::growHp, &CChara::bonusHp},           {"Sp", &CChara::growSp, &CChara::bonusSp},
    {"Atk", &CChara::growAttack, &CChara::bonusAttack},  {"Def", &CChara::growDefense, &CChara::bonusDefense},
    {"Mag", &CChara::growMagic, &CChara::bonusMagic},    {"Spi", &CChara::growSpirit, &CChara::bonusSpirit},
    {"Agi", &CChara::growAgility, &CChara::bonusAgility}, {"Eva", &CChara::growEvasion, &CChara::bonusEvasion},
};

std::vector<Figure> Columns(const CChara& c, const std::string& prefix, int CChara::*Column::*field) {
  std::vector<Figure> out;
  for (const Column& col : kColumns) out.push_back({prefix + col.name, c.*(col.*field)});
  return out;
}

std::string Row(int k, const CChara& c) {
  char loose[96];
  char own[96];
  CharaPicturePaths(k, "", loose, own, sizeof loose);
  std::string s = std::to_string(k) + " row name=" + c.name + " loose=" + loose + " pic=" + own;
  s += Words({{"expRate", c.expRate}, {"rec", c.recoveryRate}}) + Words(Columns(c, "grow", &Column::grow));
  return s + Words(Numbered("cost", c.skillCost, kSkillCount)) + '\n';
}

std::string Spells(int k, const CChara& c) {
  std::string s = std::to_string(k) + " spells";
  for (int i = 0; i < kSpellSlots; ++i) {
    if (c.spellNo[i] == -1) continue;
    const std::string slot = std::to_string(i);
    s += " spell" + slot + '=' + std::to_string(c.spellNo[i]) + " sp" + slot + '=' + std::to_string(c.spellSp[i]) +
         " name" + slot + '=' + c.spellName[i];
  }
  return s + '\n';
}

std::string Start(int k, const CChara& c) {
  std::vector<Figure> f = {{"level", c.level}, {"exp", c.exp}, {"hp", c.hp}, {"sp", c.sp}, {"tp", c.tp}};
  for (const Figure& s : Statistics(c)) f.push_back(s);
  for (const Figure& b : Columns(c, "bonus", &Column::bonus)) f.push_back(b);
  for (const Figure& r : Resistances(c)) f.push_back(r);
  for (const Figure& s : Numbered("skill", c.skillLevel, kSkillCount)) f.push_back(s);
  for (const Figure& e : Numbered("equip", c.equipment, kEquipSlots)) f.push_back(e);
  return std::to_string(k) + " start" + Words(f) + '\n';
}

std::string Preset(int k, CChara c) {
  ApplyPresetRow(c, k);
  std::vector<Figure> f = Resistances(c);
  f.push_back({"maxTp", c.maxTp});
  f.push_back({"tp", c.tp});
  return std::to_string(k) + " preset" + Words(f) + '\n';
}

TEST_F(PartyTest, EveryCharacterAsBuiltAndAsItGrowsMatchesTheCommittedFile) {
  ASSERT_TRUE(savedata::InstallDataFolder());
  std::string text = golden::Heading(
      "chara row|spells|start|preset|grow: the figures of characters 0-39", "tests/party/chara_golden_test.cpp",
      "for all forty, the name, EXP rate, spells and their SP, the eight growths and the fifteen training cost "
      "factors; the start, preset and grow lines are the "
      "data folder's records and the growth rules as the code works them, which the other tests of tests/party "
      "check at worked figures");
  for (int k = 0; k < kCharaCount; ++k) {
    CChara& c = chara(k);
    text += Row(k, c) + Spells(k, c);
    party().joined[k] = 1;
    party().LoadChara(k, kDataSlot);
    c.Recalculate(0);
    text += Start(k, c) + Preset(k, c);

    std::string grow = std::to_string(k) + " grow";
    for (int level : kLevels) {
      while (c.level < level) party().LevelUp(k);
      const std::string at = '@' + std::to_string(level);
      grow += Words(Statistics(c), at);
      grow += Words({{"exp", party().LevelExp(k, level)}, {"total", party().SumLevelExp(k, 1, level)}}, at);
    }
    text += grow + '\n';
  }
  EXPECT_TRUE(golden::Matches("tests/party/golden/characters.txt", text));
}

}  // namespace
