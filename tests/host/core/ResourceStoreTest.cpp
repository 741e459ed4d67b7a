#include "host/ResourceStore.hpp"
#include "host/HostLogCapture.hpp"

#include "TestAssets.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

class ResourceStoreTest : public ::testing::Test {
protected:
    // Lists the folder's pictures in its manifest, as building a pack does.
    void WriteManifest() {
        const Result<void> written = PackManifest::Write(_folder.Path());
        ASSERT_TRUE(written) << written.Error().message;
    }

    TemporaryFolder _folder;
    // Built from the folder's path, so the folder has to be declared before it.
    ResourceStore _store{_folder.Path()};
    HostLogCapture _log;
};

TEST_F(ResourceStoreTest, LoadsJsonRecordsOnceAndSharesThem) {
    _folder.Write("Data/PuzzleDataBase.json", R"({"Themes": [{"Name": "Animals"}]})");
    const auto first = _store.Load<Json>("Data/PuzzleDataBase");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["Themes"][0]["Name"], "Animals");
    // Changing the file afterwards does not matter: the store keeps what it loaded.
    _folder.Write("Data/PuzzleDataBase.json", "{}");
    // Compares pointers, not contents: the second load must return the same record.
    EXPECT_EQ(_store.Load<Json>("Data/PuzzleDataBase"), first);
}

TEST_F(ResourceStoreTest, MissingAssetIsAbsentWithOneWarning) {
    WriteManifest();
    EXPECT_EQ(_store.Load<Json>("Data/AudioDataBase"), nullptr);
    EXPECT_EQ(_store.Load<Json>("Data/AudioDataBase"), nullptr);
    EXPECT_EQ(_store.Load<Sprite>("Images/Missing"), nullptr);
    EXPECT_EQ(_store.Load<Sprite>("Images/Missing"), nullptr);
    const auto entries = _log.Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].level, LogLevel::WARNING);
    EXPECT_NE(entries[0].line.find("\"Data/AudioDataBase\""), std::string::npos) << entries[0].line;
    EXPECT_NE(entries[1].line.find("\"Images/Missing\""), std::string::npos) << entries[1].line;
}

TEST_F(ResourceStoreTest, MalformedJsonIsAbsentWithOneWarning) {
    _folder.Write("Data/Broken.json", R"({"Themes": [)");
    EXPECT_EQ(_store.Load<Json>("Data/Broken"), nullptr);
    EXPECT_EQ(_store.Load<Json>("Data/Broken"), nullptr);
    EXPECT_EQ(_log.Count("\"Data/Broken\""), 1U);
    EXPECT_EQ(_log.Count("malformed JSON"), 1U);
}

TEST_F(ResourceStoreTest, PathsOutsideTheRootAreRefused) {
    // Lies just above the root used below, so "../outside" and "Data/../../outside" would reach a
    // real file if they were followed. For those two a null result cannot be put down to a missing
    // file.
    _folder.Write("outside.json", "{}");
    const char* paths[] = {"",        "/etc/passwd", "../outside", "Data/../../outside",
                           "Data//x", "./outside",   "a\\b"};
    ResourceStore nested(_folder.Path() / "assets");
    for (const char* path : paths) {
        EXPECT_EQ(nested.Load<Json>(path), nullptr) << path;
    }
    // One line for each of the seven paths, with this wording, shows that they were refused by
    // their form and not merely looked up in vain.
    EXPECT_EQ(_log.Count("not a relative path"), std::size(paths));
}

