// The scenes the dungeon hands over to, as the dungeon sees them. The town
// and its camp menu implement these entry points on their own fields, so the
// dungeon includes neither.
#pragma once

class DungeonTown {
 public:
  // The town's main screen after the TP check sent the party home: its
  // music loaded and started, the formation as it was before the dungeon.
  virtual void EnterFromDungeon() = 0;

 protected:
  ~DungeonTown() = default;
};

class DungeonMenu {
 public:
  // The camp menu over the dungeon, with rest and the return.
  virtual void OpenFromDungeon() = 0;
  // Has its backdrop decoded ahead, while the cover closes before it opens.
  virtual void PrepareOpen() const = 0;

 protected:
  ~DungeonMenu() = default;
};
