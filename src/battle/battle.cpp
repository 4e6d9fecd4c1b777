/*
 * Drives one battle from its first frame to the hand-over to the next scene. Run builds the
 * formation once, advances the current phase, draws, and steps the screen transition; the phases
 * stand still while a transition is in progress. When the transition reports full cover,
 * ChangeScene works out from commandCursor and phase whether the battle was fled, won or lost, and
 * calls the matching peers. ResetBattle prepares the object for its next battle, but the loaded
 * pictures and music outlive it until ReleaseResources. The peer pointers must be set before
 * LoadResources or Run is called.
 */
#include "battle/battle.h"

#include "assets/manifest.h"
#include "battle/enemy.h"
#include "enemies/enemy_factory.h"
#include "battle/spell.h"
#include "spells/spell_factory.h"
#include "kit/kit.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"

namespace {

// Random-battle music by floor band: the "bgm3/" set (musicSet 0) and the
// second set.
struct MusicBand {
  // Last floor of the band, inclusive. The table must stay in ascending order, because
  // BattleMusicPath takes the first entry that the floor does not exceed.
  int lastFloor;
  const char* firstSet;
  const char* secondSet;
};
constexpr MusicBand kBattleMusic[] = {
    {11, "bgm3/戦闘00.OGG", assets::music::kBattle1},
    {19, "bgm3/戦闘01.OGG", assets::music::kBattle2},
    {20, "bgm3/戦闘02.OGG", assets::music::kBattle3},
    {23, "bgm3/戦闘01.OGG", assets::music::kBattle2},
    {29, "bgm3/戦闘02.OGG", assets::music::kBattle3},
};
// Kept out of the table, so its 0 is never compared with a floor.
constexpr MusicBand kLastBand = {0, "bgm3/戦闘04.OGG", assets::music::kBossBattle};  // 30 and above

// Floor 22 exceeds 11, 19 and 20 and stops at 23, so it shares its pieces with floors 12-19; floor
// 30 exceeds every entry and keeps kLastBand. Any musicSet other than 0 means the second set.
const char* BattleMusicPath(int floor, int musicSet) {
  const MusicBand* band = &kLastBand;
  for (const MusicBand& b : kBattleMusic) {
    if (floor <= b.lastFloor) {
      band = &b;
      break;
    }
  }
  return musicSet == 0 ? band->firstSet : band->secondSet;
}

int LoadStream(const char* path) { return LoadSoundFile(path, 3, -1); }

// Takes the handle by reference so that the field itself goes back to -1 and no longer names a
// released picture.
void Release(int& image) {
  ReleaseImage(image);
  image = -1;
}

void ReleaseMusic(int& sound) {
  ReleaseSound(sound);
  sound = -1;
}

// The town's state words that the defeat writes.
constexpr int kGameOverFrames = 300;


}  // namespace

CBattle::CBattle()
    : active(0),
      phase(PhaseCharge),
      battleId(0),
      enemy{},
      enemyPos{},
      currentSpell(nullptr),
      partyAilment{},
      enemyAilment{},
      partyBuff{},
      enemyBuff{},
      menuSlide(0),
      actorSide(0),
      actorSlot(0),
      targetSlot(0),
      formationReady(0),
      commandState(InputMain),
      commandCursor(CommandAttack),
      spellCursor(0),
      focusTimer(0),
      swapOutCursor(0),
      swapInCursor(4),
      messageTimer(0),
      actionStage(StageAnimate),
      targeted{},
      damage{},
      hit{},
      died{},
      ailmentChanged{},
      buffChanged{},
      actionFrame(0),
      resultFrame(0),
      gainedExp(0),
      gainedSkillPts(0),
      defeatState(0),
      defeatFrame(0),
      showAnimation(1),
      backGround(-1),
      panorama(-1),
      battleEnd{-1, -1, -1},
      gameOver(-1),
      battleMusic(-1),
      battleMusicLoaded(0),
      victoryMusic(-1),
      victoryMusicLoaded(0),
      eventMusic(-1),
      escapeSound(-1),
      enemyDeadSound(-1) {
  for (int& g : partyGauge) g = kGaugeStart;
  for (int& g : enemyGauge) g = kGaugeStart;
  for (int& d : dropItem) d = kNoItem;
}

// The enemies in slot order, then the spell.
CBattle::~CBattle() {
  // Left to the language, members would be destroyed in reverse order of declaration, the spell
  // before the enemies. The explicit resets fix the opposite order.
  for (auto& e : enemy) e.reset();
  currentSpell.reset();
}

namespace {

constexpr const char* kBackGround = "img/Battle_BackGround.png";
constexpr const char* kBattleEnd[] = {"img/Battle_BattleEnd1.png", "img/Battle_BattleEnd2.png",
                                      "img/Battle_BattleEnd3.png"};
constexpr const char* kGameOver = "img/Battle_GameOver.png";
constexpr const char* kEscapeSound = "wav/Battle_Escape.wav";
constexpr const char* kEnemyDeadSound = "wav/Battle_EnemyDead.wav";

}  // namespace

