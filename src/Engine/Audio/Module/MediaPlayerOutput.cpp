// The audio module: Qt's media player behind `MediaOutput`, built as a library of its own that the game loads when it
// first makes a sound source.

#include "Engine/Audio/MediaOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <dlfcn.h>
#include <memory>
#include <string>
#include <vector>

namespace VEXO::inline Engine {
namespace {

class MediaPlayerOutput final : public MediaOutput {
public:
    MediaPlayerOutput() { _player.setAudioOutput(&_audioOutput); }

    ~MediaPlayerOutput() override { _player.stop(); }

    void SetClip(const std::string& name, const std::string& wavBytes) override {
        _player.stop();
        _player.setSourceDevice(nullptr);
        _buffer.reset();
        if (wavBytes.empty())
            return;
        _buffer = std::make_unique<QBuffer>();
        _buffer->setData(wavBytes.data(), static_cast<qsizetype>(wavBytes.size()));
        _buffer->open(QIODevice::ReadOnly);
        _player.setSourceDevice(_buffer.get(), QUrl(QString::fromStdString(name + ".wav")));
    }

    void Play(bool loop) override {
        SetLoop(loop);
        _player.setPosition(0);
        _player.play();
    }

    void Stop() override { _player.stop(); }
    void Pause() override { _player.pause(); }
    void Resume() override { _player.play(); }
    bool IsPlaying() const override { return _player.playbackState() == QMediaPlayer::PlayingState; }
    void SetLoop(bool loop) override { _player.setLoops(loop ? QMediaPlayer::Infinite : 1); }
    void SetGain(float gain) override { _audioOutput.setVolume(gain); }

private:
    QAudioOutput _audioOutput;
    QMediaPlayer _player;
    std::unique_ptr<QBuffer> _buffer;
};

/// Qt's media back end on Linux builds each player and output of GStreamer's elements, and an output whose element is
/// missing waits for ever on the main thread for a pad that never comes: a machine with a sound server but without
/// GStreamer's plugins would hang at the first sound. So the elements that a player of a WAVE clip needs are asked of
/// GStreamer's registry first. Each entry is one need, met by any of its elements. Says why GStreamer cannot play;
/// nothing where it can, or where it is not there, and so not the back end.
std::string WhyGStreamerCannotPlay() {
    void* gstreamer = ::dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!gstreamer)
        return {};
    using Init = int(int* argc, char*** argv, void** error);
    using FindFactory = void*(const char* name);
    using Unref = void(void* object);
    auto* init = reinterpret_cast<Init*>(::dlsym(gstreamer, "gst_init_check"));
    auto* find = reinterpret_cast<FindFactory*>(::dlsym(gstreamer, "gst_element_factory_find"));
    auto* unref = reinterpret_cast<Unref*>(::dlsym(gstreamer, "gst_object_unref"));
    if (!init || !find || !unref || !init(nullptr, nullptr, nullptr))
        return "GStreamer does not start";
    const std::vector<std::vector<const char*>> needs = {{"appsrc"},
                                                         {"decodebin"},
                                                         {"wavparse"},
                                                         {"audioconvert"},
                                                         {"audioresample"},
                                                         {"volume"},
                                                         {"pulsesink", "autoaudiosink"}};
    std::string missing;
    for (const auto& need : needs) {
        bool met = false;
        for (const char* element : need) {
            if (void* factory = find(element)) {
                unref(factory);
                met = true;
                break;
            }
        }
        if (!met)
            missing += (missing.empty() ? "" : ", ") + std::string(need.front());
    }
    if (missing.empty())
        return {};
    return "the media back end lacks GStreamer's " + missing +
           " (Debian's gstreamer1.0-plugins-base, -good and -pulseaudio have them)";
}

} // namespace
} // namespace VEXO::inline Engine

extern "C" __attribute__((visibility("default"))) const char* VexoMediaOutputsMissing() {
    static std::string why;
    why = VEXO::Engine::WhyGStreamerCannotPlay();
    if (!why.empty())
        return why.c_str();
    if (QMediaDevices::audioOutputs().isEmpty())
        return "the machine has no sound output";
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) VEXO::Engine::MediaOutput* VexoMakeMediaOutput() {
    return new VEXO::Engine::MediaPlayerOutput();
}
