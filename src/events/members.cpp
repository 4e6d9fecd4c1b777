/*
 * Turns a table of rows into running event scripts. A row holds an event number and one
 * alternative of a variant; a lookup by number finds the row, and a MemberScript built on it
 * picks, by the type of that alternative, a Load overload once at construction and a Run overload
 * on each call. The values are read in the table by reference, so the table must outlive its
 * scripts. Apart from play, the pages that rows carry are entered in registries for checking.
 */
#include "events/members.h"

#include "events/event_factory.h"
#include "events/fragment_find.h"
#include "events/scene.h"
#include "events/steps.h"

namespace script {

namespace {

// What each template loads into the script's slots.
void Load(CEvent& e, CEventList* list, const Stairs&) { LoadStairs(e, list); }
void Load(CEvent& e, CEventList* list, const RelayPoint&) { LoadRelay(e, list); }
// A twin loads what its relay point loads; the two differ only in their Run overloads.
void Load(CEvent& e, CEventList* list, const RelayTwin&) { LoadRelay(e, list); }
void Load(CEvent& e, CEventList* list, const Chest&) { LoadChest(e, list); }
void Load(CEvent& e, CEventList* list, const Butterfly&) { LoadButterfly(e, list); }
void Load(CEvent& e, CEventList* list, const QuestBattle&) { LoadQuestBattle(e, list); }
void Load(CEvent& e, CEventList* list, const GuardianBattle&) { LoadGuardianBattle(e, list); }
// The only load here that branches on a row's value: a battle with no one shown, as PostGameBattle
// builds, passes an empty picture list instead of going through LoadForcedBattle.
void Load(CEvent& e, CEventList* list, const ForcedBattle& v) {
  if (v.shown) {
    LoadForcedBattle(e, list);
  } else {
    LoadPictures(e, list, {});
  }
}
void Load(CEvent& e, CEventList* list, const DollBattle&) { LoadDollBattle(e, list); }
void Load(CEvent& e, CEventList* list, const WanderingRecruit&) { LoadWanderingRecruit(e, list); }
void Load(CEvent& e, CEventList* list, const ScrapbookNote&) { LoadScrapbookNote(e, list); }
void Load(CEvent& e, CEventList* list, const ShardNote&) { LoadShardNote(e, list); }
void Load(CEvent& e, CEventList* list, const FragmentFind&) { LoadFragmentFind(e, list); }
// Tiles, gates and doors share this one load and take no values from the row here; what sets them
// apart is in their Run overloads.
void Load(CEvent& e, CEventList* list, const TeleportTile&) { LoadMoveScript(e, list); }
void Load(CEvent& e, CEventList* list, const ForcedStepTile&) { LoadMoveScript(e, list); }
// The third character varies by row, so it is handed over at load time, before any frame runs.
void Load(CEvent& e, CEventList* list, const SealedCircle& c) { LoadSealedCircle(e, list, c.thirdChara); }
void Load(CEvent& e, CEventList* list, const BarrierTile&) { LoadMoveScript(e, list); }
void Load(CEvent& e, CEventList* list, const StarGate&) { LoadMoveScript(e, list); }
void Load(CEvent& e, CEventList* list, const SwitchEvent& s) { LoadSwitchEvent(e, list, s.secondChara); }
void Load(CEvent& e, CEventList* list, const FloorSwitch&) { LoadFloorSwitch(e, list); }
void Load(CEvent& e, CEventList* list, const SealBattle&) { LoadSealBattle(e, list); }
void Load(CEvent& e, CEventList* list, const FailSafeTerminal&) { LoadFailSafeTerminal(e, list); }
void Load(CEvent& e, CEventList* list, const BinaryTeleporter&) { LoadMoveScript(e, list); }
void Load(CEvent& e, CEventList* list, const Memo&) { LoadMemo(e, list); }
void Load(CEvent& e, CEventList* list, const BlueOrb& v) { LoadBlueOrb(e, list, v); }
void Load(CEvent& e, CEventList* list, const BarrierTalk& v) { LoadBarrierTalk(e, list, v.memberChara); }
void Load(CEvent& e, CEventList* list, const RodPlacement&) { LoadRodPlacement(e, list); }
void Load(CEvent& e, CEventList* list, const FlowerPickup&) { LoadFlowerPickup(e, list); }
void Load(CEvent& e, CEventList* list, const CrystalSwitch&) { LoadCrystalSwitch(e, list); }
void Load(CEvent& e, CEventList* list, const RiddleGate&) { LoadMoveScript(e, list); }
void Load(CEvent& e, CEventList* list, const NumberGate&) { LoadMoveScript(e, list); }
void Load(CEvent& e, CEventList* list, const CircleSwitch&) { LoadCircleSwitch(e, list); }
void Load(CEvent& e, CEventList* list, const FlowerCircle&) { LoadFlowerCircle(e, list); }
void Load(CEvent& e, CEventList* list, const CrestGate&) { LoadMoveScript(e, list); }
void Load(CEvent& e, CEventList* list, const CrestGuardian&) { LoadCrestGuardian(e, list); }
void Load(CEvent& e, CEventList* list, const RodSealCircle&) { LoadRodSealCircle(e, list); }
void Load(CEvent& e, CEventList* list, const PatternSwitch&) { LoadPatternSwitch(e, list); }
void Load(CEvent& e, CEventList* list, const Door&) { LoadMoveScript(e, list); }

// One frame of each template.
int Run(CEvent& e, int n, const Stairs& v) { return RunStairs(e, n, v); }
int Run(CEvent& e, int n, const RelayPoint& v) { return RunRelayPoint(e, n, v); }
int Run(CEvent& e, int n, const RelayTwin&) { return RunRelayTwin(e, n); }
int Run(CEvent& e, int n, const Chest& v) { return RunChest(e, n, v); }
int Run(CEvent& e, int n, const Butterfly& v) { return RunButterfly(e, n, v); }
int Run(CEvent& e, int n, const QuestBattle& v) { return RunQuestBattle(e, n, v); }
int Run(CEvent& e, int n, const GuardianBattle& v) { return RunGuardianBattle(e, n, v); }
int Run(CEvent& e, int n, const ForcedBattle& v) { return RunForcedBattle(e, n, v); }
int Run(CEvent& e, int n, const DollBattle& v) { return RunDollBattle(e, n, v); }
int Run(CEvent& e, int n, const WanderingRecruit& v) { return RunWanderingRecruit(e, n, v); }
int Run(CEvent& e, int n, const ScrapbookNote& v) { return RunScrapbookNote(e, n, v); }
int Run(CEvent& e, int n, const ShardNote& v) { return RunShardNote(e, n, v); }
int Run(CEvent& e, int n, const FragmentFind&) { return RunFragmentFind(e, n); }
int Run(CEvent& e, int n, const TeleportTile& v) { return RunTeleportTile(e, n, v); }
int Run(CEvent& e, int n, const ForcedStepTile&) { return RunForcedStepTile(e, n); }
int Run(CEvent& e, int n, const SealedCircle& v) { return RunSealedCircle(e, n, v); }
int Run(CEvent& e, int n, const BarrierTile& v) { return RunBarrierTile(e, n, v); }
int Run(CEvent& e, int n, const StarGate& v) { return RunStarGate(e, n, v); }
int Run(CEvent& e, int n, const SwitchEvent& v) { return RunSwitchEvent(e, n, v); }
int Run(CEvent& e, int n, const FloorSwitch& v) { return RunFloorSwitch(e, n, v); }
int Run(CEvent& e, int n, const SealBattle& v) { return RunSealBattle(e, n, v); }
int Run(CEvent& e, int n, const FailSafeTerminal& v) { return RunFailSafeTerminal(e, n, v); }
int Run(CEvent& e, int n, const BinaryTeleporter& v) { return RunBinaryTeleporter(e, n, v); }
int Run(CEvent& e, int n, const Memo& v) { return RunMemo(e, n, v); }
int Run(CEvent& e, int n, const BlueOrb& v) { return RunBlueOrb(e, n, v); }
int Run(CEvent& e, int n, const BarrierTalk& v) { return RunBarrierTalk(e, n, v); }
int Run(CEvent& e, int n, const RodPlacement& v) { return RunRodPlacement(e, n, v); }
int Run(CEvent& e, int n, const FlowerPickup& v) { return RunFlowerPickup(e, n, v); }
int Run(CEvent& e, int n, const CrystalSwitch& v) { return RunCrystalSwitch(e, n, v); }
int Run(CEvent& e, int n, const RiddleGate& v) { return RunRiddleGate(e, n, v); }
int Run(CEvent& e, int n, const NumberGate& v) { return RunNumberGate(e, n, v); }
int Run(CEvent& e, int n, const CircleSwitch& v) { return RunCircleSwitch(e, n, v); }
int Run(CEvent& e, int n, const FlowerCircle& v) { return RunFlowerCircle(e, n, v); }
int Run(CEvent& e, int n, const CrestGate& v) { return RunCrestGate(e, n, v); }
int Run(CEvent& e, int n, const CrestGuardian& v) { return RunCrestGuardian(e, n, v); }
int Run(CEvent& e, int n, const RodSealCircle& v) { return RunRodSealCircle(e, n, v); }
int Run(CEvent& e, int n, const PatternSwitch&) { return RunPatternSwitch(e, n); }
int Run(CEvent& e, int n, const Door& v) { return RunDoor(e, n, v); }

}  // namespace

// Keeps a reference to the row, not a copy: a row passed as a temporary would be gone by the first
// Run. CreateMemberScript passes an element of the table itself.
MemberScript::MemberScript(const MemberRow& row, CEventList* list) : row_(row) {
  // The generic lambda is compiled for each type in Member, so a type added there without its own
  // Load overload stops the build here. Which overload runs depends on the type the variant holds
  // at run time.
  std::visit([&](const auto& values) { Load(*this, list, values); }, row_.member);
}

int MemberScript::Run() {
  // The qualified name is needed: inside the class a plain Run would find this member and hide the
  // namespace's overloads. For a row {703, RelayTwin{}} the call comes down to RunRelayTwin with
  // 703.
  return std::visit([&](const auto& values) { return script::Run(*this, row_.eventNo, values); }, row_.member);
}

// Walks the rows and hands over the pages they carry. A row holds one alternative, so at most one
// of the type tests below matches it; a type with no test, such as Stairs or Chest, adds nothing.
// RegisterPages keeps pointers to the pages, so rows and pages must stay in place after this
// returns.
bool RegisterMemberPages(std::span<const MemberRow> rows) {
  for (const MemberRow& row : rows) {
    const int n = row.eventNo;
    if (const auto* v = std::get_if<GuardianBattle>(&row.member)) RegisterPages(n, v->pages, kGuardianPageCount);
    if (const auto* v = std::get_if<SwitchEvent>(&row.member)) {
      RegisterPages(n, v->pages, kSwitchPageCount);
      // State pages are optional, and null means the row has none. RegisterPages numbers them from
      // 0 again under the same event, so an index alone does not tell the two sets apart.
      if (v->statePages != nullptr) RegisterPages(n, v->statePages, kSwitchStatePages);
    }
    if (const auto* v = std::get_if<SealBattle>(&row.member)) RegisterPages(n, v->pages, kSealPages);
    if (const auto* v = std::get_if<Memo>(&row.member)) {
      // A memo without closing pages has a span of size 0; the loop in RegisterPages then adds
      // nothing and does not touch the pointer.
      RegisterPages(n, v->closing.data(), static_cast<int>(v->closing.size()));
    }
    // One page is registered as an array of length 1; its address lies inside the row itself, not
    // in a separate page array.
    if (const auto* v = std::get_if<FloorSwitch>(&row.member)) RegisterPages(n, &v->last, 1);
    if (const auto* v = std::get_if<SealedCircle>(&row.member)) {
      RegisterPages(n, v->refusal.data(), static_cast<int>(v->refusal.size()));
    }
    if (const auto* v = std::get_if<WanderingRecruit>(&row.member)) {
      RegisterRecruitLines(n, v->own.data(), static_cast<int>(v->own.size()));
    }
    if (const auto* v = std::get_if<BlueOrb>(&row.member)) {
      RegisterPages(n, v->pages.data(), static_cast<int>(v->pages.size()));
    }
    if (const auto* v = std::get_if<BarrierTalk>(&row.member)) RegisterBarrierTalk(n, *v);
    // The holds_alternative tests are for types whose registering function needs only the event
    // number, so the row's values are not fetched.
    if (std::holds_alternative<RodPlacement>(row.member)) RegisterRodPages(n);
    if (const auto* v = std::get_if<FlowerPickup>(&row.member)) RegisterFlowerPages(n, *v);
    if (const auto* v = std::get_if<CrystalSwitch>(&row.member)) RegisterCrystalPages(n, *v);
    if (std::holds_alternative<CircleSwitch>(row.member)) RegisterCircleSwitchPages(n);
    if (const auto* v = std::get_if<FlowerCircle>(&row.member)) RegisterFlowerCirclePages(n, *v);
    if (const auto* v = std::get_if<CrestGuardian>(&row.member)) RegisterCrestGuardianPages(n, *v);
    if (std::holds_alternative<RodSealCircle>(row.member)) RegisterRodSealPages(n);
  }
  return true;
}

// Scans in table order and returns the first match, so a second row with the same number would
// never be reached. The pointer leads into the caller's table and is good only as long as that
// table is.
const MemberRow* FindMember(std::span<const MemberRow> rows, int eventNo) {
  for (const MemberRow& row : rows) {
    if (row.eventNo == eventNo) return &row;
  }
  return nullptr;
}

std::unique_ptr<CEvent> CreateMemberScript(std::span<const MemberRow> rows, int eventNo, CEventList* list) {
  const MemberRow* row = FindMember(rows, eventNo);
  // Null is a normal answer: it tells the caller that the number has no row, so that it can try
  // its own scripts.
  if (row == nullptr) return nullptr;
  return std::make_unique<MemberScript>(*row, list);
}

}  // namespace script
