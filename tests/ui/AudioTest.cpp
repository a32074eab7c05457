/*
 * Runs the music in a scene that holds only the two audio controllers, on a device that records
 * what it is told to play. The tests move time on or call the controllers, then read clips,
 * volumes and counts from the recording. In the music, layer 0 is the section and layer 1 its
 * piano.
 */
#include "core/GameProgressStatics.h"
#include "support/GameTest.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/MusicControl.h"
#include "ui/audio/Sounds.h"

namespace game {
namespace {

using script::RecordedAudio;
using testing::HasSubstr;

class Sound : public GameTest {
protected:
    RecordedAudio& heard() { return CurrentDevice().audio; }
    const std::vector<engine::AudioLayer>& music() { return heard().Last("Music").layers; }

    void launchMusicAlone() {
        LaunchScene([](engine::Node& scene) {
            scene.Add<AudioController>("Audio");
            scene.Add<MusicControl>("Music");
        });
        Wait(0.1);
    }
};

TEST_F(Sound, SectionsFollowTheSongWithTheirOwnPianoLayer) {
    launchMusicAlone();
    std::string song;
    for (int section = 0; section < 120; ++section) {
        const std::filesystem::path base = music()[0].clip;
        EXPECT_EQ(music()[1].clip, (base.parent_path() / base.stem()).string() + "Piano.ogg");
        song += base.stem().string() + " ";
        // One second more than a section lasts, so the next round finds its successor.
        Skip(RecordedAudio::MUSIC_SECONDS + 1);
    }
    // Searching backwards from the last middle8, this cuts the list at the nearest verse1 verse2
    // chorus before it. Five whole songs must still match from the start.
    song.erase(song.rfind("verse1 verse2 chorus", song.rfind("middle8")));
    EXPECT_THAT(song,
                testing::ContainsRegex("^(verse1 verse2 chorusB? verse1 verse2 chorusB? chorusB? (middle8 )?){5}"));
    // The last of these only occurs where a song leaves out middle8, so both kinds must turn up.
    EXPECT_THAT(song, testing::AllOf(HasSubstr("middle8"), HasSubstr("chorusB"), HasSubstr("chorus chorus verse1")));
}

TEST_F(Sound, ANewAreasMusicWaitsForTheSectionToEnd) {
    launchMusicAlone();
    GameProgressStatics::Instance().CurrentArea = 3;
    Skip(5);
    EXPECT_THAT(music()[0].clip, HasSubstr("Area0/verse1"));
    Skip(RecordedAudio::MUSIC_SECONDS);
    // Area 3 takes its clips from the Area1 folder. The song goes on with verse2 there and does
    // not start over.
    EXPECT_THAT(music()[0].clip, HasSubstr("Area1/verse2"));
}

TEST_F(Sound, ThePianoJoinsInAndLeavesWithOneSting) {
    launchMusicAlone();
    AudioController::Instance().SetVolume(0.5f, 1);
    MusicControl::Instance().SetPianoActive(false);
    EXPECT_EQ(music()[1].volume, 0);
    MusicControl::Instance().SetPianoActive(true);
    EXPECT_EQ(music()[1].volume, 0.5f);
    MusicControl::Instance().SetPianoActive(false);
    MusicControl::Instance().SetPianoActive(false);
    EXPECT_EQ(music()[1].volume, 0);
    // Of the three calls with false, only the one that follows true may sound it.
    EXPECT_EQ(heard().Count("piano-close"), 1);
    // The music is never started again for the piano: only the volume of its layer changes, which
    // keeps it in step.
    EXPECT_EQ(heard().Count("Music"), 1);
}

TEST_F(Sound, ATemporaryMuteSilencesWhatIsPlayingAndForgetsNothing) {
    launchMusicAlone();
    AudioController& audio = AudioController::Instance();
    // Two different volumes show that unmuting gives the music and the sounds each their own back.
    audio.SetVolume(0.5f, 0.25f);
    LoopSound("fuse");
    audio.TemporaryMute();
    EXPECT_EQ(music()[0].volume + heard().Last("fuse").layers[0].volume, 0);
    audio.TemporaryUnmute();
    EXPECT_EQ(music()[0].volume, 0.5f);
    EXPECT_EQ(heard().Last("fuse").layers[0].volume, 0.25f);
    StopSound("fuse");
    EXPECT_TRUE(heard().Last("fuse").stopped);
}

}  // namespace
}  // namespace game
