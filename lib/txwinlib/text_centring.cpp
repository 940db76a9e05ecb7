/*
 * Centres text by halving the spare columns with integer division, either on the screen or in a
 * returned field.
 */
#include "lib/txwinlib/text_centring.h"

#include "platform/services/console.h"

namespace txw {

void CenterBetween(std::string_view text, int16_t row, int16_t left, int16_t right) {
  const int room = right - left;
  const int length = static_cast<int>(text.size());
  if (length > room) return;
  pc::Console& console = svc::Console();
  // Left 10, right 20 and 5 characters give 10 + 5 / 2 + 1, column 13.
  console.Locate(row, left + (room - length) / 2 + 1);
  console.Write(text);
}

std::string FitCentered(std::string_view text, int16_t width) {
  if (width < 1) return {};
  const auto size = static_cast<std::size_t>(width);
  if (text.size() >= size) return std::string(text.substr(0, size));
  std::string field(size, ' ');
  field.replace((size - text.size()) / 2, text.size(), text);
  return field;
}

}  // namespace txw
