// A party in a fresh game folder laid out as makedata lays it out.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../shell/temp_dir.h"
#include "dungeon/event_states.h"
#include "kit/kit_test.h"
#include "party/equip.h"
#include "party/party.h"
#include "savedata/new_game.h"
#include "savedata/savedata.h"

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every file below a folder, by its path inside it.
inline std::map<std::string, Bytes> FilesBelow(const std::string& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, Bytes> files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ReadBytes(e.path().string());
  }
  return files;
}

inline std::string Text(const std::string& path) {
  const Bytes b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    dir_ = std::make_unique<TempDir>();
    ASSERT_TRUE(savedata::InstallDataFolder());
    equip_ = std::make_unique<CEquip>();
    party_ = std::make_unique<CParty>();
    party_->SetEquip(equip_.get());
  }

  void TearDown() override {
    dir_.reset();
  }

  CParty& party() { return *party_; }
  CChara& chara(int k) { return *party_->chara[k]; }

  // A game in progress: what a save must keep.
  void Play() {
    CParty& p = party();
    p.Load(kDataSlot);
    p.joined[7] = 1;
    p.LoadChara(7, kDataSlot);
    p.formation[5] = 7;
    p.skillPts = 123456;
    p.deepestFloor = 12;
    p.battleCount = 345;
    p.playSeconds = 7265;
    p.star[1] = 1;
    p.star[5] = 1;
    for (int i = 0; i < kItemCount; ++i) {
      p.itemSeen[i] = i % 3 == 0;
      p.itemOwned[i] = i % 7;
      p.itemSold[i] = i % 5;
    }
    CChara& c = chara(7);
    c.level = 33;
    c.exp = 20000000;
    c.skillLevel[4] = 300;
    c.battleCount = 77;
    c.reservedA[2] = 9;
    c.reservedB = 200;
    p.EquipItem(7, 0, 99);
    c.Recalculate(0);
  }

  // The party files of a save and the event states that every save writes
  // beside them: a slot the game loads.
  bool SaveWithStates(int slot) { return party().Save(slot) == 1 && WriteEventStates(slot); }

  // A whole file of event states, each at 0.
  static bool WriteEventStates(int slot) {
    const Bytes states(kEventFileBytes, 0);
    return savedata::WriteSlotFile(slot, "E00.kzd", states.data(), states.size());
  }

  // A save as the record house makes it: the party files, the event states
  // and the thirty automap copies, in one switch. Every floor's copy is `map`.
  bool SaveWhole(int slot, const Bytes& map = Bytes(savedata::kMapBytes, 0xFF)) {
    if (!savedata::BeginSlotSave(slot)) return false;
    party().Save(slot);
    WriteEventStates(slot);
    for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
      char name[24];
      std::snprintf(name, sizeof name, "DS%02d.kzd", floor);
      savedata::WriteSlotFile(slot, name, map.data(), map.size());
    }
    return savedata::CommitSlotSave(slot);
  }

  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<CEquip> equip_;
  std::unique_ptr<CParty> party_;
};

// An old game in slot 1, as old_ holds it, written by a save like any other:
// the party then goes on to the next game.
class OldGameTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    kit::test::ForgetLinesSaidOnce();
    Play();
    ASSERT_EQ(party().Save(1), 1);
    old_ = FilesBelow("save/save1");
  }

  std::map<std::string, Bytes> old_;
};
