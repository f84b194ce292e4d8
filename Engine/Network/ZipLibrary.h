#pragma once
// The archive library that bundles are read with, opened when the first bundle is read rather
// than linked: it brings a whole cryptography library, which a run without bundles need not map.
// Only the network area's own sources include this.

#include <zip.h>

namespace Engine::NetworkDetail {

struct ZipLibrary {
    zip_t* (*open)(const char* path, int flags, int* error);
    zip_t* (*openFromSource)(zip_source_t* source, int flags, zip_error_t* error);
    void (*discard)(zip_t* archive);
    zip_source_t* (*sourceBufferCreate)(const void* data, zip_uint64_t length, int freeWhenDone, zip_error_t* error);
    void (*sourceFree)(zip_source_t* source);
    void (*errorInit)(zip_error_t* error);
    void (*errorInitWithCode)(zip_error_t* error, int code);
    const char* (*errorStrerror)(zip_error_t* error);
    void (*errorFini)(zip_error_t* error);
    const char* (*strerror)(zip_t* archive);
    zip_int64_t (*getNumEntries)(zip_t* archive, zip_flags_t flags);
    const char* (*getName)(zip_t* archive, zip_uint64_t index, zip_flags_t flags);
    int (*fileGetExternalAttributes)(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_uint8_t* system,
                                     zip_uint32_t* attributes);
    zip_int64_t (*nameLocate)(zip_t* archive, const char* name, zip_flags_t flags);
    void (*statInit)(zip_stat_t* stat);
    int (*statIndex)(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat);
    zip_file_t* (*fopenIndex)(zip_t* archive, zip_uint64_t index, zip_flags_t flags);
    zip_int64_t (*fread)(zip_file_t* file, void* buffer, zip_uint64_t length);
    int (*fclose)(zip_file_t* file);
};

// The library, opened on the first call; null (with the reason logged once) when it cannot be
// opened or lacks a function.
const ZipLibrary* Zip();

}  // namespace Engine::NetworkDetail
