// Every page is spoken in its speaker's voice (docs/dialogue.md): the
// characters who speak plainly never end a sentence in です・ます, the polite
// ones never in だよ・だぜ, Drubelle never in a lady's かしら or ですわ, and
// Tolvanne and Pirrow never write their "I" as 私. A few change register for
// one listener (a servant for her mistress, the two outsiders for each other);
// their rule is waived when that listener stands on the other side. The speaker of a page is
// the character whose standing picture its script loaded into the speaking
// side's slot; the loads are read from the kit's recorded calls, in slot
// order.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../shell/temp_dir.h"
#include "../shell/trace.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/cast.h"
#include "party/chara_defs.h"
#include "shell/shell.h"

namespace voice_test {

using namespace script;
using namespace cast;

// The character of a standing picture's path, -1 for any other picture.
int CharaOfPicture(const std::string& args) {
  if (args.find("_Stand.png") == std::string::npos) return -1;
  int best = -1;
  std::size_t bestLength = 0;
  for (int k = 0; k < 40; ++k) {
    const std::string name = kCharaDefs[k].picture;
    const bool named = args.find("Chara_" + name) != std::string::npos ||
                       args.find("CharaGraph/" + name) != std::string::npos;
    if (named && name.size() > bestLength) {
      best = k;
      bestLength = name.size();
    }
  }
  return best;
}

// Event number -> the character in each image slot (-1 for a file).
std::map<int, std::vector<int>> CastOfEveryScript() {
  std::map<int, std::vector<int>> cast;
  TempDir dir;
  kit::test::InitHeadless();
  WithScenes(0, [&](const Scenes& s) {
    for (int floor = 0; floor < kScriptFloorCount; ++floor) {
      const ScriptCreator create = FloorScripts(floor);
      if (create == nullptr) continue;
      for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
        kit::test::StartRecording();
        const std::unique_ptr<CEvent> script = create(n, s.eventList);
        const std::vector<std::string> lines = kit::test::StopRecording();
        if (script == nullptr) continue;
        std::vector<int> slots = {-1};
        for (const TraceCall& c : ParseTrace(lines)) {
          if (c.op == "LoadImageFile") slots.push_back(CharaOfPicture(c.args));
        }
        // Only a script whose loads are exactly its slots can be read this way.
        if (static_cast<int>(slots.size()) == script->lastImage + 1) cast[n] = slots;
      }
    }
  });
  return cast;
}

struct Rule {
  std::vector<int> charas;
  std::vector<const char*> endings;  // forbidden before a sentence's end
  bool anywhere;                     // forbidden wherever they stand
  std::vector<int> waivedFor = {};   // the listeners (the other side) the rule does not hold for
  bool bare = false;                 // the ending closes the sentence itself, no particle or 、 after it
};

const std::vector<const char*> kPoliteEndings = {"です", "ます", "ました", "ません", "でした", "ください"};
const std::vector<const char*> kPlainEndings = {"だよ", "だね", "だぜ", "だな", "じゃない"};
// A boy's or a rough man's close: 「…だろ？」, 「…だけさ！」, 「…行くぞ。」,
// 「…なんだよ。」, 「…じゃないか。」, 「…頼む。」. The さ is the one after a
// verb or an adjective (「まさか」 and 「さ、行くわよ」 are anyone's).
const std::vector<const char*> kMasculineEndings = {"だぜ", "ぞ",     "だろ",   "だけさ", "るさ",   "つさ", "いさ",
                                                    "のさ", "るんだ", "たんだ", "いんだ", "なんだ", "んだよ", "だね",
                                                    "じゃないか", "だな", "頼む"};

