// The audio module: Qt's media player behind `MediaOutput`, built as a library of its own that the game loads when it
// first makes a sound source.

#include "Engine/Audio/MediaOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <memory>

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

} // namespace
} // namespace VEXO::inline Engine

extern "C" __attribute__((visibility("default"))) bool VexoMediaOutputsFound() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

extern "C" __attribute__((visibility("default"))) VEXO::Engine::MediaOutput* VexoMakeMediaOutput() {
    return new VEXO::Engine::MediaPlayerOutput();
}
