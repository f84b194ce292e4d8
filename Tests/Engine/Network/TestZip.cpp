/*
 * Writes a zip archive into a growing memory buffer through libzip and returns the finished bytes.
 * The archive has to be closed before the buffer is read back, because closing is what writes the
 * zip data. Failing to open the archive, add an entry or close it throws std::runtime_error.
 */
#include "TestZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

namespace Engine::Testing {

std::vector<std::uint8_t> MakeZip(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot make a test zip");
    // Kept alive until the archive is written, as libzip reads the sources only then.
    zip_source_keep(target);
    for (const ZipEntry& entry : entries) {
        // The last 0 leaves the bytes with the caller, so the entries must outlive zip_close.
        zip_source_t* data = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_RAW);
        if (index < 0) throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
        // The upper 16 bits of a Unix entry's attributes hold its file mode, hence the shift.
        if (entry.symlink)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write the test zip");

    std::vector<std::uint8_t> bytes;
    // zip_close gave up one reference to the buffer; the one kept above makes this read possible.
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(zip_source_tell(target)));
    zip_source_seek(target, 0, SEEK_SET);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace Engine::Testing
