// A played run's end in one golden line: what the content gave the party
// (EXP, levels, skill points, items) and what the story left done, so that a
// changed reward or chest fails a replay test that compares the program only
// with itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "party/party.h"

namespace golden_party {

// FNV-1a, 32 bits.
inline std::uint32_t Fnv1a(const std::uint8_t* bytes, std::size_t n) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 16777619u;
  return h;
}

inline std::string Hex(std::uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) out[i] = kDigits[v & 15];
  return out;
}

// What of a played run's golden lines was checked by hand, for their files'
// headings.
inline constexpr char kPlayedRunChecked[] =
    "none of its figures one by one: they are where a played run got to; the rules that make them are "
    "checked by the tests of each rule";

// "<name> frames F; roster R, skill points P; events HASH, D done;" then
// each occupied formation slot as "slot=cCHARA L.. EXP.. HP hp/max SP
// sp/max TP tp/max;" and "items ID*COUNT ..." of the items held; and a second
// line "<name> event states N=V ..." of every event state that is not 0, so
// that a changed state is named by its number (golden::Describe lists the
// `N=V` words that differ). Both are of the bytes the save writes of the
// states, so they read the same from a loaded slot as from the play that
// saved it.
inline std::string Line(const std::string& name, int frames, CParty& party, const int (&eventState)[kEventCount]) {
  auto n = [](long long v) { return std::to_string(v); };
  int roster = 0;
  for (int k = 0; k < kCharaCount; ++k) roster += party.joined[k] == 1;
  std::uint8_t bytes[kEventFileBytes];
  EncodeEventStates(eventState, bytes);
  int done = 0;
  std::string states = name + " event states";
  for (int e = 0; e < kEventCount; ++e) {
    done += eventState[e] == EventDone;
    const int saved = bytes[EventStateOffset(e)];
    if (saved != 0) states += " " + n(e) + "=" + n(saved);
  }
  std::string out = name + " frames " + n(frames) + "; roster " + n(roster) + ", skill points " + n(party.skillPts) +
                    "; events " + Hex(Fnv1a(bytes, sizeof bytes)) + ", " + n(done) + " done;";
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const int k = party.formation[slot];
    if (k < 0 || k >= kCharaCount) continue;
    const CChara& c = party.Chara(k);
    out += " " + n(slot) + "=c" + n(k) + " L" + n(c.level) + " EXP " + n(c.exp) + " HP " + n(c.hp) + "/" + n(c.maxHp) +
           " SP " + n(c.sp) + "/" + n(c.maxSp) + " TP " + n(c.tp) + "/" + n(c.maxTp) + ";";
  }
  out += " items";
  int kinds = 0;
  for (int i = 0; i < static_cast<int>(std::size(party.itemOwned)); ++i) {
    if (party.itemOwned[i] <= 0) continue;
    out += " " + n(i) + "*" + n(party.itemOwned[i]);
    ++kinds;
  }
  if (kinds == 0) out += " none";
  return out + "\n" + states + "\n";
}

// A figure of a character by the name its golden lines give it.
struct Figure {
  std::string name;
  long long value;
};

// Recovery rate, then the six element and five ailment resistances.
inline std::vector<Figure> Resistances(const CChara& c) {
  return {{"rec", c.recoveryRate},      {"heat", c.resist[0]},       {"cold", c.resist[1]},
          {"wind", c.resist[2]},        {"nature", c.resist[3]},     {"magic", c.resist[4]},
          {"spirit", c.resist[5]},      {"poison", c.poisonResist},  {"paralysis", c.paralysisResist},
          {"silence", c.silenceResist}, {"death", c.deathResist},    {"debuff", c.debuffResist}};
}

// "<name> joined" and every joined character's figures, each word named
// by the character (`cK.atk=V`), so that a changed growth, rate or
// resistance of a recruit outside the formation is named too: level, EXP,
// the gauges, the six statistics, recovery rate, the six element and five
// ailment resistances, battles fought, and the fifteen skill levels and the
// three items worn (each list joined by '/').
inline std::string JoinedLine(const std::string& name, CParty& party) {
  std::string out = name + " joined";
  for (int k = 0; k < kCharaCount; ++k) {
    if (party.joined[k] != 1) continue;
    const CChara& c = party.Chara(k);
    const std::string lead = " c" + std::to_string(k) + ".";
    const auto put = [&out, &lead](const char* figure, long long v) { out += lead + figure + "=" + std::to_string(v); };
    const auto list = [&out, &lead](const char* figure, const int* v, int count) {
      out += lead + figure + "=";
      for (int i = 0; i < count; ++i) out += (i > 0 ? "/" : "") + std::to_string(v[i]);
    };
    put("L", c.level);
    put("exp", c.exp);
    put("hp", c.hp);
    put("maxHp", c.maxHp);
    put("sp", c.sp);
    put("maxSp", c.maxSp);
    put("tp", c.tp);
    put("maxTp", c.maxTp);
    put("atk", c.attack);
    put("def", c.defense);
    put("mag", c.magic);
    put("spi", c.spirit);
    put("agi", c.agility);
    put("eva", c.evasion);
    for (const Figure& f : Resistances(c)) put(f.name.c_str(), f.value);
    put("battles", c.battleCount);
    list("skills", c.skillLevel, kSkillCount);
    list("equip", c.equipment, kEquipSlots);
  }
  return out + "\n";
}

}  // namespace golden_party
