// The times a question took to answer, counted in bins instead of kept one
// by one, so that its median costs the same memory after ten answers as
// after a million.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class SecondsHistogram {
 public:
  void Add(int tenths);
  std::size_t Count() const { return count_; }
  // The median in tenths of a second (of an even count, the mean of the
  // two middle times), 0 for no times. Exact to the tenth below a minute,
  // to the second below ten minutes and to ten seconds below an hour; an
  // hour or more counts as an hour.
  int MedianTenths() const;

 private:
  // Where each bin width begins, in tenths: a minute, ten minutes, an hour;
  // and the first bin of whole seconds, of ten seconds, of an hour or more.
  static constexpr int Minute = 600, TenMinutes = 6000, Hour = 36000;
  static constexpr int FirstSecondBin = Minute;
  static constexpr int FirstTenSecondBin = FirstSecondBin + (TenMinutes - Minute) / 10;
  static constexpr int HourBin = FirstTenSecondBin + (Hour - TenMinutes) / 100;
  static constexpr int BinCount = HourBin + 1;

  // The bin of a time, and the time a bin stands for: its shortest.
  static int BinOf(int tenths);
  static int TenthsOf(int bin);
  // The time of the rank'th shortest answer, from 1.
  int TenthsAtRank(std::size_t rank) const;

  std::array<std::uint32_t, BinCount> counts_{};
  std::size_t count_ = 0;
};
