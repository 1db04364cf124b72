/*
 * Turns tip text written in a small HTML-like markup into the formatted content of a QTextEdit.
 * RenderTip walks the text from one "<...>" token to the next and inserts the plain text between
 * tokens with the current attributes. It matches each token against the tag table through IsTag
 * and hands the match to ApplyTag, which switches styles, colours, sizes, line breaks and bullets
 * on the control. FONT attributes are cut from the tag at their keywords by ParseFontAttributes
 * and kept in one THtmlFontDef for the whole tip.
 */
#include "tips/tips_parse.h"

#include "pages/qt_text.h"
#include "platform/cp1252.h"
#include "tips/int_text.h"
#include "tips/integer_list.h"
#include "tips/tip_colors.h"
#include "tips/tip_text_format.h"

#include <QTextEdit>

#include <array>
#include <string_view>

namespace lexivane {
namespace {

struct TagName {
  std::string_view name;
  TTagCode code;
};

// In the order tokens are tested: a later match wins.
constexpr std::array<TagName, 13> kTags{{
    {"I", TTagCode::Italic},
    {"B", TTagCode::Bold},
    {"U", TTagCode::Underline},
    {"A", TTagCode::Link},
    {"H1", TTagCode::Heading1},
    {"H2", TTagCode::Heading2},
    {"H3", TTagCode::Heading3},
    {"H4", TTagCode::Heading4},
    {"BR", TTagCode::LineBreak},
    {"P", TTagCode::Paragraph},
    {"UL", TTagCode::List},
    {"LI", TTagCode::ListItem},
    {"FONT", TTagCode::Font},
}};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Drops every byte up to and including the space, such as tabs and line ends, from both ends; an
// all-blank text gives an empty string.
std::string TrimBlanks(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

// The trimmed text after the first "=", or the whole trimmed segment when it has none, so "size=12
// " gives "12" and a bare "size" stays "size".
std::string AfterEquals(const std::string& segment) {
  const std::size_t equals = segment.find('=');
  return TrimBlanks(equals == std::string::npos ? segment : segment.substr(equals + 1));
}

// A rich text field holds sizes from 1 to 1638 points, whether a FONT tag
// or growing headings ask for them.
int ClampPointSize(int size) { return size < 1 ? 1 : (size > 1638 ? 1638 : size); }

// Only the parts the definition names are changed, each dequoted first, so face="Arial" sets the
// family Arial.
void ApplyFont(const THtmlFontDef& font, QTextEdit& control) {
  if (!font.Face.empty()) {
    QTextCharFormat format = control.currentCharFormat();
    format.setFontFamilies({ToQString(Dequote(font.Face))});
    control.setCurrentCharFormat(format);
  }
  if (!font.Size.empty()) {
    const int size = StrToInt(Dequote(font.Size));
    QTextCharFormat format = control.currentCharFormat();
    format.setFontPointSize(ClampPointSize(size));
    control.setCurrentCharFormat(format);
  }
  if (!font.Color.empty()) SetInsertionColor(control, ParseColor(Dequote(font.Color)));
}

// Headings grow from the current insertion size, so H4 in 10-point text asks for 14 points; any
// closing heading returns to the default attributes, not to the size before it.
void ApplyHeading(int growth, bool closing, QTextEdit& control) {
  if (closing) return RestoreDefaultAttributes(control);
  QTextCharFormat format = control.currentCharFormat();
  format.setFontWeight(QFont::Bold);
  format.setFontPointSize(ClampPointSize(InsertionPointSize(control) + growth));
  control.setCurrentCharFormat(format);
}

// Inside a bulleted line a paragraph ends the bullet with one new line; elsewhere it adds two
// lines, leaving a blank one.
void ApplyParagraph(QTextEdit& control) {
  AppendEmptyLine(control);
  if (HasBullet(control)) {
    SetBullet(control, false);
  } else {
    AppendEmptyLine(control);
  }
}

}  // namespace

bool IsTag(const std::string& token, const std::string& tag_name, bool& closing) {
  const std::string lower = Cp1252LowerCase(token);
  const std::string name = Cp1252LowerCase(tag_name);
  // Only the first occurrence of the name is tested, and it must be followed by a non-letter, so
  // "<br>" is not B and "<ul>" is not U.
  const std::size_t p = lower.find(name);
  const std::size_t l = token.find('<');
  const std::size_t g = token.find('>');
  const std::size_t s = token.find('/');
  closing = s != std::string::npos;
  if (name.empty() || p == std::string::npos || l == std::string::npos || g == std::string::npos) return false;
  if (!(l < p && p < g)) return false;
  // An opening tag needs the name right after "<"; a closing one needs "/" right after "<", with
  // the name anywhere before ">".
  if (closing ? s != l + 1 : p != l + 1) return false;
  const std::size_t after = p + name.size();
  return after >= token.size() || !IsAsciiLetter(token[after]);
}

void ApplyTag(TTagCode code, bool closing, const THtmlFontDef& font, QTextEdit& control) {
  switch (code) {
    case TTagCode::None: return;
    case TTagCode::Bold: return SetInsertionStyle(control, TFontStyle::Bold, !closing);
    case TTagCode::Italic: return SetInsertionStyle(control, TFontStyle::Italic, !closing);
    case TTagCode::Underline: return SetInsertionStyle(control, TFontStyle::Underline, !closing);
    case TTagCode::Link:
      if (closing) return RestoreDefaultAttributes(control);
      SetInsertionStyle(control, TFontStyle::Underline, true);
      return SetInsertionColor(control, clBlue);
    case TTagCode::Heading1: return ApplyHeading(1, closing, control);
    case TTagCode::Heading2: return ApplyHeading(2, closing, control);
    case TTagCode::Heading3: return ApplyHeading(3, closing, control);
    case TTagCode::Heading4: return ApplyHeading(4, closing, control);
    case TTagCode::Font:
      if (closing) return RestoreDefaultAttributes(control);
      return ApplyFont(font, control);
    case TTagCode::LineBreak:
      AppendEmptyLine(control);
      return SetBullet(control, false);
    case TTagCode::Paragraph: return ApplyParagraph(control);
    case TTagCode::List:
      // An opening UL changes nothing: each LI, opening or closing, starts a new bulleted line,
      // and the closing UL ends the bullets.
      if (!closing) return;
      AppendEmptyLine(control);
      return SetBullet(control, false);
    case TTagCode::ListItem:
      AppendEmptyLine(control);
      return SetBullet(control, true);
  }
}

// For <font face="Arial" size=12> the segments are face="Arial" and size=12, giving Face "Arial"
// with its quotes and Size 12; a keyword the tag lacks leaves its field as it was, and "</font>"
// changes nothing.
void ParseFontAttributes(const std::string& token, THtmlFontDef& font) {
  std::vector<std::string> segments;
  SplitAtKeywords(token, {"face", "color", "size"}, segments);
  for (const std::string& segment : segments) {
    const std::string lower = Cp1252LowerCase(segment);
    if (lower.find("size") != std::string::npos) font.Size = AfterEquals(segment);
    if (lower.find("face") != std::string::npos) font.Face = AfterEquals(segment);
    if (lower.find("color") != std::string::npos) font.Color = AfterEquals(segment);
  }
}

void SplitAtKeywords(const std::string& text, const std::vector<std::string>& keywords,
                     std::vector<std::string>& destination) {
  const std::string lower = Cp1252LowerCase(text);
  TIntegerList positions;
  for (const std::string& keyword : keywords) {
    // Only the first occurrence of each keyword marks a cut.
    const std::size_t at = lower.find(Cp1252LowerCase(keyword));
    if (at != std::string::npos) positions.Add(static_cast<std::int32_t>(at));
  }
  if (positions.GetCount() == 0) return;
  // The end mark leaves out the last character, the closing ">" of a tag.
  positions.Add(static_cast<std::int32_t>(text.size()) - 1);
  positions.Sort(CompareIntegers);
  for (int i = 0; i + 1 < positions.GetCount(); ++i) {
    const std::int32_t from = positions.GetItem(i);
    const std::int32_t to = positions.GetItem(i + 1);
    // Two keywords found at the same position yield an empty piece.
    destination.push_back(to > from ? text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from))
                                    : std::string());
  }
}

