// Every page names each thing by the one name docs/dialogue.md gives it and
// spells the words the sheet settles one way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/farewell_lines.h"
#include "events/blue_orb.h"
#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/members.h"

namespace {

using namespace script;

struct Banned {
  const char* term;
  const char* use;                   // what the sheet says instead
  std::vector<const char*> within;   // longer words the term may stand in
};

const std::vector<Banned>& BannedTerms() {
  static const std::vector<Banned> banned = {
      {"神社", "神殿", {}},
      {"書庫", "図書館", {}},
      {"館", "屋敷, 図書館, 記録館", {"図書館", "記録館"}},
      {"ダンジョン", "迷宮, 異空間", {}},
      // The fixed stairs notice and the sealed circle of floor 22 keep their フロア.
      {"フロア", "階層", {"次のフロアに行くためには", "このフロアを調べたら"}},
      {"層目", "二層, 三層", {}},
      {"大結界", "結界", {}},
      {"外界", "外の世界", {}},
      {"セーブポイント", "中継ポイント", {}},
      {"クリスタル", "水晶", {}},
      {"破片", "欠片", {}},
      {"かけら", "欠片", {"かけられ"}},
      {"イベントマーク", "「！」", {}},
      {"奇妙な空間", "この空間", {}},
      // The settled spellings.
      {"わかる", "分かる", {}},
      {"わから", "分から", {}},
      {"わかり", "分かり", {}},
      {"わかっ", "分かっ", {}},
      {"喧嘩", "ケンカ", {}},
      {"きれい", "綺麗", {}},
      {"無い", "ない", {}},
      {"気付", "気づ", {}},
      {"気を付け", "気をつけ", {}},
      {"大人し", "おとなし", {}},
      {"な所", "なところ", {}},  // こんな所, 静かな所
      {"ふぅ", "ふう", {}},
      {"はぁ", "はあ", {}},
      {"賑やか", "にぎやか", {}},
      {"ヘトヘト", "へとへと", {}},
      {"蛙", "カエル", {}},
      // Hunger: お腹 in kanji, and 空く (お腹が空いて, お腹も空く).
      {"おなか", "お腹", {}},
      {"腹す", "お腹空いた", {}},
      {"腹がす", "お腹が空く", {}},
      {"腹もす", "お腹も空く", {}},
      // The chests' and crystals' fixed answers and the butterfly keeper's
      // fixed farewell keep their small ぇ.
      {"ねぇ", "ねえ", {"そうねぇ", "じゃーねぇ"}},
  };
  return banned;
}

// Where `term` stands in `line` outside every allowed longer word, the byte
// it starts at; npos where it does not.
std::size_t Misuse(const std::string& line, const Banned& b) {
  const std::string term = b.term;
  for (std::size_t at = line.find(term); at != std::string::npos; at = line.find(term, at + 1)) {
    bool allowed = false;
    for (const char* word : b.within) {
      const std::string w = word;
      const std::size_t offset = w.find(term);
      allowed = allowed || (at >= offset && line.compare(at - offset, w.size(), w) == 0);
    }
    if (!allowed) return at;
  }
  return std::string::npos;
}

// The length of every run of 「…」 in a line, in characters.
std::vector<int> EllipsisRuns(const std::string& line) {
  const std::string dot = "…";
  std::vector<int> runs;
  for (std::size_t at = line.find(dot); at != std::string::npos; at = line.find(dot, at)) {
    int n = 0;
    while (line.compare(at, dot.size(), dot) == 0) {
      ++n;
      at += dot.size();
    }
    runs.push_back(n);
  }
  return runs;
}

// A page that says nothing is 「…………。」.
bool IsSilence(const std::string& line) {
  return line.find_first_not_of("\xE2\x80\xA6\xE3\x80\x82") == std::string::npos && !line.empty();
}

std::vector<std::string> Faults(const std::string& line) {
  std::vector<std::string> faults;
  for (const Banned& b : BannedTerms()) {
    if (Misuse(line, b) != std::string::npos) faults.push_back(std::string(b.term) + " (say " + b.use + ")");
  }
  // A single 「…」 is the fixed lines' own (「…って。何よ、まだ蝶を」);
  // dialogue doubles it, so three or five is a slip.
  for (int n : EllipsisRuns(line)) {
    if (n > 1 && n % 2 != 0) faults.push_back("an ellipsis of " + std::to_string(n));
  }
  if (IsSilence(line) && line != "…………。") faults.push_back("a silence other than …………。");
  return faults;
}

// Pages whose line was written for the game as it stands, though the sheet
// would write it otherwise: Quenlith's silence on floor 13 runs longer than
// a page of nothing, and the warps of floor 4 refuse with their own fixed
// line of three dots.
struct FixedLine {
  int eventNo;
  int index;
  const char* line;
};
constexpr FixedLine kFixedLines[] = {
    {1333, 9, "……………。"},
    {411, 1, "………動かないな。"},
    {412, 1, "………動かないな。"},
};

bool IsFixed(const RegisteredPage& r, const std::string& line) {
  for (const FixedLine& f : kFixedLines) {
    if (f.eventNo == r.eventNo && f.index == r.index && line == f.line) return true;
  }
  return false;
}

TEST(Glossary, EveryPageUsesTheSheetsNamesAndSpellings) {
  int lines = 0;
  for (const RegisteredPage& r : RegisteredPages()) {
    for (const char* line : r.page->line) {
      if (line == nullptr) continue;
      ++lines;
      if (IsFixed(r, line)) continue;
      for (const std::string& fault : Faults(line)) {
        ADD_FAILURE() << "event " << r.eventNo << " step " << r.index << ": " << line << ": " << fault;
      }
    }
  }
  for (int k = 0; k < 40; ++k) {
    for (int i = 0; i < kFarewells[k].count; ++i) {
      for (const std::string& fault : Faults(kFarewells[k].line[i])) {
        ADD_FAILURE() << "farewell of " << k << ": " << kFarewells[k].line[i] << ": " << fault;
      }
    }
  }
  for (const FarewellLines& f : kRestFarewells) {
    for (int i = 0; i < f.count; ++i) {
      for (const std::string& fault : Faults(f.line[i])) ADD_FAILURE() << "rest farewell: " << f.line[i] << ": " << fault;
    }
  }
  for (const char* line : kAllWornOutLines) {
    for (const std::string& fault : Faults(line)) ADD_FAILURE() << "all worn out: " << line << ": " << fault;
  }
  EXPECT_GT(lines, 5000);
}

TEST(Glossary, TheCheckFindsEachTermOutsideItsAllowedWords) {
  struct Case {
    const char* line;
    std::size_t faults;
  };
  const Case cases[] = {
      {"神社のおせんべいが湿気る前に帰りたいわ。", 1},
      {"図書館から勝手に本を", 0},
      {"テスカリルの記録館", 0},
      {"あの館に戻るわよ。", 1},
      {"次のフロアに行くためには", 0},
      {"次のフロアへ行くわよ。", 1},
      {"ここが二層目ね。", 1},
      {"ここが二層ね。", 0},
      {"何よ、イベントマークの上に", 1},
      {"わかったわよ。", 1},
      {"分かったわよ。", 0},
      {"私には時間が無いというのに……", 1},
      {"……………。", 2},  // odd, and a silence of five
      {"…………。", 0},
      {"…………", 1},  // a silence without its stop
      {"………動かないな。", 1},
      {"……動かないな。", 0},
      {"…でも、", 0},  // a fixed line's single dot
      {"迷惑をかけられて、", 0},
      {"欠片を見つけたわ。", 0},
      {"これでは気付くはずもないか。", 1},
      {"こんな所で何をしてるのかな？", 1},
      {"ずいぶん静かな所だな。", 1},
      {"なんだか、妙な場所に", 0},
      {"ふぅ、", 1},
      {"ふう、", 0},
      {"これでまた賑やかになるわね。", 1},
      {"これでまたにぎやかになるわね。", 0},
      {"みんなもうヘトヘトみたいね……", 1},
      {"はぁ……面倒ねぇ。", 2},
      {"はあ……面倒ねえ。", 0},
      {"そうねぇ…", 0},
      {"出てきて損したわ。じゃーねぇ。", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Faults(c.line).size(), c.faults) << c.line;
}

// The blue orbs may be touched in any order, and each has one fixed scene:
// no orb's page may count the orbs or assume another was touched before it.
const std::vector<const char*> kOrderWords = {"さっき", "一つ目", "二つ目", "三つ目", "四つ目",
                                              "最後の", "全部",   "ここにも", "また一つ", "今度は"};

// The crests of a floor fall in any order as well (those of floors 14 and 15
// together, the seals of floor 19, the crests of floors 21-25): once its
// guardian is beaten, a page speaks of that crest alone, not of one that
// went before it (「今度の紋章」 weighs it against one).
const std::vector<const char*> kCrestOrderWords = [] {
  std::vector<const char*> words = kOrderWords;
  words.insert(words.end(), {"これも", "封印も", "紋章も", "今度の"});
  return words;
}();

std::string OrderWordIn(const std::string& line, const std::vector<const char*>& words = kOrderWords) {
  for (const char* word : words) {
    if (line.find(word) != std::string::npos) return word;
  }
  return "";
}

TEST(Glossary, NoBlueOrbsPageAssumesTheOrderTheOrbsAreTouchedIn) {
  int pages = 0;
  for (int floor = 1; floor <= 30; ++floor) {
    for (const MemberRow& row : FloorMembers(floor)) {
      const auto* orb = std::get_if<BlueOrb>(&row.member);
      if (orb == nullptr) continue;
      for (const Page& p : orb->pages) {
        ++pages;
        for (const char* line : p.line) {
          if (line != nullptr) {
            EXPECT_EQ(OrderWordIn(line), "") << "orb " << row.eventNo << ": " << line;
          }
        }
      }
    }
  }
  EXPECT_EQ(pages, 6 + 8 + 8 + 6);  // the four orbs of floor 16
}

TEST(Glossary, NoGuardiansPageAfterItsFightAssumesAnotherCrestFellFirst) {
  constexpr int kFirstPageAfterTheFight = 3;
  int guardians = 0;
  for (int floor = 1; floor <= 30; ++floor) {
    for (const MemberRow& row : FloorMembers(floor)) {
      const auto* guardian = std::get_if<GuardianBattle>(&row.member);
      if (guardian == nullptr) continue;
      ++guardians;
      for (int i = kFirstPageAfterTheFight; i < kGuardianPageCount; ++i) {
        for (const char* line : guardian->pages[i].line) {
          if (line != nullptr) {
            EXPECT_EQ(OrderWordIn(line, kCrestOrderWords), "") << "guardian " << row.eventNo << ": " << line;
          }
        }
      }
    }
  }
  EXPECT_EQ(guardians, 3 + 4 + 4 + 4);  // floors 4-6, 14-15, 19 and 21-25
}

TEST(Glossary, TheOrbCheckFindsAWordOfOrder) {
  struct Case {
    const char* line;
    const char* word;
  };
  const Case cases[] = {
      {"さっきのと同じね。", "さっき"},          {"これで三つ目かしら？", "三つ目"},
      {"最後の青い玉だな。", "最後の"},          {"ブロックは全部消えたはずだぜ。", "全部"},
      {"ここにもあったぜ、青い玉。", "ここにも"}, {"これでまた一つかしら。", "また一つ"},
      {"青く光る玉を見つけたぜ。", ""},           {"ブロックが一つ減ったのかしら。", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OrderWordIn(c.line), c.word) << c.line;
}

TEST(Glossary, TheGuardianCheckFindsAWordOfOrder) {
  struct Case {
    const char* line;
    const char* word;
  };
  const Case cases[] = {
      {"「アスターの刻印」の封印も", "封印も"},
      {"これも二十五層にあるみたいね。", "これも"},
      {"その紋章もどこか遠くなの？", "紋章も"},
      {"で、今度の紋章はどこ？", "今度の"},
      {"十五層の魔法陣が、また一つ動くってわけね。", "また一つ"},
      {"「アスターの刻印」の封印が", ""},
      {"で、その紋章はどこなの？", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OrderWordIn(c.line, kCrestOrderWords), c.word) << c.line;
}

}  // namespace
