#include "savedata/fuzz_load.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dungeon/event_states.h"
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

// The first check of a load that failed, by its words.
struct Checks {
  std::string broken;
  void operator()(bool ok, const char* what) {
    if (!ok && broken.empty()) broken = what;
  }
};

std::string LoadSlotFiles(World& world, const std::uint8_t* data, std::size_t size) {
  Checks check;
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
    check(WriteFilePlain(path, data, n), "a slot file cannot be written");
    data += n;
    size -= n;
  }
  // Every save holds the event states; without them no slot loads at all.
  const std::vector<std::uint8_t> states(kEventFileBytes, 0);
  check(WriteFilePlain(SlotPath(1, "E00.kzd"), states.data(), states.size()), "E00 cannot be written");
  if (!check.broken.empty()) return check.broken;

  ReadSlotSummary(1);
  CParty& party = *world.party;
  party.Load(1);
  // What was loaded is what the game can save and load again.
  for (int k = 0; k < kCharaCount; ++k) {
    const auto bytes = EncodeChara(*party.chara[k]);
    CChara again = *party.chara[k];
    DecodeChara(bytes.data(), again);
    check(EncodeChara(again) == bytes, "a character file does not encode and decode unchanged");
    for (int item : party.chara[k]->equipment) {
      check(item == kNoItem || (item >= 0 && item < kItemCount), "a character wears no item of the table");
    }
  }
  // Decoding its own header changes nothing.
  const auto header = EncodeHeader(party);
  const int skillPts = party.skillPts;
  const int battles = party.battleCount;
  DecodeHeader(header.data(), party);
  check(party.skillPts == skillPts && party.battleCount == battles, "the header's figures change in a round trip");
  check(EncodeHeader(party) == header, "the header does not encode and decode unchanged");
  check(party.deepestFloor >= 0 && party.deepestFloor <= kFloorCount, "the deepest floor is no floor");
  // The panel is drawn only from a party that passed every check: a broken
  // one could make it index past its tables, and the report would be lost.
  for (int s = 0; check.broken.empty() && s < kPartySlots; ++s) {
    const int k = party.formation[s];
    check(k == kEmptySlot || (k >= 0 && k < kCharaCount), "a formation slot holds no character");
    if (check.broken.empty()) party.DrawPanelSlot(s, 184, 356);
  }
  return check.broken;
}

}  // namespace

std::string CheckLoadSlot(const std::uint8_t* data, std::size_t size) {
  // The game reads its folder relative to the working directory; the caller's
  // own relative paths must still hold afterwards.
  const int caller = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (caller < 0) return "the working folder cannot be opened";
  World& world = TheWorld();
  std::string broken = "the fuzz folder cannot be entered";
  if (chdir(world.folder.c_str()) == 0) broken = LoadSlotFiles(world, data, size);
  const bool back = fchdir(caller) == 0;
  close(caller);
  if (!back && broken.empty()) broken = "the working folder cannot be entered again";
  return broken;
}

int FuzzLoadSlot(const std::uint8_t* data, std::size_t size) {
  // The fuzzer stops at the first input that breaks a check, to keep it.
  Check(CheckLoadSlot(data, size).empty());
  return 0;
}

}  // namespace savedata
