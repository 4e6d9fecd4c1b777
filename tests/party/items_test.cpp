// The item table, putting items on and taking them off, and the scratch record.
#include <cstring>
#include <vector>

#include "party_fixture.h"
#include "sjis_bytes.h"

namespace {

// The 21 columns EquipItem adds, in its order.
std::vector<int> Columns(const CEquip& e, int i) {
  std::vector<int> v = {e.hp[i],      e.sp[i],      e.tp[i],     e.attack[i],  e.defense[i],
                        e.magic[i],   e.spirit[i],  e.agility[i], e.evasion[i]};
  // resist is indexed by element first and item second, unlike the flat columns around it.
  for (int r = 0; r < 6; ++r) v.push_back(e.resist[r][i]);
  for (int x : {e.poisonResist[i], e.paralysisResist[i], e.silenceResist[i], e.deathResist[i],
                e.debuffResist[i], e.recoveryRate[i]}) {
    v.push_back(x);
  }
  return v;
}

// The order has to match Columns, since these names index its result. Six, Res and Ail also walk
// the ranges ATK to EVA, R0 to R5 and POI to DEB, so a new entry inside one of them would be
// filled by that helper too.
enum Col { HP, SP, TP, ATK, DEF, MAG, SPI, AGI, EVA, R0, R1, R2, R3, R4, R5, POI, PAR, SIL, DEA, DEB, REC };

// Columns not named stay 0, so comparing with the result also proves that an item has no effect
// beyond those listed.
std::vector<int> Only(std::initializer_list<std::pair<Col, int>> values) {
  std::vector<int> v(21, 0);
  for (auto [c, x] : values) v[c] = x;
  return v;
}

// Six, Res and Ail each overwrite one range of a copy of v and pass the rest through, so they
// nest. Their ranges do not overlap and the order of nesting does not matter. HP, SP, TP and REC
// lie outside all three and have to come from Only: Six(20, Only({{TP, 4}})) is 20 in ATK to EVA
// and 4 in TP.
std::vector<int> Six(int x, std::vector<int> v = std::vector<int>(21, 0)) {
  for (int c = ATK; c <= EVA; ++c) v[c] = x;
  return v;
}
std::vector<int> Res(int x, std::vector<int> v) {
  for (int c = R0; c <= R5; ++c) v[c] = x;
  return v;
}
std::vector<int> Ail(int x, std::vector<int> v) {
  for (int c = POI; c <= DEB; ++c) v[c] = x;
  return v;
}

// A family is a run of consecutive items that raise the same column in growing steps. Entry n
// describes item first + n: in the family starting at 100, n = 1 is item 101 with attack 124 at
// price 80000. Both lists need the same length, because values sets the loop's bound and prices is
// read with the same index.
TEST_F(PartyTest, SingleColumnFamilies) {
  const struct {
    int first;
    Col col;
    std::vector<int> values;
    std::vector<int> prices;
  } families[] = {
      {0, HP, {10, 20, 30, 40}, {35, 250, 1800, 5800}},
      {4, SP, {10, 20, 30, 40}, {120, 400, 1800, 6000}},
      {8, TP, {2, 4, 6, 8}, {2000, 5000, 10000, 20000}},
      {12, ATK, {10, 20, 30, 40}, {60, 500, 2200, 6500}},
      {16, DEF, {10, 20, 30, 40}, {75, 300, 2000, 4800}},
      {20, MAG, {10, 20, 30, 40}, {100, 600, 3200, 7000}},
      {24, SPI, {10, 20, 30, 40}, {40, 270, 2440, 6000}},
      {28, AGI, {10, 20, 30, 40}, {250, 600, 3000, 12000}},
      {32, EVA, {10, 20, 30, 40}, {96, 440, 3500, 8000}},
      {100, ATK, {88, 124, 168}, {25000, 80000, 200000}},
      {103, DEF, {88, 124, 168}, {32000, 88000, 160000}},
      {106, MAG, {88, 124, 168}, {30000, 75000, 176000}},
      {109, SPI, {88, 124, 168}, {40000, 88000, 212000}},
      {112, AGI, {88, 124, 168}, {40000, 100000, 256000}},
      {115, HP, {88, 124, 168}, {32000, 98000, 198000}},
      {118, SP, {88, 124, 168}, {36000, 91200, 200000}},
  };
  for (const auto& f : families) {
    for (std::size_t n = 0; n < f.values.size(); ++n) {
      const int i = f.first + static_cast<int>(n);
      EXPECT_EQ(Columns(equip(), i), Only({{f.col, f.values[n]}})) << "item " << i;
      EXPECT_EQ(equip().price[i], f.prices[n]) << "item " << i;
    }
  }
}

// Items that appear neither here nor in the families, such as 55 or 57, are held only by the
// limits of ItemTableBounds.
TEST_F(PartyTest, ItemsWithGivenValues) {
  const struct {
    int item;
    std::vector<int> values;
    int price;  // 0: ours to choose
  } rows[] = {
      {36, Only({{SPI, 8}, {R3, 36}}), 60},
      {37, Only({{R3, 48}, {REC, 4}}), 200},
      {38, Only({{DEF, 6}, {R0, 48}}), 100},
      {39, Only({{ATK, 10}, {MAG, 10}, {R0, 48}}), 400},
      {40, Only({{R0, 80}, {R1, 80}}), 80000},
      {41, Only({{R0, 128}}), 12000},
      {42, Only({{R2, 128}}), 12000},
      {43, Only({{R1, 128}}), 12000},
      {44, Only({{R3, 100}, {REC, 8}}), 15000},
      {45, Only({{R4, 128}}), 12000},
      {46, Only({{R5, 128}}), 12000},
      {47, Only({{POI, 20}}), 1500},
      {48, Only({{PAR, 20}}), 1500},
      {49, Only({{SIL, 20}}), 1500},
      {50, Only({{DEA, 20}}), 4000},
      {51, Only({{DEB, 20}}), 3000},
      {52, Only({{REC, 4}}), 80},
      {53, Only({{AGI, 12}, {EVA, 12}, {R2, 48}, {SIL, 12}}), 36000},
      {54, Only({{SP, 12}, {ATK, 24}, {REC, 2}}), 0},
      {56, Only({{HP, 16}, {SP, 16}, {TP, 3}, {MAG, 16}, {DEB, 10}}), 0},
      {58, Only({{MAG, 16}, {SPI, 16}, {AGI, 16}, {EVA, 16}, {R4, 48}}), 0},
      {59, Only({{SP, 16}, {SPI, 16}, {R5, 48}, {DEA, 16}}), 0},
      {60, Only({{HP, 24}, {POI, 6}, {PAR, 6}, {SIL, 6}, {REC, 4}}), 0},
      {61, Six(30), 24000},
      {63, Only({{HP, 12}, {SP, 12}, {MAG, 12}, {SPI, 12}, {POI, 12}, {DEB, 12}}), 0},
      {64, Ail(6, Six(16)), 5000},
      {65, Only({{HP, 12}, {DEF, 32}, {R2, 66}, {REC, 2}}), 0},
      {66, Only({{ATK, 30}, {R1, 50}, {R2, 50}, {SIL, 16}}), 0},
      {68, Ail(12, Res(48, Only({}))), 108000},
      {69, Only({{HP, 30}, {SPI, 30}, {REC, 6}, {R2, 50}, {R3, 50}, {R5, 50}, {POI, 16}}), 0},
      {72, Only({{ATK, 36}, {R1, 60}, {DEB, 14}}), 0},
      {74, Ail(8, Six(20, Only({{TP, 4}}))), 0},
      {75, Only({{ATK, 38}, {MAG, 38}}), 0},
      {76, Only({{REC, 16}}), 0},
      {77, Only({{SP, 10}, {SPI, 60}, {R4, 72}, {R5, 72}, {REC, 10}}), 0},
      {78, Only({{SP, 16}, {DEF, 50}, {SPI, 50}}), 0},
      {79, Only({{HP, 40}, {TP, 2}, {ATK, 40}, {SPI, 40}, {AGI, 40}, {REC, 4}}), 0},
      {80, Only({{ATK, 64}}), 0},
      {81, Ail(24, Only({})), 0},
      {82, Only({{ATK, 28}, {MAG, 28}, {R0, 44}, {R1, 44}, {R2, 44}, {R3, 44}}), 0},
      {83, Only({{HP, 24}, {DEF, 48}, {R0, 60}, {DEB, 12}}), 0},
      {84, Only({{ATK, 48}, {DEF, 48}, {AGI, 40}, {PAR, 15}, {DEA, 15}}), 0},
      {86, Res(72, Only({{DEF, 50}, {SPI, 40}})), 0},
      {87, Only({{HP, 40}, {ATK, 48}, {DEF, 48}, {AGI, 30}, {EVA, 30}, {POI, 15}, {PAR, 15},
                 {REC, 6}}),
       0},
      {88, Ail(20, Only({{DEF, 36}, {SPI, 36}})), 0},
      {90, Only({{ATK, 68}, {AGI, 88}, {R1, 128}, {PAR, 24}}), 0},
      {93, Ail(12, Res(48, Six(40, Only({{HP, 30}, {SP, 30}, {REC, 6}})))), 480000},
      {99, Six(100), 5000000},
      {121, Only({{DEF, 100}, {SPI, 100}}), 0},
      {122, Only({{ATK, 100}, {DEF, 100}}), 0},
      {123, Only({{ATK, 100}, {MAG, 100}}), 0},
      {124, Only({{HP, 100}, {SP, 100}, {TP, 12}, {REC, 12}}), 0},
      {125, Res(80, Only({{DEF, 64}, {SPI, 64}})), 0},
      {126, Only({{DEF, 60}, {SPI, 60}, {R0, 256}, {SIL, 50}}), 0},
      {128, Only({{SP, 72}, {MAG, 72}, {AGI, 72}, {R2, 256}}), 0},
      {129, Only({{TP, 24}, {R3, 256}, {POI, 50}, {DEA, 50}}), 0},
      {130, Only({{ATK, 120}, {DEF, 64}, {AGI, 64}, {R4, 256}}), 0},
      {131, Only({{ATK, 120}, {MAG, 64}, {SPI, 64}, {R5, 256}}), 0},
      {132, Ail(13, Only({{TP, 13}, {REC, 13}})), 222222},
      {133, Only({{TP, 16}, {MAG, 96}, {SPI, 96}, {DEB, 16}, {REC, 16}}), 0},
      {134, Only({{MAG, 60}, {SPI, 100}, {AGI, 144}}), 0},
      {138, Res(128, Only({{HP, 128}, {SP, 128}})), 0},
      {140, Only({{REC, 40}}), 1500000},
      {143, Ail(15, Res(60, Six(150, Only({{HP, 150}, {SP, 150}})))), 1600000},
      {148, Only({{DEF, 400}, {SPI, 400}}), 10000000},
      {149, Ail(20, Res(100, Six(300, Only({{HP, 300}, {SP, 300}})))), 2400000},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Columns(equip(), r.item), r.values) << "item " << r.item;
    // 0 can stand for an unchecked price because ItemTableBounds demands at least 35 of every
    // item. Those rows still have their columns compared in full.
    if (r.price) {
      EXPECT_EQ(equip().price[r.item], r.price) << "item " << r.item;
    }
  }
}