std::string Dequote(const std::string& s) {
  if (s.empty() || s.front() != '"' || s.back() != '"') return s;
  // A lone quote is both the first and the last character and gives an empty string.
  return s.size() == 1 ? std::string() : s.substr(1, s.size() - 2);
}

void RenderTip(const std::string& text, QTextEdit& control) {
  // One definition serves the whole tip, so a FONT tag that names only a size keeps the face of an
  // earlier one.
  THtmlFontDef font;
  control.clear();
  RestoreDefaultAttributes(control);
  std::string rest = text;
  for (;;) {
    const std::size_t open = rest.find('<');
    const std::size_t close = open == std::string::npos ? open : rest.find('>', open);
    // A "<" with no ">" after it, and any text with no "<", is inserted as plain text.
    if (close == std::string::npos) {
      InsertText(control, rest);
      return;
    }
    const std::string token = rest.substr(open, close - open + 1);
    InsertText(control, rest.substr(0, open));
    rest.erase(0, close + 1);
    TTagCode code = TTagCode::None;
    bool closing = false;
    // Every entry is tested and the last match wins; closing depends only on the token, and an
    // unknown tag leaves None, so its token is dropped.
    for (const TagName& tag : kTags) {
      if (!IsTag(token, std::string(tag.name), closing)) continue;
      if (tag.code == TTagCode::Font) ParseFontAttributes(token, font);
      code = tag.code;
    }
    ApplyTag(code, closing, font, control);
  }
}

}  // namespace lexivane
