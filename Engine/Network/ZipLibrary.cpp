/*
 * Fills a table of libzip functions at run time, on the first call of Zip(), and returns the same
 * pointer from then on. Unlike the transfer library it gets no global set-up call, so the table is
 * ready once its functions are found.
 */
#include "Engine/Network/ZipLibrary.h"

#include "Engine/Core/SharedLibrary.h"

namespace Engine::NetworkDetail {
namespace {

const ZipLibrary* Open()
{
    return OpenFunctionTable<ZipLibrary>("libzip.so.4", "archive library", [](ZipLibrary& zip, auto find) {
        // Stops at the first name that is not found, so one missing function refuses the whole
        // library.
        return find("zip_open", zip.open) && find("zip_open_from_source", zip.openFromSource) &&
               find("zip_discard", zip.discard) && find("zip_source_buffer_create", zip.sourceBufferCreate) &&
               find("zip_source_free", zip.sourceFree) && find("zip_error_init", zip.errorInit) &&
               find("zip_error_init_with_code", zip.errorInitWithCode) &&
               find("zip_error_strerror", zip.errorStrerror) && find("zip_error_fini", zip.errorFini) &&
               find("zip_strerror", zip.strerror) && find("zip_get_num_entries", zip.getNumEntries) &&
               find("zip_get_name", zip.getName) &&
               find("zip_file_get_external_attributes", zip.fileGetExternalAttributes) &&
               find("zip_name_locate", zip.nameLocate) && find("zip_stat_init", zip.statInit) &&
               find("zip_stat_index", zip.statIndex) && find("zip_fopen_index", zip.fopenIndex) &&
               find("zip_fread", zip.fread) && find("zip_fclose", zip.fclose);
    });
}

}  // namespace

const ZipLibrary* Zip()
{
    // Initialized once, even with several threads calling. A null result is kept too, so a failed
    // opening is not repeated and callers must check for null.
    static const ZipLibrary* const library = Open();
    return library;
}

}  // namespace Engine::NetworkDetail
