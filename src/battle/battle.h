// The battle scene: one object for the whole run, idle until the dungeon (a
// random encounter, battleId 0) or an event script (a fixed formation,
// battleId above 0) activates it. Each frame Run steps the phase machine
// (charge, pick the actor, the player's command or the enemy's choice, the
// action, victory, defeat) and draws; once the screen transition has covered
// the screen, ChangeScene ends the battle and hands over.
#pragma once

#include <memory>

#include "battle/battle_defs.h"
#include "battle/battle_links.h"

class CKeyInput;
class CSystem;
class CParty;
class CEnemy;
class CSpell;
class CChara;

class CBattle {
 public:
  CBattle();
  ~CBattle();
  CBattle(const CBattle&) = delete;
  CBattle& operator=(const CBattle&) = delete;

  CBattle* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CBattle* SetSystem(CSystem* p) { system = p; return this; }
  CBattle* SetTown(BattleTown* p) { town = p; return this; }
  CBattle* SetParty(CParty* p) { party = p; return this; }
  CBattle* SetDungeon(BattleDungeon* p) { dungeon = p; return this; }
  CBattle* SetEventList(BattleScripts* p) { eventList = p; return this; }
  CBattle* SetActive(int value) { active = value; return this; }
  CBattle* SetBattleId(int value) { battleId = value; return this; }
  int IsActive() const { return active; }

  // Pictures and sounds from the party's entry into the dungeon to its
  // return to the town (or a defeat).
  void LoadResources();
  // Has LoadResources' pictures decoded and its sounds read ahead, for an
  // entry into the dungeon on `floor`.
  void PrepareResources(int floor) const;
  void ReleaseResources();
  // Has the pictures of every enemy a random battle on that cell may meet
  // decoded ahead: its formation is rolled only at the battle's first frame.
  void PrepareRandomBattle(int floor, int x, int y) const;

  // Entry points of the scenes that start a battle and show its panorama.
  // A random encounter: active, battleId 0.
  void StartRandomBattle() { SetActive(1)->SetBattleId(0); }
  // The battle music from its start, looped (the swirl into a random battle).
  void PlayBattleMusic();
  // The dungeon's panorama, loaded with its floor and drawn behind the field.
  void LoadPanorama(const char* path);
  void ReleasePanorama();

  // One frame: the phase step (unless a transition runs), the drawing, the
  // transition step and, at full cover, the end of the battle.
  void Run();

  // Phase steps.
  void ChargeGauges();   // PhaseCharge
  void PickActor();      // PhasePickActor
  void InputCommand();   // PhaseCommand
  void EnemyTurn();      // PhaseEnemyTurn
  void ResolveAction();  // PhaseAction
  // The end of the play: the result stage from its frame 0, the HP changes
  // worked out at once, so that the frame that ends the play shows them.
  void StartResultStage();
  void RunVictory();     // PhaseVictory
  void RunDefeat();      // PhaseDefeat

  void ApplyStatus();
  void ApplyTpLoss();
  void SwapMember(int front, int reserve);
  void ChangeScene();

  // Factories: the numbered spell into currentSpell, the numbered kind into
  // enemy[slot]. Numbers without a class create nothing.
  void CreateSpell(int spellNo);
  void CreateEnemy(int kind, int slot);
  void CreateFormation();

  // Drawing.
  void Draw();
  void DrawField();
  void DrawCommand();
  void DrawAction();
  void DrawResult();
  void DrawGameOver();
  void DrawGauge(int side, int slot, int x, int y);

  // Peers, set once at start-up.
  CKeyInput* keyInput = nullptr;
  CSystem* system = nullptr;
  BattleTown* town = nullptr;
  CParty* party = nullptr;
  BattleDungeon* dungeon = nullptr;
  BattleScripts* eventList = nullptr;

