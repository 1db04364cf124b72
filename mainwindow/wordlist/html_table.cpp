/*
 * Builds an HTML page holding a single bordered table, joined with CRLF line ends. Cell and title
 * text is HTML-escaped.
 */
#include "mainwindow/wordlist/html_table.h"

#include "platform/text.h"

namespace lexivane {
namespace {

// Escapes byte by byte; only the five ASCII markup characters change, so multibyte text passes
// through unchanged.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Row(const std::vector<std::string>& cells, const char* tag) {
  std::string row = "<tr>";
  for (const std::string& cell : cells)
    row += std::string("<") + tag + ">" + Escaped(cell) + "</" + tag + ">";
  return row + "</tr>";
}

}  // namespace

std::string HtmlTablePage(const std::string& title,
                          const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> lines{
      "<!DOCTYPE html>",
      "<html>",
      "<head>",
      "<meta charset=\"windows-1252\">",
      "<title>" + Escaped(title.empty() ? std::string("Word List") : title) + "</title>",
      "</head>",
      "<body>",
      "<table border=\"1\">"};
  // Only the first row becomes header cells (th); all later rows become data cells (td). An empty
  // `rows` gives an empty table.
  for (std::size_t i = 0; i < rows.size(); ++i) lines.push_back(Row(rows[i], i == 0 ? "th" : "td"));
  for (const char* end : {"</table>", "</body>", "</html>"}) lines.push_back(end);
  return JoinLinesCrLf(lines);
}

}  // namespace lexivane