void CBattle::PrepareResources(int floor) const {
  PrepareImageFile(kBackGround);
  for (const char* path : kBattleEnd) PrepareImageFile(path);
  PrepareImageFile(kGameOver);
  // Floor and musicSet must be those that LoadResources will find, or the piece read ahead is not
  // the one it loads. Without a party the set is unknown, so this piece is left out.
  if (battleMusicLoaded == 0 && party) PrepareSoundFile(BattleMusicPath(floor, party->musicSet));
  if (victoryMusicLoaded == 0) PrepareSoundFile(assets::music::kVictory);
  for (const char* path : {kEscapeSound, kEnemyDeadSound}) PrepareSoundFile(path);
}

void CBattle::LoadResources() {
  backGround = LoadImageFile(kBackGround);
  for (int i = 0; i < 3; ++i) battleEnd[i] = LoadImageFile(kBattleEnd[i]);
  gameOver = LoadImageFile(kGameOver);
  // The music stays loaded until the return to the town, so the band is
  // that of the floor on which the party entered the dungeon.
  if (battleMusicLoaded == 0) {
    battleMusic = LoadStream(BattleMusicPath(dungeon->GetFloor(), party->musicSet));
    battleMusicLoaded = 1;
  }
  if (victoryMusicLoaded == 0) {
    victoryMusic = LoadStream(assets::music::kVictory);
    victoryMusicLoaded = 1;
  }
  escapeSound = LoadStream(kEscapeSound);
  enemyDeadSound = LoadStream(kEnemyDeadSound);
}

// Clearing the two loaded flags lets the next LoadResources choose the battle piece afresh for its
// floor. The panorama and eventMusic stay, as they belong to the dungeon and the event scripts.
void CBattle::ReleaseResources() {
  Release(backGround);
  for (int& b : battleEnd) Release(b);
  Release(gameOver);
  ReleaseMusic(battleMusic);
  battleMusicLoaded = 0;
  ReleaseMusic(victoryMusic);
  victoryMusicLoaded = 0;
  ReleaseMusic(escapeSound);
  ReleaseMusic(enemyDeadSound);
}

void CBattle::PlayBattleMusic() { PlaySoundHandle(battleMusic, 3, 1); }

void CBattle::LoadPanorama(const char* path) { panorama = LoadImageFile(path); }

void CBattle::ReleasePanorama() { ReleaseImage(panorama); }

void CBattle::Run() {
  if (formationReady == 0) {
    CreateFormation();
    formationReady = 1;
    // A formation without enemies is won at once, with nothing to collect.
    if (!AnyEnemy()) {
      // Set ahead of the switch, so this same frame already goes on with PhaseVictory instead of
      // charging gauges.
      phase = PhaseVictory;
      StopBattleMusic();
    }
  }
  // Stands outside the transition check, so the music is kept going while the screen is being
  // covered. The playing test keeps it from starting over on every frame.
  if (phase == PhaseVictory && IsSoundPlaying(victoryMusic) != 1) PlaySoundHandle(victoryMusic, 3, 1);
  if (system->transitionMode == TransitionNone) {
    switch (phase) {
      case PhaseCharge:
        // With nobody in the front row no action can ever come: the battle is
        // lost as when the last front member falls.
        if (!AnyFrontOccupied()) {
          phase = PhaseDefeat;
          break;
        }
        ChargeGauges();
        break;
      case PhasePickActor: PickActor(); break;
      case PhaseCommand: InputCommand(); break;
      case PhaseEnemyTurn: EnemyTurn(); break;
      case PhaseAction: ResolveAction(); break;
      case PhaseVictory: RunVictory(); break;
      case PhaseDefeat: RunDefeat(); break;
      default: break;
    }
  }
  Draw();
  // Comes after Draw, so the last frame still shows the battle as it was before ChangeScene clears
  // the enemies.
  if (system->transitionMode != TransitionNone && system->StepTransition() == 1) ChangeScene();
}

void CBattle::EnemyTurn() {
  enemy[actorSlot]->ChooseAction();
  // Assumes that the script chose a spell; the test below takes this back when currentSpell is
  // still null. actorSlot must hold an enemy, since the pointer is used unchecked.
  phase = PhaseAction;
  if (currentSpell == nullptr) {
    // A script that chose nothing (its spell has no class, or its passes
    // ran out) loses the turn instead of acting with no spell.
    enemyGauge[actorSlot] = kGaugeStart;
    phase = PhasePickActor;
  }
}

