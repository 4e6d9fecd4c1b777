#include "savedata/fuzz_load.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/kit_test.h"
#include "party/equip.h"
#include "party/party.h"
#include "savedata/layout.h"
#include "savedata/new_game.h"
#include "savedata/savedata.h"
#include "shell/system.h"

namespace savedata {

namespace {

struct World {
  std::string folder;
  CEquip equip;
  CSystem* system = nullptr;
  CParty* party = nullptr;
};

World& TheWorld() {
  static World* world = [] {
    kit::test::InitHeadless();
    char name[] = "/tmp/vorrendal-fuzz-XXXXXX";
    if (!mkdtemp(name) || chdir(name) != 0 || !InstallDataFolder()) std::abort();
    World* w = new World;
    w->folder = name;
    w->system = new CSystem;
    w->party = new CParty;
    w->party->SetEquip(&w->equip);
    w->party->SetSystem(w->system);
    return w;
  }();
  return *world;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

void LoadSlotFiles(World& world, const std::uint8_t* data, std::size_t size) {
  std::vector<std::pair<std::string, std::size_t>> files = {
      {"A00.kzd", kHeaderBytes}, {"B00.kzd", kItemBytes0}, {"B01.kzd", kItemBytes1},
      {"F00.kzd", kSoldBytes}};
  for (int k = 0; k < kCharaCount; ++k) {
    char name[24];
    std::snprintf(name, sizeof name, "C%02d.kzd", k);
    files.emplace_back(name, kCharaBytes);
  }
  files.emplace_back("DS01.kzd", kMapBytes);
  files.emplace_back("DS02.kzd", kMapBytes);
  for (const auto& [name, length] : files) {
    const std::string path = SlotPath(1, name.c_str());
    if (size == 0) {
      unlink(path.c_str());
      continue;
    }
    const std::size_t n = size < length ? size : length;
    Check(WriteFilePlain(path, data, n));
    data += n;
    size -= n;
  }

  ReadSlotSummary(1);
  CParty& party = *world.party;
  party.Load(1);
  // What was loaded is what the game can save and load again.
  for (int k = 0; k < kCharaCount; ++k) {
    const auto bytes = EncodeChara(*party.chara[k]);
    CChara again = *party.chara[k];
    DecodeChara(bytes.data(), again);
    Check(EncodeChara(again) == bytes);
    for (int item : party.chara[k]->equipment) {
      Check(item == kNoItem || (item >= 0 && item < kItemCount));
    }
  }
  // Decoding its own header changes nothing.
  const auto header = EncodeHeader(party);
  const int skillPts = party.skillPts;
  const int battles = party.battleCount;
  DecodeHeader(header.data(), party);
  Check(party.skillPts == skillPts && party.battleCount == battles);
  Check(EncodeHeader(party) == header);
  Check(party.deepestFloor >= 0 && party.deepestFloor <= kFloorCount);
  for (int s = 0; s < kPartySlots; ++s) {
    const int k = party.formation[s];
    Check(k == kEmptySlot || (k >= 0 && k < kCharaCount));
    party.DrawPanelSlot(s, 184, 356);
  }
}

}  // namespace

int FuzzLoadSlot(const std::uint8_t* data, std::size_t size) {
  // The game reads its folder relative to the working directory; the caller's
  // own relative paths must still hold afterwards.
  const int caller = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Check(caller >= 0);
  World& world = TheWorld();
  Check(chdir(world.folder.c_str()) == 0);
  LoadSlotFiles(world, data, size);
  Check(fchdir(caller) == 0);
  close(caller);
  return 0;
}

}  // namespace savedata
