/*
 * Counts times in bins that widen as the times grow, and finds the median by walking the counts up
 * to the middle ranks.
 */
#include "bankpack/results/seconds_histogram.h"

int SecondsHistogram::BinOf(int tenths) {
  if (tenths < Minute) return tenths;
  // 753 tenths falls in bin 600 + 153 / 10 = 615, which TenthsOf turns back into 750.
  if (tenths < TenMinutes) return FirstSecondBin + (tenths - Minute) / 10;
  if (tenths < Hour) return FirstTenSecondBin + (tenths - TenMinutes) / 100;
  return HourBin;
}

int SecondsHistogram::TenthsOf(int bin) {
  if (bin < FirstSecondBin) return bin;
  if (bin < FirstTenSecondBin) return Minute + (bin - FirstSecondBin) * 10;
  if (bin < HourBin) return TenMinutes + (bin - FirstTenSecondBin) * 100;
  return Hour;
}

void SecondsHistogram::Add(int tenths) {
  ++counts_[BinOf(tenths < 0 ? 0 : tenths)];
  ++count_;
}

int SecondsHistogram::TenthsAtRank(std::size_t rank) const {
  std::size_t below = 0;
  for (int bin = 0; bin < BinCount; ++bin) {
    below += counts_[bin];
    if (below >= rank) return TenthsOf(bin);
  }
  return Hour;
}

int SecondsHistogram::MedianTenths() const {
  if (count_ == 0) return 0;
  // Four times use ranks 2 and 3, five use rank 3 twice; the added 1 rounds a half up.
  return (TenthsAtRank((count_ + 1) / 2) + TenthsAtRank(count_ / 2 + 1) + 1) / 2;
}
