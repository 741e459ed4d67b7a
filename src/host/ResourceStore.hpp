#pragma once

#include "host/AudioClip.hpp"
#include "host/Clock.hpp"
#include "host/PackArrivals.hpp"
#include "host/PackManifest.hpp"
#include "host/PictureDecoding.hpp"
#include "host/PictureWorker.hpp"
#include "host/RealClock.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <future>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

using Json = nlohmann::json;

// The authored content, by path under the assets root, without extension:
//   Load<Json>("Data/PuzzleDataBase")   Data/PuzzleDataBase.json
//   Load<Texture>/Load<Sprite>("X")     X.png, else X.jpg, else X.jpeg (a sprite is the whole texture)
//   Load<AudioClip>("X")                X.ogg, else X.wav
// Records, clips and sprites are read once and kept by the store for its whole life; callers share
// them read-only. Pictures are the exception, because they are most of a pack's size: a sprite's size
// comes from the pack manifest (PackManifest.json, written when the pack is built), so that loading
// one opens no picture file, and the pixels are decoded when an image first shows the sprite, kept
// while anything holds the texture and let go when nothing does. A picture is read as the file the
// manifest names; one that is not in the manifest is absent, and one whose bytes or size disagree
// with it is refused when it is read, with a line that says so. Sprites decode through their store, so
// none may outlive it. Where pictures are decoded is set at start-up (Decoding): on the spot when first
// prepared or shown (tests, runs on a fixed step, so that every frame of such a run is the same from one
// run to the next); on the picture worker's thread, Sprite::Prepare handing the pixels to the main loop
// when done (the game on the real clock); or, in a build without threads, on the main loop a slice of
// rows at a time, at most SLICE_SECONDS of each frame, so that a large picture spreads over several
// frames instead of stalling one. A picture shown before it is done is finished at once. A missing,
// oversized or malformed asset is absent (null), and the store says so once per path in the log. Paths
// are relative and may not leave the root. Main loop only.
//
// Where the pack's pictures arrive while the game runs (the web build), a picture is read only once
// its PackArrivals says it is there; until then it is neither decoded nor counted as missing.
class ResourceStore {
public:
    // Files over this size are refused: the largest of the game's assets is a few megabytes.
    static constexpr std::uintmax_t MAX_ASSET_BYTES = 64U << 20;

    ResourceStore() = default;
    explicit ResourceStore(std::filesystem::path root);

    // The process's store; its root is set at start-up.
    static ResourceStore& Instance();

    enum class Decoding { ON_THE_SPOT, ON_WORKER, IN_SLICES };
    // The time a frame spends decoding pictures in slices; the rest of a 60 Hz frame draws it.
    static constexpr double SLICE_SECONDS = 0.006;
    // Rows decoded between two looks at the clock.
    static constexpr int SLICE_ROWS = 16;

    // Where pictures are decoded from now on; those already being decoded are finished when shown.
    // Slices are timed by `sliceClock` when given (it must outlive the store), else by the system's.
    void SetDecoding(Decoding decoding, const Clock* sliceClock = nullptr);

    // Asks `arrivals` (null: nobody) whether a picture is there before reading it, from now on.
    void SetArrivals(PackArrivals* arrivals) { _arrivals = arrivals; }

    // Forgets everything loaded and looks under `root` from now on.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return _root; }

    template <typename T> std::shared_ptr<const T> Load(std::string_view path) {
        static_assert(std::is_same_v<T, Json> || std::is_same_v<T, Texture> || std::is_same_v<T, Sprite> ||
                          std::is_same_v<T, AudioClip>,
                      "The resource store holds JSON records, textures, sprites and audio clips");
        if constexpr (std::is_same_v<T, Json>) {
            return LoadJson(path);
        } else if constexpr (std::is_same_v<T, Texture>) {
            return LoadTexture(path);
        } else if constexpr (std::is_same_v<T, Sprite>) {
            return LoadSprite(path);
        } else {
            return LoadAudioClip(path);
        }
    }

private:
    enum class Kind { JSON, SPRITE, AUDIO_CLIP };
    using Key = std::pair<Kind, std::string>;

    std::shared_ptr<const Json> LoadJson(std::string_view path);
    std::shared_ptr<const Texture> LoadTexture(std::string_view path);
    bool PrepareTexture(std::string_view path);
    // Decodes on the spot, or takes what the worker made; null after the one log line.
    std::shared_ptr<const Texture> DecodeTexture(std::string_view path);
    // The pack manifest, read when first needed; null when the pack has none that can be used.
    const PackManifest* Manifest();
    // The manifest's entry for the picture at `path` and its file name there; null after a log line.
    const PackManifest::Picture* PictureOf(std::string_view path, std::string& file);
    // Whether the picture at `path` is there to be read (or is no picture of the manifest, which reading
    // it reports); when not, it has been asked for.
    bool PictureArrived(std::string_view path);
    // Reads the picture's file as the manifest names it, checking its length; false after a log line.
    bool ReadPicture(std::string_view path, std::filesystem::path& file, std::vector<std::uint8_t>& bytes);
    std::shared_ptr<const Texture> Keep(std::string_view path, PictureWorker::Decoded decoded);
    // A picture being decoded on the main loop, with the bytes it reads.
    struct Slicing {
        std::vector<std::uint8_t> bytes;
        std::string file;
        std::unique_ptr<PictureDecoding> decoding;
    };
    // Decodes more of the picture at `slicing` within what is left of this frame's time, or all of it
    // when `whole`; the texture or why there is none once done, and nothing before.
    std::optional<PictureWorker::Decoded> Slice(Slicing& slicing, bool whole);
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);

    // The asset of `kind` at `path` as loaded before, or made now by `make` and kept, absent or not.
    template <typename T, typename Make>
    std::shared_ptr<const T> Cached(Kind kind, std::string_view path, Make make) {
        Key key{kind, std::string(path)};
        if (const auto found = _loaded.find(key); found != _loaded.end()) {
            return std::static_pointer_cast<const T>(found->second);
        }
        std::shared_ptr<const T> asset = make();
        _loaded.emplace(std::move(key), asset);
        return asset;
    }

    // Finds the file of `path` with the first of `extensions` that exists and reads it. False, after
    // the one log line for that path, when there is none or it cannot be used.
    bool ReadAsset(std::string_view path, std::initializer_list<std::string_view> extensions,
                   std::filesystem::path& file, std::vector<std::uint8_t>& bytes) const;

    std::filesystem::path _root;
    PackArrivals* _arrivals = nullptr;
    std::optional<PackManifest> _manifest;
    bool _manifestRead = false;
    // Absent assets are kept too (as null), so that each is looked for, and reported, only once.
    std::map<Key, std::shared_ptr<const void>> _loaded;
    // Decoded pictures, held by their users only, and the pictures that failed to decode.
    std::map<std::string, std::weak_ptr<const Texture>, std::less<>> _textures;
    std::set<std::string, std::less<>> _textureFailed;
    // Prepared pictures, held here until an image takes them, and those the worker is decoding.
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> _prepared;
    std::map<std::string, std::future<PictureWorker::Decoded>, std::less<>> _decoding;
    std::map<std::string, Slicing, std::less<>> _slicing;
    RealClock _systemClock;
    const Clock* _sliceClock = &_systemClock;
    // The frame whose slicing time runs out at `_sliceDeadline`.
    std::uint64_t _sliceFrame = ~std::uint64_t{0};
    double _sliceDeadline = 0.0;
    bool _inSlices = false;
    // Declared last, so that its thread is joined before the jobs' futures above go.
    std::unique_ptr<PictureWorker> _worker;
};

} // namespace host
