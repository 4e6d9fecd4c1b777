// What the tests of mounts in and beside a slot share: a party whose old
// game is in slot 1, a folder of the player's to mount, and a child process
// with mounts of its own (tests/mount_namespace.h) whose stderr is kept.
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
using mount_namespace::kNoMounts;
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

// What a check in the child returns when the system lets it mount nothing.
inline const std::string kNoMountsHere = "no mounts of the test's own can be made here";

// The save folder's names with nothing beside the slots.
inline const std::vector<std::string> kNothingBeside = {"data", "save1", "save2", "save3"};

// Runs `run` with mounts of its own and the mount roots told from `sign`,
// what it said on stderr kept in said.txt and the words of the check that
// failed, empty when none did, in failed.txt, and the child's number (which
// names the folders its saves make) in child.txt: its exit code, 0 when no
// check failed, or kNoMounts.
inline int SayingWithOwnMounts(MountSign sign, const std::function<std::string()>& run) {
  WriteBytes("failed.txt", Bytes{'?'});
  return mount_namespace::WithOwnMounts([&] {
    savedata::test::TellMountRootsFrom(sign);
    const std::string child = std::to_string(::getpid());
    WriteBytes("child.txt", Bytes(child.begin(), child.end()));
    testing::internal::CaptureStderr();
    std::string failed = "the check threw";  // an exception must not run the rest of the tests in the child
    try {
      failed = run();
    } catch (...) {
    }
    const std::string said = testing::internal::GetCapturedStderr();
    WriteBytes("said.txt", Bytes(said.begin(), said.end()));
    WriteBytes("failed.txt", Bytes(failed.begin(), failed.end()));
    return failed == kNoMountsHere ? kNoMounts : failed.empty() ? 0 : 1;
  });
}

// The same for a check that says by a number which step failed (0 for
// none): its exit code, or kNoMounts.
inline int SayingWithOwnMounts(MountSign sign, const std::function<int()>& run) {
  return SayingWithOwnMounts(sign, std::function<std::string()>([&]() -> std::string {
                               const int result = run();
                               if (result == kNoMounts) return kNoMountsHere;
                               return result == 0 ? "" : "check " + std::to_string(result) + " failed";
                             }));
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

class MountsTest : public SaveTest, public ::testing::WithParamInterface<MountSign> {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    kit::test::ForgetLinesSaidOnce();
    // An old game in slot 1; the party then goes on to the new one.
    Play();
    ASSERT_EQ(party().Save(1), 1);
    old_ = FilesBelow("save/save1");
    party().skillPts = 999;
    party().chara[7]->level = 34;
    WriteFiles("pictures", kPictures);
  }
  void TearDown() override {
    savedata::test::TellMountRootsFrom(MountSign::RootAttribute);
    SaveTest::TearDown();
  }

  // Skips where the system lets the test mount nothing; else every check
  // of the child passed, or the words of the one that failed are shown.
  void ExpectPassed(int result) {
    if (result == kNoMounts) GTEST_SKIP() << kNoMountsHere;
    EXPECT_EQ(Text("failed.txt"), "");
    EXPECT_EQ(result, 0);
  }

  Folder old_;
};

}  // namespace mount_tests
