/*
 * Turns a tune in ABC notation into sound by running abc2midi and then fluidsynth on files in a
 * scratch folder. Between the two, the first complaint that abc2midi printed is thrown as a
 * SourceError at its line in the source, and the MIDI file is read for its tempos and its last
 * tick. These give the written length, which the recording cannot tell because its notes ring on.
 */
#include "Band.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "System.h"

namespace mt::cook {
namespace {

constexpr const char* soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Reads just the timing of a standard MIDI file.
class MidiTiming {
 public:
  explicit MidiTiming(std::string bytes) : bytes_(std::move(bytes)) {
    // Skips the header's name, length and format: 4 + 4 + 2 bytes.
    position_ = 10;
    const unsigned tracks = fixed(2);
    ticksPerBeat_ = fixed(2);
    for (unsigned track = 0; track < tracks; ++track) readTrack();
    if (end_ == 0) throw std::runtime_error("the tune has no notes");
  }

  // Goes back from the end, so each tempo covers the ticks up to the next change. With 480 ticks a
  // beat, an end at 3840 and a tempo of 1000000 from tick 1920, it adds 4 s, then 2 s at the
  // initial 500000.
  double seconds() const {
    double microseconds = 0;
    unsigned end = end_;
    for (auto change = tempos_.rbegin(); change != tempos_.rend(); ++change) {
      const unsigned start = std::min(change->first, end);
      microseconds += double(end - start) * change->second / ticksPerBeat_;
      end = start;
    }
    return microseconds / 1e6;
  }

 private:
  unsigned fixed(unsigned count) {
    unsigned value = 0;
    while (count--) value = value << 8 | uint8_t(bytes_.at(position_++));
    return value;
  }

  // Seven bits a byte, the highest first, until a byte below 0x80: 0x81 0x00 is 128.
  unsigned variable() {
    for (unsigned value = 0;;) {
      const unsigned byte = fixed(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  // abc2midi writes a status byte on every event.
  void readTrack() {
    constexpr unsigned noteOn = 0x9, programChange = 0xc, pressure = 0xd, system = 0xf, meta = 0xff,
                       tempo = 0x51;
    position_ += 4;
    const size_t length = fixed(4), end = position_ + length;
    unsigned tick = 0;
    bool hasNotes = false;
    while (position_ < end) {
      tick += variable();
      const unsigned status = fixed(1), kind = status >> 4;
      hasNotes |= kind == noteOn;
      if (kind != system) {
        position_ += kind == programChange || kind == pressure ? 1 : 2;
        continue;
      }
      // Only a meta event has a type byte before its size, so the && keeps one from being read for
      // the others.
      const bool isTempo = status == meta && fixed(1) == tempo;
      // Reading the value also steps over the event's content, whatever the event is.
      const unsigned size = variable(), value = fixed(size);
      if (isTempo) tempos_[onGrid(tick)] = value;
    }
    if (hasNotes) end_ = std::max(end_, onGrid(tick));
  }

  // Events come a few ticks late: this rounds to a semiquaver.
  unsigned onGrid(unsigned tick) const {
    // With 480 ticks a beat the grid is 120, and tick 1925 becomes 1920.
    const unsigned grid = ticksPerBeat_ / 4;
    return (tick + grid / 2) / grid * grid;
  }

  std::string bytes_;
  size_t position_ = 0;
  unsigned ticksPerBeat_ = 0;
  std::map<unsigned, unsigned> tempos_{{0, 500000}};  // tick to microseconds a beat
  unsigned end_ = 0;                                  // ticks
};

// abc2midi succeeds whatever it finds, even a bar or a voice of the wrong length.
void throwFirstComplaint(const std::string& printed, const Where& source) {
  std::istringstream lines(printed);
  for (std::string text; std::getline(lines, text);) {
    if (!text.starts_with("Error") && !text.starts_with("Warning")) continue;
    int line = 1;
    std::sscanf(text.c_str(), "%*s in line-char %d", &line);
    throw SourceError({source.file, source.line + std::max(line, 1) - 1}, text.substr(text.find(':') + 2));
  }
}

}  // namespace

Performance perform(const std::string& abc, const Where& source, const fs::path& scratch) {
  if (!fs::exists(soundfont)) throw std::runtime_error(std::string(soundfont) + " is not installed");
  const fs::path text = scratch / "tune.abc", midi = scratch / "tune.mid", sound = scratch / "tune.wav";
  writeFile(text, abc);
  throwFirstComplaint(runProgram({"abc2midi", text, "-o", midi}), source);
  const MidiTiming timing(readFile(midi));
  runProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-C", "0", "-o", "synth.reverb.room-size=0.5", "-r",
              std::to_string(fullRate), "-O", "float", "-F", sound, soundfont, midi});
  return {Wave::read(sound), timing.seconds()};
}

}  // namespace mt::cook
