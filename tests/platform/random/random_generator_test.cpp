/*
 * Checks that a seed fixes the sequence of numbers and that the numbers fill the range from 0 up
 * to, but not including, 1 evenly. The seeds are constants, so a run's outcome does not vary.
 */
#include "platform/random/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace pc {
namespace {

std::vector<float> Draw(uint64_t seed, int count) {
  RandomGenerator random;
  random.Seed(seed);
  std::vector<float> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(random.Next());
  return numbers;
}

TEST(RandomGeneratorTest, ASeedGivesTheSameSequenceAndAnotherSeedAnother) {
  EXPECT_EQ(Draw(42, 20), Draw(42, 20));
  EXPECT_NE(Draw(42, 20), Draw(43, 20));
}

TEST(RandomGeneratorTest, NumbersAreSpreadEvenlyOverZeroToOne) {
  std::array<int, 10> buckets{};
  for (const float u : Draw(7, 100000)) {
    ASSERT_GE(u, 0.0f);
    // Stops the test before a value of 1 could index bucket 10, one past the end.
    ASSERT_LT(u, 1.0f);
    ++buckets[static_cast<std::size_t>(u * 10.0f)];
  }
  for (const int count : buckets) {
    // 100,000 draws over 10 buckets average 10,000 each; 5 percent either way is allowed.
    EXPECT_GT(count, 9500);
    EXPECT_LT(count, 10500);
  }
}

}  // namespace
}  // namespace pc
