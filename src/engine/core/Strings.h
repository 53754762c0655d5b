/*
 * Declares helpers for trimming, cutting, joining, searching and changing the case of text.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mt {

// The result views the caller's characters, so it must not outlive them.
std::string_view trim(std::string_view text);
// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
// An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);
// UTF-8 aware.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

}  // namespace mt