TEST_F(ResourceStoreTest, SpritesComeFromPngOrJpeg) {
    _folder.Write("Images/Logo.png", testassets::EncodePng(3, 2));
    _folder.Write("Images/Photo.jpg", testassets::EncodeJpeg(8, 8));
    WriteManifest();
    const auto logo = _store.Load<Sprite>("Images/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Name(), "Logo");
    EXPECT_EQ(logo->Width(), 3);
    EXPECT_EQ(logo->GetTexture(), _store.Load<Texture>("Images/Logo"));
    const auto photo = _store.Load<Sprite>("Images/Photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Height(), 8);
    EXPECT_TRUE(_log.Lines().empty());
}

// A sprite knows its size from the pack manifest; the pixels exist only while somebody holds them.
TEST_F(ResourceStoreTest, PicturesAreDecodedWhileHeldAndLetGoAfter) {
    _folder.Write("Images/Logo.png", testassets::EncodePng(3, 2));
    WriteManifest();
    const auto logo = _store.Load<Sprite>("Images/Logo");
    ASSERT_NE(logo, nullptr);
    std::weak_ptr<const Texture> decoded;
    {
        const auto held = logo->GetTexture();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->Pixels(), testassets::Pixels(3, 2));
        EXPECT_EQ(logo->GetTexture(), held);
        decoded = held;
    }
    EXPECT_TRUE(decoded.expired());
    EXPECT_NE(logo->GetTexture(), nullptr);
    EXPECT_TRUE(_log.Lines().empty());
}

// Prepared pictures are kept until an image takes them; on the worker they are made on its thread, and a
// picture shown before the worker is done is waited for, not decoded twice.
TEST_F(ResourceStoreTest, PreparedPicturesAreKeptUntilShown) {
    _folder.Write("Images/Logo.png", testassets::EncodePng(3, 2));
    _folder.Write("Images/Cut.png", testassets::EncodePng(16, 16).substr(0, 60));
    WriteManifest();
    for (const bool onWorker : {false, true}) {
        ResourceStore store(_folder.Path());
        store.SetDecoding(onWorker ? ResourceStore::Decoding::ON_WORKER
                                   : ResourceStore::Decoding::ON_THE_SPOT);
        const auto logo = store.Load<Sprite>("Images/Logo");
        const auto cut = store.Load<Sprite>("Images/Cut");
        ASSERT_NE(logo, nullptr);
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(logo->Prepare(), !onWorker);
        EXPECT_EQ(cut->Prepare(), !onWorker);
        std::weak_ptr<const Texture> decoded;
        {
            const auto shown = logo->GetTexture();
            ASSERT_NE(shown, nullptr) << onWorker;
            EXPECT_EQ(shown->Pixels(), testassets::Pixels(3, 2));
            EXPECT_TRUE(logo->Prepare());
            decoded = shown;
        }
        EXPECT_TRUE(decoded.expired()) << onWorker;
        EXPECT_EQ(cut->GetTexture(), nullptr);
        EXPECT_TRUE(cut->Prepare());
    }
    EXPECT_EQ(_log.Count("\"Images/Cut\""), 2U);
}

// A clock that moves a millisecond each time it is read, so that a frame's slices have a known length.
class SteppingClock final : public Clock {
public:
    double Now() const override { return _now += 0.001; }

private:
    mutable double _now = 0.0;
};

// In slices, a large picture spreads over frames that share one budget: it is done after several,
// pixel for pixel what the decoder makes at once, and another picture prepared in the same frames waits
// for its turn; one shown before it is done is finished on the spot; damage is refused with one line.
TEST_F(ResourceStoreTest, PicturesDecodedInSlicesShareEachFramesTime) {
    _folder.Write("Images/Tall.png", testassets::EncodePng(64, 512));
    _folder.Write("Images/Small.png", testassets::EncodePng(3, 2));
    _folder.Write("Images/Shown.png", testassets::EncodePng(64, 512));
    const std::string png = testassets::EncodePng(64, 512);
    _folder.Write("Images/Cut.png", png.substr(0, png.size() / 2));
    WriteManifest();
    test::TestWorld world;
    SteppingClock clock;
    _store.SetDecoding(ResourceStore::Decoding::IN_SLICES, &clock);
    const auto tall = _store.Load<Sprite>("Images/Tall");
    const auto small = _store.Load<Sprite>("Images/Small");
    const auto cut = _store.Load<Sprite>("Images/Cut");
    ASSERT_TRUE(tall && small && cut);
    // Six milliseconds a frame, a look at the clock after each slice of rows: 80 of the 512 rows.
    const int rowsAFrame =
        (static_cast<int>(ResourceStore::SLICE_SECONDS * 1000) - 1) * ResourceStore::SLICE_ROWS;
    const int frames = (512 + rowsAFrame - 1) / rowsAFrame;
    int frame = 0;
    for (; frame < 20 && !tall->Prepare(); ++frame) {
        EXPECT_FALSE(small->Prepare()) << frame;
        world.Tick();
    }
    EXPECT_EQ(frame + 1, frames);
    EXPECT_TRUE(small->Prepare());
    EXPECT_EQ(tall->GetTexture()->Pixels(), testassets::Pixels(64, 512));
    EXPECT_EQ(small->GetTexture()->Pixels(), testassets::Pixels(3, 2));

    const auto shown = _store.Load<Sprite>("Images/Shown");
    EXPECT_FALSE(shown->Prepare());
    EXPECT_EQ(shown->GetTexture()->Pixels(), testassets::Pixels(64, 512));
    while (!cut->Prepare()) {
        world.Tick();
    }
    EXPECT_EQ(cut->GetTexture(), nullptr);
    EXPECT_EQ(_log.Count("\"Images/Cut\""), 1U);
    EXPECT_EQ(_log.Count("damaged PNG"), 1U);
    EXPECT_EQ(_log.Lines().size(), 1U);
}

// A picture whose header is sound but whose data is not loads as a sprite, and draws as nothing, with
// one line however often it is asked for.
TEST_F(ResourceStoreTest, PictureDamagedPastItsHeaderHasNoTexture) {
    const std::string png = testassets::EncodePng(16, 16);
    _folder.Write("Images/Cut.png", png.substr(0, png.size() - 30));
    WriteManifest();
    const auto cut = _store.Load<Sprite>("Images/Cut");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->Width(), 16);
    EXPECT_EQ(cut->GetTexture(), nullptr);
    EXPECT_EQ(cut->GetTexture(), nullptr);
    EXPECT_EQ(_log.Count("\"Images/Cut\""), 1U);
}

