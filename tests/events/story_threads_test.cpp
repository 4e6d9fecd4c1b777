// The story holds across scenes (docs/dialogue.md, "The story so far"): a
// line that recalls an earlier one has that earlier line to recall, and no
// page says what a later floor shows to be false or what the player never
// saw.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "battle/formation.h"
#include "dungeon/floor_names.h"
#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "events/floor_members.h"

namespace story_threads_test {

using namespace script;

// The index of the first page of `eventNo` (in registration order, from
// `after` on) with `phrase` in one of its lines; -1 where there is none.
int PageWith(int eventNo, const std::string& phrase, int after = -1) {
  const std::vector<RegisteredPage>& pages = RegisteredPages();
  for (int i = after + 1; i < static_cast<int>(pages.size()); ++i) {
    if (pages[i].eventNo != eventNo) continue;
    for (const char* line : pages[i].page->line) {
      if (line != nullptr && std::string(line).find(phrase) != std::string::npos) return i;
    }
  }
  return -1;
}

bool AnyPageWith(const std::string& phrase) {
  for (const RegisteredPage& r : RegisteredPages()) {
    for (const char* line : r.page->line) {
      if (line != nullptr && std::string(line).find(phrase) != std::string::npos) return true;
    }
  }
  return false;
}

struct Callback {
  int setUpEvent;
  const char* setUp;  // what is said first
  int event;
  const char* callback;  // the line that recalls it
};

TEST(StoryThreads, EveryCallbackHasItsSetUpBeforeIt) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);
  const Callback callbacks[] = {
      // Dremmick's join joke points at her own boast, not at Morvaine, who did join.
      {1224, "昔取った", 1224, "「昔取った杵柄を見せてあげる」"},
      // Tolvanne quotes Wembric: the art after the trouble.
      {1224, "この術を使うのは、その後", 1300, "封印の術を使うつもり"},
      // Drubelle wonders whether Wembric knew they were watching: he sent Ismerda his regards.
      {1403, "Ismerdaにも", 1403, "こっちには気づいてたのか"},
      // Morvaine: Calvessa used the joke on the floor below.
      {1700, "みんな頑張ってね", 1800, "そのネタ、下の階層でも"},
      // Zintara's nickname for Ivrelle, named before she cries it.
      {1816, "「イヴ」", 2019, "イヴ、"},
      // Drubelle throws Nuvaresk's motto back at her.
      {2625, "白黒はっきりつけるのが、", 2625, "「白黒はっきりつけるのが"},
      // Vardessa's rods: which floors they go on, before Drubelle asks where on each.
      {2108, "二十四層まで", 2108, "どこに打ち込む"},
      // Kwellith's question for Wembric, kept back on floor 16, is asked on floor 18.
      {1612, "聞きたいことがあるの", 1816, "答えてもらうわよ"},
      // Kwellith entrusts Ivrelle to Zintara, whose answer thanks everyone;
      // her goodbye thanks them once more.
      {2019, "頼んだわよ", 2019, "お世話になりました"},
      {2019, "お世話になりました", 2019, "もう一度、お礼を"},
  };
  for (const Callback& c : callbacks) {
    SCOPED_TRACE(c.callback);
    const int at = PageWith(c.event, c.callback);
    ASSERT_GE(at, 0);
    const int setUp = PageWith(c.setUpEvent, c.setUp);
    ASSERT_GE(setUp, 0) << c.setUp;
    if (c.setUpEvent == c.event) {
      EXPECT_LT(setUp, at);
      EXPECT_EQ(PageWith(c.event, c.callback, setUp), at) << "the recalling page is its own set-up";
    }
  }
}

