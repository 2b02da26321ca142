#pragma once

#include <libheif/heif.h>

/// The part of libheif that the HEIF reader calls. Where the library is a shared one (Linux) it
/// is loaded on the first HEIF picture instead of with the program: its decoders and theirs
/// (HEVC, AV1, their encoders) would otherwise be mapped into every show, which decodes HEIF in
/// its helper process. Where it is linked in (Windows) its pages cost nothing until used.
namespace lumora::heif {

struct Library
{
    decltype(&::heif_init) init;
    decltype(&::heif_context_alloc) context_alloc;
    decltype(&::heif_context_free) context_free;
    decltype(&::heif_context_read_from_reader) context_read_from_reader;
    decltype(&::heif_context_get_primary_image_handle) context_get_primary_image_handle;
    decltype(&::heif_context_set_maximum_image_size_limit) context_set_maximum_image_size_limit;
    decltype(&::heif_context_set_max_decoding_threads) context_set_max_decoding_threads;
    decltype(&::heif_decode_image) decode_image;
    decltype(&::heif_decoding_options_alloc) decoding_options_alloc;
    decltype(&::heif_decoding_options_free) decoding_options_free;
    decltype(&::heif_image_get_bits_per_pixel_range) image_get_bits_per_pixel_range;
    decltype(&::heif_image_get_chroma_format) image_get_chroma_format;
    decltype(&::heif_image_get_colorspace) image_get_colorspace;
    decltype(&::heif_image_get_width) image_get_width;
    decltype(&::heif_image_get_height) image_get_height;
    decltype(&::heif_image_get_nclx_color_profile) image_get_nclx_color_profile;
    decltype(&::heif_image_get_plane_readonly) image_get_plane_readonly;
    decltype(&::heif_image_release) image_release;
    decltype(&::heif_image_handle_get_width) image_handle_get_width;
    decltype(&::heif_image_handle_get_height) image_handle_get_height;
    decltype(&::heif_image_handle_has_alpha_channel) image_handle_has_alpha_channel;
    decltype(&::heif_image_handle_release) image_handle_release;
    decltype(&::heif_nclx_color_profile_free) nclx_color_profile_free;
};

/// libheif, loaded and initialised on the first call; null when it cannot be loaded (every
/// HEIF picture is then unreadable). Safe from any thread.
[[nodiscard]] const Library* library();

} // namespace lumora::heif
