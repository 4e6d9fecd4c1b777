// Enemy spells 120-129: the blade and wind attacks of the middle floors,
// the focus many enemies use, the rings of cold and fire winds.
#pragma once

#include "battle/spell.h"

// Declares ten enemy spells that the battle can run through the common CSpell interface.
// Constructing one for a battle sets up its row, images and work memory, and Play then draws the
// frame it is given and returns an int on the spell's progress. Construction has to come first
// because Play reads what it loaded, and frames should follow in order because several spells
// advance stored particles on each call.
class CSpell120 : public CSpell {
 public:
  explicit CSpell120(CBattle* battle);
  int Play(int frame) override;
};
class CSpell121 : public CSpell {
 public:
  explicit CSpell121(CBattle* battle);
  int Play(int frame) override;
};
class CSpell122 : public CSpell {
 public:
  explicit CSpell122(CBattle* battle);
  int Play(int frame) override;
};
class CSpell123 : public CSpell {
 public:
  explicit CSpell123(CBattle* battle);
  int Play(int frame) override;
};
class CSpell124 : public CSpell {
 public:
  explicit CSpell124(CBattle* battle);
  int Play(int frame) override;
};
class CSpell125 : public CSpell {
 public:
  explicit CSpell125(CBattle* battle);
  int Play(int frame) override;
};
class CSpell126 : public CSpell {
 public:
  explicit CSpell126(CBattle* battle);
  int Play(int frame) override;
};
class CSpell127 : public CSpell {
 public:
  explicit CSpell127(CBattle* battle);
  int Play(int frame) override;
};
class CSpell128 : public CSpell {
 public:
  explicit CSpell128(CBattle* battle);
  int Play(int frame) override;
};
class CSpell129 : public CSpell {
 public:
  explicit CSpell129(CBattle* battle);
  int Play(int frame) override;
};