TEST(StoryThreads, NoPageSaysWhatTheStoryDenies) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);
  // Kwellith searched for the two and Wembric sheltered Zintara: she kept
  // them secret, she did not hide them.
  EXPECT_GE(PageWith(1816, "探している"), 0);
  EXPECT_LT(PageWith(2019, "隠して"), 0);
  // Wembric tells the party right after the prologue that Dremmick's
  // household went into the rift: on floor 7 the news is how deep they are,
  // not that they came.
  EXPECT_GE(PageWith(6, "あの裂け目に入っていった"), 0);
  EXPECT_LT(PageWith(763, "あいつらが？"), 0);
  EXPECT_GE(PageWith(763, "もうそんな奥まで"), 0);
  // Hembrel refused the gasping part, so Drubelle takes it on, not hands it over.
  EXPECT_GE(PageWith(117, "驚いて叫ぶだけの脇役"), 0);
  EXPECT_LT(PageWith(117, "譲って"), 0);
  // Wembric uses the rift; floor 18 shows Ivrelle's power made it.
  EXPECT_FALSE(AnyPageWith("裂け目も、僕の仕業"));
  EXPECT_FALSE(AnyPageWith("この空間を作ったのは"));
  // No crest stained with blood appears anywhere.
  EXPECT_FALSE(AnyPageWith("血染め"));
  // The foe of floor 27 never speaks, only roars: Drubelle mocks its airs of
  // a god, not a claim the player never heard it make.
  EXPECT_FALSE(AnyPageWith("神を名乗る"));
  EXPECT_GE(PageWith(2729, "神様気取り"), 0);
  // Morvaine's household never sealed the space (the art was not ready, the
  // attempt failed): Calvessa came because a seal would have ended her
  // search, not because one already had.
  EXPECT_LT(PageWith(1224, "封じちゃった"), 0);
  EXPECT_GE(PageWith(1224, "あんたたちに封じられたら"), 0);
  // Drubelle mocks the last word of floor 29's name, as the header shows it.
  const std::string name = kFloorNameRows[29].text;
  EXPECT_EQ(name.substr(name.size() - std::string("逃走路").size()), "逃走路");
  EXPECT_GE(PageWith(2900, "最後に来るのが「逃走路」"), 0);
  // Sevrilla's floor-14 meeting is her fourth, and Kwellith missed the fight on floor 12.
  EXPECT_LT(PageWith(1413, "どうしてここに"), 0);
  EXPECT_LT(PageWith(1800, "前は負けてしまった"), 0);
  // The black cat of floors 9-11 is known again when she vanishes the same way.
  EXPECT_GE(PageWith(1407, "前に見た黒猫"), 0);
  // Kwellith first says she, too, would stop Wembric when Calvessa asks why
  // she did not say so from the start.
  const int retort = PageWith(1612, "最初からそう言いなさい");
  ASSERT_GE(retort, 0);
  EXPECT_LT(PageWith(1612, "止めたい"), 0);
  EXPECT_EQ(PageWith(1612, "私も同じ"), retort - 1);
  // Glimova lays an ice bridge on floor 2: Hembrel's rule two events before
  // says she cannot undo her ice and does not make the ice itself (her power
  // only takes heat), not that she cannot make it; and the rule's three
  // pages say "undo" twice, not once a page.
  EXPECT_GE(PageWith(213, "氷の橋"), 0);
  EXPECT_LT(PageWith(211, "生み出したり"), 0);
  const int cannotUndo = PageWith(211, "自分の氷を元に戻せない");
  ASSERT_GE(cannotUndo, 0);
  EXPECT_EQ(PageWith(211, "熱を奪うだけ"), cannotUndo + 1);
  EXPECT_EQ(PageWith(211, "生み出すわけじゃない"), cannotUndo + 1);
  EXPECT_EQ(PageWith(211, "元に戻", cannotUndo), cannotUndo + 2);
  // Pirrow goes back to town right after her join: Calvessa's plan keeps her
  // at hand, not walking along.
  EXPECT_GE(PageWith(113, "町へ戻って"), 0);
  EXPECT_LT(PageWith(113, "連れて歩"), 0);
  EXPECT_GE(PageWith(113, "手元に置いて"), 0);
}

// A 「あんた」, 「お前」 or 「あなた」 meant for someone other than the
// portrait opposite: the page names the one meant, or points past the
// portrait at her (docs/dialogue.md, "How a page is written").
TEST(StoryThreads, APronounMeantPastThePortraitOppositeNamesItsPerson) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);
  const struct {
    int event;
    const char* line;  // the name (or その娘) and the words it is said with
  } pages[] = {
      {1, "いや、Calvessaの経験が"},          {314, "いいじゃない、Quenlith。"},
      {413, "Bolinzer、お前、最初から"},      {413, "Bolinzer、あなたもいらっしゃい。"},
      {907, "Pirrow、お前の主人は"},          {1018, "Braskelle、お前なあ、"},
      {1224, "Wembric、術は絶対に"},          {1225, "そうそう、Tindrisk。"},
      {2125, "で、Gastova。"},                {2625, "で、Nuvaresk、お前はいつから"},
      {2108, "で、Vardessa。Gastovaのことと"}, {1816, "そうか、その娘が。"},
      {2019, "そうよ、Ivrelle。"},
  };
  for (const auto& p : pages) EXPECT_GE(PageWith(p.event, p.line), 0) << p.event << ": " << p.line;
}

