/*
 * Turns stream text into bounded words, numbers, line ends and raw characters for the record
 * loaders. A floating number is taken as a whole word and then converted, while integers use the
 * stream's own extraction. Numbers are parsed into locals, so a failed read leaves the caller's
 * variable as it was. Readers that look ahead drop the end-of-input mark again, so a body that
 * stops exactly at the end of input still succeeds.
 */
#include "values_objects/load_save/load_save_reading.h"

#include <cctype>
#include <charconv>
#include <istream>
#include <system_error>

namespace {

bool Fail(std::istream& stream) {
  stream.setstate(std::ios::failbit);
  return false;
}

bool Is_Blank(int character) { return std::isspace(static_cast<unsigned char>(character)) != 0; }

// The longest text of a floating number worth reading ("-1.23457e+38" and
// the like are far shorter).
constexpr std::size_t Max_Number_Text = 63;

template <typename Number>
bool Read_Floating(std::istream& stream, Number& number) {
  std::string text;
  if (!Qv_Read_Word(stream, Max_Number_Text, text)) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars rejects a leading plus sign, so "+2.5" is converted from its '2' on.
  if (*first == '+') ++first;
  Number parsed{};
  const auto [end, error] = std::from_chars(first, last, parsed);
  // Stopping before the end means trailing text: "1.5x" fails instead of giving 1.5.
  if (error != std::errc() || end != last) return Fail(stream);
  number = parsed;
  return true;
}

}  // namespace

bool Qv_Read_Word(std::istream& stream, std::size_t max_length, std::string& word) {
  word.clear();
  if (!stream.good()) return Fail(stream);
  stream >> std::ws;
  for (;;) {
    const int next = stream.peek();
    if (next == std::char_traits<char>::eof() || Is_Blank(next)) break;
    // Tested after the blank, so a word of exactly max_length passes and only one more character
    // fails it.
    if (word.size() == max_length) return Fail(stream);
    word.push_back(static_cast<char>(stream.get()));
  }
  // A word that ends at the end of input leaves the stream at its end but
  // good; only a missing word fails.
  if (word.empty()) return Fail(stream);
  stream.clear(stream.rdstate() & ~std::ios::eofbit);
  return true;
}

bool Qv_Read_Integer(std::istream& stream, int32_t& number) {
  int32_t read = 0;
  if (!(stream >> read)) return Fail(stream);
  number = read;
  return true;
}

bool Qv_Read_Count(std::istream& stream, int32_t& count) {
  int32_t read = 0;
  if (!Qv_Read_Integer(stream, read)) return false;
  if (read < 0) return Fail(stream);
  count = read;
  return true;
}

bool Qv_Read_Float(std::istream& stream, float& number) { return Read_Floating(stream, number); }

bool Qv_Read_Double(std::istream& stream, double& number) { return Read_Floating(stream, number); }

bool Qv_Read_Line_End(std::istream& stream, Qv_Line_End* how) {
  const int character = stream.get();
  if (character == std::char_traits<char>::eof()) return Fail(stream);
  Qv_Line_End kind = Qv_Line_End::Other;
  if (character == '\n') {
    kind = Qv_Line_End::Newline;
  } else if (character == '\r' && stream.peek() == '\n') {
    // A '\r' without a '\n' after it stays Other and takes nothing more.
    stream.get();
    kind = Qv_Line_End::Carriage_Return;
  }
  // A peek at the end of input marks the stream as ended without failing it.
  stream.clear(stream.rdstate() & ~std::ios::eofbit);
  if (how != nullptr) *how = kind;
  return true;
}

bool Qv_Read_Raw_Character(std::istream& stream, bool crlf_body, char& character) {
  const int read = stream.get();
  if (read == std::char_traits<char>::eof()) return Fail(stream);
  character = static_cast<char>(read);
  // Without crlf_body, "\r\n" gives '\r' now and '\n' on the next call.
  if (crlf_body && read == '\r' && stream.peek() == '\n') character = static_cast<char>(stream.get());
  stream.clear(stream.rdstate() & ~std::ios::eofbit);
  return true;
}
