/*
 * Builds one list that describes the pictures, sounds and music of the game by path, kind, size or
 * length, colour, label and seed; it holds no pixels or samples itself. Build hands a single
 * Builder to the Add functions in turn, and each appends the assets of its part of the game from
 * literals, loops and tables. Manifest runs Build on its first call and keeps the result for good.
 * FindAsset looks a path up in an index of pointers into that list, so the list must not change
 * once it is built.
 */
#include "assets/manifest.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "dungeon/floor_names.h"
#include "spells/sound_sets.h"

namespace assets {

namespace {

// The palette every scene shares: deep indigo panels, gold trims, cyan glows.
constexpr std::uint32_t kIndigo = 0x283C8C;
// Colours are packed as 0xRRGGBB, the layout CharaColour puts together with its shifts.
constexpr std::uint32_t kGold = 0xE8C060;
constexpr std::uint32_t kCyan = 0x60D0FF;
constexpr std::uint32_t kCrimson = 0xC03048;

// Collects the assets in the order they are added. Cells goes through Picture, and Sound, Music
// and NumberedMusic end in Audio, so a new field for pictures or for audio has one place to be
// set. Paths are not checked for repeats here; FindAsset would find only the first of two equal
// ones.
struct Builder {
  std::vector<Asset> list;

  // Leaves media, millis, columns and rows at the defaults Asset gives them. The strings come by
  // value and are moved on, so literals and temporaries are built once.
  void Picture(std::string path, std::string kind, int w, int h, std::uint32_t colour = kIndigo,
               std::string label = {}, int seed = 0) {
    Asset a;
    a.path = std::move(path);
    a.kind = std::move(kind);
    a.width = w;
    a.height = h;
    a.colour = colour;
    a.label = std::move(label);
    a.seed = seed;
    list.push_back(std::move(a));
  }
  // A strip cut by the game into columns x rows cells of cellW x cellH.
  void Cells(std::string path, std::string kind, int columns, int rows, int cellW, int cellH,
             std::uint32_t colour, std::string label = {}) {
    // The picture covers the whole strip: 10 x 1 cells of 8 x 12 make one picture of 80 x 12.
    Picture(std::move(path), std::move(kind), columns * cellW, rows * cellH, colour,
            std::move(label));
    // Picture has just appended the entry, so back() is the strip; nothing may be added to the
    // list in between.
    list.back().columns = columns;
    list.back().rows = rows;
  }
  // Sets the length in milliseconds and leaves size, colour and label at their defaults.
  void Audio(Media media, std::string path, std::string kind, int millis, int seed = 0) {
    Asset a;
    a.path = std::move(path);
    a.kind = std::move(kind);
    a.media = media;
    a.millis = millis;
    a.seed = seed;
    list.push_back(std::move(a));
  }
  void Sound(std::string path, std::string kind, int millis, int seed = 0) {
    Audio(Media::Sound, std::move(path), std::move(kind), millis, seed);
  }
  void Music(std::string path, std::string kind, int millis, int seed) {
    Audio(Media::Music, std::move(path), std::move(kind), millis, seed);
  }
  // The numbered pieces of the first music set: "bgm3/" + stem + "00.OGG" ...;
  // the pieces in `heavy` take `heavyKind`.
  void NumberedMusic(const char* stem, int count, const char* kind, const char* heavyKind,
                     std::vector<int> heavy, int millis, int seed) {
    for (int i = 0; i < count; ++i) {
      // The stem is given in Japanese, three bytes a character in UTF-8: the folder, two
      // characters, two digits and the extension take 17 bytes and the closing zero, well within
      // 48. A longer stem would be cut by snprintf, not overrun the array.
      char path[48];
      std::snprintf(path, sizeof path, "bgm3/%s%02d.OGG", stem, i);
      // heavy holds piece numbers counted from 0, the same numbers that stand in the file names.
      bool isHeavy = std::find(heavy.begin(), heavy.end(), i) != heavy.end();
      // One seed per piece: a count of 11 from seed 40 uses 40 to 50, so other music of the same
      // kinds should stay out of that range.
      Music(path, isHeavy ? heavyKind : kind, millis, seed + i);
    }
  }
};

// Each floor's ground colour: the labyrinth darkens and cools as it deepens.
std::uint32_t FloorColour(int floor) {
  static const std::uint32_t kBands[] = {0x4C8C48, 0x70A8D8, 0x9C8460, 0xB098C8, 0x3C7060,
                                         0xC88C3C, 0x5878B0, 0x303C70, 0x8C4C4C, 0x707880,
                                         0x48A0A0, 0x806090, 0x40B080, 0xA0A040, 0x503C60,
                                         0x30A0C0, 0x6060D0, 0xC06090, 0xD0B070, 0xE0E0F0};
  // Floors count from 1, and 0 would index before the table. After twenty bands the colours start
  // over: floor 21 takes the first again, and floor 30 the tenth, 0x707880.
  return kBands[(floor - 1) % 20];
}

// Picture names of the forty characters, in character-number order.
const char* const kCharaNames[40] = {
    "Calvessa", "Drubelle",  "Quenlith", "Tolvanne",  "Hembrel",  "Pirrow",   "Dasthea",
    "Glimova",  "Ondrala",   "Vestrane", "Bolinzer",  "Nestiva",  "Zobrelle", "Gorvinel",
    "Kolvenna", "Belvorith", "Ulvenmar", "Pendrask",  "Lirawen",  "Azelbry",  "Ismerda",
    "Halvesk",  "Morvaine",  "Braskelle", "Tindrisk", "Sevrilla", "Jorrith",  "Dremmick",
    "Torvish",  "Selvinde",  "Kwellith", "Wembric",   "Zintara",  "Ivrelle",  "Gastova",
    "Vardessa", "Prasmoor",  "Tullivar", "Kelmarow",  "Nuvaresk"};

// A distinct, saturated colour per character: hues spread by the golden angle.
std::uint32_t CharaColour(int k) {
  // Only the fraction is kept as the hue, from 0 up to but not including 1. Steps of 0.618 of the
  // circle put neighbouring numbers far apart: 0, 0.618, 0.236, 0.854.
  double h = k * 0.618033988749895;
  h -= static_cast<int>(h);
  // The remainder is taken in integers before the division, so the saturation cycles through 0.55,
  // 0.675 and 0.80 as k grows, while the brightness stays at 0.92. Characters whose hues come
  // close can still differ in saturation.
  double s = 0.55 + 0.25 * ((k * 7) % 3) / 2.0, v = 0.92;
  double r = 0, g = 0, b = 0;
  // The sector of the colour circle, 0 to 5, as h stays below 1.
  int i = static_cast<int>(h * 6);
  // The usual HSV conversion: f is the place within the sector, v the strongest channel, p the
  // weakest, and q falls while t rises between them.
  double f = h * 6 - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // Each sector decides which channel holds v and which p; sector 5 falls to the default. For k =
  // 0 the hue is 0, so red is 0.92 and the others 0.414, which gives 0xEB6A6A.
  switch (i % 6) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  // Adding 0.5 rounds to the nearest step. Since x stays within 0 to 1 the result is at most 255
  // and cannot spill into the next channel when shifted.
  auto c = [](double x) { return static_cast<std::uint32_t>(x * 255 + 0.5); };
  return c(r) << 16 | c(g) << 8 | c(b);
}

// Pictures and sounds that belong to no single scene. Those given no seed take 0, so here the
// kind, size, colour and label are what tell them apart.
void AddSystem(Builder& b) {
  // A label's parts are parted by "|", one for each cell: ten digits for ten columns. Changing the
  // number of cells means changing the label with it.
  b.Cells("img/System_SFigure.png", "digits", 10, 1, 8, 12, 0xFFFFFF, "0|1|2|3|4|5|6|7|8|9");
  b.Picture("img/System_SSlash.png", "digits", 8, 12, 0xFFFFFF, "/");
  b.Cells("img/System_MFigure.png", "digits", 10, 1, 10, 15, 0xFFFFFF, "0|1|2|3|4|5|6|7|8|9");
  // Same size as one cell of the digits above, 10 x 15, as the small slash matches its 8 x 12
  // digits, so a figure with a slash keeps one line height.
  b.Picture("img/System_MSlash.png", "digits", 10, 15, 0xFFFFFF, "/");
  b.Picture("img/System_WallPaper1.png", "wallpaper", 640, 480, 0x182448);
  b.Picture("img/System_FadeBlock.png", "fadeblock", 32, 32, 0x101830);
  b.Picture("img/System_BlackScreen.png", "solid", 640, 480, 0x000000);
  b.Picture("img/System_GrayScreen.png", "solid", 640, 480, 0x808080);
  b.Picture("img/System_WhiteScreen.png", "solid", 640, 480, 0xFFFFFF);
  b.Picture("img/System_CharaInfoFrameSelect.png", "selectframe", 116, 124, kCyan);
  b.Picture("img/System_Choices.png", "box", 96, 22, kIndigo);
  b.Picture("img/System_LChoices.png", "box", 140, 22, kIndigo);
  b.Picture("img/System_LLChoices.png", "box", 150, 21, 0x503C8C);
  b.Picture("img/System_LLLChoices.png", "solidbox", 320, 22, kIndigo);
  b.Picture("img/System_MessageBox.png", "solidbox", 470, 112, kIndigo);
  b.Picture("img/System_Fukidashi1.png", "balloon", 384, 124, 0xFFFFFF);
  // The letters of this label are full-width characters, not ASCII, so a search for the plain word
  // will not find them.
  b.Picture("img/System_DataLoad1.png", "band", 640, 180, kIndigo, "ＬＯＡＤ");
  b.Picture("img/System_DataLoad2.png", "box", 200, 40, kIndigo);
  b.Picture("img/System_DataSave1.png", "band", 640, 180, kCrimson, "ＳＡＶＥ");
  // The last number of a sound is its length in milliseconds, from 70 for moving a cursor to 1200
  // for a rest.
  b.Sound("wav/System_Decision.wav", "decision", 180);
  b.Sound("wav/System_Cancel.wav", "cancel", 180);
  b.Sound("wav/System_Error.wav", "error", 260);
  b.Sound("wav/System_Select.wav", "select", 70);
  b.Sound("wav/System_Warp.wav", "warp", 900);
  b.Sound("wav/System_Rest.wav", "rest", 1200);
}

// The title scene's pictures and its music.
void AddTitle(Builder& b) {
  b.Picture("img/Title_TitleBack.png", "titleback", 640, 480, 0x101838);
  b.Picture("img/Title_Color.png", "titlecolor", 640, 480, 0x4060C0);
  b.Picture("img/Title_CicleLogo.png", "circlelogo", 220, 56, kCyan, "Vorrendal Works");
  b.Picture("img/Title_TitleLogo.png", "titlelogo", 480, 140, kGold, "Vorrendal|ヴォルレンダル");
  // The two circles share kind and size; colour and seed set them apart. The reliefs below have
  // even the same colour and differ by seed alone.
  b.Picture("img/Title_Circle1.png", "magiccircle", 300, 300, kCyan, {}, 1);
  b.Picture("img/Title_Circle2.png", "magiccircle", 300, 300, kGold, {}, 2);
  b.Picture("img/Title_Relief1.png", "relief", 240, 480, 0x8090B8, {}, 1);
  b.Picture("img/Title_Relief2.png", "relief", 240, 480, 0x8090B8, {}, 2);
  // Three rows for the three label parts, 165 x 96 pixels in all.
  b.Cells("img/Title_Moji.png", "menutext", 1, 3, 165, 32, 0xFFFFFF,
          "はじめから|つづきから|おわる");
  b.Music(music::kTitle, "title", 16000, 1);
}

// The party screens' frames, then three pictures for each of the forty characters, then the two
// extra standing pictures. kCharaNames gives both the file name and the label, and the index
// serves as the seed.
void AddParty(Builder& b) {
  b.Picture("img/Party_CharaInfoBase1.png", "panelshade", 640, 130, 0x9098C0);
  b.Picture("img/Party_CharaInfoBase2.png", "paneltrim", 640, 134, kGold);
  b.Picture("img/Party_CharaInfoFrame.png", "slotframe", 112, 120, kGold);
  b.Picture("img/Party_SCharaInfoBase.png", "box", 176, 58, kIndigo);
  // Twelve label parts in one picture: this page is not cut into cells, so columns and rows keep
  // their defaults.
  b.Picture("img/Party_StatusInfoBase2.png", "statuspage", 320, 172, kIndigo,
            "毒|麻痺|沈黙|即死|弱体|熱|冷|風|自然|魔|霊|回復率");
  b.Picture("img/Chara_Empty_LFace.png", "emptyface", 108, 68, 0x606880);
  for (int k = 0; k < 40; ++k) {
    // Characters 34 to 39 have their pictures in the second folder. This border is separate from
    // those of the floors and the spells.
    std::string folder = k < 34 ? "img/" : "img2/";
    std::string name = kCharaNames[k];
    // Characters 31 and 33, Wembric and Ivrelle, have more than one form, and their regular
    // pictures carry a "B" in the file name.
    if (k == 31 || k == 33) name += "B";
    std::uint32_t c = CharaColour(k);
    // Taken from the table again, because name may have gained the "B", which is not to show in
    // the label.
    std::string label = kCharaNames[k];
    // Face, small face and standing picture share colour, label and seed, so the three can be
    // recognised as one character. Number 31 gives "img/Chara_WembricB_LFace.png" with the label
    // "Wembric".
    b.Picture(folder + "Chara_" + name + "_LFace.png", "lface", 108, 68, c, label, k);
    b.Picture(folder + "Chara_" + name + "_SFace.png", "sface", 48, 48, c, label, k);
    b.Picture(folder + "Chara_" + name + "_Stand.png", "stand", 300, 450, c, label, k);
  }
  // Event scenes show the two characters whose pictures change in the story in
  // their other forms too.
  b.Picture("img/Chara_Wembric_Stand.png", "stand", 300, 450, CharaColour(31), "Wembric", 31);
  // The XOR flips bits 4 and 5 of each channel, so each moves by 16 or 48 and stays within its
  // byte. This tells the "A" form from the "B" form, with which it shares seed 33.
  b.Picture("img/Chara_IvrelleA_Stand.png", "stand", 300, 450, CharaColour(33) ^ 0x303030,
            "Ivrelle", 33);
}

// The battle screen, its closing banners and sounds, one panorama per floor, and the battle music.
void AddBattle(Builder& b) {
  b.Picture("img/Battle_BackGround.png", "battleframe", 640, 480, kIndigo);
  b.Picture("img/Battle_BattleEnd1.png", "banner", 640, 84, kGold, "ＶＩＣＴＯＲＹ");
  b.Picture("img/Battle_BattleEnd2.png", "banner", 640, 24, kIndigo);
  b.Picture("img/Battle_BattleEnd3.png", "banner", 110, 20, 0x3C5CA0);
  b.Picture("img/Battle_GameOver.png", "gameover", 640, 480, kCrimson, "GAME OVER");
  b.Sound("wav/Battle_Escape.wav", "escape", 600);
  b.Sound("wav/Battle_EnemyDead.wav", "enemydead", 700);
  // Both ends count: thirty panoramas, for floors 1 to 30. Floors from 21 on lie in the second
  // folder, as their ground pictures in AddDungeon do.
  for (int f = 1; f <= 30; ++f) {
    std::string folder = f <= 20 ? "img/" : "img2/";
    // Floors 1 and 21 get the same colour from FloorColour; the floor number as seed still tells
    // their panoramas apart.
    b.Picture(folder + "Battle_Panorama_" + std::to_string(f) + "F.png", "panorama", 600, 290,
              FloorColour(f), {}, f);
  }
  // The seeds from here on are out of order but none is used twice. Several boss pieces share one
  // kind, and some the length too, so a new piece needs a seed that its kind does not use yet.
  b.Music(music::kBattle1, "battle", 12000, 11);
  b.Music(music::kBattle2, "battle", 12000, 12);
  b.Music(music::kBattle3, "battle", 12000, 13);
  b.Music(music::kBossBattle, "boss", 14000, 14);
  b.Music(music::kBossBattle2, "boss2", 14000, 21);
  b.Music(music::kBossBattle3, "boss3", 14000, 22);
  b.Music(music::kMidBossBattle, "boss", 12000, 15);
  b.Music(music::kHiddenBossBattle, "boss", 14000, 16);
  b.Music(music::kDeepBossBattle, "boss", 14000, 19);
  b.Music(music::kEndAreaBattle, "boss", 14000, 20);
  b.Music(music::kVictory, "victory", 8000, 17);
  b.Music(music::kGameOver, "gameover", 10000, 18);
  // Pieces 00 to 10 with seeds 40 to 50. Numbers 3, 4 and 10 are of the boss kind, the others of
  // the battle kind.
  b.NumberedMusic("戦闘", 11, "battle", "boss", {3, 4, 10}, 12000, 40);
}

// Enemy pictures, drawn centred on their formation spots: the regular kinds
// of a floor side by side, a boss alone and larger.
void AddEnemies(Builder& b) {
  const struct {
    const char* path;
    // Not to be derived from the path: the two pictures of 終焉の神像 end in １ and ２, while the second
    // one's label says 覚醒. Nor is it a key, as 黒曜の騎士 stands for a picture of floor 9 and for
    // another of floor 24.
    const char* label;
    // The side of a square, 128 or 256 here. The larger size is not kept for names with BOSS: the
    // pictures of floor 30 have it too.
    int size;
    std::uint32_t colour;
  } kEnemies[] = {
      {"img/Enemy_1F_フロストスライム.png", "フロストスライム", 128, 0x90D8FF},
      {"img/Enemy_1F_森ネズミ.png", "森ネズミ", 128, 0xA08060},
      {"img/Enemy_1F_大ガエル.png", "大ガエル", 128, 0x70B050},
      {"img/Enemy_1F_突進イノシシ.png", "突進イノシシ", 128, 0x906040},
      {"img/Enemy_1F_木霊トレント.png", "木霊トレント", 128, 0x508040},
      {"img/Enemy_1F_眠り茸.png", "眠り茸", 128, 0xC070B0},
      {"img/Enemy_BOSS_炎牙の獣王.png", "炎牙の獣王", 256, 0xE05030},
      {"img/Enemy_BOSS_幽冥の司祭.png", "幽冥の司祭", 256, 0x8060C0},
      {"img/Enemy_BOSS_深淵の番人.png", "深淵の番人", 256, 0x303050},
      {"img/Enemy_BOSS_氷河の女王.png", "氷河の女王", 256, 0x80C8F0},
      {"img/Enemy_6F_岩鎧の番兵.png", "岩鎧の番兵", 128, 0x8A8070},
      {"img/Enemy_6F_双牙の狼.png", "双牙の狼", 128, 0x9098A8},
      {"img/Enemy_6F_焔の精霊.png", "焔の精霊", 128, 0xF07830},
      {"img/Enemy_6F_氷晶の魔術師.png", "氷晶の魔術師", 128, 0x70B8E8},
      {"img/Enemy_6F_幻影コウモリ.png", "幻影コウモリ", 128, 0x9070C0},
      {"img/Enemy_6F_鋼殻の甲虫.png", "鋼殻の甲虫", 128, 0x507080},
      {"img/Enemy_BOSS_魔晶の巨像.png", "魔晶の巨像", 256, 0xB070E0},
      {"img/Enemy_BOSS_黒鉄の巨人.png", "黒鉄の巨人", 256, 0x404850},
      {"img/Enemy_BOSS_天眼の賢者.png", "天眼の賢者", 256, 0xE0D090},
      {"img/Enemy_BOSS_紅蓮の竜王.png", "紅蓮の竜王", 256, 0xD03020},
      {"img/Enemy_BOSS_氷牙の魔狼.png", "氷牙の魔狼", 256, 0xA0D0F0},
      {"img/Enemy_BOSS_終焉の神像１.png", "終焉の神像", 256, 0xC0B090},
      {"img/Enemy_BOSS_終焉の神像２.png", "終焉の神像・覚醒", 256, 0xF0E0A0},
      {"img/Enemy_BOSS_森の古樹.png", "森の古樹", 256, 0x608040},
      {"img2/Enemy_BOSS_獄炎の魔竜.png", "獄炎の魔竜", 256, 0xD04020},
      {"img2/Enemy_BOSS_封印の守護騎士.png", "封印の守護騎士", 256, 0xC03838},
      {"img2/Enemy_BOSS_蒼の守護術師.png", "蒼の守護術師", 256, 0x3858C0},
      {"img/Enemy_BOSS_Ivrelle.png", "Ivrelle", 256, 0x9070D0},
      {"img2/Enemy_BOSS_氷刃の従者.png", "氷刃の従者", 256, 0x70B8E8},
      {"img2/Enemy_BOSS_炎術の従者.png", "炎術の従者", 256, 0xE07030},
      {"img2/Enemy_BOSS_岩盾の従者.png", "岩盾の従者", 256, 0x908070},
      // The regular kinds and bosses of floors 2-20, kinds 10-182.
      {"img/Enemy_2F_洞窟コボルト.png", "洞窟コボルト", 128, 0x3E77FB},
      {"img/Enemy_2F_疾風イタチ.png", "疾風イタチ", 128, 0xF5FA78},
      {"img/Enemy_2F_岩殻ガニ.png", "岩殻ガニ", 128, 0xB0FC7D},
      {"img/Enemy_2F_影コウモリ.png", "影コウモリ", 128, 0xB4B3B4},
      {"img/Enemy_2F_氷霧の精.png", "氷霧の精", 128, 0x727ABF},
      {"img/Enemy_2F_灯火の魔導士.png", "灯火の魔導士", 128, 0x7431F7},
      {"img/Enemy_2F_鉄皮オーク.png", "鉄皮オーク", 128, 0xFCF8FB},
      {"img/Enemy_2F_霊光の巫女.png", "霊光の巫女", 128, 0xF87EB0},
      {"img/Enemy_BOSS_双頭の呪術師.png", "双頭の呪術師", 256, 0x353DBC},
      {"img/Enemy_BOSS_剛腕の戦鬼.png", "剛腕の戦鬼", 256, 0x7376BC},
      {"img/Enemy_BOSS_試練の石像・壱.png", "試練の石像・壱", 256, 0x33F5F9},
      {"img/Enemy_BOSS_試練の石像・弐.png", "試練の石像・弐", 256, 0xFA3E72},
      {"img/Enemy_BOSS_試練の石像・参.png", "試練の石像・参", 256, 0x34BC3C},
      {"img/Enemy_BOSS_試練の石像・肆.png", "試練の石像・肆", 256, 0x3278B1},
      {"img/Enemy_BOSS_四柱の大魔導.png", "四柱の大魔導", 256, 0x35F8B4},
      {"img/Enemy_BOSS_紅玉の柱.png", "紅玉の柱", 256, 0xF8BA31},
      {"img/Enemy_BOSS_翠玉の柱.png", "翠玉の柱", 256, 0x767FBE},
      {"img/Enemy_BOSS_蒼玉の柱.png", "蒼玉の柱", 256, 0xFB3434},
      {"img/Enemy_BOSS_焔角の魔獣.png", "焔角の魔獣", 256, 0x32BEB3},
      {"img/Enemy_BOSS_影縫いの魔女.png", "影縫いの魔女", 256, 0x71B8B8},
      {"img/Enemy_3F_苔むす石兵.png", "苔むす石兵", 128, 0x7477F6},
      {"img/Enemy_3F_刃羽の怪鳥.png", "刃羽の怪鳥", 128, 0xFAF27F},
      {"img/Enemy_3F_熱砂のサラマンダー.png", "熱砂のサラマンダー", 128, 0x3E3F7D},
      {"img/Enemy_3F_盾甲の亀.png", "盾甲の亀", 128, 0x7E3532},
      {"img/Enemy_3F_雷纏いの獅子.png", "雷纏いの獅子", 128, 0x37F83E},
      {"img/Enemy_3F_呪詛の人形.png", "呪詛の人形", 128, 0x38FEB9},
      {"img/Enemy_4F_鉄塊ゴーレム.png", "鉄塊ゴーレム", 128, 0xBD337C},
      {"img/Enemy_4F_風切りの猛禽.png", "風切りの猛禽", 128, 0xFAB63D},
      {"img/Enemy_4F_毒沼のヒドラ.png", "毒沼のヒドラ", 128, 0xB93FBC},
      {"img/Enemy_4F_骸骨の魔術師.png", "骸骨の魔術師", 128, 0xB83F71},
      {"img/Enemy_4F_幻惑の妖狐.png", "幻惑の妖狐", 128, 0x79B332},
      {"img/Enemy_4F_大岩の巨人.png", "大岩の巨人", 128, 0xF3707A},
      {"img/Enemy_5F_鋼鉄の騎士.png", "鋼鉄の騎士", 128, 0x78B0B9},
      {"img/Enemy_5F_樹海の大蛇.png", "樹海の大蛇", 128, 0x733C35},
      {"img/Enemy_5F_旋風のカマキリ.png", "旋風のカマキリ", 128, 0x7EB0BB},
      {"img/Enemy_5F_溶岩の魔獣.png", "溶岩の魔獣", 128, 0x7FBBBA},
      {"img/Enemy_5F_宵闇の狩人.png", "宵闇の狩人", 128, 0x39BEF8},
      {"img/Enemy_5F_星読みの魔女.png", "星読みの魔女", 128, 0xF13C76},
      {"img/Enemy_7F_血濡れの剣士.png", "血濡れの剣士", 128, 0x71B5B3},
      {"img/Enemy_7F_雷雲の竜.png", "雷雲の竜", 128, 0x777BFF},
      {"img/Enemy_7F_深緑の魔導士.png", "深緑の魔導士", 128, 0x777B38},
      {"img/Enemy_7F_重装の獣騎士.png", "重装の獣騎士", 128, 0xF6BD34},
      {"img/Enemy_7F_石棺の番人.png", "石棺の番人", 128, 0x37FAFA},
      {"img/Enemy_7F_虚ろなる霊塊.png", "虚ろなる霊塊", 128, 0x3EF03D},
      {"img/Enemy_8F_紅蓮の魔女.png", "紅蓮の魔女", 128, 0x787D7D},
      {"img/Enemy_8F_水晶の蜘蛛.png", "水晶の蜘蛛", 128, 0x7D34B9},
      {"img/Enemy_8F_氷壁の狂戦士.png", "氷壁の狂戦士", 128, 0x7CB036},
      {"img/Enemy_8F_双頭の魔犬.png", "双頭の魔犬", 128, 0x77FDB0},
      {"img/Enemy_8F_夢魔の司書.png", "夢魔の司書", 128, 0x723176},
      {"img/Enemy_8F_月影の妖精.png", "月影の妖精", 128, 0x3FBA71},
      {"img/Enemy_8F_灼熱の巨人.png", "灼熱の巨人", 128, 0xB5F9B3},
      {"img/Enemy_9F_黒曜の騎士.png", "黒曜の騎士", 128, 0xB23879},
      {"img/Enemy_9F_剛拳の鬼.png", "剛拳の鬼", 128, 0xB03E3F},
      {"img/Enemy_9F_火竜の戦士.png", "火竜の戦士", 128, 0x31BE7A},
      {"img/Enemy_9F_大地の魔人.png", "大地の魔人", 128, 0xF67C74},
      {"img/Enemy_9F_嵐の翼竜.png", "嵐の翼竜", 128, 0xF9F5B1},
      {"img/Enemy_9F_鉄壁の守護像.png", "鉄壁の守護像", 128, 0xF1FEFE},
      {"img/Enemy_BOSS_彷徨う黒騎士.png", "彷徨う黒騎士", 256, 0xBB3B76},
      {"img/Enemy_BOSS_双極の守護神.png", "双極の守護神", 256, 0x747430},
      {"img/Enemy_BOSS_軍勢の将.png", "軍勢の将", 256, 0xFCB53E},
      {"img/Enemy_BOSS_鉄槍の兵士.png", "鉄槍の兵士", 256, 0xF9BEBF},
      {"img/Enemy_BOSS_呪術の兵士.png", "呪術の兵士", 256, 0x7BBA32},
      {"img/Enemy_BOSS_蓄力の魔神.png", "蓄力の魔神", 256, 0xF078F2},
      {"img/Enemy_BOSS_三相の魔王1.png", "三相の魔王1", 256, 0x3C3B37},
      {"img/Enemy_10F_深淵の樹霊.png", "深淵の樹霊", 128, 0xB67B37},
      {"img/Enemy_10F_疾駆の黒豹.png", "疾駆の黒豹", 128, 0x7EF5F2},
      {"img/Enemy_10F_岩盤の大亀.png", "岩盤の大亀", 128, 0xFBF73E},
      {"img/Enemy_10F_狂乱の牛鬼.png", "狂乱の牛鬼", 128, 0xF43C73},
      {"img/Enemy_10F_嵐呼びの妖精.png", "嵐呼びの妖精", 128, 0x71BB7F},
      {"img/Enemy_10F_魔剣の亡霊.png", "魔剣の亡霊", 128, 0x7D7FB6},
      {"img/Enemy_11F_双剣の蜥蜴人.png", "双剣の蜥蜴人", 128, 0x76BDFF},
      {"img/Enemy_11F_黄昏の賢者.png", "黄昏の賢者", 128, 0xFCBABF},
      {"img/Enemy_11F_雷鳴の妖精.png", "雷鳴の妖精", 128, 0xBD7A7A},
      {"img/Enemy_11F_魔鎧の亡霊.png", "魔鎧の亡霊", 128, 0x767FBB},
      {"img/Enemy_11F_大槌の巨鬼.png", "大槌の巨鬼", 128, 0xBC3EBE},
      {"img/Enemy_11F_毒牙の蛇女.png", "毒牙の蛇女", 128, 0xB8BE79},
      {"img/Enemy_12F_星霜の魔導師.png", "星霜の魔導師", 128, 0xF03476},
      {"img/Enemy_12F_砂塵の魔獣.png", "砂塵の魔獣", 128, 0xFF7537},
      {"img/Enemy_12F_炎刃の剣豪.png", "炎刃の剣豪", 128, 0x337EB3},
      {"img/Enemy_12F_鋼鱗の地竜.png", "鋼鱗の地竜", 128, 0x7E7FF9},
      {"img/Enemy_12F_疾風の人狼.png", "疾風の人狼", 128, 0xB071B8},
      {"img/Enemy_12F_呪鎧の亡霊騎士.png", "呪鎧の亡霊騎士", 128, 0xF77276},
      {"img/Enemy_BOSS_三賢の長.png", "三賢の長", 256, 0x7E7EBF},
      {"img/Enemy_BOSS_三賢の炎.png", "三賢の炎", 256, 0xF13079},
      {"img/Enemy_13F_影走りの暗殺者.png", "影走りの暗殺者", 128, 0xF8FF37},
      {"img/Enemy_13F_双剣の蜥蜴王.png", "双剣の蜥蜴王", 128, 0xF8F539},
      {"img/Enemy_13F_烈風の剣士.png", "烈風の剣士", 128, 0x7F7A3E},
      {"img/Enemy_13F_溶岩の魔人.png", "溶岩の魔人", 128, 0x3132BD},
      {"img/Enemy_13F_月下の狩人.png", "月下の狩人", 128, 0xB3F577},
      {"img/Enemy_13F_灼熱の魔女.png", "灼熱の魔女", 128, 0xFDBF72},
      {"img/Enemy_14F_猛牛の魔人.png", "猛牛の魔人", 128, 0x317370},
      {"img/Enemy_14F_大賢者の亡霊.png", "大賢者の亡霊", 128, 0x3EB57A},
      {"img/Enemy_14F_金剛の巨兵.png", "金剛の巨兵", 128, 0xBDF271},
      {"img/Enemy_14F_破壊の巨人.png", "破壊の巨人", 128, 0x3EB93F},
      {"img/Enemy_14F_禁呪の魔導書.png", "禁呪の魔導書", 128, 0x383AF9},
      {"img/Enemy_14F_混沌の魔獣.png", "混沌の魔獣", 128, 0x33F67D},
      {"img/Enemy_BOSS_天空の大魔導.png", "天空の大魔導", 256, 0xBA7876},
      {"img/Enemy_BOSS_迅雷の剣王.png", "迅雷の剣王", 256, 0xB1FAB2},
      {"img/Enemy_BOSS_氷獄の女帝.png", "氷獄の女帝", 256, 0x70BD7E},
      {"img/Enemy_BOSS_鏡の騎士.png", "鏡の騎士", 256, 0x72F97D},
      {"img/Enemy_BOSS_灼熱の魔竜.png", "灼熱の魔竜", 256, 0xB7FCF0},
      {"img/Enemy_BOSS_不死の覇王.png", "不死の覇王", 256, 0x3234B8},
      {"img/Enemy_15F_重鎧の剣闘士.png", "重鎧の剣闘士", 128, 0x31B472},
      {"img/Enemy_15F_幻光の魔術師.png", "幻光の魔術師", 128, 0xFA343F},
      {"img/Enemy_15F_大斧の戦鬼.png", "大斧の戦鬼", 128, 0xBA7EB2},
      {"img/Enemy_15F_不壊の石像.png", "不壊の石像", 128, 0x397170},
      {"img/Enemy_15F_疾風の魔鳥.png", "疾風の魔鳥", 128, 0x7C7230},
      {"img/Enemy_15F_鉄壁の甲殻獣.png", "鉄壁の甲殻獣", 128, 0x74FBFC},
      {"img/Enemy_16F_劫火の精霊.png", "劫火の精霊", 128, 0xB73C35},
      {"img/Enemy_16F_氷刃の妖精.png", "氷刃の妖精", 128, 0xF2FDBE},
      {"img/Enemy_16F_冥府の司祭.png", "冥府の司祭", 128, 0x7D7ABC},
      {"img/Enemy_16F_炎獄の番犬.png", "炎獄の番犬", 128, 0xB8F1B8},
      {"img/Enemy_16F_魔晶の守護者.png", "魔晶の守護者", 128, 0x3735F3},
      {"img/Enemy_16F_樹海の主.png", "樹海の主", 128, 0x3939F1},
      {"img/Enemy_16F_狂戦士の王.png", "狂戦士の王", 128, 0xB3F338},
      {"img/Enemy_17F_嵐の化身.png", "嵐の化身", 128, 0xBB3CBC},
      {"img/Enemy_17F_黒鉄の騎士団長.png", "黒鉄の騎士団長", 128, 0x3FF4BC},
      {"img/Enemy_17F_大地の呪術師.png", "大地の呪術師", 128, 0x7DB97B},
      {"img/Enemy_17F_光輝の天使.png", "光輝の天使", 128, 0xFFBABA},
      {"img/Enemy_17F_影の剣聖.png", "影の剣聖", 128, 0x377BB0},
      {"img/Enemy_17F_虹色の妖精.png", "虹色の妖精", 128, 0xFDB9FC},
      {"img/Enemy_17F_深淵の魔眼.png", "深淵の魔眼", 128, 0x3B36FA},
      {"img/Enemy_18F_氷炎の魔女.png", "氷炎の魔女", 128, 0xF1BA34},
      {"img/Enemy_18F_鋼の巨神兵.png", "鋼の巨神兵", 128, 0x34B23C},
      {"img/Enemy_18F_虚無の魔人.png", "虚無の魔人", 128, 0x7CB877},
      {"img/Enemy_18F_幻影の魔術師.png", "幻影の魔術師", 128, 0x76F733},
      {"img/Enemy_18F_暴食の巨獣.png", "暴食の巨獣", 128, 0xBB3772},
      {"img/Enemy_18F_影縫いの死神.png", "影縫いの死神", 128, 0xFDFA38},
      {"img/Enemy_19F_疾風の魔剣.png", "疾風の魔剣", 128, 0x393D3C},
      {"img/Enemy_19F_黒翼の天使.png", "黒翼の天使", 128, 0x3C717A},
      {"img/Enemy_19F_灼岩の巨竜.png", "灼岩の巨竜", 128, 0xF0BB79},
      {"img/Enemy_19F_星辰の大魔導.png", "星辰の大魔導", 128, 0xBF7F79},
      {"img/Enemy_20F_覇王の番犬.png", "覇王の番犬", 128, 0x3E37FF},
      {"img/Enemy_19F_深森の魔樹.png", "深森の魔樹", 128, 0xB27EFF},
      {"img/Enemy_19F_紅蓮の戦乙女.png", "紅蓮の戦乙女", 128, 0xB231B8},
      {"img/Enemy_19F_天翔ける竜騎士.png", "天翔ける竜騎士", 128, 0x32B1BD},
      {"img/Enemy_20F_大地の守護竜.png", "大地の守護竜", 128, 0xF7FEB4},
      {"img/Enemy_20F_閃光の剣士.png", "閃光の剣士", 128, 0xFD3E3C},
      {"img/Enemy_20F_鋼鉄の要塞.png", "鋼鉄の要塞", 128, 0xB6F4F8},
      {"img/Enemy_20F_七色の魔人.png", "七色の魔人", 128, 0xB5793F},
      {"img/Enemy_20F_炎帝の化身.png", "炎帝の化身", 128, 0x3CBF74},
      {"img/Enemy_20F_嵐帝の化身.png", "嵐帝の化身", 128, 0x7373F5},
      {"img/Enemy_BOSS_古城の魔術王.png", "古城の魔術王", 256, 0x3836B2},
      {"img/Enemy_BOSS_灰燼の竜王.png", "灰燼の竜王", 256, 0x7173B8},
      {"img/Enemy_BOSS_鋼の竜騎将.png", "鋼の竜騎将", 256, 0x3AF33D},
      {"img/Enemy_BOSS_Sevrilla Noir.png", "Sevrilla Noir", 256, 0xB3F6F8},
      {"img/Enemy_BOSS_Wembric_初期.png", "Wembric_初期", 256, 0xF374FD},
      {"img/Enemy_BOSS_天の四将・蒼.png", "天の四将・蒼", 256, 0xF435F1},
      {"img/Enemy_BOSS_天の四将・白.png", "天の四将・白", 256, 0x743FFA},
      {"img/Enemy_BOSS_天の四将・紫.png", "天の四将・紫", 256, 0xFAFD72},
      {"img/Enemy_BOSS_天の四将・紅.png", "天の四将・紅", 256, 0x7232B7},
      {"img/Enemy_BOSS_蒼刃の従者.png", "蒼刃の従者", 256, 0xB4BFF9},
      {"img/Enemy_BOSS_紅術の従者.png", "紅術の従者", 256, 0xB776BE},
      {"img/Enemy_BOSS_白盾の従者.png", "白盾の従者", 256, 0xF47BB5},
      {"img/Enemy_BOSS_三相の魔王2.png", "三相の魔王2", 256, 0x3BF0B2},
      {"img/Enemy_BOSS_三相の魔王3.png", "三相の魔王3", 256, 0xB9FA3F},
      {"img/Enemy_BOSS_Wembric_熱.png", "Wembric_熱", 256, 0xFEF7F2},
      {"img/Enemy_BOSS_Wembric_冷.png", "Wembric_冷", 256, 0x3D72FA},
      {"img/Enemy_BOSS_Wembric_風.png", "Wembric_風", 256, 0x7375BA},
      {"img/Enemy_BOSS_Wembric_自然.png", "Wembric_自然", 256, 0xF1B7B9},
      {"img/Enemy_BOSS_Wembric_魔.png", "Wembric_魔", 256, 0x323FF0},
      {"img/Enemy_BOSS_Wembric_霊.png", "Wembric_霊", 256, 0xBBF1F1},
      {"img/Enemy_BOSS_Wembric_最終.png", "Wembric_最終", 256, 0xB877F0},
      // Kinds 183-312.
      {"img2/Enemy_21F_毒霧の大蠍.png", "毒霧の大蠍", 128, 0xC54DB4},
      {"img2/Enemy_21F_白磁の石像.png", "白磁の石像", 128, 0x83D414},
      {"img2/Enemy_21F_戦斧の蜥蜴人.png", "戦斧の蜥蜴人", 128, 0xEE2721},
      {"img2/Enemy_21F_癒しの妖樹.png", "癒しの妖樹", 128, 0x6B862B},
      {"img2/Enemy_21F_双頭の魔獣.png", "双頭の魔獣", 128, 0x0B695D},
      {"img2/Enemy_21F_岩砕きの巨人.png", "岩砕きの巨人", 128, 0xE28E73},
      {"img2/Enemy_22F_嵐の魔鳥.png", "嵐の魔鳥", 128, 0xDE66D2},
      {"img2/Enemy_22F_幻惑の魔導士.png", "幻惑の魔導士", 128, 0xF2E391},
      {"img2/Enemy_22F_鉄槌の小鬼.png", "鉄槌の小鬼", 128, 0x793FED},
      {"img2/Enemy_22F_影縫いの暗殺者.png", "影縫いの暗殺者", 128, 0x946B18},
      {"img2/Enemy_22F_鋼翼の飛竜.png", "鋼翼の飛竜", 128, 0x94B349},
      {"img2/Enemy_22F_祝福の小妖精.png", "祝福の小妖精", 128, 0xEB386B},
      {"img2/Enemy_23F_紅蓮の剣鬼.png", "紅蓮の剣鬼", 128, 0xB6C31E},
      {"img2/Enemy_23F_雷雲の精霊.png", "雷雲の精霊", 128, 0x5F8369},
      {"img2/Enemy_23F_大地の祈祷師.png", "大地の祈祷師", 128, 0x25113F},
      {"img2/Enemy_23F_鉄甲の重騎兵.png", "鉄甲の重騎兵", 128, 0xCB2235},
      {"img2/Enemy_23F_六彩の魔晶.png", "六彩の魔晶", 128, 0xDFDA16},
      {"img2/Enemy_24F_星屑の魔女.png", "星屑の魔女", 128, 0x21BD9F},
      {"img2/Enemy_24F_腐毒の巨蟲.png", "腐毒の巨蟲", 128, 0x05730E},
      {"img2/Enemy_24F_氷炎の魔人.png", "氷炎の魔人", 128, 0xC3C13E},
      {"img2/Enemy_24F_守護の石兵.png", "守護の石兵", 128, 0x844EF0},
      {"img2/Enemy_24F_黒曜の騎士.png", "黒曜の騎士", 128, 0x65C95E},
      {"img2/Enemy_25F_疾風の刺客.png", "疾風の刺客", 128, 0x1EB8DB},
      {"img2/Enemy_25F_深淵の魔眼.png", "深淵の魔眼", 128, 0x496458},
      {"img2/Enemy_25F_獄門の番犬.png", "獄門の番犬", 128, 0xF98D26},
      {"img2/Enemy_25F_悪戯な小悪魔.png", "悪戯な小悪魔", 128, 0x6AF355},
      {"img2/Enemy_25F_破城の巨獣.png", "破城の巨獣", 128, 0x9FA19B},
      {"img2/Enemy_25F_氷結の甲竜.png", "氷結の甲竜", 128, 0x177A32},
      {"img2/Enemy_26F_光輪の天使.png", "光輪の天使", 128, 0xED2435},
      {"img2/Enemy_26F_灼岩の魔獣.png", "灼岩の魔獣", 128, 0x358C07},
      {"img2/Enemy_26F_狂乱の魔剣士.png", "狂乱の魔剣士", 128, 0x89FF9D},
      {"img2/Enemy_26F_聖樹の司祭.png", "聖樹の司祭", 128, 0x956628},
      {"img2/Enemy_26F_猛毒の女王蜂.png", "猛毒の女王蜂", 128, 0xC5E377},
      {"img2/Enemy_27F_不動の石棺.png", "不動の石棺", 128, 0xCA9199},
      {"img2/Enemy_27F_暴風の魔鳥王.png", "暴風の魔鳥王", 128, 0xCF7304},
      {"img2/Enemy_27F_月夜の妖術師.png", "月夜の妖術師", 128, 0xAEE027},
      {"img2/Enemy_27F_断罪の処刑人.png", "断罪の処刑人", 128, 0xF5069E},
      {"img2/Enemy_27F_滅びの魔導書.png", "滅びの魔導書", 128, 0x4411A1},
      {"img2/Enemy_28F_生命の大樹.png", "生命の大樹", 128, 0x9DCBF2},
      {"img2/Enemy_28F_虹色の小悪魔.png", "虹色の小悪魔", 128, 0x44571C},
      {"img2/Enemy_28F_蒼炎の魔狐.png", "蒼炎の魔狐", 128, 0x548848},
      {"img2/Enemy_28F_七曜の魔晶.png", "七曜の魔晶", 128, 0xADCB6A},
      {"img2/Enemy_28F_巨岩の破壊神.png", "巨岩の破壊神", 128, 0xAD59AC},
      {"img2/Enemy_28F_冥界の死神.png", "冥界の死神", 128, 0x210736},
      {"img2/Enemy_29F_終末の魔鳥.png", "終末の魔鳥", 128, 0xD3C285},
      {"img2/Enemy_29F_深海の妖術師.png", "深海の妖術師", 128, 0x595C37},
      {"img2/Enemy_29F_狂戦士の亡霊.png", "狂戦士の亡霊", 128, 0x4B1897},
      {"img2/Enemy_29F_不滅の霊体.png", "不滅の霊体", 128, 0xF07F0D},
      {"img2/Enemy_29F_鋼鉄の処刑人.png", "鋼鉄の処刑人", 128, 0x7D95AE},
      {"img2/Enemy_29F_虚無の魔導書.png", "虚無の魔導書", 128, 0xC17480},
      {"img2/Enemy_30F_氷壁の覇者.png", "氷壁の覇者", 256, 0xEA9DAB},
      {"img2/Enemy_30F_幽玄の妖狐.png", "幽玄の妖狐", 256, 0xD60494},
      {"img2/Enemy_30F_灼熱の魔神.png", "灼熱の魔神", 256, 0xEBB12B},
      {"img2/Enemy_30F_雷鳴の戦神.png", "雷鳴の戦神", 256, 0xF67CE9},
      {"img2/Enemy_Prasmoor.png", "Prasmoor", 256, 0x2B770D},
      {"img2/Enemy_Nuvaresk.png", "Nuvaresk", 256, 0xA6271C},
      {"img2/Enemy_Gastova.png", "Gastova", 256, 0xA7DF9D},
      {"img2/Enemy_30F_四封の大魔導.png", "四封の大魔導", 256, 0x096F14},
      {"img2/Enemy_六元の覇王.png", "六元の覇王", 256, 0x2C393F},
      {"img2/Enemy_BOSS_無限の魔王.png", "無限の魔王", 256, 0xDD814E},
  };
  // Seeds follow the rows, 500 for the first. A row put in the middle or taken out shifts the seed
  // of every enemy below it, so new rows belong at the end.
  int seed = 500;
  // The increment happens once per row, after the row's seed has been passed on.
  for (const auto& e : kEnemies) b.Picture(e.path, "enemy", e.size, e.size, e.colour, e.label, seed++);
}

// The map's grids and symbols, the ground of each floor, the event symbols and the music of the
// floors.
void AddDungeon(Builder& b) {
  // Sixteen cells one below the other: 96 x 576 here, and 9 x 144 for the small map. Both grids
  // have the same number of rows.
  b.Cells("img/Dungeon_MapGrid.png", "mapgrid", 1, 16, 96, 36, 0x8CA0C8);
  b.Cells("img/Dungeon_MiniGrid.png", "minigrid", 1, 16, 9, 9, 0x8CA0C8);
  // The seed picks between the two symbols of this kind: 0 for the characters, 1 for an event.
  b.Picture("img/Dungeon_MiniCharaSymbol.png", "minisymbol", 21, 19, 0xFFD040, {}, 0);
  b.Picture("img/Dungeon_MiniEventSymbol.png", "minisymbol", 21, 19, 0xFF5060, {}, 1);
  b.Picture("img/Dungeon_BackGround.png", "dungeonframe", 640, 480, kIndigo);
  // Three columns and four rows of 50 x 50 make 150 x 200. The colour is that of character 0,
  // computed rather than written out, so that it follows CharaColour.
  b.Cells("img/Dungeon_CharaSymbol.png", "charasymbol", 3, 4, 50, 50, CharaColour(0));
  for (int f = 1; f <= 30; ++f) {
    // Keep this border equal to the one in AddBattle and FloorCardPath: floor 20 is the last one
    // in the first folder.
    std::string folder = f <= 20 ? "img/" : "img2/";
    b.Picture(folder + "Dungeon_FloorGround_" + std::to_string(f) + ".png", "floorground", 640,
              480, FloorColour(f), {}, f);
  }
  // Symbols 1-12: default, stairs up and down, battle, relay point, warp, and
  // the open and closed forms of three barriers.
  static const std::uint32_t kSymbolColours[12] = {0xFFE070, 0x80E0FF, 0x8080FF, 0xFF5050,
                                                   0x70FF90, 0xD080FF, 0x60C0FF, 0x3070FF,
                                                   0xFF9060, 0xD04020, 0xC0FF60, 0x60A020};
  // Symbols count from 1 as their file names do, hence the k - 1 into the twelve colours. Another
  // symbol needs another colour, or the index runs past the table.
  for (int k = 1; k <= 12; ++k) {
    b.Picture("img/Event_Symbol" + std::to_string(k) + ".png", "eventsymbol", 192, 96,
              kSymbolColours[k - 1], {}, k);
  }
  b.Picture("img/Event_TresureBox.png", "treasure", 96, 80, kGold);
  // Eleven pieces, fewer than there are floors. FloorPiece builds the path here, so the list and
  // whoever asks for a piece by number cannot disagree about the name. The seeds run from 101 to
  // 111.
  for (int piece = 1; piece <= 11; ++piece) {
    b.Music(music::FloorPiece(piece), "floor", 16000, 100 + piece);
  }
}

// The town's places with their balloons, people, markers and music.
void AddTown(Builder& b) {
  b.Picture("img/Town_BackGroundBase.png", "townbase", 640, 480, 0xC8B8A0);
  const struct {
    const char* name;
    std::uint32_t colour;
    const char* label;
    // Rows that end after the label get this kind; only the shrine names its own.
    const char* kind = "townscene";
  } kPlaces[] = {
      {"Oboroya", 0xE09850, "朧屋"},
      // The level-up's EXP figures sit on a plate in its pale sky.
      {"TovarekShrine", 0xD0D8F8, "トヴァレク神殿", "townsceneplate"},
      {"HastruneLibrary", 0x9870C0, "ハストルーネ図書館"},
      {"Grauvelt", 0xB06048, "グラウヴェルト邸"},
      {"Dungeon", 0x4060A0, "異空間への門"},
      {"TeskarilHouse", 0x60A080, "テスカリルの記録館"},
  };
  // Raised before use, so the six places take seeds 1 to 6 in row order. The graveyard in
  // AddEvents is of the same kind and carries on with 7, so a seventh row here would clash with
  // it.
  int seed = 0;
  for (const auto& p : kPlaces) {
    b.Picture(std::string("img/Town_BackGround_") + p.name + ".png", p.kind, 640, 480,
              p.colour, p.label, ++seed);
  }
  // One column of five rows, 208 x 140 in all, with one label part for each row.
  b.Cells("img/Town_Oboroya_Contents.png", "menutext", 1, 5, 208, 28, 0xFFFFFF,
          "レベルアップ|スキル修練|パーティ編成|異空間探索|記録の館");
  b.Picture("img/Town_TovarekShrine_Fukidashi.png", "townballoon", 320, 120, 0xFFFFFF);
  b.Picture("img/Town_Grauvelt_Fukidashi.png", "balloon", 320, 110, 0xFFF4E0);
  // Seeds 41 here and 42 for Teskaril lie beyond the characters' 0 to 39, which the other pictures
  // of this kind use.
  b.Picture("img/Town_TovarekShrine_Solberrin.png", "stand", 300, 450, 0xD0D8F8, "Solberrin",
            41);
  b.Picture("img/Town_TeskarilHouse_Teskaril.png", "stand", 300, 450, 0x60A080, "Teskaril", 42);
  b.Picture("img/Town_TovarekShrine_Yajirushi.png", "arrow", 24, 16, kGold);
  b.Picture("img/Town_TovarekShrine_LevelUp.png", "textplate", 360, 40, kGold, "LEVEL UP!");
  b.Picture("img/Town_TovarekShrine_ShockWave.png", "ring", 256, 256, kCyan);
  b.Picture("img/Town_TovarekShrine_Star.png", "star", 32, 32, kGold);
  b.Picture("img/Town_Grauvelt_SCharaLang.png", "textplate", 40, 20, kCrimson, "PT");
  b.Picture("img/Town_TriangleCursor.png", "triangle", 24, 32, kGold);
  b.Picture("img/Menu_BackGround.png", "menuback", 640, 480, kIndigo);
  b.Sound("wav/Town_HastruneLibrary_SkillUp.wav", "skillup", 700);
  b.Music(music::kTown, "town", 16000, 201);
  b.Music(music::kShrine, "shrine", 14000, 202);
  b.Music(music::kLibrary, "library", 14000, 203);
  b.Music(music::kMansion, "mansion", 14000, 204);
  b.Music(music::kRecordHouse, "record", 14000, 205);
  // Here the marked piece is the exception the other way round: piece 0 is of the town kind, 1 to
  // 4 of the shrine kind. Seeds 210 and 211 occur again in AddEvents, but with the title kind, so
  // no two pieces share both kind and seed.
  b.NumberedMusic("町", 5, "shrine", "town", {0}, 14000, 210);
}

// Spell effect pictures named by the spells: folder, spell number, picture.
struct SpellPicture {
  // Written as 0 or 1 in the table.
  bool later;  // under img2/
  int spell;
  int picture;
};
// One row per file: {0, 3, 13} stands for "img/Spell_Spell3_Graph13.png". Picture numbers may have
// gaps, and the folder does not follow from the spell number, since 261 lies in the second folder,
// 301 in the first and 413 in the second again. Seeds are computed from the numbers, so unlike the
// enemies' rows these can be added or moved without changing other pictures.
const SpellPicture kSpellPictures[] = {
    {0, 0, 0},   {0, 1, 0},   {0, 1, 1},   {0, 2, 0},   {0, 3, 0},   {0, 3, 1},   {0, 3, 2},
    {0, 3, 3},   {0, 3, 4},   {0, 3, 13},  {0, 3, 14},  {0, 4, 0},   {0, 4, 1},   {0, 4, 5},
    {0, 5, 0},   {0, 5, 1},   {0, 5, 2},   {0, 5, 3},   {0, 6, 0},   {0, 6, 1},   {0, 6, 2},
    {0, 6, 3},   {0, 7, 0},   {0, 7, 1},   {0, 7, 2},   {0, 7, 3},   {0, 7, 4},   {0, 8, 0},
    {0, 8, 1},   {0, 9, 0},   {0, 9, 1},   {0, 9, 2},   {0, 9, 4},   {0, 9, 5},   {0, 9, 6},
    {0, 9, 7},   {0, 9, 8},   {0, 10, 0},  {0, 10, 1},  {0, 11, 0},  {0, 11, 5},  {0, 12, 0},
    {0, 12, 1},  {0, 12, 2},  {0, 12, 3},  {0, 16, 0},  {0, 16, 1},  {0, 16, 2},  {0, 18, 0},  {0, 18, 1},
    {0, 19, 0},  {0, 19, 1},  {0, 19, 2},  {0, 19, 3},  {0, 19, 4},  {0, 19, 5},  {0, 19, 6},
    {0, 19, 7},  {0, 19, 8},  {0, 19, 9},  {0, 19, 10}, {0, 19, 11}, {0, 19, 12}, {0, 19, 13}, {0, 20, 0},  {0, 20, 1},  {0, 20, 2},  {0, 20, 3},  {0, 21, 0},  {0, 21, 1},  {0, 21, 4},
    {0, 21, 5},  {0, 21, 6},  {0, 21, 7},  {0, 22, 0},  {0, 22, 1},  {0, 22, 2},  {0, 23, 0},
    {0, 24, 0},  {0, 25, 0},  {0, 25, 1},  {0, 26, 0},  {0, 26, 1},  {0, 27, 0},  {0, 29, 1},
    {0, 31, 0},  {0, 31, 1},  {0, 31, 2},  {0, 32, 0},  {0, 32, 1},  {0, 32, 2},  {0, 32, 3},
    {0, 33, 0},  {0, 33, 1},  {0, 33, 2},  {0, 33, 3},  {0, 33, 4},  {0, 33, 5},  {0, 34, 0},  {0, 34, 1},
    {0, 34, 2},  {0, 36, 0},  {0, 36, 1},  {0, 37, 0},  {0, 38, 0},  {0, 41, 0},  {0, 43, 0},
    {0, 44, 1},  {0, 46, 0},  {0, 46, 1},  {0, 46, 2},  {0, 47, 1},  {0, 47, 3},  {0, 48, 0},
    {0, 48, 1},  {0, 48, 2},  {0, 49, 0},  {0, 49, 1},  {0, 49, 2},  {0, 49, 3},  {0, 49, 11},
    {0, 49, 12}, {0, 51, 0},  {0, 51, 1},  {0, 52, 1},  {0, 52, 3},  {0, 52, 4},  {0, 52, 5},
    {0, 54, 0},  {0, 54, 2},  {0, 54, 3},  {0, 56, 0},  {0, 56, 1},  {0, 57, 1},  {0, 57, 2},
    {0, 63, 0},  {0, 63, 1},  {0, 67, 0},  {0, 68, 0},  {0, 68, 1},  {0, 69, 0},  {0, 69, 1},
    {0, 69, 2},  {0, 69, 3},  {0, 71, 0},  {0, 71, 1},  {0, 72, 3},  {0, 73, 0},  {0, 74, 0},
    {0, 74, 2},  {0, 74, 3},  {0, 74, 4},  {0, 76, 4},  {0, 77, 3},  {0, 77, 4},  {0, 78, 0},
    {0, 79, 3},  {0, 79, 4},  {0, 81, 0},  {0, 81, 3},  {0, 83, 0},  {0, 83, 3},  {0, 93, 0},
    {0, 100, 0}, {0, 101, 0}, {0, 101, 1}, {0, 101, 2}, {0, 101, 3}, {0, 101, 4}, {0, 101, 5}, {0, 101, 6}, {0, 101, 7}, {0, 101, 8}, {0, 101, 9}, {0, 102, 0}, {0, 111, 0}, {0, 113, 0}, {0, 125, 0},
    {0, 125, 1}, {0, 130, 0}, {0, 130, 1}, {0, 131, 0}, {0, 133, 2}, {0, 139, 0}, {0, 140, 0},
    {0, 141, 0}, {0, 141, 2}, {0, 142, 0}, {0, 143, 0}, {0, 144, 1}, {0, 150, 0}, {0, 155, 0},
    {0, 160, 0}, {0, 164, 0}, {0, 177, 0}, {0, 177, 1}, {0, 185, 0}, {0, 185, 1}, {0, 189, 0},
    {0, 192, 0}, {0, 193, 0}, {0, 193, 1}, {0, 194, 0}, {0, 194, 5}, {0, 198, 2}, {0, 201, 5},
    {0, 201, 6}, {0, 203, 3}, {0, 205, 0}, {0, 205, 3}, {0, 215, 3}, {0, 228, 2}, {0, 242, 0},
    {0, 243, 0}, {0, 244, 0}, {0, 253, 0}, {0, 253, 1}, {0, 253, 3}, {0, 260, 0}, {1, 261, 0},
    {1, 271, 0}, {1, 271, 1}, {1, 271, 2}, {1, 277, 1}, {1, 288, 0}, {1, 291, 0}, {1, 292, 0},
    {0, 301, 0}, {0, 304, 0}, {0, 304, 1}, {0, 305, 0}, {0, 305, 1}, {0, 305, 2}, {0, 306, 3},
    {0, 307, 1}, {0, 308, 0}, {0, 308, 2}, {0, 312, 0}, {0, 312, 2}, {0, 314, 1}, {0, 321, 0},
    {0, 329, 0}, {0, 329, 1}, {0, 330, 0}, {0, 330, 2}, {0, 330, 3}, {0, 340, 0}, {0, 342, 0},
    {0, 342, 1}, {0, 346, 0}, {0, 346, 1}, {0, 346, 2}, {0, 347, 0}, {0, 351, 0}, {0, 351, 1},
    {0, 360, 0}, {0, 362, 0}, {0, 372, 0}, {0, 376, 0}, {0, 376, 1}, {0, 377, 0}, {0, 377, 1},
    {0, 378, 0}, {0, 380, 1}, {0, 381, 2}, {0, 382, 0}, {0, 382, 1}, {0, 382, 2}, {0, 382, 3},
    {0, 395, 0}, {0, 395, 1}, {0, 395, 2}, {0, 403, 0}, {0, 403, 1}, {1, 413, 0}, {1, 416, 3},
};

// The effect colours of the six elements and of plain force.
const std::uint32_t kEffectColours[] = {0xFFFFFF, 0xFF7040, 0x70B0FF, 0xE0FF70,
                                        0x80FF90, 0xC070FF, 0x70FFF0};

// Pictures whose look a scene relies on: the title's flash, spark and glow
// particles and the basic attack's slash.
struct SpecialEffect {
  int spell, picture;
  // The whole kind with its "effect:" prefix, where SpellShape holds the bare shape name.
  const char* kind;
  int size;
  std::uint32_t colour;
};
// A row counts only if kSpellPictures lists the same pair. These rows win over kSpellShapes:
// picture 0 of spell 8 is a beam there, but comes out as a flash of 256 x 256.
const SpecialEffect kSpecialEffects[] = {
    {8, 0, "effect:flash", 256, 0xFFFFFF},
    {3, 4, "effect:spark", 128, 0xFFF0C0},
    {16, 1, "effect:glow", 64, 0x6090FF},
    {0, 0, "effect:slash", 128, 0xFFFFFF},
};

// The shapes of the pictures whose use the effects of spells 1-25 fix: rings
// turned flat on the floor, beams stretched into bands and pillars, sparks,
// glows under additive blending, orbs for solid bodies.
struct SpellShape {
  // Spell and picture together are the key, as in the two tables around this one.
  int spell, picture;
  const char* shape;
};
// A pair left out here keeps the shape its seed picks. The table reaches beyond spell 25 as well,
// with some pictures of spells 33 to 49 and one of 362.
const SpellShape kSpellShapes[] = {
    {1, 0, "ring"},   {1, 1, "ring"},   {2, 0, "ring"},   {3, 0, "orb"},    {3, 1, "glow"},
    {3, 2, "orb"},    {3, 3, "glow"},   {3, 4, "orb"},    {3, 13, "spark"}, {3, 14, "glow"},
    {4, 0, "orb"},    {4, 1, "orb"},    {4, 5, "spark"},  {5, 0, "ring"},   {5, 1, "ring"},
    {5, 2, "ring"},   {5, 3, "beam"},   {6, 0, "orb"},    {6, 1, "spark"},  {6, 2, "ring"},
    {6, 3, "ring"},   {7, 0, "ring"},   {7, 1, "spark"},  {7, 2, "beam"},   {7, 3, "ring"},
    {7, 4, "glow"},   {8, 0, "beam"},   {8, 1, "spark"},  {9, 0, "glow"},   {9, 1, "ring"},
    {9, 2, "spark"},  {9, 4, "shard"},  {9, 5, "shard"},  {9, 6, "shard"},  {9, 7, "glow"},
    {9, 8, "ring"},   {10, 0, "glow"},  {10, 1, "spark"}, {11, 0, "beam"},  {11, 5, "glow"},
    {12, 0, "ring"},  {12, 1, "orb"},   {12, 2, "orb"},   {12, 3, "ring"},  {16, 0, "ring"},
    {16, 2, "shard"}, {18, 1, "ring"},  {19, 0, "glow"},  {19, 13, "ring"}, {20, 0, "glow"},
    {20, 1, "shard"}, {20, 2, "ring"},  {20, 3, "glow"},  {21, 0, "spark"}, {21, 1, "glow"},
    {21, 4, "beam"},  {21, 5, "glow"},  {21, 6, "spark"}, {21, 7, "ring"},  {22, 0, "ring"},
    {22, 1, "ring"},  {22, 2, "beam"},  {23, 0, "beam"},  {24, 0, "ring"},
    {25, 0, "beam"},  {25, 1, "ring"},  {33, 0, "ring"},  {33, 4, "ring"},  {33, 5, "ring"},
    {34, 0, "spark"}, {34, 1, "glow"},  {37, 0, "spark"}, {46, 0, "spark"}, {46, 1, "spark"},
    {49, 0, "ring"},  {49, 1, "spark"}, {49, 2, "glow"},  {362, 0, "spark"},
};

// Sheets the spells cut into cells with SubImage: the cells' row along the
// top must lie inside the picture, or the cut fails.
struct SpellSheet {
  int spell, picture;
  const char* kind;
  // One row of cells: the picture becomes columns * cellW wide and cellH high.
  int columns, cellW, cellH;
};
// The sizes come to 240 x 40, 280 x 76, 480 x 200 and 600 x 100. The second sheet counts as one
// column because its pieces have no common width.
const SpellSheet kSpellSheets[] = {
    {49, 3, "effect:spark", 6, 40, 40},     // six spark cells of a leaf's turn
    {36, 1, "effect:strip", 1, 280, 76},    // ice fragments, cut at spans of their own up to x 280
    {194, 0, "effect:shard", 4, 120, 200},  // four shards
    {304, 1, "effect:shard", 6, 100, 100},  // six fragments of a block
};

// Adds one picture per row of kSpellPictures. Its look is settled in steps, each overriding the
// one before: a shape picked by the seed, the fixed shape, the special effect, then the sheet. The
// order of the steps therefore matters as much as the tables do.
void AddSpells(Builder& b) {
  // The order is part of the result: the seed's remainder indexes it, so moving or adding a name
  // would give other shapes to all pictures that no table fixes.
  static const char* const kShapes[] = {"glow", "ring", "spark", "beam", "orb", "shard"};
  for (const SpellPicture& s : kSpellPictures) {
    std::string path = std::string(s.later ? "img2/" : "img/") + "Spell_Spell" +
                       std::to_string(s.spell) + "_Graph" + std::to_string(s.picture) + ".png";
    // Distinct for each pair: two spells could only meet if their picture numbers lay 131 apart,
    // and the highest picture number is 14.
    int seed = s.spell * 131 + s.picture * 17;
    // Spell 26, picture 1 has seed 26 * 131 + 17 = 3423, remainder 3, so it is a beam. No other
    // table names it, and it keeps that shape.
    std::string shape = kShapes[seed % 6];
    // The search does not stop at a hit, so of two rows for the same pair the last would count.
    for (const SpellShape& fixed : kSpellShapes)
      if (fixed.spell == s.spell && fixed.picture == s.picture) shape = fixed.shape;
    std::string kind = "effect:" + shape;
    // Must come after the fixed shape is known: beams are 256 x 64, the other shapes 128 x 128.
    int w = shape == "beam" ? 256 : 128, h = shape == "beam" ? 64 : 128;
    // Neighbouring pictures of a spell step through the seven colours: spell 26, picture 1 takes
    // (26 + 1) % 7 = 6, the last one. A special effect may replace it below; a sheet keeps it.
    std::uint32_t colour = kEffectColours[(s.spell + s.picture) % 7];
    // Replaces kind, size and colour together; the seed stays as computed.
    for (const SpecialEffect& e : kSpecialEffects) {
      if (e.spell == s.spell && e.picture == s.picture) {
        kind = e.kind;
        w = h = e.size;
        colour = e.colour;
      }
    }
    int columns = 1;
    // Comes last because the size is bound to how the game cuts the sheet. A picture narrower than
    // its cells would make the cut fail, whatever an earlier step chose.
    for (const SpellSheet& sheet : kSpellSheets) {
      if (sheet.spell == s.spell && sheet.picture == s.picture) {
        kind = sheet.kind;
        columns = sheet.columns;
        // Full width of the sheet, so spell 49's six cells of 40 give 240.
        w = sheet.columns * sheet.cellW;
        h = sheet.cellH;
      }
    }
    b.Picture(path, kind, w, h, colour, {}, seed);
    // Set on the entry just added. Picture is used rather than Cells because w already covers all
    // columns, and Cells would multiply it again.
    b.list.back().columns = columns;
  }
}

// The pictures of single scenes, each with the seed that tells it from its
// siblings (the seeds stay with their pictures when the list changes).
struct ScenePicture {
  const char* path;
  // Also decides the size in AddEvents: "ending" gets the whole screen, and other kinds the
  // smaller format.
  const char* kind;
  int seed;
  std::uint32_t colour;
};
// Seeds lie between 300 and 309, with 303 and 304 not in use. A gap is no reason to renumber, as
// that would change the pictures behind it.
constexpr ScenePicture kScenePictures[] = {
    {.path = "img/Event_EV0_Graph6.png", .kind = "scene", .seed = 300, .colour = 0x70FFF0},
    // The crest on floor 1's ground, drawn behind the portraits from (260, 75).
    {.path = "img/Event_EV117_Graph4.png", .kind = "crest", .seed = 301, .colour = 0x9FE6FF},
    {.path = "img/Event_EV1221_Graph1.png", .kind = "scene", .seed = 302, .colour = 0xFF7040},
    // The ending's pictures cover the whole screen and show its last scenes.
    {.path = "img/Event_EV2019_Graph18.png", .kind = "ending", .seed = 305, .colour = 0x80FF90},
    {.path = "img/Event_EV2019_Graph19.png", .kind = "ending", .seed = 306, .colour = 0xC070FF},
    {.path = "img/Event_EV2019_Graph20.png", .kind = "ending", .seed = 307, .colour = 0x70FFF0},
    {.path = "img/Event_EV2019_Graph21.png", .kind = "ending", .seed = 308, .colour = 0xFFFFFF},
    {.path = "img/Event_EV205_Graph1.png", .kind = "scene", .seed = 309, .colour = 0xFF7040},
};

// The start scene's title card of a floor: picture A, the floor's number,
// and picture B, its name. Floor 1's start scene is event 129, and floor 2's
// keeps them as its pictures 4 and 5.
std::string FloorCardPath(int floor, bool name) {
  // The same border between the folders as for the panoramas and the ground pictures.
  const std::string folder = floor <= 20 ? "img/" : "img2/";
  // From floor 2 on the start event is the floor times 100: floor 25 has event 2500.
  const int event = floor == 1 ? 129 : floor * 100;
  // The name card follows directly after the number card. Floor 1 gives EV129 with pictures 1 and
  // 2, floor 2 gives EV200 with 4 and 5, floor 25 gives EV2500 with 1 and 2.
  const int picture = (floor == 2 ? 4 : 1) + (name ? 1 : 0);
  return folder + "Event_EV" + std::to_string(event) + "_Graph" + std::to_string(picture) + ".png";
}

// The floors' title cards, the graveyard, the story's music and the pictures of single scenes.
void AddEvents(Builder& b) {
  // Picture A is drawn at the top of the screen, picture B 218 pixels below.
  for (int f = 1; f <= 30; ++f) {
    // The label starts with "|", so its first part is empty and the text is the second.
    b.Picture(FloorCardPath(f, false), "floorcard", 640, 200, FloorColour(f), "|第" + std::to_string(f) + "層", f);
    // The names are indexed by the floor number itself, without subtracting 1, so the table has to
    // reach index 30. Seeds 51 to 80 keep these cards apart from the number cards of the same
    // kind, which use 1 to 30.
    b.Picture(FloorCardPath(f, true), "floorcard", 640, 100, FloorColour(f), std::string("|") + kFloorNameRows[f].text,
              f + 50);
  }
  // Belongs with the town's places by its kind and follows on their seeds 1 to 6.
  b.Picture("img/Town_BackGround_Quarvel.png", "townscene", 640, 480, 0x586878, "クァーヴェル墓地", 7);
  // Most of these pieces reuse a kind from the title, battle or town music. Seeds from 206 on,
  // where those have lower ones, make them pieces of their own.
  b.Music(music::kPrologue, "title", 14000, 206);
  b.Music(music::kUninvitedGuest, "boss", 14000, 207);
  b.Music(music::kAfterTheTheft, "library", 14000, 208);
  b.Music(music::kLastBossBattle, "boss", 16000, 209);
  b.Music(music::kEndingEvent, "title", 16000, 210);
  b.Music(music::kEnding, "title", 20000, 211);
  for (const ScenePicture& p : kScenePictures) {
    // Through a string_view, since comparing the plain pointers would compare addresses and not
    // the text.
    const bool ending = std::string_view(p.kind) == "ending";
    // Endings are 640 x 480, the others, the crest among them, 440 x 362. The label is left empty.
    b.Picture(p.path, p.kind, ending ? 640 : 440, ending ? 480 : 362, p.colour, {}, p.seed);
  }
}

// Sound effects the spells and events share, named by what they sound like.
void AddSharedSounds(Builder& b) {
  const struct {
    // Without folder and extension, which are added below: "bom00" becomes "wav/bom00.wav". It
    // must match the file name exactly, Japanese names included.
    const char* name;
    const char* kind;
    int millis;
  } kSounds[] = {
      {"00", "chime", 600},       {"01", "chime", 700},       {"02", "chime", 800},
      {"03", "chime", 900},       {"Event_EV0_0", "rumble", 1500},
      {"Event_EV0_1", "warp", 1200},                           {"bom00", "explosion", 900},
      {"bom14", "explosion", 1100}, {"bom36", "explosion", 1400}, {"bosu11_a", "roar", 1200},
      {"bosu13", "roar", 1400},   {"chari15_a", "jingle", 500}, {"chari15_b", "jingle", 600},
      {"chari16", "jingle", 700}, {"crash05", "crash", 700},  {"crash17", "crash", 800},
      {"crash20_c", "crash", 900}, {"crash21", "crash", 700}, {"crash22_a", "crash", 900},
      {"crash25r", "crash", 1000}, {"cursor24", "select", 90}, {"cursor25", "select", 110},
      {"cursor26", "select", 130}, {"don06", "thud", 500},     {"don14", "thud", 600},
      {"don20", "thud", 700},     {"eco00", "echo", 1200},    {"eco00_r", "echo", 1200},
      {"fire02", "fire", 900},    {"fm000", "tone", 600},     {"fm001", "tone", 800},
      {"freeze00", "ice", 700},   {"freeze01", "ice", 800},   {"freeze02", "ice", 900},
      {"freeze03", "ice", 700},   {"freeze04", "ice", 1000},  {"freeze04_0", "ice", 1000},
      {"freeze06", "ice", 1100},  {"freeze07", "ice", 1200},  {"gun11", "shot", 400},
      {"gun11_r", "shot", 400},   {"gun13_a", "shot", 500},   {"hit11", "hit", 300},
      {"hit34", "hit", 350},      {"hit_p00_a", "hit", 250},  {"hit_p00_b", "slash", 300},
      {"hit_p02_b", "hit", 300},  {"hit_p09", "hit", 350},    {"hit_s06", "hit", 300},
      {"hit_s08_a", "hit", 350},  {"mecha08", "mecha", 700},  {"mizu10_b", "water", 900},
      {"noise02", "noise", 600},  {"noise05", "noise", 700},  {"noise11_b", "noise", 800},
      {"noise15", "noise", 700},  {"noise17", "noise", 900},  {"noise18", "noise", 800},
      {"noise19", "noise", 900},  {"noise20", "noise", 1000}, {"noise21", "noise", 1100},
      {"power01_b", "power", 900}, {"power03", "power", 1000}, {"power04", "power", 1100},
      {"power05", "power", 1000}, {"power07", "power", 1200}, {"power09", "power", 900},
      {"power16", "power", 1300}, {"power19", "power", 1000}, {"power26", "power", 1400},
      {"power27", "power", 1100}, {"power32", "power", 1200}, {"power33", "power", 1000},
      {"power34", "power", 1300}, {"power36", "power", 1500}, {"power37", "power", 1100},
      {"power39", "power", 1400}, {"saku06", "slash", 400},   {"sha04", "shimmer", 900},
      {"shoot03", "shoot", 500},  {"shoot08", "shoot", 600},  {"swing02", "swing", 300},
      {"swing04", "swing", 350},  {"swing08", "swing", 400},  {"swing08_e", "swing", 450},
      {"swing38", "swing", 400},  {"warp00", "warp", 900},    {"warp01", "warp", 1000},
      {"warp01_a", "warp", 1100}, {"warp02", "warp", 1200},   {"water02", "water", 800},
      {"water02_0", "water", 900}, {"がらがら", "rubble", 1200}, {"がらがら2", "rubble", 1500},
      {"バン", "shot", 500},      {"氷破壊", "shatter", 900}, {"風", "wind", 1200},
      {"風00", "wind", 1000},     {"風01", "wind", 1100},     {"風02", "wind", 1300},
      {"風04", "wind", 1400},     {"風_023", "wind", 1200},
      {"greatBeam", "shoot", 1400},
  };
  // Counts on through both loops. A row added to kSounds shifts the seeds of the rows after it and
  // of all the set sounds as well.
  int seed = 1;
  // Rows may be alike in kind and length, such as "eco00" and "eco00_r"; the running seed still
  // makes them two different sounds.
  for (const auto& s : kSounds) b.Sound(std::string("wav/") + s.name + ".wav", s.kind, s.millis, seed++);
  // These rows bring their whole path, so nothing is put around it, and they all last 900
  // milliseconds.
  for (const fx::SetSound& s : fx::kSetSounds) b.Sound(s.path, s.kind, 900, seed++);
}

// The desktop's icon of the installed game, in the theme's sizes; the game
// itself does not load it.
void AddDesktop(Builder& b) {
  // Square icons, with the side in the file name, as in "img/Desktop_Icon48.png". The size stands
  // for both, so a further size is only one more number here.
  for (int size : {48, 128, 256}) {
    b.Picture("img/Desktop_Icon" + std::to_string(size) + ".png", "appicon", size, size, kGold);
  }
}

// The calls set the order of the list. They do not affect each other's seeds, because each
// function counts its own from fixed starting values.
std::vector<Asset> Build() {
  Builder b;
  AddSystem(b);
  AddTitle(b);
  AddParty(b);
  AddBattle(b);
  AddEnemies(b);
  AddDungeon(b);
  AddTown(b);
  AddSpells(b);
  AddEvents(b);
  AddSharedSounds(b);
  AddDesktop(b);
  // The list is a member of b and not a local variable, so without the move the return would copy
  // every entry.
  return std::move(b.list);
}

}  // namespace

// The reference stays good until the program ends, and callers can only read through it.
const std::vector<Asset>& Manifest() {
  // Built on the first call. The language guarantees that a local static is set up once, even if
  // several threads arrive together; the others wait for it.
  static const std::vector<Asset> list = Build();
  return list;
}

// Looks for the exact path, with upper and lower case as written: the numbered music ends in
// ".OGG", the floors' pieces in ".ogg".
const Asset* FindAsset(const std::string& path) {
  // Also built on the first call, which in turn builds the list if that has not happened yet.
  // Later calls only look up.
  static const std::unordered_map<std::string, const Asset*> index = [] {
    std::unordered_map<std::string, const Asset*> m;
    // The entries point into the static list, which is no longer touched, so they stay valid.
    // emplace keeps what is there, so if a path occurs twice the earlier asset is the one found.
    for (const Asset& a : Manifest()) m.emplace(a.path, &a);
    return m;
  }();
  auto it = index.find(path);
  // An unknown path is an ordinary result and gives null, which callers have to check for.
  return it == index.end() ? nullptr : it->second;
}

namespace music {
// AddDungeon registers the pieces 1 to 11 under these paths; another number still gives a path,
// but FindAsset will have nothing for it.
std::string FloorPiece(int piece) {
  char path[32];
  // Two digits at least: piece 3 gives "bgm/Floor03.ogg". Even the longest int leaves the path
  // under 32 characters.
  std::snprintf(path, sizeof path, "bgm/Floor%02d.ogg", piece);
  // Turned into a string on return, so the local array is copied before it goes away.
  return path;
}
}  // namespace music

}  // namespace assets
