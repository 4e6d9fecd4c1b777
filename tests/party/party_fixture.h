// A party built from the forty definitions, inside a fresh working folder, with
// the kit started headless.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/equip.h"
#include "party/party.h"

class PartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    char name[] = "/tmp/vorrendal-party-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    equip_ = std::make_unique<CEquip>();
    party_ = std::make_unique<CParty>();
    party_->SetEquip(equip_.get());
  }

  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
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
    for (int& e : c.equipment) e = NoItem;
    return c;
  }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
  std::unique_ptr<CEquip> equip_;
  std::unique_ptr<CParty> party_;
};
