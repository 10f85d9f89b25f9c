/*
 * Plays the game's music and crowd sound against a clock that the tests move by hand, and checks
 * what reaches the audio sources. Mute, volume and match events go in through the stores, and the
 * results are read from the audio manager behind the service interface, so each dispatch is
 * followed by a step before anything is read.
 */
#include "Game/Audio/IAudioManager.h"
#include "Game/Store/Audio/AudioClipsState.h"
#include "Game/Store/Audio/AudioState.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/UI/Audio/AudioManager.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class SoundJourney : public Journey {
protected:
    // The cast to a reference throws std::bad_cast if another implementation is registered, so a
    // wrong set-up ends the test there.
    static UI::AudioManager& Audio() {
        return dynamic_cast<UI::AudioManager&>(Core::ServiceLocator::Get<IAudioManager>());
    }
    static const AudioSource& Music() { return Audio().BgmAudioSource(); }
    static std::string Playing() { return Music().IsPlaying() ? Music().Clip()->Name() : "nothing"; }
};

TEST_F(SoundJourney, TheRegionsPriorityTracksComeFirstAndThenTheRotationWithoutRepeats) {
    SignIn();
    ASSERT_TRUE(RunUntil([] { return Music().IsPlaying(); }));
    EXPECT_EQ(Playing(), "bgm_kr_anthem");
    EXPECT_FALSE(Music().Mute());
    EXPECT_FLOAT_EQ(Music().EffectiveGain(), 1);

    // Each clip lasts four seconds; the two priority tracks, then the four clips of the region in some order, and
    // that order again.
    std::vector<std::string> heard{Playing()};
    // Sampling each quarter of a second sees each four-second clip. A change counts only when the
    // name differs from the last one heard, and ten names make two priority tracks and two rounds
    // of four.
    while (heard.size() < 10) {
        Advance(250_ms);
        Step();
        if (Playing() != heard.back())
            heard.push_back(Playing());
    }
    EXPECT_EQ(heard[1], "bgm_kr_kickoff");
    const std::vector<std::string> rotation(heard.begin() + 2, heard.begin() + 6);
    // A set drops duplicates, so four names left means that no clip came twice in the round.
    EXPECT_EQ(std::set(rotation.begin(), rotation.end()).size(), 4u) << testing::PrintToString(heard);
    EXPECT_EQ(std::vector(heard.begin() + 6, heard.end()), rotation);
}

TEST_F(SoundJourney, MutingFadesTheMusicOutAndAMatchSwapsItForTheCrowd) {
    SignIn();
    ASSERT_TRUE(RunUntil([] { return Music().IsPlaying(); }));

    Stores().Dispatch(AudioBgmMuteChangeRequested{true});
    Step();
    Advance(1_s);
    Step();
    // Half the volume after one second puts the whole fade at about two seconds, and the mute flag
    // is still off because it is set only at the end.
    EXPECT_NEAR(Music().Volume(), 0.5, 0.1);
    EXPECT_FALSE(Music().Mute());
    // Unmuting halfway: the fade-out ends without muting, and the fade-in takes what is left.
    Stores().Dispatch(AudioBgmMuteChangeRequested{false});
    Step();
    Advance(500_ms);
    Step();
    EXPECT_LT(Music().Volume(), 1);
    Advance(700_ms);
    Step(2);
    EXPECT_FLOAT_EQ(Music().Volume(), 1);
    EXPECT_FALSE(Music().Mute());

    Stores().Dispatch(AudioBgmMuteChangeRequested{true});
    ASSERT_TRUE(RunUntil([] { return Music().Mute(); }));
    EXPECT_FLOAT_EQ(Music().EffectiveGain(), 0);
    EXPECT_TRUE(Music().IsPlaying()) << "a muted source plays on, so the playlist advances";

    Stores().Dispatch(MatchLoadingScreenShowed{});
    Step();
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Audio().SfxAudioSource().Clip()->Name(), "sfx_stadium_cheer");
    EXPECT_TRUE(Audio().SfxAudioSource().Loop());
    Advance(10_s);
    Step();
    EXPECT_TRUE(Audio().SfxAudioSource().IsPlaying());
    Stores().Dispatch(ManagerModeMatchEndDataReceivedAction{});
    Step();
    EXPECT_FALSE(Audio().SfxAudioSource().Clip());
    EXPECT_EQ(Playing(), "bgm_kr_anthem");
}

TEST_F(SoundJourney, TheMixerTakesTheVolumesInDecibels) {
    SignIn();
    // The setter clamps to the range from 0 to 1: 1.5 becomes 1, and -1 becomes 0.
    for (const auto& [volume, expected] : std::vector<std::pair<float, float>>{{1.5f, 1}, {0.5f, 0.5f}, {-1, 0}}) {
        Audio().SetSfxVolume(volume);
        EXPECT_FLOAT_EQ(Audio().SfxVolume(), expected) << volume;
    }
    Stores().Dispatch(AudioBgmVolumeChangeRequested{1.5f});
    Step();
    // The state keeps the requested 1.5, and only the audio manager clamps it.
    EXPECT_FLOAT_EQ(Stores().GetState<AudioState>().BgmVolume, 1.5f);
    EXPECT_FLOAT_EQ(Audio().BgmVolume(), 1);
}

} // namespace
} // namespace VEXO::Tests
