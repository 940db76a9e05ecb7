#pragma once

#include <iomanip>
#include <ostream>

namespace pc {

// A moment of local wall-clock time, as the host's clock gives it and the BIOS clock and the DOS
// date see it: a value of its own, below both the hosts and the BIOS that reads them.
struct LocalDateTime {
  int year = 1980;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
  // Writes "2026-12-22 09:30:00.000000", for logs and test failures.
  friend std::ostream& operator<<(std::ostream& out, const LocalDateTime& t) {
    const char fill = out.fill('0');
    out << t.year << '-' << std::setw(2) << t.month << '-' << std::setw(2) << t.day << ' '
        << std::setw(2) << t.hour << ':' << std::setw(2) << t.minute << ':' << std::setw(2)
        << t.second << '.' << std::setw(6) << t.microsecond;
    out.fill(fill);
    return out;
  }
};

}  // namespace pc
