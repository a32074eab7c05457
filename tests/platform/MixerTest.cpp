/*
 * Compares rendered sample buffers to check how clips are layered, looped and ended. The fixture
 * launches an empty scene first, and each mixer then reads its clips from the current device's
 * installed resources. Rendering and skipping both move a mixer's time on, so the order of calls
 * in a test decides which part of a clip is compared.
 */
#include "platform/system/Mixer.h"

#include "support/GameTest.h"

namespace platform {
namespace {

const std::string BASE = "sound/Music/Area1/verse1.ogg";
const std::string PIANO = "sound/Music/Area1/verse1Piano.ogg";

class Mixing : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([](engine::Node&) {});
    }

    Mixer makeMixer() { return Mixer(CurrentDevice().Installed().resources.Root()); }

    static std::vector<std::int16_t> render(Mixer& mixer, int frames) {
        // Each frame takes two samples, so 1000 frames fill 2000 entries.
        std::vector<std::int16_t> samples(2 * frames);
        mixer.Render(samples);
        return samples;
    }
};

TEST_F(Mixing, ALayerThatIsTurnedUpLateComesInExactlyInStep) {
    Mixer throughout = makeMixer();
    Mixer late = makeMixer();
    const auto first = throughout.Play({{BASE, 1}, {PIANO, 1}}, false);
    const auto second = late.Play({{BASE, 1}, {PIANO, 0}}, false);
    // The first second has to differ, or the equality below would also hold if the piano were
    // never heard.
    EXPECT_FALSE(render(throughout, SAMPLE_RATE) == render(late, SAMPLE_RATE));
    second->SetVolume(1, 1);
    EXPECT_TRUE(render(throughout, SAMPLE_RATE) == render(late, SAMPLE_RATE));
}

TEST_F(Mixing, ClipsRunTheirCourseUnheardAndLoopsGoOn) {
    Mixer mixer = makeMixer();
    const auto music = mixer.Play({{BASE, 0}}, false);
    EXPECT_FALSE(mixer.IsAudible());
    auto fuse = mixer.Play({{"sound/effects/fuse.wav", 1}}, true);
    const auto fuseFromTheStart = render(mixer, 1000);
    EXPECT_THAT(fuseFromTheStart, testing::Contains(testing::Ne(0)));

    // The 1000 frames already rendered count too, so this stops one frame short of 36 seconds,
    // where the unheard music ends.
    mixer.Skip(36 * SAMPLE_RATE - 1001);
    EXPECT_TRUE(music->IsPlaying());
    mixer.Skip(1);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(render(mixer, 1000) == fuseFromTheStart) << "twelve rounds of three seconds";
    fuse.reset();
    EXPECT_FALSE(mixer.IsAudible());
}

TEST_F(Mixing, AFileThatIsMissingOrNoSoundIsOverAtOnce) {
    Mixer mixer = makeMixer();
    for (const char* clip : {"sound/none.ogg", "sound/none.wav", "settings.json"}) {
        EXPECT_FALSE(mixer.Play({{clip, 1}}, true)->IsPlaying()) << clip;
    }
}

}  // namespace
}  // namespace platform
