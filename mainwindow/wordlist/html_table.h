#pragma once

#include <string>
#include <vector>

namespace lexivane {

// A whole HTML page holding `rows` as a table, the first row as its
// headings. Texts are Windows-1252, and so is the page, which says so.
std::string HtmlTablePage(const std::string& title,
                          const std::vector<std::vector<std::string>>& rows);

}  // namespace lexivane