// A scripted fight against one foe: no page before or after it speaks of
// taking on several at once (「まとめて」). The guardians come from the
// floors' tables; the butterflies' one scene stands under floor 1's.
TEST(StoryThreads, ALoneFoeIsNeverTakenOnAllTogether) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);
  std::vector<std::pair<int, int>> fights = {{133, 24}};  // event, battle
  for (int f = 1; f <= kFloorCount; ++f) {
    for (const MemberRow& row : FloorMembers(f)) {
      if (const auto* guardian = std::get_if<GuardianBattle>(&row.member)) {
        fights.emplace_back(row.eventNo, guardian->battle.battleId);
      }
    }
  }
  ASSERT_EQ(fights.size(), 16u);
  int lone = 0;
  for (const auto& [event, battle] : fights) {
    const FormationList* formation = FixedFormation(battle);
    ASSERT_NE(formation, nullptr) << event;
    if (formation->count != 1) continue;
    ++lone;
    EXPECT_GE(PageWith(event, ""), 0) << event;
    EXPECT_LT(PageWith(event, "まとめて"), 0) << event << ", battle " << battle;
  }
  EXPECT_EQ(lone, 15);
}

// The wandering recruits' scene: Pendrask answers Glimova's "they thaw"
// with "frogs are not that tough", and after the battle Glimova boasts of
// beating a god again. Ondrala thawed in the sun and came back whole on
// floor 1, so no recruit's page says that a thawed one does not come back.
TEST(StoryThreads, PendraskAnswersTheThawAndGlimovaBoastsOfAGod) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);
  const int thaws = PageWith(516, "そのうち溶けるもん");
  ASSERT_GE(thaws, 0);
  EXPECT_EQ(PageWith(516, "カエルはそんなに丈夫じゃない"), thaws + 1);
  EXPECT_GE(PageWith(125, "復活おめでとう"), 0);
  // The scene's pages stand under 516, floor 8's own lines under theirs.
  for (int recruit : {516, 807, 808, 809}) EXPECT_LT(PageWith(recruit, "戻らない"), 0) << recruit;
  const int beaten = PageWith(516, "参りました");
  ASSERT_GE(beaten, 0);
  EXPECT_EQ(PageWith(516, "また神様に勝"), beaten + 1);
}

// Scenes that may play in either order: none recalls what the other would
// have shown, nor denies it.
TEST(StoryThreads, NoPageAssumesAnEarlierSceneThatMayNotHavePlayed) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);
  struct Phrase {
    int event;
    const char* phrase;
  };
  const Phrase phrases[] = {
      // The sobbing of 115 may be the first the party hears: 116 can close
      // 114 unseen, and 114 and 115 lie apart.
      {115, "また"},
      // The sunny clearing (123) may never have played before floor 2's
      // carrying scenes close it: 125 may bring the party there first...
      {125, "見覚え"},
      // ...or the party has stood in its light and heard that Glimova's ice
      // thaws there, and knows where to carry the block.
      {211, "まだ分からない"},
      {211, "どこに持っていけば"},
      {212, "まだ知らない"},
      {212, "見つかるまで"},
      // The rare battle of floor 7 may lie long before the inventor's scene.
      {764, "さっき"},
      // The springs of floor 5 are found in either order, the sake spring
      // more often first: it does not greet a second spring...
      {510, "ここにも"},
      // ...and the water spring, which plays on every visit, does not greet
      // a sake spring as a new idea after the party has drunk from one.
      {509, "酒の泉か"},
  };
  for (const Phrase& p : phrases) EXPECT_LT(PageWith(p.event, p.phrase), 0) << p.event << ": " << p.phrase;
  // The carrying scenes still say where the block goes.
  EXPECT_GE(PageWith(211, "日の当たる場所まで"), 0);
  EXPECT_GE(PageWith(212, "日当たりのいい場所よ"), 0);
}

// A page closes its sentence: none ends on a 、 that the next page would
// have to finish.
TEST(StoryThreads, NoSentenceRunsOnToTheNextPage) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);
  const std::string comma = "、";
  for (const RegisteredPage& r : RegisteredPages()) {
    std::string last;
    for (const char* line : r.page->line) {
      if (line != nullptr && line[0] != '\0') last = line;
    }
    const bool runsOn = last.size() >= comma.size() && last.compare(last.size() - comma.size(), comma.size(), comma) == 0;
    EXPECT_FALSE(runsOn) << "event " << r.eventNo << " step " << r.index << ": " << last;
  }
}

}  // namespace story_threads_test
