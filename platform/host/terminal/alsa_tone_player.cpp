#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/host/terminal/square_wave.h"
#include "platform/host/terminal/tone_player.h"

namespace host {

namespace {

constexpr unsigned kRate = 44100;
constexpr int16_t kAmplitude = 6000;        // well below full scale: a square wave is loud
constexpr unsigned kLatencyMicros = 50000;  // the device's buffer
constexpr std::size_t kChunk = 1024;        // frames written at a time, so that stopping is quick

// ALSA reports its trouble on standard error, which is the screen: keep it quiet.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

// The ALSA calls the player makes. The library is loaded at the first tune, not with the
// program: most runs never sound a note, and a program that does not load it neither maps
// its pages nor needs it installed.
struct Alsa {
  decltype(&snd_lib_error_set_handler) setErrorHandler;
  decltype(&snd_pcm_open) open;
  decltype(&snd_pcm_nonblock) nonblock;
  decltype(&snd_pcm_set_params) setParams;
  decltype(&snd_pcm_writei) writei;
  decltype(&snd_pcm_recover) recover;
  decltype(&snd_pcm_drop) drop;
  decltype(&snd_pcm_close) close;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The library for the rest of the run (never unloaded: its plugins may keep threads), or
// nothing when it is not installed.
const Alsa* LoadAlsa() {
  static const std::optional<Alsa> alsa = []() -> std::optional<Alsa> {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    Alsa calls{};
    if (!Resolve(library, "snd_lib_error_set_handler", calls.setErrorHandler) ||
        !Resolve(library, "snd_pcm_open", calls.open) ||
        !Resolve(library, "snd_pcm_nonblock", calls.nonblock) ||
        !Resolve(library, "snd_pcm_set_params", calls.setParams) ||
        !Resolve(library, "snd_pcm_writei", calls.writei) ||
        !Resolve(library, "snd_pcm_recover", calls.recover) ||
        !Resolve(library, "snd_pcm_drop", calls.drop) ||
        !Resolve(library, "snd_pcm_close", calls.close)) {
      dlclose(library);
      return std::nullopt;
    }
    return calls;
  }();
  return alsa ? &*alsa : nullptr;
}

class AlsaTonePlayer final : public TonePlayer {
 public:
  AlsaTonePlayer(const Alsa& alsa, snd_pcm_t* pcm)
      : alsa_(alsa), pcm_(pcm), thread_([this] { Run(); }) {}

  ~AlsaTonePlayer() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    alsa_.drop(pcm_);
    alsa_.close(pcm_);
  }

  void Play(std::span<const pc::MusicNote> notes) override {
    std::vector<int16_t> samples = SquareWave(notes, kRate, kAmplitude);
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(samples));
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    for (;;) {
      std::vector<int16_t> samples;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        samples = std::move(queue_.front());
        queue_.pop_front();
      }
      Write(samples);
    }
  }

  void Write(const std::vector<int16_t>& samples) {
    std::size_t done = 0;
    while (done < samples.size()) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
      }
      const snd_pcm_sframes_t written =
          alsa_.writei(pcm_, samples.data() + done, std::min(kChunk, samples.size() - done));
      if (written < 0) {
        if (alsa_.recover(pcm_, static_cast<int>(written), 1) < 0) return;
        continue;
      }
      done += static_cast<std::size_t>(written);
    }
  }

  const Alsa& alsa_;
  snd_pcm_t* pcm_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::vector<int16_t>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<TonePlayer> OpenTonePlayer() {
  const Alsa* alsa = LoadAlsa();
  if (alsa == nullptr) return nullptr;
  alsa->setErrorHandler(Quiet);
  snd_pcm_t* pcm = nullptr;
  // Opened without blocking, so that a busy device cannot hang the program; writes block,
  // on the player's own thread.
  if (alsa->open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (alsa->nonblock(pcm, 0) < 0 ||
      alsa->setParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                      kLatencyMicros) < 0) {
    alsa->close(pcm);
    return nullptr;
  }
  try {
    return std::make_unique<AlsaTonePlayer>(*alsa, pcm);
  } catch (const std::system_error&) {
    // No thread to spare (a process limit reached): the caller rings the bell instead.
    alsa->close(pcm);
    return nullptr;
  }
}

}  // namespace host
