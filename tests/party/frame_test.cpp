// Frame dumps drawn with the generated pictures of the game folder: the party
// panel with three members and an empty slot, and a status page. The pictures
// land in the build folder's frames/ for a look; the checks hold for any
// pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archive_key.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/png.h"
#include "party/equip.h"
#include "party/party.h"
#include "savedata/layout.h"
#include "savedata/new_game.h"
#include "shell/system.h"

namespace {

namespace fs = std::filesystem;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path game = fs::path(VORRENDAL_BINARY_DIR) / "game";
    if (!fs::exists(game / "IMG.DXA")) GTEST_SKIP() << "no generated game folder";
    kit::test::InitHeadless();
    previous_ = fs::current_path();
    fs::current_path(game);
    SetArchiveKey(kBuiltInArchiveKey);
    system_ = std::make_unique<CSystem>();
    party_ = std::make_unique<CParty>();
    party_->LoadImages();
    party_->SetSystem(system_.get());
    party_->SetEquip(&equip_);
    for (int k = 0; k < 5; ++k) {
      party_->joined[k] = 1;
      // The stored fields from the new-game set, as a load reads them.
      const auto file = savedata::EncodeChara(savedata::StartingChara(k));
      savedata::DecodeChara(file.data(), *party_->chara[k]);
      party_->chara[k]->level = 12 + k;
      party_->chara[k]->Recalculate(0);
    }
    party_->chara[1]->hp = 57;
    party_->chara[2]->tp = 0;
    const int formation[kPartySlots] = {0, 1, 2, kEmptySlot, 4};
    for (int s = 0; s < kPartySlots; ++s) party_->formation[s] = s < 5 ? formation[s] : kEmptySlot;
    fs::create_directories(fs::path(VORRENDAL_BINARY_DIR) / "frames");
  }

  void TearDown() override {
    if (!previous_.empty()) fs::current_path(previous_);
  }

  static void Dump(const char* name) {
    const fs::path path = fs::path(VORRENDAL_BINARY_DIR) / "frames" / name;
    ASSERT_TRUE(WritePngFile(path.c_str(), kit::test::BackScreen(), kScreenWidth, kScreenHeight,
                             false));
  }

  // Whether anything was drawn into the rectangle of a cleared screen.
  static bool Drawn(int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) {
        if (kit::test::ScreenPixel(x, y) != 0) return true;
      }
    }
    return false;
  }

  CEquip equip_;
  std::unique_ptr<CSystem> system_;
  std::unique_ptr<CParty> party_;
  fs::path previous_;
};

TEST_F(FrameTest, PartyPanel) {
  ASSERT_GT(party_->charaInfoFrame, 0);
  ASSERT_GT(system_->mFigure[0], 0);
  ClearScreen();
  party_->DrawPanelBase(0, 350);
  for (int slot = 0; slot < kFrontSlots; ++slot) party_->DrawPanelSlot(slot, 184 + 114 * slot, 356);
  Dump("party_panel.png");
  EXPECT_FALSE(Drawn(0, 0, kScreenWidth, 340));
  EXPECT_TRUE(Drawn(0, 350, 184, 480));  // the base left of the slots
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    const int x = 184 + 114 * slot;
    EXPECT_TRUE(Drawn(x + 2, 357, x + 20, 375)) << "face of slot " << slot;
  }
}

TEST_F(FrameTest, StatusPage) {
  ASSERT_GT(party_->statusInfoBase2, 0);
  ClearScreen();
  party_->DrawStatus(1, 4, 224);
  Dump("party_status.png");
  EXPECT_TRUE(Drawn(3, 223, 60, 260));
  EXPECT_FALSE(Drawn(0, 0, kScreenWidth, 220));
}

}  // namespace
