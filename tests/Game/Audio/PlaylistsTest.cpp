/*
 * Drives the queued and shuffled playback controllers as a player would: StartPlayback gives the
 * first clip, and each clip is handed back to NextClip for its successor until a null one ends the
 * music. The queue plays its priority clips first and then moves on to the shuffle controller it
 * owns.
 */
#include "Game/Audio/Playlists.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Random.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

/// The shortest WAVE file: 8 kHz mono 8-bit, no samples.
AudioClip Clip(const std::string& name) {
    std::string wav = "RIFF....WAVEfmt ";
    // Braces keep the zero bytes that a C string would end at. The numbers are little-endian:
    // 0x40, 0x1f is 0x1f40, or 8000, for both the sample rate and the byte rate.
    const std::string format{16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x40, 0x1f, 0, 0, 1, 0, 8, 0};
    wav += format + "data" + std::string(4, '\0');
    return std::make_shared<const AudioClipData>(name, wav);
}

// Joins up to count clip names, stopping early at a null clip, so an empty playlist gives an empty
// string.
std::string Names(IPlaylistPlaybackController& playlist, int count) {
    AudioClip clip = playlist.StartPlayback();
    std::string names;
    for (int i = 0; i < count && clip; ++i, clip = playlist.NextClip(clip))
        names += clip->Name();
    return names;
}

class Playlists : public testing::Test {
protected:
    // The shared generator is seeded to make the shuffle repeatable, and its old state is put back
    // afterwards so that other tests are unaffected.
    Playlists() : _saved(Random::Shared()) { Random::Shared() = Random(7); }
    ~Playlists() override { Random::Shared() = _saved; }

    AudioClip A = Clip("A"), B = Clip("B"), C = Clip("C"), P = Clip("P"), Q = Clip("Q");

private:
    Random _saved;
};

TEST_F(Playlists, PriorityTracksPlayOnceAndTheShuffledOrderThenRepeats) {
    QueuedPlaylistPlaybackController playlist(
        {P, Q}, std::make_unique<ShufflePlaylistPlaybackController>(std::vector{A, B, C}));
    // Eleven clips are the two priority ones and three rounds of the three shuffled ones.
    const std::string heard = Names(playlist, 11);
    EXPECT_EQ(heard.substr(0, 2), "PQ");
    const std::string rotation = heard.substr(2, 3);
    EXPECT_EQ(std::set(rotation.begin(), rotation.end()).size(), 3u);
    EXPECT_EQ(heard.substr(5), rotation + rotation);

    EXPECT_EQ(playlist.StartPlayback(), P);
    EXPECT_EQ(playlist.PreviousClip(P), P) << "the first priority track is its own predecessor";
}

TEST_F(Playlists, EdgesOfTheQueueAndTheShuffle) {
    QueuedPlaylistPlaybackController onlyShuffle({},
                                                 std::make_unique<ShufflePlaylistPlaybackController>(std::vector{A}));
    EXPECT_EQ(Names(onlyShuffle, 3), "AAA") << "a single clip loops";

    QueuedPlaylistPlaybackController empty(
        {}, std::make_unique<ShufflePlaylistPlaybackController>(std::vector<AudioClip>{}));
    EXPECT_FALSE(empty.StartPlayback());

    ShufflePlaylistPlaybackController shuffle({A, B});
    for (const auto& step :
         {&ShufflePlaylistPlaybackController::NextClip, &ShufflePlaylistPlaybackController::PreviousClip}) {
        try {
            (shuffle.*step)(A);
            ADD_FAILURE() << "a step before the start";
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "StartPlayback was not called!");
        }
    }
    shuffle.StartPlayback();
    EXPECT_FALSE(shuffle.NextClip(C)) << "a clip that is not in the list ends the music";
    // Stopping returns the controller to its state before the start, where a step throws.
    shuffle.StopPlayback();
    EXPECT_THROW(shuffle.NextClip(A), InvalidOperationError);
}

TEST_F(Playlists, AClipListedTwiceIsFollowedByWhatFollowsItsFirstPlace) {
    ShufflePlaylistPlaybackController shuffle({A, B, A, C});
    AudioClip first = shuffle.StartPlayback();
    std::string heard;
    // The successor is looked up by clip, not by position: in the order A, B, A, C this hears ABAB
    // and never reaches C.
    for (AudioClip clip = first; heard.size() < 12; clip = shuffle.NextClip(clip))
        heard += clip->Name();
    // Whatever the order, after A always comes the same clip: the one after its first place.
    std::set<char> afterA;
    for (std::size_t i = 0; i + 1 < heard.size(); ++i)
        if (heard[i] == 'A')
            afterA.insert(heard[i + 1]);
    EXPECT_EQ(afterA.size(), 1u) << heard;
}

} // namespace
} // namespace VEXO::Game
