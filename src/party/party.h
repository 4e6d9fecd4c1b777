// The party record (the state of one play-through) and the character records.
// Included by nearly every scene, event, spell and enemy: keep it light.
#pragma once

class CSystem;
class CEquip;
class CEventList;

inline constexpr int kCharaCount = 40;
inline constexpr int kScratchChara = 40;  // character number of the preview copy
inline constexpr int kPartySlots = 12;
inline constexpr int kFrontSlots = 4;
inline constexpr int kEmptySlot = 255;
inline constexpr int kSkillCount = 15;
inline constexpr int kSpellSlots = 5;
inline constexpr int kEquipSlots = 3;
inline constexpr int kDataSlot = 0;  // "save/data/"; slots 1-3 are "save/save1/" to "save/save3/"

// What a load did. Unless Loaded, nothing has changed: SlotDamaged when a
// file the load needs is missing or damaged (named on stderr), WorkFolderFailed
// when the slot is whole but the working folder that every load fills cannot
// take it (a full disk, a read-only folder), ReadFailed when a file of the
// slot could not be read for a cause that passes (an I/O error): no damage,
// and a later try may load it.
enum class LoadResult { Loaded, SlotDamaged, WorkFolderFailed, ReadFailed };

// The highest unspent EXP a character may hold.
inline constexpr int kExpCeiling = 2147483646;
// The most of one item the party holds: one more is not counted.
inline constexpr int kItemCountMax = 255;
// The largest count the save files carry (a four-byte field holds no more).
inline constexpr int kCounterCeiling = 2147483647;

// Counts one more of a saved counter (play seconds, battles); it stops at its
// ceiling instead of wrapping to a negative count.
inline void CountUp(int& counter) {
  if (counter < kCounterCeiling) ++counter;
}

class CChara {
 public:
  const char* name;
  int level;
  int exp;
  int expRate;  // percent factor of the EXP curve
  int recoveryRate;
  int maxHp, hp;
  int maxSp, sp;
  int maxTp, tp;
  int attack, defense, magic, spirit, agility, evasion;
  int growAttack, growDefense, growMagic, growSpirit, growAgility, growEvasion;
  int growHp, growSp;
  int bonusAttack, bonusDefense, bonusMagic, bonusSpirit, bonusAgility, bonusEvasion;
  int bonusHp, bonusSp;
  int resist[6];  // heat, cold, wind, nature, magic, spirit
  int poisonResist, paralysisResist, silenceResist, deathResist, debuffResist;
  int skillLevel[kSkillCount];  // 0 = cannot be trained, 1 = untrained
  int skillCost[kSkillCount];   // percent factor of the training cost
  int spellNo[kSpellSlots];     // -1 = empty slot; used slots come first
  int reservedA[5];            // kept from the character file, written back unchanged
  const char* spellName[kSpellSlots];
  int spellSp[kSpellSlots];
  const char* spellText[kSpellSlots][4];
  int reservedB;
  int battleCount;
  int equipment[kEquipSlots];  // item numbers, 255 (kNoItem) for none
  int lFace, sFace, stand;    // image handles

  // Derives maxHp, maxSp and the six statistics; hp becomes maxHp. With
  // keep = 0 sp and tp are refilled, with keep = 1 only held to their maxima.
  CChara& Recalculate(int keep);
  // New-game carry-over of one character from save slot 1-3.
  CChara& InheritSkills(int slot, int chara);
};

class CParty {
 public:
  CParty();
  CParty(const CParty&) = delete;
  CParty& operator=(const CParty&) = delete;

  void LoadImages();
  void SetSystem(CSystem* s) { system = s; }
  void SetEquip(CEquip* e) { equip = e; }

  // Character number k: 0-39 the roster, 40 the scratch record.
  CChara& Chara(int k) { return *chara[k]; }

  void CopyToScratch(int chara);
  void AddSkillPts(int n);
  void EquipItem(int chara, int slot, int item);
  void UnequipItem(int chara, int slot);

  // Growth.
  int LevelExp(int chara, int level);
  int NextLevelExp(int chara);
  int SumLevelExp(int chara, int from, int to);
  int JoinExp();
  void LevelUp(int chara);
  int SkillCost(int chara, int skill);
  void TrainSkill(int chara, int skill);
  int AddExp(int chara, int n);
  void ApplyPresetStats();

  // Party files (save/data/ is slot 0, save/save1/ to save/save3/ are 1-3).
  // Load reads every file of the slot, the event states among them, before
  // it changes anything; given the event list, the slot's states go into it
  // with the party (for slot 0, the states a new game starts from).
  LoadResult Load(int slot, CEventList* events = nullptr);
  void LoadChara(int chara, int slot);
  // 1 when the slot now holds the new save, 0 when it still holds the old one.
  int Save(int slot);
  int SaveChara(int chara, int slot);

  // Drawing.
  void DrawPanelBase(int x, int y);
  void DrawPanelSlot(int slot, int x, int y);
  // Has the pictures of the panel (DrawPanelBase and the front slots) decoded
  // ahead, for a scene that shows it after a cover or a fade.
  void PreparePanel() const;
  // The faces of every slot of the formation, the back rows' and the empty
  // slots' too.
  void PrepareFormation() const;
  // The character boxes of characters first .. first + count - 1.
  void PrepareCharaBoxes(int first, int count) const;
  void DrawCharaBox(int chara, int x, int y);
  void DrawStatus(int chara, int x, int y);
  void DrawStatusPreview(int chara, int x, int y);

  int joined[kCharaCount];
  // Entry 40 is the scratch record, so every character number 0-40 indexes it.
  CChara* chara[kCharaCount + 1];
  CChara* scratchChara;
  CSystem* system;
  CEquip* equip;
  int skillPts;
  int formation[kPartySlots];  // character numbers, 255 (kEmptySlot) for none
  int deepestFloor;
  int battleCount;
  int playSeconds;
  int playFrames;  // 0-59
  int star[6];
  int musicSet;
  int itemOwned[150];
  int itemSeen[150];
  int itemSold[150];
  int charaInfoFrame;
  int charaInfoBase1;
  int charaInfoBase2;
  int emptyFace;
  int sCharaInfoBase;
  int statusInfoBase2;

 private:
  CChara records[kCharaCount + 1];
};
