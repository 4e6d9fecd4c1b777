// Kinds 208 and 309, the later versions of kind 174's six-form boss: their
// rows and presets, the thresholds, regeneration caps and final stats that
// set them apart, the pictures their form changes load, and a battle in the
// running program where kind 208 changes form and casts its boss spells.
#include <string>
#include <vector>

#include "assets/manifest.h"
#include "battle/spell.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_actions_test.h"
#include "headless_battle_run.h"
#include "kind_scripts.h"

namespace six_form_rematches_test {

const std::vector<int> kAlone = {-1, -1, -1, -1};

struct Version {
  int kind;
  const char* name;
  int hp, defense, spirit, agility;
  int cap, regain, below;
  int finalDefense, finalSpirit, finalAgility;
  int exp, skillPts, dropItem, dropChance;
};

const Version kVersions[] = {
    {208, "Wembric Ver.2", 1660000, 24000, 18000, 400, 1520000, 20000, 1000000, 32000, 24000, 500, 488000, 288000, 74, 0},
    {309, "Wembric Ver.3", 105000000, 144000, 144000, 800, 105000000, 400000, 100000000, 600000, 600000, 800, 1200000,
     322000, 143, 50},
};

class SixFormRematches : public StateScripts {};

TEST_F(SixFormRematches, BuiltWithTheirRowsAndEveryFormAvailableAtItsCap) {
  for (const Version& v : kVersions) {
    SCOPED_TRACE(v.kind);
    CEnemy& e = Build(v.kind);
    EXPECT_STREQ(e.name, v.name);
    EXPECT_STREQ(e.picture, "img/Enemy_BOSS_Wembric_初期.png");  // kind 174's file
    EXPECT_EQ(e.level, 186);
    EXPECT_EQ(e.hp, v.hp);
    EXPECT_EQ(e.maxHp, v.hp);
    EXPECT_EQ(e.maxSp, 100);
    EXPECT_EQ(e.defense, v.defense);
    EXPECT_EQ(e.spirit, v.spirit);
    EXPECT_EQ(e.agility, v.agility);
    EXPECT_EQ(e.evasion, 80);
    for (int r : e.resist) EXPECT_EQ(r, 100);
    EXPECT_EQ(e.exp, v.exp);
    EXPECT_EQ(e.skillPts, v.skillPts);
    EXPECT_EQ(e.dropItem, v.dropItem);
    EXPECT_EQ(e.dropChance, v.dropChance);
    EXPECT_EQ(e.work[kSixFormCurrent], 0);
    EXPECT_EQ(e.work[kSixFormTurns], 0);
    for (int k = 1; k <= kSixFormElements; ++k) {
      EXPECT_EQ(e.work[SixFormFlagWord(k)], 1) << k;
      EXPECT_EQ(e.work[SixFormStoredWord(k)], v.cap) << k;
    }
  }
}

TEST_F(SixFormRematches, AskForAChangeJustBelowTheirThreshold) {
  for (const Version& v : kVersions) {
    CheckStates(v.kind, 0, kAlone,
                {
                    // The first turn: form 0's ladder, no regeneration and no special move.
                    {"xxxx", -1, {}, {0, 0}, 0, 0, {}, {{kSixFormTurns, 1}}},
                    {"xxxx", v.below, {{kSixFormTurns, 3}}, {80}, 393, 0, {}, {{kSixFormTurns, 4}}},
                    {"xxxx", v.below - 1, {{kSixFormTurns, 5}}, {99}, 390, 0, {}, {{kSixFormTurns, 0}}},
                    // An element form below the threshold is defeated.
                    {"xxxx", v.below - 1, {{kSixFormCurrent, 4}, {kSixFormTurns, 2}}, {99}, 391, 0, {}, {{kSixFormTurns, 0}}},
                    // At the threshold the fourth turn's special move comes whatever the roll.
                    {"xxxx", v.below, {{kSixFormCurrent, 4}, {kSixFormTurns, 3}}, {0}, 395, 0, {}, {{kSixFormTurns, 4}}},
                    // The eighth: first the even chance of a change, then the special move.
                    {"xxxx", v.below, {{kSixFormCurrent, 4}, {kSixFormTurns, 7}}, {0, 49}, 390, 0, {}, {{kSixFormTurns, 0}}},
                    {"xxxx", v.below, {{kSixFormCurrent, 4}, {kSixFormTurns, 7}}, {0, 50}, 395, 0, {}, {{kSixFormTurns, 8}}},
                });
  }
}

TEST_F(SixFormRematches, FormsOffTheFieldRegainUpToTheirCap) {
  for (const Version& v : kVersions) {
    SCOPED_TRACE(v.kind);
    Front("xxxx");
    CEnemy& e = Build(v.kind);
    e.work[kSixFormCurrent] = 2;
    e.hp = v.below;
    e.work[SixFormStoredWord(1)] = v.cap - v.regain / 2;  // capped, not pushed past it
    e.work[SixFormStoredWord(2)] = 7;                     // the form on the field
    e.work[SixFormStoredWord(3)] = v.cap - 3 * v.regain;
    e.work[SixFormFlagWord(4)] = 0;  // defeated: keeps what it had
    e.work[SixFormStoredWord(4)] = 11;
    Choose(e, {80});
    EXPECT_EQ(e.work[SixFormStoredWord(1)], v.cap);
    EXPECT_EQ(e.work[SixFormStoredWord(2)], 7);
    EXPECT_EQ(e.work[SixFormStoredWord(3)], v.cap - 2 * v.regain);
    EXPECT_EQ(e.work[SixFormStoredWord(4)], 11);
    // Two passes in one turn regain twice.
    Front(".xxx");
    Choose(e, {0, 0, 80});
    EXPECT_EQ(e.work[SixFormStoredWord(3)], v.cap);
  }
  // The figures the rules name: 1,510,000 -> 1,520,000 and 104,800,000 -> 105,000,000.
  const struct {
    int kind, below, before, after;
  } named[] = {{208, 1000000, 1510000, 1520000}, {309, 100000000, 104800000, 105000000}};
  Front("xxxx");
  for (const auto& n : named) {
    CEnemy& e = Build(n.kind);
    e.work[kSixFormCurrent] = 1;
    e.hp = n.below;
    e.work[SixFormStoredWord(2)] = n.before;
    Choose(e, {80});
    EXPECT_EQ(e.work[SixFormStoredWord(2)], n.after) << n.kind;
  }
}

TEST_F(SixFormRematches, TheFinalFormTakesItsStatsAtEveryCall) {
  for (const Version& v : kVersions) {
    SCOPED_TRACE(v.kind);
    Front("xxxx");
    CEnemy& e = Build(v.kind);
    e.work[kSixFormCurrent] = kSixFormFinal;
    e.work[kSixFormTurns] = 3;
    e.hp = 200000;
    const Choice got = Choose(e, {0});
    EXPECT_EQ(got.casts, std::vector<int>{397});
    EXPECT_EQ(got.targetSlot, 0);
    EXPECT_EQ(e.defense, v.finalDefense);
    EXPECT_EQ(e.spirit, v.finalSpirit);
    EXPECT_EQ(e.agility, v.finalAgility);
    e.defense = 1;
    EXPECT_EQ(Choose(e, {50}).casts, std::vector<int>{393});
    EXPECT_EQ(e.defense, v.finalDefense);
  }
}

// ---- The form changes on the kinds, and the pictures they load -------------------------------

// The picture files a spell's play loads up to frame `last`, on the enemy in slot 0.
std::vector<std::string> FormLoads(CBattle& battle, int spell, int last) {
  battle.actorSide = 1;
  battle.actorSlot = 0;
  battle.targetSlot = 0;
  battle.currentSpell.reset();
  battle.CreateSpell(spell);
  std::unique_ptr<CSpell> s = std::move(battle.currentSpell);
  std::vector<std::string> loads;
  if (s == nullptr) return loads;
  for (int f = 0; f < 30; ++f) s->Play(f);
  kit::test::StartRecording();
  for (int f = 30; f <= last; ++f) s->Play(f);
  for (const std::string& line : kit::test::StopRecording()) {
    if (line.rfind("LoadImageFile\t\"img/Enemy_", 0) != 0) continue;
    const size_t open = line.find('"'), close = line.find('"', open + 1);
    loads.push_back(line.substr(open + 1, close - open - 1));
  }
  s.reset();
  return loads;
}

TEST_F(SixFormRematches, EveryVersionOfAFormChangingBossLoadsItsFirstVersionsFormPictures) {
  kit::test::ScriptRandom(std::vector<int>(64, 2));  // every draw names form 3
  for (int kind : {174, 208, 309}) {
    SCOPED_TRACE(kind);
    CEnemy& e = Build(kind);
    const int maxHp = e.maxHp;
    EXPECT_EQ(FormLoads(battle, 390, 60), std::vector<std::string>{"img/Enemy_BOSS_Wembric_風.png"});
    EXPECT_EQ(e.work[kSixFormCurrent], 3);
    // The last form defeated: the final form, whatever the version.
    for (int k = 1; k <= kSixFormElements; ++k) e.work[SixFormFlagWord(k)] = k == 3 ? 1 : 0;
    EXPECT_EQ(FormLoads(battle, 391, 60), std::vector<std::string>{"img/Enemy_BOSS_Wembric_最終.png"});
    EXPECT_EQ(e.work[kSixFormCurrent], kSixFormFinal);
    EXPECT_EQ(e.hp, 200000);
    EXPECT_EQ(e.maxHp, maxHp);
    for (int r : e.resist) EXPECT_EQ(r, 150);
    EXPECT_EQ(e.width, 440);
    EXPECT_EQ(e.height, 362);
  }
  for (int kind : {85, 207, 308}) {
    SCOPED_TRACE(kind);
    Build(kind);
    EXPECT_EQ(FormLoads(battle, 385, 89), std::vector<std::string>{"img/Enemy_BOSS_三相の魔王2.png"});
    EXPECT_EQ(FormLoads(battle, 386, 89), std::vector<std::string>{"img/Enemy_BOSS_三相の魔王3.png"});
  }
  kit::test::StopScriptingRandom();
  // The generated game folder holds each of them.
  for (const char* form : {"熱", "冷", "風", "自然", "魔", "霊", "最終"}) {
    EXPECT_NE(assets::FindAsset(std::string("img/Enemy_BOSS_Wembric_") + form + ".png"), nullptr) << form;
  }
  for (const char* form : {"1", "2", "3"}) {
    EXPECT_NE(assets::FindAsset(std::string("img/Enemy_BOSS_三相の魔王") + form + ".png"), nullptr) << form;
  }
}

TEST_F(SixFormRematches, TheSecondVersionsOfPartyMember25WearKind173sPicture) {
  const std::string first = Build(173).picture;
  for (int kind : {206, 307}) EXPECT_EQ(Build(kind).picture, first) << kind;
}

// ---- In the running program ----------------------------------------------------------------

// Kind 208 stands alone in slot 0 just below its threshold, every element
// form stored at half of it, against a party that cannot fall: it changes
// form on its first turn, loses each of the six forms on the next six, and
// fights on in its final form with its boss spells. Every enemy play is
// dumped once.
TEST(HeadlessRun, TheSixFormBossesSecondVersionRunsThroughItsFormsToTheFinalOne) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  InEncounter([&](const Scenes& s) {
    CBattle& battle = *s.battle;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      const int k = s.party->formation[slot];
      if (k == kEmptySlot) continue;
      s.party->chara[k]->maxHp = s.party->chara[k]->hp = 2000000000;
      s.party->chara[k]->deathResist = 1000000;
    }
    battle.CreateEnemy(208, 0);
    ASSERT_NE(battle.enemy[0], nullptr);
    CEnemy& boss = *battle.enemy[0];
    battle.enemyPos[0] = {320, 200};
    boss.hp = 999999;
    for (int k = 1; k <= kSixFormElements; ++k) boss.work[SixFormStoredWord(k)] = 500000;
    FrameRunner{s}(1, 0);
    DumpScreen("sixform208_field.png");
    kit::test::ScriptRandom(FixedRolls(200000, 2080u));
    const BattleOutcome out = PlayOut(s, "sixform208");
    ASSERT_GE(Picks().size(), 8u) << testing::PrintToString(Picks());
    EXPECT_EQ(std::vector<int>(Picks().begin(), Picks().begin() + 7), (std::vector<int>{390, 391, 391, 391, 391, 391, 391}));
    for (size_t i = 7; i < Picks().size(); ++i) {
      const int n = Picks()[i];
      EXPECT_TRUE(n == 392 || n == 393 || n == 397) << n;  // the final form's moves
    }
    int bossSpells = 0;
    for (const auto& [spell, plays] : out.played) bossSpells += spell >= 376 && spell <= 399;
    EXPECT_GE(bossSpells, 3) << testing::PrintToString(Picks());
    EXPECT_FALSE(out.defeat);
    if (battle.enemy[0] != nullptr) {
      EXPECT_EQ(battle.enemy[0]->work[kSixFormCurrent], kSixFormFinal);
      EXPECT_NE(battle.enemy[0]->image, -1);  // the final form's picture is in the game folder
    }
  });
}

}  // namespace six_form_rematches_test
