// Floor 2: the collapsed passage. Without Glimova the party gives up for now;
// with her she lays an ice bridge and the party lands two cells on, past the
// gap. The bridge melts behind it; the event stays armed either way.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "party/party.h"

using namespace script;

namespace event213 {

// Looks at the dungeon map and the party in step 0, then ends at once, plays the talk of a blocked
// party or plays the bridge scene. The two tables are numbered from 1 and from 20, and the step
// number keeps them apart. In the bridge scene Run moves the party itself, between the flash and a
// short rest. No path sets an event state.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int kGlimovaSlot = 5;
constexpr int kCellX = 10;
constexpr int kCellY = 20;
// Compared with the whole value of the cell, so a cell with these two bits and any further one
// does not count as intact.
constexpr int kPassage = WallOpenUp | WallOpenDown;  // the way still whole
constexpr int kBridgeX = 10;
constexpr int kBridgeY = 22;
constexpr int kBridge = 23;
constexpr int kBridgeFrames = 60;
constexpr int kRest = 24;
constexpr int kRestFrames = 30;
// kBlocked takes steps 1 to 13, which leaves 14 to 19 free. Counted from 20, the two Own() entries
// of kBridgeSteps fall on 23 and 24, as kBridge and kRest require.
constexpr int kWithGlimova = 20;

constexpr SceneStep kBlocked[] = {
    Say(L, kDrubelleSlot, 0, {"あっ！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"通路が崩れてるわね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"ま、私たちは空を飛べるから", "関係ないけどな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"面倒ね。", "これじゃ先に進めないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"へ？"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"誰か、足場を作れるような", "力を持ってる人はいないの？"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"たとえば、ここに氷の通路を", "作れるような人とか。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"いや、だから飛んで渡れば……"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"そんな都合のいい力を持った", "妖精が、この階層を", "うろついているはずがございませんわ。"}),
    Say(L, kDrubelleSlot, kTolvanneSlot, {"おーい、聞いてるかー？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"仕方ないわね。", "ここは後回しにして、また来ましょ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"……へいへい。"}),
};
constexpr SceneStep kBridgeSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"通路が崩れてるな。"}),
    Say(L, kGlimovaSlot, kDrubelleSlot, {"ふふん、ここは", "あたいの出番ね！"}),
    Own(),  // the ice bridge
    Own(),  // across
    Say(R, kGlimovaSlot, kDrubelleSlot, {"おお、氷の橋か！", "やるじゃないか。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あ、でも橋が溶けちゃったわ。", "これじゃもう戻れないわね。", "まあ、いつでも町には", "帰れるから問題ないけど。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"よし、先へ進もうぜ。"}),
};
constexpr Scene kBlockedScene = MakeScene(213, kBlocked, 1).NumberedFrom(1);
constexpr Scene kBridgeScene = MakeScene(213, kBridgeSteps, 1).NumberedFrom(kWithGlimova);
[[maybe_unused]] const bool kBlockedChecked = RegisterScene(kBlockedScene);
[[maybe_unused]] const bool kBridgeChecked = RegisterScene(kBridgeScene);

// Glimova at work with Drubelle beside her, no balloon.
void DrawBuilders(const CEvent& e) {
  // Used by both the flash and the rest, so the pair does not change between them. Drubelle is
  // dimmed to 170, and the brightness is put back to 255 because it would otherwise stay in force
  // for what is drawn next.
  DrawImage(0, 30, e.image[kGlimovaSlot], 1);
  SetBrightness(170, 170, 170);
  DrawImage(356, 30, e.image[kDrubelleSlot], 1);
  SetBrightness(255, 255, 255);
}

}  // namespace event213

CEvent213::CEvent213(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3), Portrait(7)});
}

int CEvent213::Run() {
  using namespace event213;
  DrawDungeonView(*this);
  CDungeon& dungeon = *eventList->dungeon;
  switch (step) {
    case 0:
      // Where the way is whole there is nothing to say.
      if (dungeon.trueMap[kCellY][kCellX] == kPassage) return EndDungeonScript(*this, kNoTpCheck);
      // Set directly, without GoTo, so the counter is left as it is. No page is drawn in this
      // frame.
      step = eventList->party->joined[7] != 0 ? kWithGlimova : 1;
      break;
    case kBridge:
      CountUp(*this, kBridgeFrames);
      // The fourth value grows by 30 a frame, from 30 at count 1 to 1800 at count 60. The two
      // figures are drawn afterwards and so stand in front of the flash.
      DrawTintedFlash(*this, 100, 100, 255, 30 * frameCounter, 0);
      DrawBuilders(*this);
      if (frameCounter == kBridgeFrames) {
        // Takes the party from row 20 to row 22 of the same column. Reveal reads dungeon.x and
        // dungeon.y, so it has to come after the move. The view of this frame was drawn before it;
        // the new place shows from the next frame.
        dungeon.SetPosition(2, kBridgeX, kBridgeY);
        dungeon.Reveal(dungeon.x, dungeon.y);
        GoTo(*this, kRest, 0);
      }
      break;
    case kRest:
      DrawBuilders(*this);
      // Holds the figures for 30 frames after the move before Drubelle's line at step 25.
      if (PauseStep(*this, kRestFrames)) GoTo(*this, kRest + 1, 0);
      break;
    default:
      if (step >= kWithGlimova) {
        if (RunSceneStep(*this, kBridgeScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
      } else if (RunSceneStep(*this, kBlockedScene) == kSceneFinished) {
        return EndDungeonScript(*this, kNoTpCheck);
      }
      break;
  }
  return FinishDungeonFrame(*this, 2);
}
