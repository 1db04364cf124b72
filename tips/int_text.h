#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lexivane {

// A whole number written as decimal, "$" hexadecimal or "0x" hexadecimal,
// with an optional sign and leading blanks; nothing for any other text or a
// number outside 32 bits.
std::optional<std::int32_t> TryStrToInt(const std::string& text);

// The same, raising an AppError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace lexivane
