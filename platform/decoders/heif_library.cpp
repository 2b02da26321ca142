/*
 * Fills a table of pointers to libheif's C functions once per process and hands out its address,
 * or null when there is no usable library. With LUMORA_HEIF_ON_DEMAND the functions are looked up
 * by name at run time; otherwise they are linked in. The table is all or nothing, so a caller
 * tests the one pointer from library() and not each function.
 */
#include "heif_library.h"

#include <optional>
#include <type_traits>

#ifdef LUMORA_HEIF_ON_DEMAND
#include <QLibrary>
#endif

namespace lumora::heif {

namespace {

std::optional<Library> load()
{
#ifdef LUMORA_HEIF_ON_DEMAND
    // Kept loaded for the rest of the process: the QLibrary object's end does not unload it.
    QLibrary shared(QStringLiteral("heif"), 1);
    // A library that is absent or cannot be loaded is an ordinary outcome here: it ends as a null
    // from library().
    if (!shared.load())
        return std::nullopt;
    Library l {};
    const auto resolve = [&](auto& function, const char* name) {
        // The cast takes its type from the table's member, so nothing checks that the symbol found
        // has that signature. The name passed in must belong to the member beside it.
        function
            = reinterpret_cast<std::remove_reference_t<decltype(function)>>(shared.resolve(name));
        return function != nullptr;
    };
    // Stops at the first name that is not found; the partly filled table is then dropped. A
    // function added to Library needs a line here and an entry in the linked list below.
    const bool complete = resolve(l.init, "heif_init")
        && resolve(l.context_alloc, "heif_context_alloc")
        && resolve(l.context_free, "heif_context_free")
        && resolve(l.context_read_from_reader, "heif_context_read_from_reader")
        && resolve(l.context_get_primary_image_handle, "heif_context_get_primary_image_handle")
        && resolve(
            l.context_set_maximum_image_size_limit, "heif_context_set_maximum_image_size_limit")
        && resolve(l.context_set_max_decoding_threads, "heif_context_set_max_decoding_threads")
        && resolve(l.decode_image, "heif_decode_image")
        && resolve(l.decoding_options_alloc, "heif_decoding_options_alloc")
        && resolve(l.decoding_options_free, "heif_decoding_options_free")
        && resolve(l.image_get_bits_per_pixel_range, "heif_image_get_bits_per_pixel_range")
        && resolve(l.image_get_chroma_format, "heif_image_get_chroma_format")
        && resolve(l.image_get_colorspace, "heif_image_get_colorspace")
        && resolve(l.image_get_width, "heif_image_get_width")
        && resolve(l.image_get_height, "heif_image_get_height")
        && resolve(l.image_get_nclx_color_profile, "heif_image_get_nclx_color_profile")
        && resolve(l.image_get_plane_readonly, "heif_image_get_plane_readonly")
        && resolve(l.image_release, "heif_image_release")
        && resolve(l.image_handle_get_width, "heif_image_handle_get_width")
        && resolve(l.image_handle_get_height, "heif_image_handle_get_height")
        && resolve(l.image_handle_has_alpha_channel, "heif_image_handle_has_alpha_channel")
        && resolve(l.image_handle_release, "heif_image_handle_release")
        && resolve(l.nclx_color_profile_free, "heif_nclx_color_profile_free");
    if (!complete)
        return std::nullopt;
    return l;
#else
    // Filled by position, so the order must be that of Library's members. Two neighbours of the
    // same type, if swapped, would still compile.
    return Library {&::heif_init, &::heif_context_alloc, &::heif_context_free,
        &::heif_context_read_from_reader, &::heif_context_get_primary_image_handle,
        &::heif_context_set_maximum_image_size_limit, &::heif_context_set_max_decoding_threads,
        &::heif_decode_image, &::heif_decoding_options_alloc, &::heif_decoding_options_free,
        &::heif_image_get_bits_per_pixel_range, &::heif_image_get_chroma_format,
        &::heif_image_get_colorspace, &::heif_image_get_width, &::heif_image_get_height,
        &::heif_image_get_nclx_color_profile, &::heif_image_get_plane_readonly,
        &::heif_image_release, &::heif_image_handle_get_width, &::heif_image_handle_get_height,
        &::heif_image_handle_has_alpha_channel, &::heif_image_handle_release,
        &::heif_nclx_color_profile_free};
#endif
}

} // namespace

// The static's initialiser runs on the first call, and other threads calling meanwhile wait for
// it. A failure is kept as well: later calls return null without trying again.
const Library* library()
{
    // Once for the process: loading registers the decoders built into the library.
    static const std::optional<Library> loaded = [] {
        std::optional<Library> l = load();
        // Runs before the table can be seen outside, so no caller has to initialise the library
        // itself.
        if (l)
            l->init(nullptr);
        return l;
    }();
    // Points into the static, so the caller must not free it.
    return loaded ? &*loaded : nullptr;
}

} // namespace lumora::heif
