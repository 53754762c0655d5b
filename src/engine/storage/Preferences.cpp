/*
 * Keeps typed settings in memory and mirrors them to a JSON file. The functions at the end share
 * one Store, whose constructor loads the file. A change marks the store dirty, and the frame hook
 * writes it once the delay has passed; an explicit save and the destructor write without waiting.
 * Without a data directory the settings live in memory alone.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <variant>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"

namespace mt::preferences {
namespace {

// Dragging a slider changes a value every frame; the disk hears of it once.
constexpr float saveDelay = 1;  // seconds

using Setting = std::variant<int, float, std::string>;
// Indexed by Setting's index(), so the order must match its alternatives: a float has index 1 and
// is saved under "float".
constexpr const char* typeKeys[] = {"int", "float", "string"};

// The file is JSON: {"Volume": {"float": 0.5}}.
class Store {
 public:
  Store() {
    if (app::options().dataDir.empty()) return;
    path_ = app::options().dataDir + "/preferences.json";
    try {
      if (files::exists(path_)) read(Value::parse(files::read(path_), path_));
    } catch (const Error& error) {
      // read() may have stored some entries before it failed; dropping them avoids a mix of saved
      // values and defaults.
      settings.clear();
      log::warning("The preferences are damaged, so the defaults are used: {}", error.what());
    }
  }
  ~Store() { save(); }

  void touch() {
    // Only the first change after a save sets the time, so steady changes cannot put the save off:
    // with changes at 10.0 and 10.9 it is due at 11.0.
    if (!std::exchange(dirty_, true)) changedAt_ = time::realNow();
  }

  void saveWhenDue() {
    if (dirty_ && time::realNow() - changedAt_ >= saveDelay) save();
  }

  void save() {
    // The flag is cleared before the write, so a failing disk gives one warning for a batch of
    // changes and not one every frame.
    if (!std::exchange(dirty_, false) || path_.empty()) return;
    Value::Map entries;
    for (const auto& [key, setting] : settings) {
      const Value value = std::visit([](const auto& held) { return Value(held); }, setting);
      entries.emplace_back(key, Value::Map{{typeKeys[setting.index()], value}});
    }
    try {
      files::replace(path_, Value(entries).json() + "\n");
    } catch (const Error& error) {
      log::warning("The preferences were not saved: {}", error.what());
    }
  }

  OrderedMap<Setting> settings;

 private:
  void read(const Value& file) {
    if (!file.isMap()) file.fail("expected a map");
    for (const auto& [key, entry] : file.asMap()) {
      if (const Value* whole = entry.find("int")) {
        settings[key] = whole->asInt();
      } else if (const Value* real = entry.find("float")) {
        if (!std::isfinite(real->asFloat())) real->fail("the number is too large");
        settings[key] = real->asFloat();
      } else {
        settings[key] = entry.at("string").asText();
      }
    }
  }

  std::string path_;
  bool dirty_ = false;
  float changedAt_ = 0;
};
RunState<Store> store;

const FrameHook saver(Phase::Input, [] {
  if (store.existing()) store->saveWhenDue();
});

template <class T>
T get(std::string_view key, T fallback) {
  // get_if gives null both for a null pointer and for another type, so a missing key and a
  // mismatched one both lead to the fallback.
  const T* held = std::get_if<T>(store->settings.find(key));
  return held ? *held : fallback;
}

void set(std::string_view key, Setting value) {
  const Setting* old = store->settings.find(key);
  // Variants are equal only if their types match too, so replacing the float 1 with the int 1
  // counts as a change.
  if (old && *old == value) return;
  store->settings[key] = std::move(value);
  store->touch();
}

}  // namespace

int getInt(std::string_view key, int fallback) { return get(key, fallback); }
float getFloat(std::string_view key, float fallback) { return get(key, fallback); }
std::string getString(std::string_view key, std::string_view fallback) {
  // The fallback's type selects the alternative to look for, so it has to be a std::string here.
  return get(key, std::string(fallback));
}
void setInt(std::string_view key, int value) { set(key, value); }
void setFloat(std::string_view key, float value) { set(key, value); }
void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
bool has(std::string_view key) { return store->settings.contains(key); }

void remove(std::string_view key) {
  if (store->settings.erase(key)) store->touch();
}

void removeAll() {
  store->settings.clear();
  store->touch();
}

void save() { store->save(); }

}  // namespace mt::preferences
