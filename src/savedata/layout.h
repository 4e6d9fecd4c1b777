// Byte layouts of the party files. Integers are big-endian and unsigned; a
// value that does not fit its field is held at the field's range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CChara;
class CParty;
enum class PlainFileState;

namespace savedata {

inline constexpr std::size_t kHeaderBytes = 100;  // A00
inline constexpr std::size_t kItemBytes0 = 200;   // B00, items 0-99
inline constexpr std::size_t kItemBytes1 = 100;   // B01, items 100-149
inline constexpr std::size_t kSoldBytes = 150;    // F00
inline constexpr std::size_t kCharaBytes = 84;    // C00-C39
inline constexpr int kSkillLevelOffset = 35;
inline constexpr int kSummaryOffset = 66;  // the load menus read bytes 66-79
inline constexpr int kShownCharaOffset = 68;
inline constexpr int kEmptySlotMark = 0xFFFF;

// Whether a slot's A00, as read (`head`: its first bytes), is that of a slot
// never saved: none there at all, or a file with the empty mark FF FF at
// bytes 68-69 (an installation may write no more than that). Anything else
// in its place holds something, damaged or not.
bool IsEmptySlotHeader(PlainFileState found, const std::vector<std::uint8_t>& head);

void Put1(std::uint8_t* p, int value);
void Put2(std::uint8_t* p, int value);
void Put4(std::uint8_t* p, int value);
int Get1(const std::uint8_t* p);
int Get2(const std::uint8_t* p);
int Get4(const std::uint8_t* p);  // values past the int range are held at INT_MAX

// The joined character with the most battles, the first of equals; 0 when
// nobody has fought.
int ShownChara(const CParty& party);
int HighestLevel(const CParty& party);

std::array<std::uint8_t, kHeaderBytes> EncodeHeader(const CParty& party);
void DecodeHeader(const std::uint8_t* bytes, CParty& party);
// Items first .. first + count - 1 as (found, owned) pairs.
void EncodeItems(const CParty& party, int first, int count, std::uint8_t* out);
void DecodeItems(const std::uint8_t* bytes, int first, int count, CParty& party);
std::array<std::uint8_t, kSoldBytes> EncodeSold(const CParty& party);
void DecodeSold(const std::uint8_t* bytes, CParty& party);
std::array<std::uint8_t, kCharaBytes> EncodeChara(const CChara& c);
void DecodeChara(const std::uint8_t* bytes, CChara& c);

}  // namespace savedata
