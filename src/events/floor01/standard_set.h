// The standard set: the 199 events of floors 1-10 that floor 1's start scene
// and its first scene arm together, so that the labyrinth opens at once.
#pragma once

class CEventList;

struct EventRange {
  int first;
  int last;  // inclusive
};

inline constexpr EventRange kStandardSet[] = {
    {111, 111}, {114, 123}, {131, 131}, {132, 132},
    {200, 205}, {213, 214}, {216, 220}, {222, 223}, {226, 226},
    {300, 302}, {304, 307}, {309, 311}, {315, 321}, {323, 324},
    {400, 404}, {406, 406}, {414, 414}, {417, 425}, {427, 427},
    {500, 502}, {504, 510}, {512, 521}, {526, 526},
    {600, 613}, {615, 616}, {618, 618},
    {700, 702}, {704, 760}, {762, 763}, {765, 771}, {773, 774},
    {800, 802}, {807, 809}, {812, 814},
    {900, 902}, {904, 904}, {907, 915}, {917, 917},
    {1000, 1001},
};

// Every event of the set armed, whatever its state was.
void ArmStandardSet(CEventList& list);
