// Floor 24: Kelmarow, a village's guardian unsure of the power that came to
// her, asks to go along to learn it, and joins.
#include "dungeon/event_list.h"
#include "events/floor24/events.h"
#include "events/scene.h"
#include "events/templates_post_game.h"
#include "party/cast.h"

using namespace script;

namespace event2430 {

// Kelmarow joins by talk alone, so the scene has no battle steps and kScene no battle entry. Run
// keeps playing steps until the notice is over, then passes the event number, the character and
// the presets to the same join ending that Prasmoor's event uses.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kKelmarowSlot = 3;

// A character has no fixed side: Kelmarow opens on the left and introduces herself from the right.
// Her introduction runs over two steps with the same side and slots, which keeps her as the
// speaker.
constexpr SceneStep kSteps[] = {
    Say(L, kKelmarowSlot, 0, {"あっ、", "こんなところに人がいるなんて！"}),
    Say(R, kKelmarowSlot, kDrubelleSlot, {"おっ、", "そっちこそ誰だ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"見ない顔ね。", "あなた、何者？"}),
    Say(R, kCalvessaSlot, kKelmarowSlot, {"私はKelmarow。", "ある村を守ってるんだよ。", "最近、急に力が強くなって", "戸惑ってるところなんだ。"}),
    Say(R, kCalvessaSlot, kKelmarowSlot, {"その力の使い方を", "覚えたくて、", "ここで修行してたんだよ。", "でも、一人だと大変でさ。"}),
    Say(L, kCalvessaSlot, kKelmarowSlot, {"ふうん。", "それで？"}),
    Say(R, kCalvessaSlot, kKelmarowSlot, {"もしよかったら、", "一緒に連れていってほしいんだ。"}),
    Say(R, kCalvessaSlot, kKelmarowSlot, {"足手まといには", "ならないつもりだよ。", "どうかな？"}),
    Say(L, kDrubelleSlot, kKelmarowSlot, {"いいんじゃないか？", "仲間は多い方が", "楽しいしな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……まあ、", "好きにしなさい。"}),
    Say(L, kKelmarowSlot, kCalvessaSlot, {"ほんとに？", "ありがとう！"}),
    Say(L, kKelmarowSlot, kCalvessaSlot, {"みんなの役に立てるよう、", "がんばるね。"}),
    Say(R, kKelmarowSlot, kCalvessaSlot, {"期待してるわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"よろしくな、", "Kelmarow。"}),
    Say(R, kDrubelleSlot, kKelmarowSlot, {"うん、", "よろしくね！", "力の使い方、", "ちゃんと覚えるよ。"}),
    JoinNotice("Kelmarowが仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(2430, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// These values are Kelmarow's own, separate from Prasmoor's table of the same name: maxTp is 14
// here and 5 there. Each table is local to its event's namespace.
constexpr JoinPresets kPresets = {.recoveryRate = 16,
                                  .resist = {133, 133, 129, 131, 140, 139},
                                  .poisonResist = 10,
                                  .paralysisResist = 10,
                                  .silenceResist = 16,
                                  .deathResist = 16,
                                  .debuffResist = 16,
                                  .maxTp = 14};

}  // namespace event2430

CEvent2430::CEvent2430(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(38)}); }

int CEvent2430::Run() {
  using namespace event2430;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    // The scripts with a battle end with kTpCheck; this one has none and passes kNoTpCheck.
    return FinishJoin(*this, 2430, cast::kKelmarow, kPresets, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 24);
}
