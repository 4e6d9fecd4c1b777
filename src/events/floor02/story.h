// What the scenes of floor 2's story share: the ice block's picture, the TP
// that Glimova's parting spells cost and the spell's flash and notice.
#pragma once

#include "events/steps.h"

class CEvent;
class CParty;

namespace floor2 {

inline constexpr int kBlockX = 98;  // where the block stands
inline constexpr int kBlockY = 48;
inline constexpr int kBlockStartX = 738;  // where it slides in from
inline constexpr int kSpellTpLoss = 2;
inline constexpr int kSpellFrames = 16;

// The ice block with Ondrala inside, opaque, at (x, 48).
void DrawBlock(const CEvent& e, int slot, int x);
// Every member of the formation, front and back, loses `amount` TP, held at 0.
void LoseTp(CParty& party, int amount);
// The step of the spell: Glimova leaves to the right over the page she
// spoke, counter up to 16; on decide after that every member loses 2 TP and
// it returns 1.
int SpellStep(CEvent& e, const script::Page& page);
// The step of the notice over `page` (drawn as `draw` does): counter up to
// 4; 1 on decide after that.
int SpellNoticeStep(CEvent& e, const script::Page& page, void (*draw)(CEvent&, const script::Page&));
// The blue flash of the spell, after the footer: 17 × counter.
void DrawSpellFlash(const CEvent& e);
// The notice that the spell cost everyone TP, over the talk: 66 × counter.
void DrawSpellNotice(const CEvent& e);

// Hembrel's hint at an errand-runner, said the same in 211 and 212.
inline constexpr script::Lines kErrandWish = {"こういう時に、", "使い走りの人がいれば……"};
inline constexpr script::Lines kErrandExample = {"たとえば、頼まれると断れない", "真面目で力持ちの",
                                                "どこかの誰かさんとか。"};
inline constexpr script::Lines kErrandOnlyExample = {"……いいえ、ただのたとえ話よ。"};

}  // namespace floor2
