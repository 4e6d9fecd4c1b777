// The scenes the battle hands over to, as the battle sees them. The dungeon,
// the event list and the town implement these entry points, each on its own
// fields, so the battle includes none of them and touches none of their
// fields: the scenes above the battle know it, it knows only these.
#pragma once

// The dungeon, where a random battle is met and where the party walks on.
class BattleDungeon {
 public:
  virtual int GetFloor() const = 0;
  virtual int GetX() const = 0;
  virtual int GetY() const = 0;
  // The floor's music again, after an escape or a victory.
  virtual void ResumeFloorMusic() = 0;
  // Walking again, through the TP check, after a random battle.
  virtual void ResumeAfterRandomBattle() = 0;
  // Idle, with the floor released: the party lost.
  virtual void LeaveAfterDefeat() = 0;

 protected:
  ~BattleDungeon() = default;
};

// The event scripts: the rare enemies' gates and the script that started a
// fixed battle.
class BattleScripts {
 public:
  virtual int EventState(int eventNo) const = 0;  // an EventState, 0 off
  virtual void ArmEvent(int eventNo) = 0;
  // The script that started the battle runs on.
  virtual void ResumeAfterBattle() = 0;
  // The script that started the battle is dropped: the party lost.
  virtual void DropScriptAfterDefeat() = 0;

 protected:
  ~BattleScripts() = default;
};

// The town, which the game-over screen's load menu belongs to and which a
// defeat returns to.
class BattleTown {
 public:
  // The load menu's slot list, shown once the game-over screen settles.
  virtual void OpenLoadMenuAfterDefeat() = 0;
  // One frame of that menu. Backing out of the list only returns to it while
  // a slot can be loaded; with none, backing out leaves the menu and this
  // returns true.
  virtual bool RunLoadMenuAfterDefeat() = 0;
  // Whether the player left that menu without a slot to load.
  virtual bool LeftLoadMenuAfterDefeat() const = 0;
  virtual void DrawLoadMenu() = 0;
  // The town's main screen after a defeat, its pictures loaded.
  virtual void EnterAfterDefeat() = 0;

 protected:
  ~BattleTown() = default;
};
