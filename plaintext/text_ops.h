#pragma once

#include <string>

// Fixed-width string helpers of the plain-text rendering. Positions count
// from 1, as the columns of the rendered text do.
namespace lexivane {

// The setting TextLine, kept to the 40..120 range the settings loader
// enforces, so every wrap width stays large enough to make progress.
int TextLineLength();

std::string Blanks(int n);  // no characters for n below 1
std::string Repeated(const std::string& s, int times);

// s followed by blanks up to n characters.
std::string Pad(const std::string& s, int n);
// s centred in n characters; s unchanged when it is not shorter than n.
std::string Centre(const std::string& s, int n);
// Inserts t into s before position p (below 1 counts as 1).
void Put(const std::string& t, std::string& s, int p);
// Overwrites s from position p with t, never changing the length of s.
void Place(const std::string& t, std::string& s, int p);
// s without its trailing blanks.
std::string Strip(const std::string& s);

}  // namespace lexivane
