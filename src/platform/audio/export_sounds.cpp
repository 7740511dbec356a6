// Writes every built-in clip as <folder>/<name>.wav, to listen to them.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/audio/sounds/sound_catalog.h"
#include "platform/audio/wav_encoder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: busline_export_sounds <output folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Missing parent folders are made too, and a folder that already exists is accepted.
  std::filesystem::create_directories(folder);
  for (const std::string& name : busline::sounds::builtInClipNames()) {
    const auto samples = busline::sounds::renderBuiltInClip(name);
    const auto wav = busline::encodeWav(*samples);
    const std::filesystem::path file = folder / (name + ".wav");
    // Binary mode keeps the bytes as encoded, with no newline translation on Windows.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // A failed open also shows here, as the stream stays failed through the write. The run ends at
    // the first such file and leaves earlier ones in place.
    if (!out) {
      std::cerr << "busline_export_sounds: cannot write " << file << "\n";
      return 1;
    }
    std::cout << file.string() << "  " << static_cast<double>(samples->size()) / busline::synth::kSampleRate
              << " s\n";
  }
  return 0;
}
