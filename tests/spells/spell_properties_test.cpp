// What every spell effect owes the battle: Play returning 1 on its last
// frame only, blend none (but where a play keeps its last blend on purpose)
// and neutral brightness after every frame, its last picture and sound slots,
// every loaded handle released exactly once (shown or cut at frame 30), and no
// change to the battle of its own. The thirty words are held to their
// relations in spell_rows_test.cpp.
#include <algorithm>
#include <array>
#include <iostream>
#include <set>
#include <string>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "party/chara_defs.h"
#include "spells/spell_factory.h"
#include "spell_fixture.h"

namespace spell_properties_test {

using spelltest::Call;

// Party spells (1-99, 201-298) are cast by front slot 0, whose caster has
// level 10 and 500 SP (spells 9 and 12 read them); the enemies' spells by
// enemy slot 0, with an enemy in every slot. A self spell targets its caster,
// every other spell slot 1 of its target side.
struct Case {
  int no;
  int last;
  int lastImage, lastSound;
};

// clang-format off
const Case kCases[] = {
    {1, 220, 5, 4},
    {2, 150, 2, 4},
    {3, 270, 14, 3},
    {4, 200, 6, 5},
    {5, 120, 3, 5},
    {6, 130, 3, 2},
    {7, 200, 4, 2},
    {8, 180, 2, 3},
    {9, 160, 8, 5},
    {10, 60, 1, 2},
    {11, 196, 5, 5},
    {12, 180, 5, 2},
    {16, 124, 3, 4},
    {17, 130, 2, 4},
    {18, 120, 2, 3},
    {19, 154, 13, 4},
    {20, 170, 3, 3},
    {21, 180, 10, 6},
    {22, 130, 3, 3},
    {23, 120, 1, 2},
    {24, 150, 1, 3},
    {25, 100, 2, 5},
    {26, 90, 2, 4},
    {27, 110, 0, 2},
    {28, 130, 1, 2},
    {29, 70, 1, 2},
    {31, 100, 3, 2},
    {32, 120, 4, 4},
    {33, 160, 5, 3},
    {34, 96, 2, 4},
    {36, 120, 8, 2},
    {37, 160, 9, 4},
    {38, 180, 9, 3},
    {39, 140, 7, 3},
    {41, 120, 1, 3},
    {42, 152, 1, 2},
    {43, 120, 1, 3},
    {44, 130, 2, 3},
    {46, 90, 3, 4},
    {47, 200, 3, 6},
    {48, 180, 4, 6},
    {49, 210, 12, 6},
    {51, 120, 4, 4},
    {52, 200, 5, 4},
    {53, 180, 4, 3},
    {54, 180, 4, 3},
    {56, 150, 4, 3},
    {57, 160, 4, 4},
    {58, 150, 1, 3},
    {61, 140, 3, 3},
    {62, 140, 3, 3},
    {63, 140, 3, 3},
    {66, 110, 4, 4},
    {67, 160, 0, 2},
    {68, 160, 1, 2},
    {69, 180, 8, 4},
    {71, 100, 5, 3},
    {72, 180, 3, 3},
    {73, 110, 1, 1},
    {74, 210, 4, 3},
    {76, 140, 4, 4},
    {77, 150, 6, 4},
    {78, 150, 1, 2},
    {79, 150, 4, 4},
    {81, 140, 3, 5},
    {82, 140, 3, 2},
    {83, 150, 3, 3},
    {84, 90, 3, 5},
    {86, 140, 1, 3},
    {87, 120, 1, 1},
    {88, 150, 5, 2},
    {89, 150, 2, 5},
    {91, 120, 3, 3},
    {92, 80, 1, 3},
    {93, 120, 2, 3},
    {94, 100, 1, 3},
    {96, 140, 2, 2},
    {97, 100, 1, 1},
    {98, 90, 1, 3},
    {99, 140, 7, 4},
    {201, 100, 7, 2},
    {202, 130, 8, 3},
    {203, 100, 3, 3},
    {204, 120, 3, 3},
    {205, 120, 3, 3},
    {206, 90, 2, 2},
    {207, 80, 2, 3},
    {208, 90, 8, 2},
    {209, 130, 1, 1},
    {210, 110, 1, 2},
    {211, 130, 2, 5},
    {212, 120, 1, 2},
    {213, 110, 3, 9},
    {214, 100, 3, 2},
    {215, 120, 4, 3},
    {216, 80, 9, 3},
    {217, 150, 6, 3},
    {218, 120, 3, 2},
    {219, 90, 1, 2},
    {221, 90, 3, 6},
    {222, 150, 3, 3},
    {223, 110, 3, 4},
    {224, 150, 4, 5},
    {226, 130, 3, 3},
    {227, 120, 5, 4},
    {228, 120, 6, 5},
    {231, 100, 1, 3},
    {232, 130, 3, 5},
    {233, 120, 4, 3},
    {234, 140, 6, 3},
    {236, 130, 2, 3},
    {237, 90, 3, 3},
    {238, 150, 2, 3},
    {239, 100, 4, 3},
    {240, 150, 3, 7},
    {241, 120, 12, 3},
    {242, 120, 2, 2},
    {243, 120, 1, 2},
    {244, 100, 1, 2},
    {245, 130, 14, 4},
    {246, 90, 3, 2},
    {247, 120, 5, 2},
    {248, 130, 2, 5},
    {249, 140, 16, 7},
    {251, 100, 3, 3},
    {252, 160, 2, 3},
    {253, 120, 5, 3},
    {254, 100, 3, 3},
    {255, 120, 3, 2},
    {256, 76, 5, 3},
    {257, 120, 1, 5},
    {258, 120, 11, 5},
    {259, 150, 3, 4},
    {260, 150, 6, 6},
    {261, 110, 1, 3},
    {262, 120, 1, 3},
    {263, 110, 6, 5},
    {266, 90, 2, 3},
    {267, 120, 3, 5},
    {268, 150, 7, 7},
    {269, 190, 2, 4},
    {270, 120, 2, 3},
    {271, 130, 3, 6},
    {272, 140, 3, 8},
    {273, 120, 4, 6},
    {276, 90, 1, 4},
    {277, 136, 2, 3},
    {278, 90, 1, 3},
    {279, 150, 7, 5},
    {281, 110, 9, 2},
    {282, 150, 9, 4},
    {283, 120, 11, 6},
    {284, 160, 8, 5},
    {286, 70, 2, 3},
    {287, 90, 1, 2},
    {288, 150, 2, 4},
    {289, 120, 1, 2},
    {291, 110, 2, 3},
    {292, 110, 2, 3},
    {293, 100, 1, 3},
    {294, 100, 1, 3},
    {295, 100, 1, 3},
    {296, 150, 5, 6},
    {297, 140, 3, 3},
    {298, 120, 3, 6},
    {100, 80, 0, 1},
    {101, 90, 9, 2},
    {102, 120, 0, 1},
    {103, 120, 0, 2},
    {104, 120, 2, 4},
    {105, 100, 3, 2},
    {106, 120, 4, 4},
    {107, 90, 2, 5},
    {108, 110, 0, 2},
    {109, 70, 1, 3},
    {110, 160, 5, 3},
    {111, 50, 2, 0},
    {112, 130, 1, 3},
    {113, 140, 0, 1},
    {114, 120, 8, 3},
    {115, 140, 2, 3},
    {116, 108, 8, 2},
    {117, 134, 9, 4},
    {118, 180, 9, 3},
    {119, 90, 3, 4},
    {120, 200, 3, 6},
    {121, 180, 4, 6},
    {122, 210, 12, 6},
    {123, 100, 1, 2},
    {124, 110, 1, 1},
    {125, 110, 1, 2},
    {126, 70, 1, -1},
    {127, 70, 2, 2},
    {128, 60, 3, 2},
    {129, 110, 1, 1},
    {130, 80, 1, 1},
    {131, 110, 1, 3},
    {132, 70, 2, 3},
    {133, 76, 2, 4},
    {134, 150, 4, 3},
    {135, 160, 4, 4},
    {136, 150, 1, 3},
    {137, 100, 2, 2},
    {138, 140, 1, 2},
    {139, 90, 1, 2},
    {140, 130, 2, 3},
    {141, 90, 2, 3},
    {142, 100, 1, 1},
    {143, 90, 1, 2},
    {144, 110, 1, 4},
    {145, 110, 1, 1},
    {146, 120, 4, 3},
    {147, 200, 5, 4},
    {148, 180, 4, 3},
    {149, 120, 4, 4},
    {150, 140, 0, 1},
    {151, 100, 1, 3},
    {152, 110, 1, 2},
    {153, 110, 1, 2},
    {154, 110, 1, 3},
    {155, 110, 1, 2},
    {156, 140, 1, 3},
    {157, 140, 1, 2},
    {158, 140, 1, 2},
    {159, 100, 1, 2},
    {160, 90, 2, 2},
    {161, 70, 2, 3},
    {162, 140, 1, 2},
    {163, 80, 1, 2},
    {164, 120, 2, 2},
    {165, 100, 3, 2},
    {166, 140, 1, 2},
    {167, 140, 1, 2},
    {168, 152, 1, 3},
    {169, 80, 2, 2},
    {170, 80, 1, 1},
    {171, 90, 1, 2},
    {172, 76, 5, 2},
    {173, 140, 2, 3},
    {174, 110, 4, 4},
    {175, 160, 0, 2},
    {176, 180, 8, 4},
    {177, 110, 9, 2},
    {178, 100, 2, 2},
    {179, 100, 1, 1},
    {180, 70, 1, 0},
    {181, 110, 12, 0},
    {182, 140, 1, 3},
    {183, 120, 1, 1},
    {184, 150, 5, 2},
    {185, 150, 2, 5},
    {186, 85, 1, 1},
    {187, 140, 2, 2},
    {188, 100, 1, 1},
    {189, 90, 1, 3},
    {190, 140, 7, 4},
    {191, 90, 1, 1},
    {192, 90, 2, 2},
    {193, 80, 2, 3},
    {194, 90, 8, 2},
    {195, 130, 1, 1},
    {196, 100, 1, 2},
    {197, 100, 2, 3},
    {198, 120, 2, 3},
    {199, 150, 2, 4},
    {301, 120, 1, 3},
    {302, 76, 3, 1},
    {303, 70, 2, 2},
    {304, 80, 9, 3},
    {305, 150, 6, 3},
    {306, 120, 3, 2},
    {307, 90, 1, 2},
    {308, 130, 2, 3},
    {309, 90, 3, 3},
    {310, 150, 2, 3},
    {311, 100, 4, 3},
    {312, 150, 3, 7},
    {313, 130, 2, 5},
    {314, 120, 1, 2},
    {315, 110, 3, 9},
    {316, 100, 3, 2},
    {317, 120, 4, 3},
    {318, 210, 5, 2},
    {319, 160, 1, 2},
    {320, 76, 4, 2},
    {321, 200, 1, 3},
    {322, 100, 5, 2},
    {324, 150, 3, 3},
    {325, 100, 8, 6},
    {326, 100, 8, 6},
    {327, 100, 3, 3},
    {328, 100, 3, 3},
    {329, 90, 3, 2},
    {330, 120, 5, 2},
    {331, 130, 2, 5},
    {332, 140, 16, 7},
    {333, 100, 3, 3},
    {334, 110, 12, 0},
    {335, 90, 4, 2},
    {336, 100, 1, 3},
    {337, 130, 3, 5},
    {338, 120, 4, 3},
    {339, 140, 6, 3},
    {340, 90, 3, 6},
    {341, 150, 3, 3},
    {342, 110, 3, 4},
    {343, 150, 4, 5},
    {344, 110, 2, 1},
    {345, 130, 1, 3},
    {346, 140, 4, 4},
    {347, 110, 3, 3},
    {348, 120, 2, 2},
    {349, 130, 2, 2},
    {350, 90, 3, 6},
    {351, 60, 4, 3},
    {352, 100, 1, 1},
    {353, 105, 5, 2},
    {354, 150, 3, 2},
    {355, 100, 3, 2},
    {356, 80, 1, 2},
    {357, 100, 3, 3},
    {358, 60, 4, 3},
    {359, 100, 3, 5},
    {360, 90, 4, 3},
    {361, 90, 2, 3},
    {362, 90, 4, 4},
    {363, 110, 3, 1},
    {364, 110, 4, 2},
    {365, 80, 3, 3},
    {366, 140, 16, 2},
    {367, 90, 2, 3},
    {368, 100, 4, 3},
    {369, 90, 5, 2},
    {370, 76, 5, 2},
    {371, 110, 5, 4},
    {372, 80, 3, 2},
    {373, 90, 3, 1},
    {374, 110, 5, 3},
    {375, 150, 4, 4},
    {376, 90, 2, 2},
    {377, 120, 3, 3},
    {378, 100, 1, 3},
    {379, 90, 5, 2},
    {380, 160, 2, 3},
    {381, 100, 3, 3},
    {382, 120, 3, 2},
    {383, 140, 3, 3},
    {384, 140, 1, 2},
    {385, 90, 3, 1},
    {386, 90, 3, 1},
    {387, 130, 3, 3},
    {388, 120, 5, 4},
    {389, 120, 6, 5},
    {390, 90, 3, 1},
    {391, 90, 3, 2},
    {392, 76, 5, 3},
    {393, 150, 6, 6},
    {394, 110, 1, 3},
    {395, 120, 11, 5},
    {396, 150, 3, 4},
    {397, 120, 1, 5},
    {398, 100, 1, 2},
    {399, 120, 3, 5},
    // Spells 400-428.
    {400, 190, 2, 4},
    {401, 120, 2, 3},
    {402, 90, 2, 3},
    {403, 150, 7, 11},
    {404, 90, -1, 1},
    {405, 90, -1, 1},
    {406, 90, -1, 1},
    {407, 90, -1, 1},
    {408, 110, 0, 3},
    {409, 110, 0, 4},
    {410, 90, -1, 1},
    {411, 90, -1, 1},
    {412, 90, -1, 1},
    {413, 90, 0, 1},
    {414, 100, 0, 2},
    {415, 110, 0, 3},
    {416, 150, 12, 8},
    {417, 110, 9, -1},
    {418, 150, 9, -1},
    {419, 120, 11, -1},
    {420, 160, 8, 5},
    {421, 150, 5, -1},
    // The staged caster is of level 0: no poison.
    {422, 140, 3, -1},
    {423, 120, 3, -1},
    {424, 130, 3, -1},
    {425, 140, 3, -1},
    {426, 120, 4, -1},
    {427, 70, 2, 2},
    {428, 130, 3, 2},
    {429, 110, 1, 4},
    {430, 110, 1, 3},
    {431, 110, 1, 3},
    {432, 90, 5, 2},
    {433, 76, 5, 2},
    {434, 110, 5, 3},
    {435, 110, 4, 2},
    {436, 90, 4, 2},
    {437, 90, 3, 5},
    {438, 130, 2, 2},
    {439, 120, 2, 3},
    {440, 110, 1, 1},
    {441, 110, 1, 1},
    {442, 105, 5, 2},
    {443, 110, 1, 1},
    {444, 90, 2, 3},
    {445, 150, 6, 6},
    {446, 120, 2, 2},
    {447, 140, 2, 3},
    {448, 110, 1, 1},
    {449, 110, 1, 1},
    {450, 110, 1, 1},
    {451, 100, 3, 2},
    {452, 100, 3, 2},
    {453, 110, 1, -1},
    {454, 200, 1, 3},
    {455, 90, 1, 1},
    {456, 100, 1, 3},
    {457, 100, 1, 3},
    {458, 100, 1, 3},
    {459, 100, 1, 3},
    {460, 100, 1, 3},
    {461, 100, 1, 3},
};
// clang-format on

// Loaded handles and how often each was released.
struct Handles {
  std::map<int, int> images, sounds;  // handle -> releases
  int failedLoads = 0;
  void Follow(const std::vector<Call>& calls) {
    for (const Call& c : calls) {
      if (c.op == "LoadImageFile" || c.op == "LoadSoundFile") {
        const int h = std::stoi(c.result);
        if (h == -1) {
          ++failedLoads;
        } else {
          (c.op == "LoadImageFile" ? images : sounds)[h] = 0;
        }
      }
      // A cell cut from a sheet is a picture handle of its own.
      if (c.op == "SubImage" && c.result != "-1") images[std::stoi(c.result)] = 0;
      // So is a blank picture a play captures the screen into.
      if (c.op == "CreateBlankImage" && c.result != "-1") images[std::stoi(c.result)] = 0;
      if (c.op == "ReleaseImage" && images.count(c.Int(0))) ++images[c.Int(0)];
      if (c.op == "ReleaseSound" && sounds.count(c.Int(0))) ++sounds[c.Int(0)];
    }
  }
  void ExpectEachReleasedOnce() const {
    for (const auto& [h, n] : images) EXPECT_EQ(n, 1) << "image " << h;
    for (const auto& [h, n] : sounds) EXPECT_EQ(n, 1) << "sound " << h;
  }
};

const char* PartyName(int no) {
  for (int k = 0; k < 40; ++k) {
    const int slot = no - FirstSpell(k);
    if (slot >= 0 && slot < 5) return kSpellDefs[k][slot].name;
  }
  return nullptr;
}

// Plays that write gauges or SP on a fixed frame; their trace tests check
// the figures.
bool WritesGauges(int no) {
  return no == 227 || no == 228 || no == 237 || no == 254 || no == 262 || no == 329 ||
         no == 331 || no == 376 || no == 402 || no == 453;
}
bool DrainsSp(int no) { return no == 166 || no == 383; }

// The table runs in blocks of this many spells, each block a test of its own,
// so that the blocks run side by side.
constexpr size_t kBlockSize = 16;
constexpr int kBlocks = static_cast<int>((std::size(kCases) + kBlockSize - 1) / kBlockSize);

std::span<const Case> Block(int block) {
  const size_t first = static_cast<size_t>(block) * kBlockSize;
  return std::span<const Case>(kCases).subspan(first, std::min(kBlockSize, std::size(kCases) - first));
}

// "Rows16To31": the block's rows of the table.
std::string BlockName(const ::testing::TestParamInfo<int>& info) {
  const size_t first = static_cast<size_t>(info.param) * kBlockSize;
  return "Rows" + std::to_string(first) + "To" + std::to_string(first + Block(info.param).size() - 1);
}

class SpellContractTest : public SpellTest, public ::testing::WithParamInterface<int> {
 protected:
  // Records the calls that Handles follows, and no others.
  static void RecordFollowed() {
    kit::test::StartRecording(
        {"LoadImageFile", "LoadSoundFile", "SubImage", "CreateBlankImage", "ReleaseImage", "ReleaseSound"});
  }

