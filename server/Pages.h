#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexhold::server {

/// The HTML of a web page that the game opens in the browser, or nothing for any other path.
std::optional<std::string> webPage(std::string_view path);

}  // namespace vexhold::server