std::vector<int> Except(std::vector<int> out) {
  std::vector<int> in;
  for (int k = 0; k < 40; ++k) {
    bool left = false;
    for (int o : out) left = left || o == k;
    if (!left) in.push_back(k);
  }
  return in;
}

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {{kCalvessa, kDrubelle, kQuenlith, kHembrel, kGlimova, kOndrala, kBolinzer, kNestiva, kZobrelle, kGorvinel, kPendrask,
        kAzelbry, kIsmerda, kTullivar, kWembric, kBraskelle, kTindrisk, kSevrilla, kJorrith, kDremmick, kTorvish, kSelvinde,
        kKwellith, kGastova, kVardessa, kPrasmoor, kKelmarow, kNuvaresk},
       kPoliteEndings,
       false},
      {{kPirrow, kDasthea, kKolvenna, kBelvorith, kLirawen, kHalvesk, kTolvanne}, kPlainEndings, false},
      {{kDrubelle}, {"かしら", "ですわ", "わよ", "わね"}, true},
      {{kTolvanne, kPirrow}, {"私"}, true},
      // Halvesk serves Morvaine and the princess politely and speaks plainly to everyone else.
      {{kHalvesk}, {"です", "ます", "ました", "ません", "でした", "ください", "ございます"}, false, {kMorvaine, kDremmick}},
      // Plain speakers who are polite to one person above them.
      {{kVestrane}, kPoliteEndings, false, {kSelvinde}},
      {{kMorvaine}, kPoliteEndings, false, {kDremmick}},
      {{kUlvenmar}, kPoliteEndings, false, {kNuvaresk}},
      // The two from the outside world are polite to everyone but each other.
      {{kZintara}, kPlainEndings, false, {kIvrelle}},
      {{kIvrelle}, kPlainEndings, false, {kZintara}},
      // The women of the sheet never close a sentence the way a boy or a
      // rough man does; Drubelle, Ulvenmar, Jorrith, Torvish, Gastova,
      // Vardessa, Kelmarow, Azelbry, Gorvinel, Ismerda and Wembric may.
      {{kCalvessa, kQuenlith, kHembrel, kGlimova, kOndrala, kVestrane, kBolinzer, kZobrelle, kPendrask, kHalvesk,
        kMorvaine, kBraskelle, kTindrisk, kSevrilla, kDremmick, kSelvinde, kKwellith, kPrasmoor, kTullivar, kNuvaresk},
       kMasculineEndings,
       false,
       {},
       true},
      // The polite speakers, out of their politeness, do not turn rough either.
      {{kPirrow, kDasthea, kKolvenna, kBelvorith, kLirawen, kTolvanne, kZintara, kIvrelle}, {"だぜ", "ぞ", "だろ"}, false, {}, true},
      // Each row's own "never".
      {{kBraskelle}, {"貴方"}, true},
      {{kTindrisk}, {"かしら"}, false},
      {{kSevrilla}, {"わね"}, false},
      {{kJorrith}, {"のだ", "のだー"}, false},
      {{kTorvish, kKelmarow}, {"わよ", "かしら"}, false},
      {{kWembric}, {"俺"}, true},
      {{kWembric}, {"だぜ"}, false},
      {{kHalvesk, kSelvinde, kKwellith, kNuvaresk}, {"だよ"}, false},
      {{kDremmick}, {"かい"}, false},
      // Words the sheet gives to some mouths only: お屋敷 to the mansion's
      // maid, gatekeeper and the cat, 事件 to the reporter, 異変 to the shrine
      // maiden and those who hold her to her business.
      {Except({kTolvanne, kDasthea, kPirrow}), {"お屋敷"}, true},
      {Except({kKolvenna}), {"事件"}, true},
      {Except({kCalvessa, kBolinzer, kVestrane, kDrubelle, kMorvaine, kHalvesk, kDremmick, kBraskelle}), {"異変"}, true},
      // Ismerda names her mistress bare, to her face too (Pirrow is the one
      // who says 様); Drubelle calls a group お前ら, never あんたたち.
      {{kIsmerda}, {"Kwellith様"}, true},
      {{kDrubelle}, {"あんたたち"}, true},
  };
  return rules;
}

bool Waived(const Rule& rule, int listener) {
  for (int k : rule.waivedFor) {
    if (k == listener) return true;
  }
  return false;
}

