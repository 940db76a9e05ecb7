#include <alsa/asoundlib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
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

class AlsaTonePlayer final : public TonePlayer {
 public:
  explicit AlsaTonePlayer(snd_pcm_t* pcm) : pcm_(pcm), thread_([this] { Run(); }) {}

  ~AlsaTonePlayer() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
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
          snd_pcm_writei(pcm_, samples.data() + done, std::min(kChunk, samples.size() - done));
      if (written < 0) {
        if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return;
        continue;
      }
      done += static_cast<std::size_t>(written);
    }
  }

  snd_pcm_t* pcm_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::vector<int16_t>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<TonePlayer> OpenTonePlayer() {
  snd_lib_error_set_handler(Quiet);
  snd_pcm_t* pcm = nullptr;
  // Opened without blocking, so that a busy device cannot hang the program; writes block,
  // on the player's own thread.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (snd_pcm_nonblock(pcm, 0) < 0 ||
      snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                         kLatencyMicros) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaTonePlayer>(pcm);
}

}  // namespace host
