// The town's common frame, the party strip and the character grid of the
// level-up, training and party-change facilities.
#include "kit/kit.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"
#include "town/town_internal.h"

// Lays the wallpaper and the base picture down first, then hands the rest of the frame to the
// current facility's own draw method, so that its screen comes out on top. The helpers after it
// are shared by the facilities. RunCharaGrid changes a cursor 0-7 and a page 0-4 that belong to
// the caller, JoinedAt turns that pair into a character index, and DrawCharaGrid numbers its boxes
// by the same formula.
void CTown::Draw() {
  DrawImage(0, 0, system->wallPaper, 0);
  SetBlend(4, 0);
  DrawImage(0, 0, backGroundBase, 0);
  SetBlend(0, 0);
  switch (facility) {
    case FacilityMain:
      DrawMainMenu();
      break;
    case FacilityLevelUp:
      DrawLevelUp();
      break;
    case FacilityTraining:
      DrawTraining();
      break;
    case FacilityParty:
      DrawPartyChange();
      break;
    case FacilityGate:
      DrawGate();
      break;
    case FacilityRecord:
      DrawRecordHouse();
      break;
    default:
      break;
  }
}

void CTown::DrawPartyStrip() {
  party->DrawPanelBase(0, 350);
  for (int i = 0; i < kFrontSlots; ++i) party->DrawPanelSlot(i, 184 + 114 * i, 356);
}

void CTown::DrawBalloon(int image, int x, int y) {
  SetBlend(1, 200);
  DrawImage(x, y, image, 1);
  SetBlend(0, 0);
}

// The caller owns the counter and calls this once a frame. It is put back to 0 on ending, so the
// next notice gets its full 60 frames again.
int CTown::RunNotice(int* frame) {
  constexpr int kNoticeFrames = 60;
  ++*frame;
  if (*frame < kNoticeFrames && !keyInput->IsTriggered(ButtonDecide) &&
      !keyInput->IsTriggered(ButtonCancel)) {
    return 0;
  }
  *frame = 0;
  return 1;
}

// Cursor 3 on page 2 is character 19. The range check must stand before the read of joined.
int CTown::JoinedAt(int cursor, int page) const {
  const int c = kGridBoxes * page + cursor;
  if (c < 0 || c >= kCharaCount || party->joined[c] != 1) return -1;
  return c;
}

int CTown::RunCharaGrid(int* cursor, int* page) {
  int& c = *cursor;
  int& p = *page;
  if (keyInput->IsTriggered(ButtonUp) && c > 1) {
    c -= 2;
  } else if (keyInput->IsTriggered(ButtonDown) && c < 6) {
    c += 2;
  } else if (keyInput->IsTriggered(ButtonRight)) {
    // Even boxes form the left column. Paging keeps the row: Right from box 3 goes to box 2 of the
    // next page.
    if (c % 2 == 0) {
      c += 1;
    } else if (p < kGridPages - 1) {
      p += 1;
      c -= 1;
    }
  } else if (keyInput->IsTriggered(ButtonLeft)) {
    if (c % 2 == 1) {
      c -= 1;
    } else if (p > 0) {
      p -= 1;
      c += 1;
    }
  } else {
    return 0;
  }
  // Right and Left sound even at the grid's ends.
  town::PlaySound(system->selectSound);
  return 1;
}

void CTown::DrawCharaGrid(int cursor, int page, int showPage) {
  for (int i = 0; i < kGridBoxes; ++i) {
    const int k = kGridBoxes * page + i;
    const int x = 240 + 180 * (i % 2);
    const int y = 56 + 62 * (i / 2);
    party->DrawCharaBox(k, x, y);
    // The chosen box is drawn a second time over itself in another blend mode, which marks it.
    if (i == cursor) {
      SetBlend(2, 127);
      party->DrawCharaBox(k, x, y);
      SetBlend(0, 0);
    }
  }
  if (showPage == 0) return;
  DrawTextFormat(586, 50, town::kWhite, "%d/5", page + 1);
  if (page < kGridPages - 1) DrawImage(600, 120, triangleCursor, 1);
  if (page > 0) DrawImageMirrored(200, 120, triangleCursor, 1);
}
