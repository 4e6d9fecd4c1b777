// Town event 2: the training facility. Hembrel explains training with skill
// points and hands over 100 of them to try it with.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace event2 {

// Slots are one-based positions in the picture list that the constructor gives to LoadPictures,
// and 0 in a step means an empty side. Portrait numbers count separately: slot 3 here is
// Portrait(4), so reordering that list means renumbering these constants.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kNoticeFrames = 60;

// In each Say the first slot is the left portrait and the second the right, while L or R picks the
// side that speaks: (R, kDrubelleSlot, kHembrelSlot) is Hembrel answering Drubelle. Only the
// speaking side changes its portrait from one page to the next, so the listener stays put.
constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(L, kDrubelleSlot, 0, {"相変わらず薄暗い図書館だな。", "体に悪そうだぜ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"それなら、本を", "持ち出すのはやめてくれる？", "ちゃんと返してちょうだい。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"それで、ここは", "私たちに何をしてくれるの？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"お前、町の画面の説明を", "読んでないのか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"分かりきったことを", "わざわざ口に出して聞くのも、", "話を先へ進めるための、", "主人公の大事なお仕事なのよ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"ここは図書館だけど、", "キャラクターを鍛える場所でも", "あるのよ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"ん？　それって、", "神殿のレベルアップと", "どう違うんだ？"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"……今の質問、合ってたか？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"上出来よ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"こう見えて、", "私も主人公だからな。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"…………。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"説明書を読みなさい。", "私はもう寝るわ。", "おやすみなさい。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"悪かった、悪かったって。", "冗談だよ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"はあ……。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"戦闘や宝箱で手に入る", "スキルポイントを使えば、", "誰のどんな能力でも", "伸ばすことができるの。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"ただし、キャラクターには", "それぞれ得意な能力と", "苦手な能力があるわ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"まずは試してみなさい。", "手始めに、私のとっておきの", "ポイントを分けてあげるわ。"}),
    JoinNotice("SkillPtsを100もらった！", kNoticeFrames),
    Say(L, kCalvessaSlot, kHembrelSlot, {"やったー！"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"鍛えた効果は、", "レベルが上がるほど", "大きく表れるわ。", "覚えておきなさい。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"さあ、早く騒ぎを", "解決してきなさい。", "主人公さんたち。"}),
};
constexpr Scene kScene = MakeScene(2, kSteps, 1, {}, town_scene::Opening);
// Nothing reads kChecked; it exists so that its initializer calls RegisterScene, and deleting it
// drops that call.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// The 100 is the skill points handed over. It must agree with the number typed into the JoinNotice
// text, since neither is derived from the other.
constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundLibrary, 100, nullptr};

}  // namespace event2

CEvent2::CEvent2(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent2::Run() { return town_scene::Play(*this, event2::kTownScene); }
