#pragma once

#include <string>
#include <vector>

class QTextEdit;

// The small markup of a tip: bold, italic, underline, link style, four
// heading sizes, line breaks, paragraphs, bullets and FONT face, size and
// colour, rendered into a rich text field.
namespace lexivane {

// What the last FONT tags named, as written after "=", quotes still on.
struct THtmlFontDef {
  std::string Face;
  std::string Size;
  std::string Color;
};

enum class TTagCode {
  None,
  Italic,
  Bold,
  Underline,
  Link,
  Heading1,
  Heading2,
  Heading3,
  Heading4,
  LineBreak,
  Paragraph,
  List,
  ListItem,
  Font,
};

// Replaces the content of the control with the tip. A FONT size that is no
// whole number raises an AppError, leaving the text inserted before it.
void RenderTip(const std::string& text, QTextEdit& control);

// Whether the token ("<...>") is the named tag; closing is set for every
// token that holds a "/".
bool IsTag(const std::string& token, const std::string& tag_name, bool& closing);

void ApplyTag(TTagCode code, bool closing, const THtmlFontDef& font, QTextEdit& control);

void ParseFontAttributes(const std::string& token, THtmlFontDef& font);

// Appends the pieces of the text that begin at each keyword found in it.
void SplitAtKeywords(const std::string& text, const std::vector<std::string>& keywords,
                     std::vector<std::string>& destination);

// The text without one pair of surrounding double quotes.
std::string Dequote(const std::string& s);

}  // namespace lexivane