TEST_F(PartyTest, ItemTableBounds) {
  // One limit per column in the order of Columns: TP stops at 30, the five ailment resistances at
  // 50 and the recovery rate at 40. A column added to Columns needs its limit here.
  const int ceiling[21] = {300, 300, 30, 400, 400, 400, 400, 400, 400, 300, 300,
                           300, 300, 300, 300, 50,  50,  50,  50,  50,  40};
  for (int i = 0; i < kItemCount; ++i) {
    const std::vector<int> v = Columns(equip(), i);
    int used = 0;
    for (int c = 0; c < 21; ++c) {
      EXPECT_GE(v[c], 0) << "item " << i << " column " << c;
      EXPECT_LE(v[c], ceiling[c]) << "item " << i << " column " << c;
      // Counts the columns that are not 0, so that an item without any effect fails below.
      used += v[c] != 0;
    }
    EXPECT_GE(used, 1) << "item " << i;
    EXPECT_GE(equip().price[i], 35) << "item " << i;
    EXPECT_LE(equip().price[i], 10000000) << "item " << i;
    // The price bands are narrower for items 53 to 99 and from 121 on; the rest have just the
    // general range of 35 to 10,000,000.
    if (i >= 53 && i <= 99) {
      EXPECT_GE(equip().price[i], 2000) << "item " << i;
      EXPECT_LE(equip().price[i], 5000000) << "item " << i;
    }
    if (i >= 121) {
      EXPECT_GE(equip().price[i], 160000) << "item " << i;
    }
  }
}

