// The soak test program: the tests, or, when started with FreshProcess::kOption, the
// fresh process that the soak compares its model with.
#include "FreshProcess.h"

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], soak::FreshProcess::kOption) == 0) {
    return soak::FreshProcess::serve(argv[2]);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
