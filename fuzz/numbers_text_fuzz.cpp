// The shared number and text rules and the library's text routines over arbitrary texts and
// floats. Numbers: reading never gives NaN, writing a float and reading it back writes the same
// text again, and rounding stays in range. Texts: case changes touch only letters, trimming only
// blanks at the ends; the other routines must merely survive any bytes.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "lib/mixed/file_names.h"
#include "lib/mixed/find_pattern.h"
#include "lib/mixed/number_format.h"
#include "lib/mixed/proper_case.h"
#include "lib/mixed/salutation.h"
#include "lib/mixed/split_name.h"
#include "lib/mixed/text_cleanup.h"
#include "lib/mixed/title_key.h"
#include "lib/numbers/float_text.h"
#include "lib/numbers/int16_rounding.h"
#include "lib/numbers/read_number.h"
#include "lib/numbers/rounding.h"
#include "lib/text/text_case.h"

namespace {

using txwfuzz::Require;

// ASCII letters only, whatever the locale: a byte above 127 counts as no letter, so a case change
// must leave it alone.
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void CheckNumbers(const std::string& text, double value) {
  Require(!std::isnan(txw::ReadNumber(text)), "a text read as NaN");
  // Called before the test for finite values, so NaN and infinities go through the rounding too;
  // only the result for a value in range is checked.
  const int16_t small = txw::RndInt16(value);
  if (std::isfinite(value) && std::fabs(value) < 32767.0) {
    // A half may go either way: 2.5 passes as 2 or 3.
    Require(std::fabs(small - value) <= 0.5, "16-bit rounding away from the nearest number");
  }
  const int32_t whole = txw::Rnd(value);
  if (std::isfinite(value) && std::fabs(value) < 2147483647.0) {
    Require(std::fabs(whole - value) <= 0.5, "rounding away from the nearest number");
  }
  txw::Floor(value);
  // The round trip below is asked of finite values only.
  if (!std::isfinite(value)) return;
  const std::string written = txw::FloatText(value);
  // 1.5 must start with a blank, -1.5 with a minus.
  Require(!written.empty() && (written[0] == ' ' || written[0] == '-'),
          "a float written without its sign position");
  // Compares the texts, not the numbers, so a text with fewer digits than the value still passes.
  Require(txw::FloatText(txw::ReadNumber(written)) == written,
          "a float written, read back and written again changed");
}

void CheckTexts(const std::string& text) {
  const std::string upper = txw::UpperCase(text), lower = txw::LowerCase(text);
  // Must come before the loop, which indexes all three strings by the length of text.
  Require(upper.size() == text.size() && lower.size() == text.size(), "a case change resized");
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsLetter(text[i])) {
      Require(upper[i] == text[i] && lower[i] == text[i], "a case change touched a non-letter");
    }
  }
  const std::string trimmed = txw::Trim(text);
  // The result must be one unbroken piece of the text. An empty result, as from a text of blanks,
  // is found at position 0 and passes.
  Require(text.find(trimmed) != std::string::npos, "trimming changed the inside of a text");
  Require(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '),
          "trimming left a blank at an end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  txwfuzz::FuzzInput input(data, size);
  // The order of these reads fixes what a saved input means. A short input gives zeros and empty
  // texts, so every call below still runs.
  const double value = input.Raw<double>();
  const auto number = static_cast<int16_t>(input.Word());
  const std::string text = input.Text();
  const std::string other = input.Text();

  CheckNumbers(text, value);
  CheckTexts(text);

  txw::FormatFixed(value, number);
  // The number is any 16-bit value, negative ones included. For a text of three characters, a
  // result from 0 to 3 passes.
  const int16_t found = txw::FindPattern(number, text, other);
  Require(found >= 0 && static_cast<std::size_t>(found) <= text.size(),
          "a pattern found outside the text");
  txw::LegalFileName(text);
  txw::FileNamePart(text, number);
  txw::ProperCase(text);
  // SpaceOut and CollapseBlanks get copies, so the calls after them still see the text as it was
  // read.
  std::string spaced = text;
  txw::SpaceOut(spaced);
  txw::CommaSafe(text);
  std::string collapsed = text;
  int16_t newLength = 0;
  txw::CollapseBlanks(collapsed, newLength);
  txw::TitleKey(text);
  txw::IsTitle(text, other);
  txw::Salutation(text);
  return 0;
}
