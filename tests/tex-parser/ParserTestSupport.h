#pragma once

#include "tex/parser/TexParser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quotaro::test {

// What a parse must raise for one input: the text after the message prefix,
// the position and the length.
struct ParseErrorCase {
    std::string input;
    std::string message;
    int pos;
    int len;
};

void PrintTo(const ParseErrorCase& c, std::ostream* os);

// The raised error as "message @pos+len", or "no error"; maxNesting as the
// parser takes it.
std::string parseErrorOf(const std::string& input, int maxNesting = 0);
std::string expectedErrorOf(const ParseErrorCase& c);

// Only the tokenizer: the atoms of s between the root pair.
void tokenize(TTexParser& f, const std::string& s);

// One atom as "kind str pos link" (a text atom shows its text in quotes).
std::string rowOf(const TTexAtom& a);
std::vector<std::string> rowsOf(const TTexParser& f);

} // namespace quotaro::test
