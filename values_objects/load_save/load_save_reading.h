// Bounded readers for the load/save text format. Each reads from a stream
// that may hold anything: a read that fails (bad text, end of input, a word
// longer than its bound) fails the stream and answers false, so that the
// record being read fails and nothing is kept from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// The longest type word or name a record may hold.
inline constexpr std::size_t Qv_Max_Record_Word = 99;

// Skips white space, then reads the characters up to the next white space or
// the end of input into word. An empty word or one longer than max_length
// fails.
bool Qv_Read_Word(std::istream& stream, std::size_t max_length, std::string& word);

// A decimal integer in the 32-bit range, white space skipped first.
bool Qv_Read_Integer(std::istream& stream, int32_t& number);
// A decimal integer that is not negative: a length or a count.
bool Qv_Read_Count(std::istream& stream, int32_t& count);

// A number in the stream's floating notation (white space skipped first),
// also "inf", "-inf" and "nan" as written for such values.
bool Qv_Read_Float(std::istream& stream, float& number);
bool Qv_Read_Double(std::istream& stream, double& number);

// How a line end was written.
enum class Qv_Line_End {
  Newline,          // "\n"
  Carriage_Return,  // "\r\n", as files written on other systems hold them
  Other,            // any other single character
};

// Reads the one character that ends a line; "\r\n" is taken as one line end.
// At the end of input the read fails.
bool Qv_Read_Line_End(std::istream& stream, Qv_Line_End* how = nullptr);

// Reads one character raw. In a body whose line ends are "\r\n"
// (crlf_body), "\r\n" reads as the one character '\n'.
bool Qv_Read_Raw_Character(std::istream& stream, bool crlf_body, char& character);