// Lengths are limited in Shift-JIS bytes, where a full-width character takes two: 32 bytes hold 16
// of them in a name and 54 hold 27 in a line of text. A name must not be empty, but a text line
// may be.
TEST_F(PartyTest, ItemTexts) {
  for (int i = 0; i < kItemCount; ++i) {
    // An assertion rather than an expectation, so that a null pointer ends the test before it is
    // measured.
    ASSERT_NE(equip().name[i], nullptr);
    EXPECT_GT(ShiftJisBytes(equip().name[i]), 0) << "item " << i;
    EXPECT_LE(ShiftJisBytes(equip().name[i]), 32) << "item " << i;
    for (int line = 0; line < 4; ++line) {
      ASSERT_NE(equip().text[line][i], nullptr);
      EXPECT_LE(ShiftJisBytes(equip().text[line][i]), 54) << "item " << i << " line " << line;
    }
  }
  // An event of floor 6 writes item 9's one Latin capital in full width, and
  // one of floor 13 gives item 6 with "結晶" for its last two characters.
  int capitals = 0;
  for (const char* p = equip().name[9]; *p; ++p) capitals += *p >= 'A' && *p <= 'Z';
  EXPECT_EQ(capitals, 1);
  const std::string six = equip().name[6];
  // The suffix is cut by its length in bytes, not in characters, to match what substr counts.
  EXPECT_EQ(six.substr(six.size() - std::strlen("水晶")), "水晶");
}

