// The new-game set of the data folder: the party header, items, sales and the
// forty character files every new game and every joining character start from.
#include "savedata/new_game.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "kit/quote.h"
#include "kit/report.h"
#include "party/equip.h"
#include "party/party.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/savedata.h"

namespace savedata {

namespace {

// What a character starts from when the game begins or when it joins: level 1,
// no EXP, every skill trainable from level 1, nothing worn.
struct CharaStart {
  int maxTp;
  int bonus[8];  // attack, defense, magic, spirit, agility, evasion, hp, sp
  int resist[6];
  int recoveryRate;
  int ailment[5];  // poison, paralysis, silence, death, debuff
};

// Bonuses lean 5 points toward a character's strong growth and away from its
// weak one; the elements of its own spells resist at 120, one other at 85.
constexpr CharaStart kCharaStarts[kCharaCount] = {
    {14, {100, 100, 100, 100, 100, 95, 100, 105}, {100, 100, 85, 100, 100, 120}, 8, {10, 10, 10, 5, 10}},  // 0
    {13, {95, 95, 105, 105, 105, 105, 95, 105}, {100, 85, 100, 100, 120, 100}, 10, {10, 10, 10, 5, 10}},  // 1
    {16, {105, 100, 95, 100, 105, 105, 105, 95}, {85, 100, 100, 100, 100, 100}, 12, {10, 10, 10, 5, 10}},  // 2
    {15, {105, 100, 95, 100, 100, 105, 100, 100}, {100, 100, 100, 100, 100, 85}, 14, {10, 10, 10, 5, 10}},  // 3
    {12, {95, 95, 105, 105, 95, 95, 95, 105}, {120, 120, 120, 120, 85, 100}, 8, {10, 10, 10, 5, 10}},  // 4
    {12, {105, 100, 100, 100, 105, 105, 95, 95}, {100, 100, 100, 85, 100, 100}, 10, {10, 10, 10, 5, 10}},  // 5
    {15, {100, 105, 95, 100, 100, 105, 105, 95}, {100, 100, 85, 100, 100, 120}, 12, {10, 10, 10, 5, 10}},  // 6
    {13, {100, 100, 100, 95, 100, 105, 100, 100}, {100, 120, 100, 100, 100, 100}, 14, {10, 10, 10, 5, 10}},  // 7
    {13, {95, 95, 105, 105, 100, 95, 100, 100}, {85, 100, 100, 120, 100, 100}, 8, {10, 10, 10, 5, 10}},  // 8
    {15, {105, 105, 95, 95, 100, 105, 100, 95}, {100, 100, 120, 120, 100, 85}, 10, {10, 10, 10, 5, 10}},  // 9
    {14, {95, 100, 105, 100, 100, 100, 100, 105}, {120, 100, 100, 100, 120, 100}, 12, {10, 10, 10, 5, 10}},  // 10
    {13, {95, 100, 105, 100, 100, 105, 95, 100}, {100, 100, 100, 85, 120, 100}, 14, {10, 10, 10, 5, 10}},  // 11
    {14, {105, 100, 100, 100, 100, 105, 100, 100}, {100, 100, 85, 120, 100, 100}, 8, {10, 10, 10, 5, 10}},  // 12
    {15, {105, 105, 95, 95, 100, 95, 100, 95}, {120, 85, 120, 100, 100, 120}, 10, {10, 10, 10, 5, 10}},  // 13
    {14, {105, 100, 100, 100, 105, 105, 100, 100}, {85, 100, 120, 100, 100, 100}, 12, {10, 10, 10, 5, 10}},  // 14
    {14, {100, 100, 100, 100, 100, 105, 100, 100}, {100, 100, 120, 100, 100, 85}, 14, {10, 10, 10, 5, 10}},  // 15
    {19, {105, 95, 95, 95, 100, 95, 105, 95}, {100, 120, 100, 100, 85, 120}, 12, {10, 10, 10, 5, 10}},  // 16
    {13, {105, 95, 105, 95, 100, 105, 95, 100}, {100, 120, 100, 120, 120, 100}, 10, {10, 10, 10, 5, 10}},  // 17
    {13, {95, 95, 105, 100, 100, 105, 100, 105}, {100, 100, 85, 100, 100, 120}, 12, {10, 10, 10, 5, 10}},  // 18
    {13, {105, 100, 95, 100, 100, 95, 100, 100}, {100, 120, 100, 120, 100, 100}, 14, {10, 10, 10, 5, 10}},  // 19
    {14, {100, 100, 100, 100, 100, 100, 100, 100}, {85, 100, 100, 100, 120, 120}, 8, {10, 10, 10, 5, 10}},  // 20
    {14, {95, 100, 105, 95, 100, 95, 100, 100}, {120, 100, 100, 120, 120, 85}, 10, {10, 10, 10, 5, 10}},  // 21
    {15, {100, 100, 100, 100, 100, 95, 100, 100}, {100, 120, 100, 100, 120, 120}, 12, {10, 10, 10, 5, 10}},  // 22
    {13, {100, 100, 95, 100, 100, 95, 100, 100}, {100, 100, 100, 120, 120, 100}, 14, {10, 10, 10, 5, 10}},  // 23
    {14, {95, 100, 105, 100, 100, 105, 100, 100}, {120, 100, 120, 100, 100, 100}, 8, {10, 10, 10, 5, 10}},  // 24
    {15, {105, 95, 105, 95, 105, 95, 100, 100}, {120, 85, 100, 100, 120, 100}, 10, {10, 10, 10, 5, 10}},  // 25
    {13, {100, 95, 100, 100, 105, 105, 100, 100}, {120, 100, 100, 100, 100, 120}, 12, {10, 10, 10, 5, 10}},  // 26
    {12, {95, 95, 105, 100, 100, 95, 95, 105}, {120, 100, 100, 120, 100, 120}, 14, {10, 10, 10, 5, 10}},  // 27
    {15, {105, 95, 95, 100, 100, 95, 100, 95}, {100, 100, 120, 120, 85, 100}, 8, {10, 10, 10, 5, 10}},  // 28
    {14, {95, 95, 105, 105, 100, 105, 100, 100}, {100, 100, 100, 85, 100, 120}, 10, {10, 10, 10, 5, 10}},  // 29
    {14, {95, 100, 100, 100, 100, 95, 100, 105}, {100, 100, 120, 100, 100, 120}, 12, {10, 10, 10, 5, 10}},  // 30
    {15, {105, 100, 100, 100, 105, 100, 100, 100}, {100, 85, 100, 120, 120, 100}, 14, {10, 10, 10, 5, 10}},  // 31
    {14, {100, 100, 100, 100, 100, 95, 100, 100}, {85, 100, 100, 100, 100, 100}, 8, {10, 10, 10, 5, 10}},  // 32
    {13, {100, 95, 105, 100, 100, 95, 100, 100}, {100, 100, 120, 100, 120, 120}, 10, {10, 10, 10, 5, 10}},  // 33
    {14, {100, 100, 105, 100, 100, 95, 100, 100}, {120, 100, 100, 100, 120, 100}, 12, {10, 10, 10, 5, 10}},  // 34
    {14, {100, 100, 105, 100, 100, 95, 100, 100}, {100, 120, 120, 85, 100, 120}, 14, {10, 10, 10, 5, 10}},  // 35
    {14, {100, 100, 105, 95, 100, 95, 100, 100}, {100, 100, 85, 120, 120, 100}, 8, {10, 10, 10, 5, 10}},  // 36
    {14, {105, 100, 95, 100, 100, 95, 100, 100}, {100, 85, 100, 120, 100, 100}, 10, {10, 10, 10, 5, 10}},  // 37
    {15, {105, 100, 100, 100, 100, 95, 100, 100}, {85, 100, 100, 100, 100, 100}, 12, {10, 10, 10, 5, 10}},  // 38
    {15, {105, 95, 105, 100, 100, 95, 100, 100}, {100, 100, 100, 100, 100, 120}, 14, {10, 10, 10, 5, 10}},  // 39
};

// The prologue's five: four in front, the fifth in reserve.
constexpr int kFirstMembers = 5;

}  // namespace

CChara StartingChara(int k) {
  const CharaStart& s = kCharaStarts[k];
  CChara c{};
  c.level = 1;
  c.exp = 0;
  c.maxTp = s.maxTp;
  c.bonusAttack = s.bonus[0];
  c.bonusDefense = s.bonus[1];
  c.bonusMagic = s.bonus[2];
  c.bonusSpirit = s.bonus[3];
  c.bonusAgility = s.bonus[4];
  c.bonusEvasion = s.bonus[5];
  c.bonusHp = s.bonus[6];
  c.bonusSp = s.bonus[7];
  for (int i = 0; i < 6; ++i) c.resist[i] = s.resist[i];
  for (int& level : c.skillLevel) level = 1;
  c.recoveryRate = s.recoveryRate;
  c.poisonResist = s.ailment[0];
  c.paralysisResist = s.ailment[1];
  c.silenceResist = s.ailment[2];
  c.deathResist = s.ailment[3];
  c.debuffResist = s.ailment[4];
  for (int& item : c.equipment) item = kNoItem;
  return c;
}

std::array<std::uint8_t, kHeaderBytes> StartingHeader() {
  std::array<std::uint8_t, kHeaderBytes> b{};
  for (int k = 0; k < kFirstMembers; ++k) b[k] = 1;
  for (int s = 0; s < kPartySlots; ++s) b[50 + s] = s < kFirstMembers ? s : kEmptySlot;
  Put2(&b[70], 1);  // the highest level of the summary
  return b;
}

std::array<std::uint8_t, kHeaderBytes> MakeEmptySlotHeader() {
  std::array<std::uint8_t, kHeaderBytes> b{};
  Put2(&b[kShownCharaOffset], kEmptySlotMark);
  return b;
}

bool InstallDataFolder() {
  // Each failure named with its file and reason, as a save's are.
  auto fail = [](const std::string& path, const char* what) {
    ReportLine(CannotBe(path, what, errno));
    return false;
  };
  auto write = [&](const std::string& path, const auto& bytes) {
    return WriteFileAtomic(path, bytes.data(), bytes.size(), false) || fail(path, "written");
  };
  const std::string data = SlotFolder(kDataSlot);
  if (!io::MakeDir(SaveFolder())) return fail(SaveFolder(), "made");
  if (!io::MakeDir(data.substr(0, data.size() - 1))) return fail(data.substr(0, data.size() - 1), "made");
  const auto header = StartingHeader();
  const std::array<std::uint8_t, kItemBytes0> items0{};
  const std::array<std::uint8_t, kItemBytes1> items1{};
  const std::array<std::uint8_t, kSoldBytes> sold{};
  bool ok = write(data + "A00.kzd", header) && write(data + "B00.kzd", items0) && write(data + "B01.kzd", items1) &&
            write(data + "F00.kzd", sold);
  for (int k = 0; ok && k < kCharaCount; ++k) {
    char name[24];
    std::snprintf(name, sizeof name, "C%02d.kzd", k);
    ok = write(data + name, EncodeChara(StartingChara(k)));
  }
  // A player's saves are never replaced: only a slot without a header gets
  // the empty one, and a slot where a cut switch left the save beside it,
  // for a start to put back, is left as it stands: none is made, and a
  // header written into one would be newer than the save beside it. Whatever stands in a slot's place
  // that is no folder is the player's and passed over, said in its line,
  // and the other slots get theirs: a link is the player's way to keep the
  // slot elsewhere, and nothing is written through it, into whatever folder
  // it leads to, as nothing is through save/data.
  const auto empty = MakeEmptySlotHeader();
  for (int slot = 1; ok && slot <= kSlotCount; ++slot) {
    const std::string folder = SlotFolder(slot);
    const std::string dir = folder.substr(0, folder.size() - 1);
    struct stat st;
    if (::lstat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
      const bool link = S_ISLNK(st.st_mode);
      ReportLine(kit::Named(dir) + " is " + io::KindOf(st.st_mode) + ", not a folder; no empty slot is written " +
                 (link ? "through it" : "in its place"));
      continue;
    }
    if (SwitchBeside(slot)) continue;
    if (!io::MakeDir(dir)) return fail(dir, "made");
    if (!io::Exists(folder + "A00.kzd")) ok = write(folder + "A00.kzd", empty);
  }
  return ok && (io::SyncFileSystem(SaveFolder()) || fail(SaveFolder(), "synced"));
}

}  // namespace savedata
