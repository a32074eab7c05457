// dustvale-fuzz --target=NAME [libFuzzer's options] CORPUS_FOLDER | INPUT_FILE...

#include "fuzz/Target.h"
#include "platform/system/FolderFiles.h"
#include "soak/Garble.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstring>
#include <map>

// Supplied by libFuzzer itself. The mutator below falls back on it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// The keys are whole arguments, compared letter by letter.
const std::map<std::string_view, std::unique_ptr<fuzz::Target> (*)()> TARGETS{
    {"--target=record", fuzz::MakeRecordTarget},
    {"--target=reply", fuzz::MakeReplyTarget},
    {"--target=bundle", fuzz::MakeBundleTarget},
    {"--target=event", fuzz::MakeEventTarget},
    {"--target=right-to-left", fuzz::MakeRightToLeftTarget},
    {"--target=server", fuzz::MakeServerTarget}};

/// Never destroyed: libFuzzer leaves by exit, after which the game could not be taken down in order.
fuzz::Target* target = nullptr;

// Numbers the seeds from 1, so a later launch overwrites seed-1, seed-2 and so on instead of
// piling up copies.
void sow(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : target->Seeds()) {
        platform::FolderFiles(corpus).Write(fmt::format("seed-{}", ++number), seed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    // The target has to be the first argument. With none, or an unknown one, the choices are
    // printed and the process ends with 2.
    const auto chosen = *argc > 1 ? TARGETS.find((*argv)[1]) : TARGETS.end();
    if (chosen == TARGETS.end()) {
        for (const auto& [option, make] : TARGETS) fmt::print(stderr, "dustvale-fuzz {} [OPTION...] CORPUS\n", option);
        std::exit(2);
    }
    spdlog::set_level(spdlog::level::err);
    target = chosen->second().release();
    // Only a folder is sown. When the last argument is an input file to replay, the seeds are not
    // made at all. This runs before libFuzzer reads the corpus, so it finds the seeds there.
    if (const char* last = (*argv)[*argc - 1]; std::filesystem::is_directory(last)) sow(last);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run(std::string(data, data + size));
    return 0;
}

// Changing bytes would seldom leave a document that gets past the parser.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // All the randomness comes from libFuzzer's seed, so a mutation can be repeated.
    engine::Random random(seed);
    // A draw of 0 sends even a sound document to the byte mutator, so that broken text is tried as
    // well.
    auto document = random.Range(0, 6) > 0 ? fuzz::TryToParse(std::string(data, data + size)) : std::nullopt;
    if (!document) return LLVMFuzzerMutate(data, size, maxSize);

    for (int changes = random.Range(1, 4); changes > 0; --changes) soak::Garble(*document, random);
    const std::string text = engine::WriteJson(*document);
    // The changes were made to the parsed document, so data still holds the old input for the
    // fallback to work on.
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
