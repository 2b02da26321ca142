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
    if (!shared.load())
        return std::nullopt;
    Library l {};
    const auto resolve = [&](auto& function, const char* name) {
        function
            = reinterpret_cast<std::remove_reference_t<decltype(function)>>(shared.resolve(name));
        return function != nullptr;
    };
    bool complete = true;
#define LUMORA_HEIF_RESOLVE(name) complete = complete && resolve(l.name, "heif_" #name);
    LUMORA_HEIF_FUNCTIONS(LUMORA_HEIF_RESOLVE)
#undef LUMORA_HEIF_RESOLVE
    if (!complete)
        return std::nullopt;
    return l;
#else
    Library l {};
#define LUMORA_HEIF_LINKED(name) l.name = &::heif_##name;
    LUMORA_HEIF_FUNCTIONS(LUMORA_HEIF_LINKED)
#undef LUMORA_HEIF_LINKED
    return l;
#endif
}

} // namespace

const Library* library()
{
    // Once for the process: loading registers the decoders built into the library.
    static const std::optional<Library> loaded = [] {
        std::optional<Library> l = load();
        if (l)
            l->init(nullptr);
        return l;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace lumora::heif
