// Spells 429-461: the repertoire of the strengthened last boss (breath
// wands, self-enhancements and potions, weapon strikes, storms, light,
// ruin and void, destruction and the magic storm), the time stop, the
// replacement and summoning of the later bosses and the commander orders.
//
// Many of them play exactly as an earlier spell does, with a row of their
// own: those derive from that spell's class and only set their row (and,
// where the battle changes differ, their own Play).
#pragma once

#include "battle/spell.h"
#include "spells/spells_boss388.h"
#include "spells/spells_enemy130.h"
#include "spells/spells_enemy140.h"
#include "spells/spells_enemy149.h"
#include "spells/spells_enemy169.h"
#include "spells/spells_enemy185.h"
#include "spells/spells_enemy310.h"
#include "spells/spells_enemy319.h"
#include "spells/spells_enemy328.h"
#include "spells/spells_enemy347.h"
#include "spells/spells_enemy356.h"
#include "spells/spells_enemy366.h"
class CSpell429 : public CSpell144 {
 public:
  explicit CSpell429(CBattle* battle);
};
class CSpell430 : public CSpell394 {
 public:
  explicit CSpell430(CBattle* battle);
};
class CSpell431 : public CSpell131 {
 public:
  explicit CSpell431(CBattle* battle);
};
class CSpell432 : public CSpell369 {
 public:
  explicit CSpell432(CBattle* battle);
};
class CSpell433 : public CSpell172 {
 public:
  explicit CSpell433(CBattle* battle);
};
class CSpell434 : public CSpell374 {
 public:
  explicit CSpell434(CBattle* battle);
};
class CSpell435 : public CSpell364 {
 public:
  explicit CSpell435(CBattle* battle);
};
class CSpell436 : public CSpell335 {
 public:
  explicit CSpell436(CBattle* battle);
};
class CSpell437 : public CSpell {
 public:
  explicit CSpell437(CBattle* battle);
  int Play(int frame) override;
};
class CSpell438 : public CSpell349 {
 public:
  explicit CSpell438(CBattle* battle);
};
class CSpell439 : public CSpell {
 public:
  explicit CSpell439(CBattle* battle);
  int Play(int frame) override;
};
class CSpell440 : public CSpell {
 public:
  explicit CSpell440(CBattle* battle);
  int Play(int frame) override;
};
class CSpell441 : public CSpell {
 public:
  explicit CSpell441(CBattle* battle);
  int Play(int frame) override;
};
class CSpell442 : public CSpell353 {
 public:
  explicit CSpell442(CBattle* battle);
};
class CSpell443 : public CSpell {
 public:
  explicit CSpell443(CBattle* battle);
  int Play(int frame) override;
};
class CSpell444 : public CSpell367 {
 public:
  explicit CSpell444(CBattle* battle);
};
class CSpell445 : public CSpell {
 public:
  explicit CSpell445(CBattle* battle);
  int Play(int frame) override;
};
class CSpell446 : public CSpell348 {
 public:
  explicit CSpell446(CBattle* battle);
};
class CSpell447 : public CSpell173 {
 public:
  explicit CSpell447(CBattle* battle);
};
class CSpell448 : public CSpell {
 public:
  explicit CSpell448(CBattle* battle);
  int Play(int frame) override;
};
class CSpell449 : public CSpell {
 public:
  explicit CSpell449(CBattle* battle);
  int Play(int frame) override;
};
class CSpell450 : public CSpell {
 public:
  explicit CSpell450(CBattle* battle);
  int Play(int frame) override;
};
class CSpell451 : public CSpell316 {
 public:
  explicit CSpell451(CBattle* battle);
};
class CSpell452 : public CSpell316 {
 public:
  explicit CSpell452(CBattle* battle);
};
class CSpell453 : public CSpell {
 public:
  explicit CSpell453(CBattle* battle);
  int Play(int frame) override;
};
class CSpell454 : public CSpell321 {
 public:
  explicit CSpell454(CBattle* battle);
  int Play(int frame) override;
};
class CSpell455 : public CSpell191 {
 public:
  explicit CSpell455(CBattle* battle);
  int Play(int frame) override;
};
class CSpell456 : public CSpell151 {
 public:
  explicit CSpell456(CBattle* battle);
};
class CSpell457 : public CSpell151 {
 public:
  explicit CSpell457(CBattle* battle);
};
class CSpell458 : public CSpell151 {
 public:
  explicit CSpell458(CBattle* battle);
};
class CSpell459 : public CSpell151 {
 public:
  explicit CSpell459(CBattle* battle);
};
class CSpell460 : public CSpell151 {
 public:
  explicit CSpell460(CBattle* battle);
};
class CSpell461 : public CSpell151 {
 public:
  explicit CSpell461(CBattle* battle);
  int Play(int frame) override;
};
