// A party built from the forty definitions, inside a fresh working folder, with
// the kit started headless.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kit/kit.h"
#include "../shell/temp_dir.h"
#include "kit/kit_test.h"
#include "party/equip.h"
#include "party/party.h"

class PartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    dir_ = std::make_unique<TempDir>();
    equip_ = std::make_unique<CEquip>();
    party_ = std::make_unique<CParty>();
    party_->SetEquip(equip_.get());
  }

  void TearDown() override {
    dir_.reset();
  }

  CParty& party() { return *party_; }
  CEquip& equip() { return *equip_; }
  CChara& chara(int k) { return *party_->chara[k]; }

  // Joins character k at a level with every bonus percent at 100.
  CChara& Plain(int k, int level) {
    party_->joined[k] = 1;
    CChara& c = chara(k);
    c.level = level;
    c.bonusHp = c.bonusSp = 100;
    c.bonusAttack = c.bonusDefense = c.bonusMagic = 100;
    c.bonusSpirit = c.bonusAgility = c.bonusEvasion = 100;
    c.maxTp = 10;
    c.sp = c.tp = 0;
    for (int& e : c.equipment) e = kNoItem;
    return c;
  }

  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<CEquip> equip_;
  std::unique_ptr<CParty> party_;
};
