// Floor 2: Kolvenna the reporter. Until her five scrapbooks are found she
// only reports on the party and refuses to join; once they are, Drubelle
// holds one hostage and she comes along.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event226 {

// Chooses between a refusal and a recruitment by whether five other events are done, then plays
// the chosen table to its end. The choice is made at step 0 and kept in the step number: 200 and
// up is the refusal, anything between is the recruitment. Both branches are driven by their tables
// alone, and the roster and the event's state change only when the recruitment has finished.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kKolvennaSlot = 3;
constexpr int kFound = 10;
// The thirteen rows of kRecruit take steps 10 to 130 and the nine of kRefusal 200 to 280. A
// twentieth recruiting row would land on 10 + 19 × 10 = 200 and be taken for the refusal.
constexpr int kMissing = 200;
// Equal to her roster number 14 by value only; changing one does not call for changing the other.
constexpr int kKolvennaTp = 14;
// All five must be done; 220 is the scrapbook found on this floor.
constexpr int kScrapbooks[] = {132, 220, 315, 417, 515};

constexpr SceneStep kRefusal[] = {
    Say(L, kKolvennaSlot, 0, {"あっ！", "あなたたちは……"}),
    Say(L, kKolvennaSlot, 0, {"こちら現場のKolvennaです。", "ただいま、怪しい人物と", "接触しました。"}),
    Say(R, kKolvennaSlot, kDrubelleSlot, {"独り言を言ってるやつに", "怪しいとか", "言われたくないぜ。"}),
    Say(L, kKolvennaSlot, kDrubelleSlot, {"この方が", "記事が盛り上がるんですよ。"}),
    Say(L, kKolvennaSlot, kDrubelleSlot, {"あ、先に言っておきますけど、", "仲間にはなりませんからね。"}),
    Say(R, kKolvennaSlot, kDrubelleSlot, {"先に言われちまったぜ。"}),
    Say(L, kKolvennaSlot, kDrubelleSlot, {"記者は取材対象と", "距離を置くものですから。", "それに……"}),
    Say(L, kKolvennaSlot, kDrubelleSlot, {"この空間で、大事な", "スクラップ帳を五冊も", "なくしてしまったんです。", "それどころじゃないんですよ。"}),
    Say(R, kKolvennaSlot, kCalvessaSlot, {"あらそう。", "頑張ってね。"}),
};
constexpr SceneStep kRecruit[] = {
    Say(L, kKolvennaSlot, 0, {"あっ！", "あなたたちは！"}),
    Say(L, kKolvennaSlot, 0, {"こちら現場のKolvennaです。", "ただいま、今回の事件の", "容疑者と思われる人物と", "接触しました。"}),
    Say(L, kKolvennaSlot, 0, {"続きは", "コマーシャルのあとで。"}),
    Say(R, kKolvennaSlot, kCalvessaSlot, {"あなた、いつから", "テレビの記者になったのよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"人を容疑者呼ばわりするやつには、", "これは返してやらないぜ。"}),
    Say(R, kDrubelleSlot, kKolvennaSlot, {"あっ、それは！", "私の大事なスクラップ帳！"}),
    Say(L, kDrubelleSlot, kKolvennaSlot, {"返してほしけりゃ、", "私たちの仲間になりな。"}),
    Say(R, kDrubelleSlot, kKolvennaSlot, {"こちら現場のKolvennaです。", "ただいま、脅迫を受けて", "客観性を捨てるよう", "迫られています。"}),
    Say(R, kDrubelleSlot, kKolvennaSlot, {"……いえ、待ってください。", "この人たちについて行けば、", "独占取材ができるかも", "しれませんね。"}),
    Say(R, kDrubelleSlot, kKolvennaSlot, {"分かりました、", "一緒に行きます。", "だからそれ、返してください。"}),
    Say(L, kCalvessaSlot, kKolvennaSlot, {"客観性は", "どこに行ったのかしら。"}),
    Say(R, kCalvessaSlot, kKolvennaSlot, {"記者たるもの、", "どんな状況にも対応するんです。"}),
    JoinNotice("Kolvennaが仲間に加わった！"),
};
constexpr Scene kRefusalScene = MakeScene(226, kRefusal, 10).NumberedFrom(kMissing);
constexpr Scene kRecruitScene = MakeScene(226, kRecruit, 10).NumberedFrom(kFound);
[[maybe_unused]] const bool kRefusalChecked = RegisterScene(kRefusalScene);
[[maybe_unused]] const bool kRecruitChecked = RegisterScene(kRecruitScene);

}  // namespace event226

CEvent226::CEvent226(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(14)});
}

int CEvent226::Run() {
  using namespace event226;
  DrawDungeonView(*this);
  if (step == 0) {
    // Step 0 has to be caught first, because the recruiting branch below has no lower bound of its
    // own and would otherwise take it.
    step = AllDone(*eventList, kScrapbooks) ? kFound : kMissing;
  } else if (step >= kMissing) {
    // Left armed: she refuses again on the next visit.
    if (RunSceneStep(*this, kRefusalScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (RunSceneStep(*this, kRecruitScene) == kSceneFinished) {
    // The join notice is the last row of the table, so the player has read it before the roster
    // changes.
    CParty& party = *eventList->party;
    // Someone who has already joined keeps the TP she has; a new member starts with current and
    // maximum TP both at 14.
    if (party.joined[14] == 0) {
      JoinChara(*eventList, 14);
      party.Chara(14).maxTp = kKolvennaTp;
      party.Chara(14).tp = kKolvennaTp;
    }
    SetState(*eventList, 226, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 2);
}
