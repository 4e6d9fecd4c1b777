// Enemy spells 159-168: a blessing of defence, blows and poisoning
// sparks on the party, squares turning under a member, a curse that empties
// the front row's SP, and petals spun about the screen's centre.
#pragma once

#include "battle/spell.h"

class CSpell159 : public CSpell {
 public:
  explicit CSpell159(CBattle* battle);
  int Play(int frame) override;
};
class CSpell160 : public CSpell {
 public:
  explicit CSpell160(CBattle* battle);
  int Play(int frame) override;
};
class CSpell161 : public CSpell {
 public:
  explicit CSpell161(CBattle* battle);
  int Play(int frame) override;
};
class CSpell162 : public CSpell {
 public:
  explicit CSpell162(CBattle* battle);
  int Play(int frame) override;
};
class CSpell163 : public CSpell {
 public:
  explicit CSpell163(CBattle* battle);
  int Play(int frame) override;
};
class CSpell164 : public CSpell {
 public:
  explicit CSpell164(CBattle* battle);
  int Play(int frame) override;
};
class CSpell165 : public CSpell {
 public:
  explicit CSpell165(CBattle* battle);
  int Play(int frame) override;
};
class CSpell166 : public CSpell {
 public:
  explicit CSpell166(CBattle* battle);
  int Play(int frame) override;
};
class CSpell167 : public CSpell {
 public:
  explicit CSpell167(CBattle* battle);
  int Play(int frame) override;
};
class CSpell168 : public CSpell {
 public:
  explicit CSpell168(CBattle* battle);
  int Play(int frame) override;
};
