// A floor's members of the shared templates, as one table of rows keyed by
// event number. A member differs from its template only in its values, so it
// is a row, not a class: the row names its template and its values, and one
// script plays every row.
//
//   const MemberRow kMembers[] = {
//       {701, Stairs{.to = {.floor = 6, .x = 48, .y = 10}}},
//       {702, RelayPoint{}},
//       {703, RelayTwin{}},
//       {765, Chest{.item = 66, .chestY = kChestHigh}},
//       {770, Chest{.skillPts = 3600, .text = "SkillPts3600獲得！", .chestY = kChestHigh}},
//   };
//
// The floor's creation function looks in its table before its own scripts
// (events/floorNN.cpp). A script with steps of its own stays a class.
#pragma once

#include <span>
#include <variant>

#include "dungeon/event.h"
#include "events/binary_teleporter.h"
#include "events/blue_orb.h"
#include "events/fail_safe.h"
#include "events/memo.h"
#include "events/templates.h"
#include "events/templates_end_area.h"
#include "events/templates_floor20.h"
#include "events/templates_post_game.h"

class CEventList;

namespace script {

// A relay point's twin: the floor's view for one frame.
struct RelayTwin {};
// Drubelle keeps a fragment smelling of sake (events/fragment_find.h).
struct FragmentFind {};
// The teleport tile's frames, carrying the party one cell along its facing.
struct ForcedStepTile {};

using Member = std::variant<Stairs, RelayPoint, RelayTwin, Chest, Butterfly, QuestBattle, GuardianBattle,
                            ForcedBattle, DollBattle, WanderingRecruit, ScrapbookNote, ShardNote, FragmentFind,
                            TeleportTile, ForcedStepTile, SealedCircle, BarrierTile, StarGate, SwitchEvent,
                            FloorSwitch, SealBattle,
                            FailSafeTerminal,
                            BinaryTeleporter,
                            Memo,
                            BlueOrb,
                            BarrierTalk,
                            RodPlacement, FlowerPickup,
                            CrystalSwitch, RiddleGate, NumberGate, CircleSwitch,
                            FlowerCircle, CrestGate, CrestGuardian, RodSealCircle,
                            PatternSwitch, Door>;

struct MemberRow {
  int eventNo;
  Member member;
};

// The script of a row: what its template loads, then its template's frames.
class MemberScript : public CEvent {
 public:
  MemberScript(const MemberRow& row, CEventList* list);
  int Run() override;
  int EventNo() const { return row_.eventNo; }
  const Member& Values() const { return row_.member; }

 private:
  const MemberRow& row_;
};

// Adds the pages the rows carry (a guardian's, a circle's refusal, a
// switch's, a recruit's own lines) to the checked ones under each row's
// number; returns true, for a constant that runs it at start-up.
bool RegisterMemberPages(std::span<const MemberRow> rows);

// The row of eventNo, or null. A floor's creation function makes the row's
// script through CreateMemberScript (events/event_factory.h).
const MemberRow* FindMember(std::span<const MemberRow> rows, int eventNo);

}  // namespace script
