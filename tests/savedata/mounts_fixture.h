// What the tests of mounts in and beside a slot share: a party whose old
// game is in slot 1 (OldGameTest), a folder of the player's to mount, and a
// child process with mounts of its own (tests/mount_namespace.h) whose
// stderr is kept.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../mount_namespace.h"
#include "kit/kit_test.h"
#include "savedata/savedata_test.h"
#include "savedata_fixture.h"

namespace mount_tests {

namespace fs = std::filesystem;
using mount_namespace::kNoMountsHere;
using savedata::test::MountSign;
using Folder = std::map<std::string, Bytes>;

inline void WriteFiles(const std::string& dir, const Folder& files) {
  for (const auto& [name, bytes] : files) {
    fs::create_directories(fs::path(dir + "/" + name).parent_path());
    WriteBytes(dir + "/" + name, bytes);
  }
}

// The names in the save folder.
inline std::vector<std::string> Beside() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(savedata::SaveFolder())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A folder of the player's, a file in a folder of its own too.
inline const Folder kPictures = {
    {"day1.jpg", Bytes(5000, 3)}, {"list.txt", Bytes{'a', 'b'}}, {"trip/peak.jpg", Bytes(300, 4)}};

// The save folder's names with nothing beside the slots.
inline const std::vector<std::string> kNothingBeside = {"data", "save1", "save2", "save3"};

// Runs `run` with mounts of its own and the mount roots told from `sign`,
// what it said on stderr kept in said.txt and the child's number (which
// names the folders its saves make) in child.txt: the words of the check
// that failed, "" when none did, or kNoMountsHere.
inline std::string SayingWithOwnMounts(MountSign sign, const std::function<std::string()>& run) {
  return mount_namespace::FailedWithOwnMounts([&] {
    savedata::test::TellMountRootsFrom(sign);
    const std::string child = std::to_string(::getpid());
    WriteBytes("child.txt", Bytes(child.begin(), child.end()));
    testing::internal::CaptureStderr();
    const std::string failed = run();
    const std::string said = testing::internal::GetCapturedStderr();
    WriteBytes("said.txt", Bytes(said.begin(), said.end()));
    return failed;
  });
}

inline const char* SignName(MountSign sign) {
  switch (sign) {
    case MountSign::RootAttribute: return "RootAttribute";
    case MountSign::MountNumber: return "MountNumber";
    case MountSign::MountTable: return "MountTable";
    case MountSign::MountHandle: return "MountHandle";
    case MountSign::Device: return "Device";
  }
  return "";
}

// The old game in slot 1, and the party gone on to a new one; a folder of
// the player's to mount.
class MountsTest : public OldGameTest {
 protected:
  void SetUp() override {
    OldGameTest::SetUp();
    party().skillPts = 999;
    party().chara[7]->level = 34;
    WriteFiles("pictures", kPictures);
  }
  void TearDown() override {
    savedata::test::TellMountRootsFrom(MountSign::RootAttribute);
    OldGameTest::TearDown();
  }

  // Skips where the system lets the test mount nothing; else every check
  // of the child passed, or the words of the one that failed are shown.
  void ExpectPassed(const std::string& failed) {
    if (failed == kNoMountsHere) GTEST_SKIP() << kNoMountsHere;
    EXPECT_EQ(failed, "");
  }
};

// The same, run under each sign by which a mount's root is told.
class MountSignsTest : public MountsTest, public ::testing::WithParamInterface<MountSign> {};

}  // namespace mount_tests