// The whole record is compared byte by byte, so a column that EquipItem adds and UnequipItem
// forgets, or subtracts from another field, is caught without naming the field. Recalculate runs
// before the snapshot and not after it, as neither call may touch derived values such as maxHp.
TEST_F(PartyTest, EquippingAndTakingOffRestoresEveryField) {
  for (int item = 0; item < kItemCount; ++item) {
    CChara& c = Plain(3, 7);
    c.Recalculate(0);
    unsigned char before[sizeof(CChara)];
    std::memcpy(before, &c, sizeof before);
    party().EquipItem(3, 1, item);
    EXPECT_EQ(c.equipment[1], item);
    party().UnequipItem(3, 1);
    EXPECT_EQ(std::memcmp(before, &c, sizeof before), 0) << "item " << item;
  }
}

TEST_F(PartyTest, EquipAddsTheColumnsWithoutRecalculating) {
  CChara& c = Plain(3, 7);
  c.Recalculate(0);
  const int maxHp = c.maxHp;
  party().EquipItem(3, 0, 0);
  party().EquipItem(3, 1, 115);
  // Item 0 gives 10 and item 115 gives 88. Bonuses from several slots add up on top of the base of
  // 100.
  EXPECT_EQ(c.bonusHp, 100 + 98);
  EXPECT_EQ(c.maxHp, maxHp);  // until Recalculate
  party().EquipItem(3, 2, 149);
  // Item 149 has no TP column, so maxTp stays at 10 while its resistances arrive at once.
  EXPECT_EQ(c.maxTp, 10);
  EXPECT_EQ(c.resist[3], 100);
  EXPECT_EQ(c.debuffResist, 20);
  party().UnequipItem(3, 2);
  EXPECT_EQ(c.equipment[2], kNoItem);
  EXPECT_EQ(c.resist[3], 0);
  // Taking TP off leaves tp above maxTp until Recalculate holds it.
  party().EquipItem(3, 2, 11);
  // Item 11 adds 8 straight to maxTp, making 18, and argument 0 fills tp up to it. Taking the item
  // off lowers maxTp to 10 but not tp, which is why a caller has to recalculate after a change of
  // equipment.
  c.Recalculate(0);
  EXPECT_EQ(c.tp, 18);
  party().UnequipItem(3, 2);
  EXPECT_EQ(c.tp, 18);
  c.Recalculate(1);
  EXPECT_EQ(c.tp, 10);
}

// kNoItem is not a row of the item table: putting it on and clearing an empty slot must both leave
// the record as it was, without looking up any columns.
TEST_F(PartyTest, NoItemChangesNothing) {
  CChara& c = Plain(3, 7);
  unsigned char before[sizeof(CChara)];
  std::memcpy(before, &c, sizeof before);
  party().EquipItem(3, 0, kNoItem);
  party().UnequipItem(3, 0);
  EXPECT_EQ(std::memcmp(before, &c, sizeof before), 0);
}

TEST_F(PartyTest, TheScratchRecordTouchesNoRealCharacter) {
  CChara& c = Plain(4, 9);
  // Written straight into the slot, so the bonuses do not include item 20. Taking it off the
  // scratch record lowers its magic bonus, which leaves the attack sum checked below unaffected.
  c.equipment[0] = 20;
  c.Recalculate(0);
  c.lFace = 77;
  party().CopyToScratch(4);
  CChara& scratch = *party().scratchChara;
  // The scratch record is also reachable by index, which lets EquipItem, UnequipItem and LevelUp
  // work on it like on any character.
  EXPECT_EQ(&scratch, party().chara[kScratchChara]);
  EXPECT_EQ(scratch.lFace, 77);
  EXPECT_EQ(scratch.name, c.name);

  // Taken after the copy and before the trial changes, so that a difference found later can only
  // come from those changes. Character 4, the source of the copy, is included.
  std::vector<unsigned char> real[kCharaCount];
  for (int k = 0; k < kCharaCount; ++k) {
    const auto* p = reinterpret_cast<const unsigned char*>(party().chara[k]);
    real[k].assign(p, p + sizeof(CChara));
  }
  party().UnequipItem(kScratchChara, 0);
  party().EquipItem(kScratchChara, 0, 99);
  scratch.Recalculate(1);
  party().LevelUp(kScratchChara);
  // The base of 100, plus 100 from item 99, plus 2 from the level-up.
  EXPECT_EQ(scratch.bonusAttack, 100 + 100 + 2);
  EXPECT_EQ(scratch.level, 10);
  for (int k = 0; k < kCharaCount; ++k) {
    EXPECT_EQ(std::memcmp(real[k].data(), party().chara[k], sizeof(CChara)), 0) << "chara " << k;
  }
}

}  // namespace
