/*
 * Adds or replaces one file in a zip held in memory, by way of a scratch folder, since libzip is
 * given a path to work on. The old bytes are written there first, and the result is read back at
 * the end.
 */
#include "fuzz/Zip.h"

#include "script/Playground.h"

#include <zip.h>

namespace fuzz {

std::string WithFile(const std::string& zip, const char* name, const std::string& content) {
    const script::ScratchFolder scratch;
    platform::FolderFiles files(scratch.Path());
    if (!zip.empty()) files.Write("zip", zip);

    zip_t* archive = zip_open((scratch.Path() / "zip").c_str(), ZIP_CREATE, nullptr);
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_set_file_compression(archive, zip_file_add(archive, name, source, ZIP_FL_OVERWRITE), ZIP_CM_STORE, 0);
    // The archive is written only here, so content, which the source merely points to, must live
    // until then.
    zip_close(archive);
    return files.Read("zip").value();
}

}  // namespace fuzz