// What may follow an ending at a sentence's end: up to two sentence-final
// particles, then the line's end or a mark.
// A bare ending takes no particle and no 、 (「なんだか、」, 「頼むわよ」 are
// not 「なんだ。」, 「頼む。」).
bool EndsSentence(std::string rest, bool bare = false) {
  if (bare) {
    if (rest.empty()) return true;
    for (const char* mark : {"。", "！", "？", "…", "」", "――", "～"}) {
      if (rest.compare(0, std::strlen(mark), mark) == 0) return true;
    }
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    for (const char* particle : {"ね", "よ", "か", "わ"}) {
      if (rest.compare(0, std::strlen(particle), particle) == 0) {
        rest.erase(0, std::strlen(particle));
        break;
      }
    }
  }
  if (rest.empty()) return true;
  for (const char* mark : {"。", "！", "？", "…", "、", "」", "――", "～"}) {
    if (rest.compare(0, std::strlen(mark), mark) == 0) return true;
  }
  return false;
}

// Phrases that only look like a wrong ending, and the fixed lines that keep one.
bool InAllowedPhrase(const std::string& line, std::size_t at) {
  for (const char* phrase : {"ますます", "ものですか", "ますように", "参りました", "どうぞ",
                             // Braskelle's challenge as it was written for the game
                             "貴方達が10匹"}) {
    const std::string p = phrase;
    for (std::size_t start = at >= p.size() ? at - p.size() : 0; start <= at; ++start) {
      if (line.compare(start, p.size(), p) == 0 && start + p.size() > at) return true;
    }
  }
  return false;
}

// A line without what it quotes: a parody or a sign in 「」 speaks in
// someone else's voice (「通さんぞ」).
std::string WithoutQuotes(const std::string& line) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (line.compare(i, 3, "「") == 0) {
      ++depth;
      i += 3;
    } else if (line.compare(i, 3, "」") == 0 && depth > 0) {
      --depth;
      i += 3;
    } else {
      if (depth == 0) out += line[i];
      ++i;
    }
  }
  return out;
}

std::string Offence(const std::string& quoted, const Rule& rule) {
  const std::string line = WithoutQuotes(quoted);
  for (const char* ending : rule.endings) {
    const std::string e = ending;
    for (std::size_t at = line.find(e); at != std::string::npos; at = line.find(e, at + 1)) {
      if (InAllowedPhrase(line, at)) continue;
      if (rule.anywhere || EndsSentence(line.substr(at + e.size()), rule.bare)) return e;
    }
  }
  return "";
}

TEST(Voice, EveryPageIsSpokenInItsSpeakersRegister) {
  const std::map<int, std::vector<int>> cast = CastOfEveryScript();
  EXPECT_TRUE(cast.count(110));
  EXPECT_TRUE(cast.count(1));
  int checked = 0;
  for (const RegisteredPage& r : RegisteredPages()) {
    const auto found = cast.find(r.eventNo);
    if (found == cast.end()) continue;
    const Page& p = *r.page;
    const std::vector<int>& slots = found->second;
    const auto charaIn = [&](int slot) {
      return slot > 0 && slot < static_cast<int>(slots.size()) ? slots[slot] : -1;
    };
    const int chara = charaIn(p.speaker == L ? p.left : p.right);
    const int listener = charaIn(p.speaker == L ? p.right : p.left);
    if (chara < 0) continue;
    ++checked;
    for (const Rule& rule : Rules()) {
      bool applies = false;
      for (int k : rule.charas) applies = applies || k == chara;
      if (!applies || Waived(rule, listener)) continue;
      for (const char* line : p.line) {
        if (line == nullptr) continue;
        const std::string offence = Offence(line, rule);
        EXPECT_EQ(offence, "") << kCharaDefs[chara].name << " in event " << r.eventNo << " step " << r.index
                               << ": " << line;
      }
    }
  }
  // The pages of the town and floors 1-10 whose speaker is a character.
  EXPECT_GT(checked, 1000);
}