  // Enemies a play built in place of the staged dummies (spell 321 makes kind
  // 109), and the casters whose picture a play swapped (the form changes),
  // own their pictures: deleting them releases what the play loaded, so no
  // handle is left behind. Stage puts fresh dummies in the emptied slots.
  void DeleteBuiltEnemies() {
    for (auto& e : battle.enemy) {
      if (e != nullptr && (dynamic_cast<TestEnemy*>(e.get()) == nullptr || e->image != -1)) e.reset();
    }
  }

  void Stage(const Case& c) {
    battle.actorSide = PartySpell(c.no) ? 0 : 1;
    battle.actorSlot = 0;
    PutEnemies();
    // The spell's own side and scope choose the target, read from a copy
    // made before the one under test.
    std::unique_ptr<CSpell> probe(Make(c.no));
    ASSERT_NE(probe, nullptr);
    const bool self = probe->targetSide == SideOwn && probe->scope == ScopeSelf;
    probe.reset();
    DeleteBuiltEnemies();
    PutEnemies();
    battle.targetSlot = self ? battle.actorSlot : 1;
  }

  // An enemy caster's side is full.
  void PutEnemies() {
    if (battle.actorSide != 1) return;
    for (int slot = 0; slot < kEnemySlots; ++slot)
      if (battle.enemy[slot] == nullptr) PutEnemy(slot);
  }
};

TEST_P(SpellContractTest, EverySpellKeepsTheFrameContract) {
  for (const Case& c : Block(GetParam())) {
    SCOPED_TRACE(c.no);
    Stage(c);
    kit::test::ScriptRandom({});
    SetBlend(0, 0);
    SetBrightness(255, 255, 255);
    const auto buffBefore = std::to_array(battle.partyBuff[0]);
    const auto gaugeBefore = std::to_array(battle.partyGauge);
    const int spBefore = party.chara[0]->sp;

    RecordFollowed();
    std::unique_ptr<CSpell> s = Make(c.no);
    auto calls = spelltest::Parse(kit::test::StopRecording());
    ASSERT_NE(s, nullptr);
    Handles handles;
    handles.Follow(calls);
    if (HasAssets()) {
      EXPECT_EQ(handles.failedLoads, 0) << "a picture or sound missing from the game folder";
      // Spell 366 leaves its slots 2-8 empty.
      EXPECT_EQ(static_cast<int>(handles.images.size()), c.lastImage + 1 - (c.no == 366 ? 7 : 0));
      EXPECT_EQ(static_cast<int>(handles.sounds.size()), c.lastSound + 1);
    }
    EXPECT_EQ(s->lastImage, c.lastImage);
    EXPECT_EQ(s->lastSound, c.lastSound);
    if (PartySpell(c.no)) {
      EXPECT_STREQ(s->name, PartyName(c.no));
    } else {
      EXPECT_STRNE(s->name, "");
    }

    for (int f = 0; f <= c.last; ++f) {
      // Each frame on a cleared screen, as in the battle: a spell that
      // captures the screen then draws the frame's draws, not every draw of
      // the block's plays before it.
      ClearScreen();
      RecordFollowed();
      const int result = s->Play(f);
      const auto frame = spelltest::Parse(kit::test::StopRecording());
      ASSERT_EQ(result, f == c.last ? 1 : 0) << "frame " << f;
      // What the frame leaves for the next drawer. Spell 195 leaves its
      // bubbles' additive blend in force from frame 30 on.
      const kit::test::DrawSettings state = kit::test::CurrentDrawSettings();
      ASSERT_EQ(state.blend, c.no == 195 && f >= 30 ? 2 : 0) << "frame " << f;
      ASSERT_EQ(state.r + state.g + state.b, 3 * 255) << "frame " << f;
      handles.Follow(frame);
    }
    EXPECT_EQ(s->Play(c.last + 1), 0);
    // These plays leave the first member's modifiers, the gauges and its SP
    // alone; a play with timed changes to the battle gets its own trace test.
    // Spell 74 quickens its caster on its last frame, 272 trades its guard
    // for magic and 283 halves the lowered stats that 272 left; their own
    // tests check that.
    if (c.no != 74 && c.no != 272 && c.no != 283) {
      EXPECT_EQ(std::to_array(battle.partyBuff[0]), buffBefore);
    }
    if (!WritesGauges(c.no)) {
      EXPECT_EQ(std::to_array(battle.partyGauge), gaugeBefore);
    }
    if (!DrainsSp(c.no)) {
      EXPECT_EQ(party.chara[0]->sp, spBefore);
    }

    RecordFollowed();
    s.reset();
    DeleteBuiltEnemies();
    handles.Follow(spelltest::Parse(kit::test::StopRecording()));
    handles.ExpectEachReleasedOnce();
  }
}

// Drives the animation stage as the battle's display frames would, each on a
// cleared screen; returns the number of display frames it took.
int Animate(CBattle& battle) {
  int frames = 0;
  for (int guard = 0; guard < 1000 && battle.actionStage == StageAnimate; ++guard) {
    ClearScreen();
    battle.DrawAction();
    ++frames;
    if (battle.actionStage == StageAnimate) ++battle.actionFrame;
  }
  return frames;
}

TEST_P(SpellContractTest, WithAnimationsOffEverySpellEndsInFrame30AndReleasesOnce) {
  battle.showAnimation = 0;
  battle.phase = PhaseAction;
  for (const Case& c : Block(GetParam())) {
    SCOPED_TRACE(c.no);
    Stage(c);
    RecordFollowed();
    battle.currentSpell = Make(c.no);
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    EXPECT_EQ(Animate(battle), 31);
    EXPECT_EQ(battle.actionStage, StageResult);
    battle.currentSpell.reset();
    DeleteBuiltEnemies();
    Handles handles;
    handles.Follow(spelltest::Parse(kit::test::StopRecording()));
    handles.ExpectEachReleasedOnce();
  }
}

// Every spell number has its class, and every class the factory makes is
// held to the contract above: its number has a case there.
class SpellNumberTest : public SpellTest {};

TEST_F(SpellNumberTest, EveryNumberTheFactoryMakesHasAContractCase) {
  std::set<int> covered;
  for (const Case& c : kCases) covered.insert(c.no);
  for (int slot = 0; slot < kEnemySlots; ++slot)
    if (battle.enemy[slot] == nullptr) PutEnemy(slot);
  int made = 0, numbers = 0;
  std::string missing;
  for (int n = 0; n <= 461; ++n) {
    numbers += IsSpellNumber(n) ? 1 : 0;
    battle.actorSide = PartySpell(n) ? 0 : 1;
    if (NewSpell(n, &battle) == nullptr) {
      if (IsSpellNumber(n)) missing += " " + std::to_string(n);
      continue;
    }
    ++made;
    EXPECT_TRUE(IsSpellNumber(n)) << n;
    EXPECT_TRUE(n == 0 || covered.count(n) == 1) << "spell " << n << " has no contract case";
  }
  EXPECT_EQ(numbers, 426);
  EXPECT_EQ(made, numbers) << "spell numbers without a class:" << missing;
}

INSTANTIATE_TEST_SUITE_P(Blocks, SpellContractTest, ::testing::Range(0, kBlocks), BlockName);

}  // namespace spell_properties_test
