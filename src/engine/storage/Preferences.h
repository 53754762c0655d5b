#pragma once

#include <string>
#include <string_view>

// Settings that survive a restart. A key holds one type; asking for another gives the fallback.
// Changes reach the disk within a second, and when the application ends.
namespace mt::preferences {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

bool has(std::string_view key);
void remove(std::string_view key);
void removeAll();
void save();

}  // namespace mt::preferences