TEST(Voice, TheCheckCatchesAnEndingOfTheWrongRegister) {
  const Rule& plain = Rules()[0];
  EXPECT_EQ(Offence("これは封印です。", plain), "です");
  EXPECT_EQ(Offence("あそこです！", plain), "です");
  EXPECT_EQ(Offence("そうなんですね", plain), "です");
  EXPECT_EQ(Offence("ますます話が見えないわ。", plain), "");
  EXPECT_EQ(Offence("黙っていられるものですか。", plain), "");
  EXPECT_EQ(Offence("ですから、行きましょう。", plain), "");  // not at a sentence's end
  EXPECT_EQ(Offence("わたくしは一足先に。", Rules()[3]), "");
  EXPECT_EQ(Offence("私は一足先に。", Rules()[3]), "私");
  const Rule& halvesk = Rules()[4];
  EXPECT_EQ(Offence("あなたたちのお相手は私です。", halvesk), "です");
  EXPECT_EQ(Offence("ここで足止めいたします。", halvesk), "ます");
  EXPECT_EQ(Offence("あなたたちの相手は私よ。", halvesk), "");
  EXPECT_EQ(halvesk.waivedFor, (std::vector<int>{kMorvaine, kDremmick}));
  EXPECT_EQ(Offence("参りました。", plain), "");  // Pendrask giving up
  const Rule& zintara = Rules()[8];
  EXPECT_EQ(Offence("もう、心配したんだよ！", zintara), "だよ");
  EXPECT_EQ(Offence("ここはどこなんでしょうか？", zintara), "");
  EXPECT_EQ(zintara.waivedFor, (std::vector<int>{kIvrelle}));
}

TEST(Voice, TheCheckCatchesABoysCloseInAWomansMouth) {
  const Rule& women = Rules()[10];
  EXPECT_EQ(women.endings, kMasculineEndings);
  struct Case {
    const char* line;
    const char* offence;
  };
  const Case cases[] = {
      {"この階層にもいるんだろ？", "だろ"},
      {"あたいたちに壊されるだけさ！", "だけさ"},
      {"強いやつに従うもんだぞ！", "ぞ"},
      {"ただの遊びじゃないか。", "じゃないか"},
      {"どう返せばいいんだ？", "いんだ"},
      {"こいつらの相手を頼む。", "頼む"},
      {"焼き芋だね！", "だね"},
      {"この階層にもいるんでしょ？", ""},
      {"まさか、あんたまで", ""},          // not a close
      {"さ、次に行くわよ。", ""},          // 「さ、」 opens a sentence
      {"なんだか、嫌な気配がするわね。", ""},  // 「なんだか」 is not 「なんだ」
      {"これからよろしく頼むわよ。", ""},    // closed by わよ
      {"はい、どうぞ。", ""},
      {"「通さんぞ」なんて言われても", ""},  // a parody in quotation marks
      {"「通さんぞ」", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Offence(c.line, women), c.offence) << c.line;
  EXPECT_EQ(Offence("貴方達が10匹全部倒し終わるまで", Rules()[12]), "");  // her fixed challenge
  EXPECT_EQ(Offence("貴方の番よ。", Rules()[12]), "貴方");
}

TEST(Voice, TheCheckCatchesIsmerdasHonorificAndDrubellesAnta) {
  const Rule& ismerda = Rules()[Rules().size() - 2];
  EXPECT_EQ(ismerda.charas, (std::vector<int>{kIsmerda}));
  EXPECT_EQ(Offence("Kwellith様、ご無事か。", ismerda), "Kwellith様");
  EXPECT_EQ(Offence("……あれは、Kwellith様か？", ismerda), "Kwellith様");
  EXPECT_EQ(Offence("Kwellith、無事か。", ismerda), "");
  const Rule& drubelle = Rules().back();
  EXPECT_EQ(drubelle.charas, (std::vector<int>{kDrubelle}));
  EXPECT_EQ(Offence("で、あんたたちは", drubelle), "あんたたち");
  EXPECT_EQ(Offence("で、お前らは", drubelle), "");
}

}  // namespace voice_test