void CBattle::RunDefeat() {
  // The counter stops at 300, so each equality test below holds on a single frame. The music
  // changes at 120 and starts at 121, the load menu opens at 299, and from 300 on a button press
  // is awaited before the menu runs.
  if (defeatFrame < kGameOverFrames) ++defeatFrame;
  if (defeatFrame == 120) {
    StopSound(battleMusic);
    StopSound(eventMusic);
    ReleaseSound(battleMusic);
    // The game-over piece takes over the battleMusic handle, so ChangeScene stops and releases it
    // there.
    battleMusic = LoadStream(assets::music::kGameOver);
  }
  if (defeatFrame == 121) PlaySoundHandle(battleMusic, 3, 1);
  if (defeatFrame == 299) town->OpenLoadMenuAfterDefeat();
  if (defeatFrame < kGameOverFrames) return;
  if (defeatState == 0) {
    if (keyInput->IsTriggered(ButtonDecide) || keyInput->IsTriggered(ButtonCancel)) defeatState = 1;
    return;
  }
  // With no slot to load, backing out ends the game and goes back to the
  // title at full cover.
  if (town->RunLoadMenuAfterDefeat()) system->transitionMode = TransitionCover;
}

// Call it after reading commandCursor and phase, since both are overwritten. battleId survives on
// purpose: ExitToDungeonOrEvent and the defeat branch of ChangeScene still read it. The defeat
// counters are cleared by that branch instead.
void CBattle::ResetBattle() {
  active = 0;
  phase = PhaseCharge;
  for (int& g : partyGauge) g = kGaugeStart;
  for (int& g : enemyGauge) g = kGaugeStart;
  for (auto& a : partyAilment)
    for (int& w : a) w = 0;
  for (auto& a : enemyAilment)
    for (int& w : a) w = 0;
  for (auto& b : partyBuff)
    for (int& w : b) w = 0;
  for (auto& b : enemyBuff)
    for (int& w : b) w = 0;
  formationReady = 0;
  menuSlide = 0;
  commandState = InputMain;
  // Has to leave CommandEscape after a flight, or ChangeScene would take the end of the next
  // battle for another flight.
  commandCursor = CommandAttack;
  spellCursor = 0;
  focusTimer = 0;
  swapOutCursor = 0;
  swapInCursor = 4;
  messageTimer = 0;
  actionStage = StageAnimate;
  actionFrame = 0;
  ClearTargets();
  resultFrame = 0;
  gainedExp = 0;
  gainedSkillPts = 0;
  for (int& d : dropItem) d = kNoItem;
  for (auto& e : enemy) e.reset();
}

void CBattle::ExitToDungeonOrEvent() {
  if (battleId == 0) {
    dungeon->ResumeAfterRandomBattle();
  } else {
    eventList->ResumeAfterBattle();
  }
}

void CBattle::RefillHp() {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (party->formation[slot] == kEmptySlot) continue;
    CChara& c = Member(slot);
    c.hp = c.maxHp;
  }
}

void CBattle::ChangeScene() {
  // Flight has no phase of its own: the phase is still PhaseCommand, and the cursor left on Escape
  // is the sign of it. That is why this is tested first.
  if (commandCursor == CommandEscape) {
    StopSound(battleMusic);
    StopSound(eventMusic);
    dungeon->ResumeFloorMusic();
    ResetBattle();
    // The first loss goes by the HP left and refills it, so the next two
    // cost 1 TP each.
    for (int i = 0; i < 3; ++i) ApplyTpLoss();
    RefillHp();
    ExitToDungeonOrEvent();
  } else if (phase == PhaseVictory) {
    StopSound(victoryMusic);
    dungeon->ResumeFloorMusic();
    ResetBattle();
    // The loss goes by the HP left, so it must come before RefillHp, which would make everyone
    // look unhurt.
    ApplyTpLoss();
    RefillHp();
    CountUp(party->battleCount);
    // Counts for those in the front row when the battle ends; the reserve gets nothing, and a fled
    // battle is not counted.
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      if (party->formation[slot] != kEmptySlot) CountUp(Member(slot).battleCount);
    }
    ExitToDungeonOrEvent();
  } else if (phase == PhaseDefeat) {
    // The load menu was left only if nothing could be loaded.
    const bool toTitle = town->LeftLoadMenuAfterDefeat();
    StopSound(battleMusic);
    ReleaseMusic(battleMusic);
    ResetBattle();
    defeatState = 0;
    defeatFrame = 0;
    ReleaseResources();
    dungeon->LeaveAfterDefeat();
    if (battleId > 0) eventList->DropScriptAfterDefeat();
    town->EnterAfterDefeat();
    // Written last, so nothing called above can replace the title as the next mode.
    if (toTitle) system->gameMode = GameModeTitle;
  }
}

// When NewSpell gives nothing, currentSpell keeps what it held. Callers that test it for null
// afterwards therefore rely on its being null before the call.
void CBattle::CreateSpell(int spellNo) {
  if (auto spell = NewSpell(spellNo, this)) currentSpell = std::move(spell);
}

// An unknown kind leaves the slot as it was, which is empty after ResetBattle.
void CBattle::CreateEnemy(int kind, int slot) {
  if (auto e = NewEnemy(kind, this)) enemy[slot] = std::move(e);
}
