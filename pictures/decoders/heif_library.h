#pragma once

#include <libheif/heif.h>

/// The part of libheif that the HEIF reader calls. Where the library is a shared one (Linux) it
/// is loaded on the first HEIF picture instead of with the program: its decoders and theirs
/// (HEVC, AV1, their encoders) would otherwise be mapped into every show, which decodes HEIF in
/// its helper process. Where it is linked in (Windows) its pages cost nothing until used.
namespace lumora::heif {

/// Every libheif function the reader calls, once: `X(name)` for `heif_name`.
#define LUMORA_HEIF_FUNCTIONS(X)                                                                   \
    X(init)                                                                                        \
    X(context_alloc)                                                                               \
    X(context_free)                                                                                \
    X(context_read_from_memory_without_copy)                                                       \
    X(context_read_from_reader)                                                                    \
    X(context_get_primary_image_handle)                                                            \
    X(context_set_maximum_image_size_limit)                                                        \
    X(context_set_max_decoding_threads)                                                            \
    X(decode_image)                                                                                \
    X(decoding_options_alloc)                                                                      \
    X(decoding_options_free)                                                                       \
    X(image_get_bits_per_pixel_range)                                                              \
    X(image_get_chroma_format)                                                                     \
    X(image_get_colorspace)                                                                        \
    X(image_get_width)                                                                             \
    X(image_get_height)                                                                            \
    X(image_get_nclx_color_profile)                                                                \
    X(image_get_plane_readonly)                                                                    \
    X(image_release)                                                                               \
    X(image_handle_get_width)                                                                      \
    X(image_handle_get_height)                                                                     \
    X(image_handle_get_luma_bits_per_pixel)                                                        \
    X(image_handle_has_alpha_channel)                                                              \
    X(image_handle_release)                                                                        \
    X(nclx_color_profile_free)

struct Library
{
// The argument names a member: it cannot stand in parentheses.
#define LUMORA_HEIF_MEMBER(name)                                                                   \
    decltype(&::heif_##name) name; // NOLINT(bugprone-macro-parentheses)
    LUMORA_HEIF_FUNCTIONS(LUMORA_HEIF_MEMBER)
#undef LUMORA_HEIF_MEMBER
};

/// libheif, loaded and initialised on the first call; null when it cannot be loaded (every
/// HEIF picture is then unreadable). Safe from any thread.
[[nodiscard]] const Library* library();

} // namespace lumora::heif
