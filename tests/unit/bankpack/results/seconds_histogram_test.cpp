// The median time to answer, from bins instead of every time.
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/results/seconds_histogram.h"

namespace {

int MedianOf(const std::vector<int>& tenths) {
  SecondsHistogram histogram;
  for (int t : tenths) histogram.Add(t);
  EXPECT_EQ(histogram.Count(), tenths.size());
  return histogram.MedianTenths();
}

TEST(SecondsHistogramTest, TheMedianIsTheMiddleTimeOrTheMeanOfTheTwoMiddleOnes) {
  const struct {
    std::vector<int> tenths;
    int median;
  } cases[] = {
      {{}, 0},
      {{62}, 62},
      {{100, 40, 60}, 60},                // order of arrival does not matter
      {{40, 61}, 51},                     // 5.05 s, to the tenth above
      {{0, 0, 599, 599, 599}, 599},       // the last bin of tenths
      {{10, 20, 30, 36000 * 5}, 25},      // one answer left for hours moves the median no more than any other
  };
  for (const auto& c : cases) EXPECT_EQ(MedianOf(c.tenths), c.median);
}

TEST(SecondsHistogramTest, LongTimesAreBinnedCoarserAndAnHourOrMoreIsAnHour) {
  const struct {
    int tenths;
    int median;
  } cases[] = {
      {600, 600},       // a minute: whole seconds from here
      {609, 600},
      {5999, 5990},     // just under ten minutes
      {6000, 6000},     // ten seconds a bin from here
      {6099, 6000},
      {35999, 35900},
      {36000, 36000},   // an hour
      {999999, 36000},
  };
  for (const auto& c : cases) EXPECT_EQ(MedianOf({c.tenths}), c.median) << c.tenths;
}

}  // namespace