// A picture the manifest could not list (the pack build refuses it) is not in the pack.
TEST_F(ResourceStoreTest, DamagedPictureAndClipAreAbsent) {
    WriteManifest();
    _folder.Write("Images/Bad.png", "not a png");
    _folder.Write("Sound/Bad.wav", "RIFF");
    EXPECT_EQ(_store.Load<Sprite>("Images/Bad"), nullptr);
    EXPECT_EQ(_store.Load<AudioClip>("Sound/Bad"), nullptr);
    EXPECT_EQ(_log.Lines().size(), 2U);
}

// Loading a sprite opens no picture file: the size is the manifest's, and the file is looked for only
// when the picture is shown.
TEST_F(ResourceStoreTest, SpritesTakeTheirSizeFromTheManifestAlone) {
    _folder.Write(
        "PackManifest.json",
        R"({"pictures": [{"file": "Images/Later.png", "width": 640, "height": 480, "bytes": 900}]})");
    const auto later = _store.Load<Sprite>("Images/Later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Width(), 640);
    EXPECT_EQ(later->Height(), 480);
    EXPECT_TRUE(_log.Lines().empty());
    EXPECT_EQ(later->GetTexture(), nullptr);
    EXPECT_EQ(_log.Count("\"Images/Later\""), 1U);
    EXPECT_EQ(_log.Count("no file"), 1U);
}

// A picture whose file is not what the manifest says is refused when it is read or decoded, on the
// main loop and on the worker alike, with one line naming the picture and what disagrees.
TEST_F(ResourceStoreTest, PictureThatDisagreesWithTheManifestIsRefused) {
    const std::string png = testassets::EncodePng(3, 2);
    _folder.Write("Images/Logo.png", png);
    const std::string bytes = std::to_string(png.size());
    const struct {
        const char* name;
        std::string manifest;
        const char* says;
    } cases[] = {
        {"other bytes", R"({"pictures": [{"file": "Images/Logo.png", "width": 3, "height": 2, "bytes": 7}]})",
         "bytes where the pack manifest says 7"},
        {"other size",
         R"({"pictures": [{"file": "Images/Logo.png", "width": 2, "height": 3, "bytes": )" + bytes + "}]}",
         "is 3x2 pixels where the pack manifest says 2x3"},
    };
    for (const auto& c : cases) {
        for (const bool onWorker : {false, true}) {
            _folder.Write("PackManifest.json", c.manifest);
            HostLogCapture log;
            ResourceStore store(_folder.Path());
            store.SetDecoding(onWorker ? ResourceStore::Decoding::ON_WORKER
                                       : ResourceStore::Decoding::ON_THE_SPOT);
            const auto logo = store.Load<Sprite>("Images/Logo");
            ASSERT_NE(logo, nullptr) << c.name;
            logo->Prepare();
            EXPECT_EQ(logo->GetTexture(), nullptr) << c.name;
            EXPECT_EQ(logo->GetTexture(), nullptr) << c.name;
            EXPECT_EQ(log.Count(c.says), 1U) << c.name << " " << onWorker;
            EXPECT_EQ(log.Lines().size(), 1U) << c.name << " " << onWorker;
        }
    }
}

TEST_F(ResourceStoreTest, LoadsClipsFromWav) {
    _folder.Write("Sound/ui_click.wav", testassets::MakeWav({}, std::string(1600, '\0')));
    const auto clip = _store.Load<AudioClip>("Sound/ui_click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "ui_click");
    // 1600 data bytes last 0.1 s at the 16000 bytes per second of the default format.
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    EXPECT_EQ(clip->Path(), (_folder.Path() / "Sound/ui_click.wav").string());
}

// The pack's clips are Ogg Vorbis; loading one reads its headers only, and its samples decode after.
TEST_F(ResourceStoreTest, LoadsClipsFromOgg) {
    std::filesystem::create_directories(_folder.Path() / "Sound");
    std::filesystem::copy_file(std::filesystem::path(DUPLORA_TEST_ASSETS_DIR) / "Sounds/ui_popup_open.ogg",
                               _folder.Path() / "Sound/ui_popup_open.ogg");
    const auto clip = _store.Load<AudioClip>("Sound/ui_popup_open");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "ui_popup_open");
    EXPECT_TRUE(clip->Samples().empty());
    const auto withSamples = clip->WithSamples();
    ASSERT_TRUE(withSamples) << withSamples.Error().message;
    const auto& decoded = *withSamples;
    EXPECT_EQ(decoded->Name(), "ui_popup_open");
    EXPECT_EQ(decoded->Samples().size(), clip->FrameCount());
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(ResourceStoreTest, OversizedFileIsRefused) {
    const std::filesystem::path file = _folder.Path() / "Data/Huge.json";
    _folder.Write("Data/Huge.json", "{}");
    // Grows the small file to one byte over the limit without building that much text in memory.
    // The logged reason shows that its size was refused, not its contents.
    std::filesystem::resize_file(file, ResourceStore::MAX_ASSET_BYTES + 1);
    EXPECT_EQ(_store.Load<Json>("Data/Huge"), nullptr);
    EXPECT_EQ(_log.Count("larger than"), 1U);
}

} // namespace
} // namespace host