  int active;
  BattlePhase phase;
  int battleId;  // 0 a random encounter; never reset by the battle
  std::unique_ptr<CEnemy> enemy[kEnemySlots];  // null when the slot is empty
  ScreenPos enemyPos[kEnemySlots];
  std::unique_ptr<CSpell> currentSpell;  // null between actions
  int partyGauge[12];
  int enemyGauge[kEnemySlots];
  int partyAilment[12][kAilmentWords];
  int enemyAilment[kEnemySlots][kAilmentWords];
  int partyBuff[12][kBuffCount];
  int enemyBuff[kEnemySlots][kBuffCount];
  int menuSlide;
  int actorSide;  // 0 a party member acts, 1 an enemy
  int actorSlot;
  int targetSlot;
  int formationReady;
  CommandState commandState;
  int commandCursor;  // Command
  int spellCursor;
  int focusTimer;
  int swapOutCursor;
  int swapInCursor;
  int messageTimer;
  ActionStage actionStage;
  // Per slot of the side the action targets.
  int targeted[kTargetSlots];
  int damage[kTargetSlots];  // negative heals
  int hit[kTargetSlots];
  int died[kTargetSlots];
  int ailmentChanged[kTargetSlots][kAilmentWords];  // 1 given, -1 cured
  int buffChanged[kTargetSlots][kBuffCount];        // 1 raised, -1 lowered
  int actionFrame;
  int resultFrame;
  int gainedExp;
  int gainedSkillPts;
  int dropItem[kDropSlots];  // kNoItem for an empty entry
  int defeatState;
  int defeatFrame;
  int showAnimation;  // 0 cuts every spell animation at its frame 30
  int backGround;
  int panorama;  // the dungeon's; only drawn here
  int battleEnd[3];
  int gameOver;
  int battleMusic;
  int battleMusicLoaded;
  int victoryMusic;
  int victoryMusicLoaded;
  int eventMusic;  // the event scripts'
  int escapeSound;
  int enemyDeadSound;

 private:
  // Rules shared by the phase steps.
  CChara& Member(int slot) const;  // the character in a formation slot
  bool FrontOccupied(int slot) const;
  bool AnyFrontOccupied() const;
  bool AnyEnemy() const;
  bool TargetsParty() const;  // the current action's targets are front slots
  bool TargetPresent(int j) const;
  void MarkTargets();
  int HpChange(int j);
  void ApplyHpChange(int j);
  void DecayModifiers(int* buff);
  static int SpGain(const CChara& c);  // SP of a reserve turn or a focus
  void CollectRewards(const CEnemy& e);
  void RemoveMember(int slot);
  void RemoveEnemy(int slot);
  void ClearTargets();
  void DeleteSpell();
  void FinishAction();
  void EndResultStage();
  void EndStatusStage();
  void StopBattleMusic();
  void ResetBattle();
  void RefillHp();  // every occupied formation slot, reserve included
  void ExitToDungeonOrEvent();
  // Command input, one step per CommandState.
  void InputMainStep();
  void InputSpellListStep();
  void InputTargetStep();
  void InputFocusStep();
  void InputSwapOutStep();
  void InputSwapInStep();
  void InputRefusalStep(CommandState backTo);
  int LowestOccupied(int side) const;  // side 0 front slots, 1 enemy slots; -1 when none
  bool SlotOccupied(int side, int slot) const;
  // Drawing pieces. fadeFrame is the result stage's frame, by which the
  // enemies that fell darken; -1 draws every enemy plainly.
  void DrawEnemies(int fadeFrame = -1);
  void DrawPartyStrip();
  void DrawLabelList(const int* buff, const int* ailment);
  void DrawCommandList(int y);
  void DrawFadingCommandList(int y);
  void DrawSlotFrame(int x, int y);
  // The actor's picture fading out as the command list leaves; the focus
  // fades its label list with it, the swap shows the chosen slot's instead.
  void DrawFadingActor(bool withLabels);
  void DrawSpellList();
  void DrawTargetChoice();
  void DrawSwapInPanels();
  void PlaySpell();  // ends the animation stage on the play's last frame
  void DrawActionNames();
  void DrawNumbers();
  void DrawStatusLabels();
};
