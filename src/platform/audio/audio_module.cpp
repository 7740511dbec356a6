/*
 * Opens a mixer for the run, gives it the engine's current volume and hands it to a new audio
 * system that the engine then owns.
 */
#include "platform/audio/audio_module.h"

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace busline {

void installAudio(Engine& engine, const ModuleOptions& options) {
  // Registration happens once per process, however many engines install audio.
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::instance().add<AudioSource>("AudioSource");
  }
  const auto output = options.headless ? AudioMixer::Output::Null : AudioMixer::Output::Device;
  auto mixer = AudioMixer::open(output);
  mixer->setMasterVolume(engine.volume());
  engine.addSubsystem(std::make_unique<AudioSystem>(std::move(mixer)));
}

}  // namespace busline
