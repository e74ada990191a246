// Splitting of firmware and software version texts into their numbers.
//
// A version text is a dotted list of decimal numbers ("03.02.00", "7.10", "1.2.3.4"); blanks
// and tabs around the whole text are ignored, since hardware reports its strings padded.
// validateVersion checks only that shape. Each split function then reads its own position
// (first, second, third number) and fails on its own: when that number is missing or does
// not fit 16 bits, only that split fails and its out-parameter is left as it was. Leading
// zeros are allowed ("03" is 3). Plain functions of their arguments.
#pragma once

#include <string>

namespace ZEL {

// True when the text is at least two decimal numbers joined by single dots, with nothing
// else but surrounding blanks or tabs.
bool validateVersion(const std::string& version);

// The first, second and third number of a text of that shape.
bool stringVersionToMajor(const std::string& version, unsigned short& major);
bool stringVersionToMinor(const std::string& version, unsigned short& minor);
bool stringVersionToRevision(const std::string& version, unsigned short& revision);

}  // namespace ZEL
