// The party-change facility: moving over slots and commands, filling and
// emptying slots, the two notices and stripping equipment.
#include "facility_fixture.h"

namespace {

class PartyChangeTest : public FacilityTest {
 protected:
  // The facility is set directly, without Enter and its cover, and the formation starts empty, so
  // a test fills just the slots it needs.
  PartyChangeTest() {
    town.facility = FacilityParty;
    std::fill(party.formation, party.formation + kPartySlots, kEmptySlot);
  }
  void Wear(int k, int item0, int item1) {
    Join(k, 1, 0);
    CChara& c = *party.chara[k];
    c.equipment[0] = item0;
    c.equipment[1] = item1;
    c.equipment[2] = kNoItem;
  }
};

// Slots 0 to 11 form three rows of four with 0 to 3 at the bottom, so Up adds 4 (1 to 5) and Down
// takes 4 away (6 to 2). The commands stand to their left as -3, -2, -1 from top to bottom: Left
// from slot 8 or 0 lands on -1, Right from -3 on slot 0.
TEST_F(PartyChangeTest, TheCursorMovesOverTheSlotsAndTheCommands) {
  const struct {
    int button, from, to;
    bool sounds;
  } kCases[] = {
      {ButtonUp, 1, 5, true},      {ButtonUp, 9, 9, false},     {ButtonUp, -2, -3, true},
      {ButtonUp, -3, -3, false},   {ButtonDown, 6, 2, true},    {ButtonDown, 2, 2, false},
      {ButtonDown, -3, -2, true},  {ButtonDown, -1, -1, false}, {ButtonLeft, 6, 5, true},
      {ButtonLeft, 8, -1, true},   {ButtonLeft, 0, -1, true},   {ButtonRight, -3, 0, true},
      {ButtonRight, 10, 11, true}, {ButtonRight, 7, 7, false},
  };
  for (const auto& t : kCases) {
    town.partySlot = t.from;
    town.partyState = CTown::PartyMove;
    const auto calls = Frame({t.button});
    EXPECT_EQ(town.partySlot, t.to) << t.button << " from " << t.from;
    EXPECT_EQ(Sounds(calls).size(), t.sounds ? 1u : 0u) << t.button << " from " << t.from;
  }
}

TEST_F(PartyChangeTest, RightOnTheRightColumnLetsDecideAct) {
  town.partySlot = 3;
  // A Right that cannot move does not use up the frame: Decide pressed with it still opens the
  // choice for slot 3.
  Frame({ButtonRight, ButtonDecide});
  EXPECT_EQ(town.partySlot, 3);
  EXPECT_EQ(town.partyState, CTown::PartyChoose);
}

TEST_F(PartyChangeTest, ChoosingFillsOrEmptiesTheSlot) {
  Join(9, 1, 0);
  party.formation[0] = 1;
  Join(1, 1, 0);
  town.partySlot = 0;
  Frame({ButtonDecide});
  ASSERT_EQ(town.partyState, CTown::PartyChoose);
  // Pages step by eight characters: page 1, cursor 1 is 1 × 8 + 1 = 9. Joined and in no slot yet,
  // character 9 replaces character 1.
  town.partyPage = 1;
  town.partyCursor = 1;  // character 9
  EXPECT_EQ(Sounds(Frame({ButtonDecide})), std::vector<int>{kDecision});
  EXPECT_EQ(party.formation[0], 9);
  EXPECT_EQ(town.partyState, CTown::PartyMove);
  // An empty box (character 10 has not joined) empties the slot.
  Frame({ButtonDecide});
  town.partyCursor = 2;
  Frame({ButtonDecide});
  EXPECT_EQ(party.formation[0], kEmptySlot);
}

TEST_F(PartyChangeTest, AMemberAlreadyInASlotIsRefusedEvenForItsOwnSlot) {
  Join(2, 1, 0);
  party.formation[5] = 2;
  town.partySlot = 5;
  Frame({ButtonDecide});
  town.partyPage = 0;
  town.partyCursor = 2;
  EXPECT_EQ(Sounds(Frame({ButtonDecide})), std::vector<int>{kError});
  EXPECT_EQ(town.partyState, CTown::PartyAlready);
  // The keeper herself answers in her own words.
  EXPECT_TRUE(Drew(Frame(), "88,350,…あのねえ。"));
  Frame({ButtonCancel});
  EXPECT_EQ(town.partyState, CTown::PartyChoose);
  EXPECT_EQ(party.formation[5], 2);
}

TEST_F(PartyChangeTest, EmptyingThePartyBarsTheWayOutUntilAFighterStands) {
  Join(0, 1, 0);
  party.formation[0] = 0;
  // Character 0 stands in two slots; command -3 clears the whole formation in one frame, with no
  // confirmation.
  party.formation[6] = 0;
  town.partySlot = -3;
  EXPECT_EQ(Sounds(Frame({ButtonDecide})), std::vector<int>{kDecision});
  for (int s = 0; s < kPartySlots; ++s) EXPECT_EQ(party.formation[s], kEmptySlot) << s;
  EXPECT_EQ(town.partyState, CTown::PartyMove);
  EXPECT_EQ(Sounds(Frame({ButtonCancel})), std::vector<int>{kError});
  EXPECT_EQ(town.partyState, CTown::PartyNoFighter);
  EXPECT_EQ(system.transitionMode, TransitionNone);
  EXPECT_TRUE(Drew(Frame(), "224,28,…頭にウジでも湧いたのかしら？"));
  // The frame above was the notice's first, so this loop brings it to sixty, after which the
  // notice is gone with no button pressed.
  for (int f = 2; f <= 60; ++f) Frame();
  EXPECT_EQ(town.partyState, CTown::PartyMove);
  // A member in the reserve only still does not count; a value no character
  // has counts as empty.
  party.formation[4] = 0;
  party.formation[1] = 300;
  Frame({ButtonCancel});
  EXPECT_EQ(town.partyState, CTown::PartyNoFighter);
  town.partyState = CTown::PartyMove;
  // Slot 3 counts where slot 4 did not: with character 0 there, Cancel starts the cover.
  party.formation[3] = 0;
  EXPECT_EQ(Sounds(Frame({ButtonCancel})), std::vector<int>{kCancel});
  EXPECT_EQ(system.transitionMode, TransitionCover);
}

TEST_F(PartyChangeTest, UnequippingOutsidersLeavesTheSlotsDressed) {
  Wear(0, 10, 20);
  Wear(5, 10, kNoItem);
  // Slot 7 is enough to keep character 0 dressed under command -1. Character 5 is in no slot and
  // gives back item 10, whose owned count goes from 1 to 2.
  party.formation[7] = 0;
  party.itemOwned[10] = 1;
  party.itemOwned[20] = 0;
  town.partySlot = -1;
  Frame({ButtonDecide});
  ASSERT_EQ(town.partyState, CTown::PartyConfirm);
  EXPECT_TRUE(Drew(Frame(), "224,28,それじゃ、うちでヒマしてる奴らの"));
  Frame({ButtonDecide});
  EXPECT_EQ(town.partyState, CTown::PartyMove);
  EXPECT_EQ(party.chara[0]->equipment[0], 10);
  EXPECT_EQ(party.chara[5]->equipment[0], kNoItem);
  EXPECT_EQ(party.itemOwned[10], 2);
  EXPECT_EQ(party.itemOwned[20], 0);

  // Command -2 ignores the slots: character 0 now gives back both items, so item 10 goes from 2 to
  // 3 and item 20 from 0 to 1. The second Decide confirms.
  town.partySlot = -2;
  Frame({ButtonDecide});
  Frame({ButtonDecide});
  EXPECT_EQ(party.chara[0]->equipment[0], kNoItem);
  EXPECT_EQ(party.chara[0]->equipment[1], kNoItem);
  EXPECT_EQ(party.itemOwned[10], 3);
  EXPECT_EQ(party.itemOwned[20], 1);
}

// Choosing the command changes no equipment yet: the stripping waits for the confirmation, and
// Cancel there goes back to moving.
TEST_F(PartyChangeTest, CancelOnTheConfirmationStripsNothing) {
  Wear(5, 10, kNoItem);
  town.partySlot = -2;
  Frame({ButtonDecide});
  EXPECT_EQ(Sounds(Frame({ButtonCancel})), std::vector<int>{kCancel});
  EXPECT_EQ(town.partyState, CTown::PartyMove);
  EXPECT_EQ(party.chara[5]->equipment[0], 10);
}

}  // namespace
