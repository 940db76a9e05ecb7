/*
 * Reads and writes single bytes through one toolkit call, whose first argument selects reading (0)
 * or writing (1), after a shared range check.
 */
#include "lib/mixed/comm_area.h"

#include "platform/toolkit/system_ops.h"

namespace txw {

namespace {
bool InArea(int16_t index) {
  return index >= 1 && index <= 16;
}
}  // namespace

int16_t CommAreaByte(int16_t index) {
  return InArea(index) ? tk::CommArea(0, index, 0) : int16_t{-1};
}

void SetCommAreaByte(int16_t index, int16_t byteValue) {
  if (InArea(index)) tk::CommArea(1, index, byteValue);
}

}  // namespace txw
