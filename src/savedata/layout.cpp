/*
 * Turns the party, its items and its characters into the byte blocks of the save files and back,
 * and opens no file itself. The Put functions hold a value at its field's range and write it high
 * byte first, and the Get functions read it back. Each Encode and Decode pair uses them at the
 * same offsets, so a change to one side must be made to the other too, or existing saves are
 * misread. Decoding also limits or replaces some figures that are out of range, since a file may
 * hold any bytes.
 */
#include "savedata/layout.h"

#include <climits>

#include "party/equip.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/savedata.h"

namespace savedata {

namespace {

int Hold(int value, int high) { return value < 0 ? 0 : value > high ? high : value; }

// The game never saves a formation without a front member, and with none no
// battle could be fought: the first reserve member steps forward, or without
// any, the first character of the roster.
void RepairFrontRow(CParty& party) {
  int* formation = party.formation;
  for (int s = 0; s < kFrontSlots; ++s) {
    if (formation[s] != kEmptySlot) return;
  }
  // Only one member moves, and the old slot is emptied so that nobody stands in the formation
  // twice.
  for (int s = kFrontSlots; s < kPartySlots; ++s) {
    if (formation[s] != kEmptySlot) {
      formation[0] = formation[s];
      formation[s] = kEmptySlot;
      return;
    }
  }
  // Reached only when every slot is empty, so the character chosen cannot stand elsewhere already.
  // If nobody has joined, the formation stays empty.
  for (int k = 0; k < kCharaCount; ++k) {
    if (party.joined[k] == 1) {
      formation[0] = k;
      return;
    }
  }
}

}  // namespace

bool IsEmptySlotHeader(PlainFileState found, const std::vector<std::uint8_t>& head) {
  if (found == PlainFileState::Missing) return true;
  // The size test must come before Get2, which reads bytes 68 and 69: a file shorter than 70 bytes
  // counts as not empty instead of being read past its end.
  return found == PlainFileState::File && head.size() >= kShownCharaOffset + 2 &&
         Get2(&head[kShownCharaOffset]) == kEmptySlotMark;
}

void Put1(std::uint8_t* p, int value) { p[0] = static_cast<std::uint8_t>(Hold(value, 0xFF)); }

void Put2(std::uint8_t* p, int value) {
  // 1000 is stored as 03 E8; 70000 is held at 65535 and stored as FF FF; -5 is stored as 00 00.
  const int v = Hold(value, 0xFFFF);
  p[0] = static_cast<std::uint8_t>(v >> 8);
  p[1] = static_cast<std::uint8_t>(v);
}

void Put4(std::uint8_t* p, int value) {
  const unsigned v = static_cast<unsigned>(Hold(value, INT_MAX));
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

int Get1(const std::uint8_t* p) { return p[0]; }

int Get2(const std::uint8_t* p) { return p[0] << 8 | p[1]; }

int Get4(const std::uint8_t* p) {
  // Each byte is widened to unsigned before the shift, because a top byte of 80 hex or more moved
  // up by 24 bits does not fit an int. The bytes 80 00 00 00 then give INT_MAX, not a negative
  // number.
  const std::uint32_t v = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                          std::uint32_t{p[2]} << 8 | p[3];
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

int ShownChara(const CParty& party) {
  int shown = 0;
  int most = 0;
  for (int k = 0; k < kCharaCount; ++k) {
    if (party.joined[k] == 1 && party.chara[k]->battleCount > most) {
      shown = k;
      most = party.chara[k]->battleCount;
    }
  }
  return shown;
}

int HighestLevel(const CParty& party) {
  int highest = 0;
  for (int k = 0; k < kCharaCount; ++k) {
    if (party.joined[k] == 1 && party.chara[k]->level > highest) highest = party.chara[k]->level;
  }
  return highest;
}

std::array<std::uint8_t, kHeaderBytes> EncodeHeader(const CParty& party) {
  // Bytes that no field covers stay 0, so the same party encodes to the same bytes each time.
  std::array<std::uint8_t, kHeaderBytes> b{};
  for (int k = 0; k < kCharaCount; ++k) Put1(&b[k], party.joined[k]);
  for (int s = 0; s < kPartySlots; ++s) Put1(&b[50 + s], party.formation[s]);
  Put4(&b[62], party.skillPts);
  Put2(&b[66], party.deepestFloor);
  // This is a character number, never FF FF, so a header written here is not taken for that of an
  // empty slot. Bytes 68-71 are worked out from the characters on each save, and DecodeHeader
  // skips them.
  Put2(&b[68], ShownChara(party));
  Put2(&b[70], HighestLevel(party));
  Put4(&b[72], party.battleCount);
  Put4(&b[76], party.playSeconds);
  for (int i = 0; i < 6; ++i) Put1(&b[80 + i], party.star[i]);
  return b;
}

void DecodeHeader(const std::uint8_t* b, CParty& party) {
  for (int k = 0; k < kCharaCount; ++k) party.joined[k] = Get1(&b[k]);
  for (int s = 0; s < kPartySlots; ++s) {
    const int k = Get1(&b[50 + s]);
    // Only character numbers and the empty mark may stand in a slot.
    party.formation[s] = k < kCharaCount ? k : kEmptySlot;
  }
  // Needs both the joined marks and the whole formation decoded, since it may pick from either.
  RepairFrontRow(party);
  party.skillPts = Get4(&b[62]);
  const int floor = Get2(&b[66]);
  party.deepestFloor = floor > kFloorCount ? kFloorCount : floor;
  party.battleCount = Get4(&b[72]);
  party.playSeconds = Get4(&b[76]);
  for (int i = 0; i < 6; ++i) party.star[i] = Get1(&b[80 + i]);
}

void EncodeItems(const CParty& party, int first, int count, std::uint8_t* out) {
  for (int i = 0; i < count; ++i) {
    // Places count from `first`, not from item 0: with first = 100, item 103 goes to bytes 6 and
    // 7. The buffer must hold 2 * count bytes.
    Put1(&out[2 * i], party.itemSeen[first + i]);
    Put1(&out[2 * i + 1], party.itemOwned[first + i]);
  }
}

void DecodeItems(const std::uint8_t* b, int first, int count, CParty& party) {
  for (int i = 0; i < count; ++i) {
    party.itemSeen[first + i] = Get1(&b[2 * i]);
    party.itemOwned[first + i] = Get1(&b[2 * i + 1]);
  }
}

std::array<std::uint8_t, kSoldBytes> EncodeSold(const CParty& party) {
  std::array<std::uint8_t, kSoldBytes> b{};
  for (int i = 0; i < kItemCount; ++i) Put1(&b[i], party.itemSold[i]);
  return b;
}

void DecodeSold(const std::uint8_t* b, CParty& party) {
  for (int i = 0; i < kItemCount; ++i) party.itemSold[i] = Get1(&b[i]);
}

namespace {

// The two-byte fields from offset 7, in file order.
constexpr int CChara::*kBonusFields[] = {
    &CChara::bonusAttack, &CChara::bonusDefense, &CChara::bonusMagic, &CChara::bonusSpirit,
    &CChara::bonusAgility, &CChara::bonusEvasion, &CChara::bonusHp, &CChara::bonusSp,
};

// The one-byte fields from offset 75, in file order.
constexpr int CChara::*kByteFields[] = {
    &CChara::recoveryRate, &CChara::poisonResist, &CChara::paralysisResist,
    &CChara::silenceResist, &CChara::deathResist, &CChara::debuffResist,
};

}  // namespace

std::array<std::uint8_t, kCharaBytes> EncodeChara(const CChara& c) {
  std::array<std::uint8_t, kCharaBytes> b{};
  Put2(&b[0], c.level);
  Put4(&b[2], c.exp);
  Put1(&b[6], c.maxTp);
  // The order of the field table is the file's order: moving an entry would swap figures in
  // existing saves.
  for (int i = 0; i < 8; ++i) Put2(&b[7 + 2 * i], c.*kBonusFields[i]);
  for (int i = 0; i < 6; ++i) Put2(&b[23 + 2 * i], c.resist[i]);
  for (int i = 0; i < kSkillCount; ++i) Put2(&b[kSkillLevelOffset + 2 * i], c.skillLevel[i]);
  for (int i = 0; i < 5; ++i) Put1(&b[65 + i], c.reservedA[i]);
  Put1(&b[70], c.reservedB);
  Put4(&b[71], c.battleCount);
  for (int i = 0; i < 6; ++i) Put1(&b[75 + i], c.*kByteFields[i]);
  for (int i = 0; i < kEquipSlots; ++i) Put1(&b[81 + i], c.equipment[i]);
  return b;
}

void DecodeChara(const std::uint8_t* b, CChara& c) {
  c.level = Get2(&b[0]);
  const int exp = Get4(&b[2]);
  // Only decoding applies this ceiling; EncodeChara writes the experience as it stands.
  c.exp = exp > kExpCeiling ? kExpCeiling : exp;
  c.maxTp = Get1(&b[6]);
  for (int i = 0; i < 8; ++i) c.*kBonusFields[i] = Get2(&b[7 + 2 * i]);
  for (int i = 0; i < 6; ++i) c.resist[i] = Get2(&b[23 + 2 * i]);
  for (int i = 0; i < kSkillCount; ++i) c.skillLevel[i] = Get2(&b[kSkillLevelOffset + 2 * i]);
  for (int i = 0; i < 5; ++i) c.reservedA[i] = Get1(&b[65 + i]);
  c.reservedB = Get1(&b[70]);
  c.battleCount = Get4(&b[71]);
  for (int i = 0; i < 6; ++i) c.*kByteFields[i] = Get1(&b[75 + i]);
  for (int i = 0; i < kEquipSlots; ++i) {
    const int item = Get1(&b[81 + i]);
    // A number past the table is no item: nothing could be taken off for it.
    c.equipment[i] = item < kItemCount ? item : kNoItem;
  }
}

}  // namespace savedata
