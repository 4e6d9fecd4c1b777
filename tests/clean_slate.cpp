// Every test starts as it would in a process of its own: a line said once
// by a test that ran before it in its batch does not keep it from being said.
#include <gtest/gtest.h>

#include "kit/kit_test.h"

namespace {

class CleanSlate : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { kit::test::ForgetLinesSaidOnce(); }
};

// Before main: the listener is in place for the first test, whatever main does.
[[maybe_unused]] const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  return true;
}();

}  // namespace
