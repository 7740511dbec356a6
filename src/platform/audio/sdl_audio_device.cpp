#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/wav_encoder.h"

namespace busline {

namespace {

constexpr int kDeviceRate = 44100;   // Hz, the rate the clips are made at
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency

// Exactly the format above, converted by SDL if the hardware differs: the
// channel effect reads the chunks as 16-bit stereo.
bool openMixer(std::string& whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = std::string("SDL audio: ") + SDL_GetError();
    return false;
  }
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) != 0) {
    whyNot = std::string("Mix_OpenAudio: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Runs on the audio thread: writes `len` bytes of the clip, read from the
// voice's position at its pitch with linear interpolation.
void SDLCALL renderChannel(int /*channel*/, void* stream, int len, void* user) {
  auto& channel = *static_cast<SdlAudioDevice::Channel*>(user);
  auto* out = static_cast<std::int16_t*>(stream);
  const std::size_t outFrames = static_cast<std::size_t>(len) / (sizeof(std::int16_t) * kDeviceChannels);
  const double pitch = channel.pitch.load(std::memory_order_relaxed);
  const std::size_t count = channel.frameCount;
  for (std::size_t i = 0; i < outFrames; ++i) {
    if (channel.position >= static_cast<double>(count)) {
      if (!channel.loop || count == 0) {
        std::fill(out + i * kDeviceChannels, out + outFrames * kDeviceChannels, std::int16_t{0});
        channel.finished.store(true, std::memory_order_relaxed);
        return;
      }
      channel.position = std::fmod(channel.position, static_cast<double>(count));
    }
    const auto at = static_cast<std::size_t>(channel.position);
    const std::size_t next = at + 1 < count ? at + 1 : (channel.loop ? 0 : at);
    const auto blend = static_cast<float>(channel.position - static_cast<double>(at));
    for (int c = 0; c < kDeviceChannels; ++c) {
      const float a = channel.frames[at * kDeviceChannels + static_cast<std::size_t>(c)];
      const float b = channel.frames[next * kDeviceChannels + static_cast<std::size_t>(c)];
      out[i * kDeviceChannels + static_cast<std::size_t>(c)] = static_cast<std::int16_t>(a + (b - a) * blend);
    }
    channel.position += pitch;
  }
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& whyNot) {
  if (!openMixer(whyNot)) {
    spdlog::info("audio: {}; retrying with the dummy driver", whyNot);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openMixer(whyNot);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // only this open falls back; the next one tries the device again
    if (!opened) return nullptr;
  }
  Mix_AllocateChannels(kVoiceSlots);
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(driver ? driver : "sdl"));
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [key, loaded] : chunks_) Mix_FreeChunk(loaded.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::chunkFor(const ClipHandle& clip) {
  if (auto found = chunks_.find(clip.get()); found != chunks_.end()) return found->second.chunk;
  const std::vector<std::uint8_t> wav = encodeWav(clip->samples);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    spdlog::warn("audio: clip '{}' could not be loaded: {}", clip->name, Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(clip.get(), LoadedClip{clip, chunk});
  return chunk;
}

bool SdlAudioDevice::start(int slot, const ClipHandle& clip, const VoiceSettings& settings) {
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return false;
  Channel& channel = channels_[static_cast<std::size_t>(slot)];
  // The channel is idle, so the audio thread does not touch this state now;
  // registering the effect locks the device, which publishes it.
  channel.frames = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  channel.frameCount = chunk->alen / (sizeof(std::int16_t) * kDeviceChannels);
  channel.loop = settings.loop;
  channel.position = 0.0;
  channel.pitch.store(settings.pitch);
  channel.finished.store(false);
  setGain(slot, settings.gain);
  // Whether SDL_mixer drops a channel's effects when it halts differs
  // between versions: clear them, so the voice is read exactly once.
  Mix_UnregisterAllEffects(slot);
  if (Mix_RegisterEffect(slot, renderChannel, nullptr, &channel) == 0 ||
      Mix_PlayChannel(slot, chunk, -1) < 0) {
    spdlog::warn("audio: clip '{}' could not be played: {}", clip->name, Mix_GetError());
    Mix_HaltChannel(slot);
    return false;
  }
  return true;
}

void SdlAudioDevice::stop(int slot) {
  Mix_HaltChannel(slot);
  Mix_UnregisterAllEffects(slot);
}

void SdlAudioDevice::setGain(int slot, float gain) {
  Mix_Volume(slot, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::setPitch(int slot, float pitch) { channels_[static_cast<std::size_t>(slot)].pitch.store(pitch); }

bool SdlAudioDevice::finished(int slot) const { return channels_[static_cast<std::size_t>(slot)].finished.load(); }

}  // namespace busline
